#pragma once
// "Altura de Jalón": the prism pole height, the target height AlturaPrisma
// of the station, offered from the pole-heights list or typed.
#include "app/dialogs/CDialogoZUVEX.h"
#include "platform/Controls.h"

constexpr int IDD_JALON = 551;
constexpr int IDC_JA_ALTURA = 1810;
constexpr int IDC_JA_ETIQUETA = 1132;

class CJalonDlg : public CDialogoZUVEX {
public:
    explicit CJalonDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    CComboBox altura;
};

// The pole-heights list of the pole-heights file in a combo box, its text
// the target height AlturaPrisma ("%0.3lf").
void RellenarAlturasJalon(CComboBox& combo);

// The height in the box taken as AlturaPrisma: 0 after the error box for an
// empty box, or the warning for a text that is no number or a height no pole
// has (app/LimitesAltura.h), AlturaPrisma unchanged.
int TomarAlturaJalon(const char* texto);

// The same for the pole-height box `id` of `dialogo`, whose empty text gives
// that dialog's own error box (2, grupoVacio, numeroVacio); when refused, the
// cursor goes back into the box.
int TomarAlturaJalon(CWnd* dialogo, int id, int grupoVacio, int numeroVacio);
