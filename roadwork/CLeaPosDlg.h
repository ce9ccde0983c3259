#pragma once
// "Posicionamiento": the older set-up creation. The user names the base
// (from the project's bases, or new through "Crear"), the instrument height
// and the horizontal correction in the configured angle unit; OK appends
// the station line to the field book its opener set, once, and restores
// the set-up as the last orientation.
#include "app/Vector.h"
#include "app/dialogs/CDialogoConEstado.h"
#include "data/FicheroBases.h"
#include "geometria/Punto3D.h"
#include "platform/CString.h"
#include "platform/Controls.h"

constexpr int IDD_LEA_POS = 228;
constexpr int IDC_LPO_BASE = 1376;
constexpr int IDC_LPO_ALTURA = 1337;
constexpr int IDC_LPO_CORRECCION = 1338;
constexpr int IDC_LPO_CREAR = 1256;
constexpr int IDC_LPO_CANCELAR = 1024;
constexpr int IDC_LPO_LINEA = 1710;

// The point of base `nombre` (without regard to case) in a text file whose
// lines start with a name followed by X, Y and Z; 1 when found. A line of
// that name whose three numbers are not each one in full is passed over.
int BuscarBaseEnTexto(const char* ruta, const char* nombre, Punto3D* punto);

class CLeaPosDlg : public CDialogoConEstado {
public:
    explicit CLeaPosDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    char RutaLibreta[256] = {};

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnCrear();
    void OnCancelar() { OnCancel(); }
    DECLARE_MESSAGE_MAP()

private:
    // The project's bases into the list and the combo; 0 when there are none to read.
    int CargarBases();
    int ValidarDatos(double* altura, double* correccion);

    Vector<Bse_t> bases;
    char rutaBases[256] = {};
    CComboBox comboBase;
    CFont fuenteLinea;
    CString textoAltura, textoCorreccion;
};
