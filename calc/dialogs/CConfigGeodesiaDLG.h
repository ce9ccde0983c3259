#pragma once
// "Geodesia": the UTM zone and the spheroid of the configuration record, the
// two values the grid scale factor projects with. Works on its own copy of
// the record read from the file and writes the whole record back on accept.
#include "app/Configuracion.h"
#include "app/dialogs/CDialogoZUVEX.h"
#include "platform/CString.h"
#include "platform/Controls.h"

constexpr int IDD_CONFIG_GEODESIA = 213;
constexpr int IDC_CG_HUSO = 1170;
constexpr int IDC_CG_ELIPSOIDE = 1094;

constexpr int NUM_ELIPSOIDES_GEODESIA = 7;
// The spheroid code stored for each position of the list.
int CodigoElipsoideGeodesia(int posicion);
// The list position of a stored code; -1 for a code the list does not offer.
int PosicionElipsoideGeodesia(int codigo);
// The code to store for a list position; with no selection (-1) the stored
// code when it names a spheroid of the projection, else the default.
int DatumAceptado(int posicion, int datumGuardado);

class CConfigGeodesiaDLG : public CDialogoZUVEX {
public:
    explicit CConfigGeodesiaDLG(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    Configuracion_t configuracion{};
    CListBox lista;
    CString huso;
};
