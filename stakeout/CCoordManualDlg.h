#pragma once
// "Coordenadas": X, Y and Z of a point to stake out, typed by the user, and
// optionally stored in the points file under the next free number first.
#include "app/dialogs/CDialogoBRENZO.h"
#include "platform/CString.h"

constexpr int IDD_COORD_MANUAL = 440;
constexpr int IDC_CM_X = 1077;
constexpr int IDC_CM_Y = 1078;
constexpr int IDC_CM_Z = 1079;
constexpr int IDC_CM_ETIQUETA_X = 1324;
constexpr int IDC_CM_ETIQUETA_Y = 1325;
constexpr int IDC_CM_ETIQUETA_Z = 1326;
constexpr int IDC_CM_GRUPO = 1133;
constexpr int IDC_CM_GRABAR = 1038;
constexpr int IDC_CM_CANCELAR = 1024;

class CCoordManualDlg : public CDialogoBRENZO {
public:
    explicit CCoordManualDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void Grabar();

    CString textoX, textoY, textoZ;
    // The typed point, set when the dialog is accepted.
    double x = 0.0, y = 0.0, z = 0.0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    int Validar(double xyz[3]);
    void OnCancelar() { OnCancel(); }

    DECLARE_MESSAGE_MAP()
};

// Appends the point to the project's points file under the next point
// number (SiguienteNumeroFicheroPuntos) and tells the user its name; 0 when
// there is no points file, no point number is left, the file cannot be read
// or the point could not be added (after the message).
int GrabarPuntoTecleado(double x, double y, double z);
