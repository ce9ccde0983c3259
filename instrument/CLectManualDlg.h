#pragma once
// "Manual": the typing dialog that stands in for the instrument when the
// manual-entry instrument is configured. Every full or angle reading opens
// it; the distance is typed in metres, the angles in the display unit.
#include "app/dialogs/CDialogoBRENZO.h"
#include "instrument/LecturaManual.h"
#include "platform/CString.h"

constexpr int IDD_LECTURA_MANUAL = 209;
constexpr int IDC_LM_DISTANCIA = 1279;
constexpr int IDC_LM_HORIZONTAL = 1278;
constexpr int IDC_LM_VERTICAL = 1277;
constexpr int IDC_LM_ETIQUETA_DISTANCIA = 1304;
constexpr int IDC_LM_ETIQUETA_HORIZONTAL = 1339;
constexpr int IDC_LM_ETIQUETA_VERTICAL = 1341;
constexpr int IDC_LM_CANCELAR = 1276;
constexpr int IDC_LM_ACEPTAR = 1280;

class CLectManualDlg : public CDialogoBRENZO {
public:
    explicit CLectManualDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    // Each text must read whole as a number (an empty distance is a reading
    // without one); the first that does not gets the warning and the focus.
    void OnOK() override;

    CString distancia;
    CString horizontal;
    CString vertical;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnAceptar();
    void OnCancelar();

    DECLARE_MESSAGE_MAP()
};

// The typing dialog as the instrument layer asks for it: start-up hands it
// down with FijarDialogoLecturaManual(MostrarLecturaManual). 1 when it ended
// with OK, with the three texts typed.
int MostrarLecturaManual(LecturaTecleada* textos);
