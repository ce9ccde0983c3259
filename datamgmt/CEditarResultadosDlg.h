#pragma once
// "Resultados Replanteo": the records of the current stake-out results file
// shown one at a time (time and date, the staked point, its differences from
// the design point, the target and the description). Nothing is edited.
// The point view also uses its reading step alone, without the dialog.
#include "app/Vector.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "data/FicheroResultados.h"
#include "platform/CString.h"

constexpr int IDD_EDITAR_RESULTADOS = 379;
constexpr int IDC_ER_FECHA = 1354;
constexpr int IDC_ER_OBJETIVO = 1355;
constexpr int IDC_ER_DESCRIPCION = 1120;
constexpr int IDC_ER_ETIQUETA_DESCRIPCION = 1364;
constexpr int IDC_ER_X = 1027;
constexpr int IDC_ER_Y = 1028;
constexpr int IDC_ER_Z = 1029;
constexpr int IDC_ER_DX = 1030;
constexpr int IDC_ER_DY = 1031;
constexpr int IDC_ER_DZ = 1032;
constexpr int IDC_ER_MARCO_PUNTO = 1125;
constexpr int IDC_ER_MARCO_DIFERENCIAS = 1126;
constexpr int IDC_ER_PRIMERO = 1044;
constexpr int IDC_ER_ANTERIOR = 1041;
constexpr int IDC_ER_SIGUIENTE = 1042;
constexpr int IDC_ER_ULTIMO = 1043;
constexpr int IDC_ER_BOTON_OCULTO = 1026;
constexpr int IDC_ER_TEXTO_OCULTO = 1644;

class CEditarResultadosDlg : public CDialogoBRENZO {
public:
    explicit CEditarResultadosDlg(CWnd* padre = nullptr);

    // Appends every record of the file named by RutaResultados to
    // `Resultados`; 0 after an error box when the file cannot be read.
    int LeerResultados();

    BOOL OnInitDialog() override;

    int RegistroActual = 0;
    Vector<PuntoRes_t> Resultados;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnPrimero();
    afx_msg void OnAnterior();
    afx_msg void OnSiguiente();
    afx_msg void OnUltimo();
    DECLARE_MESSAGE_MAP()

private:
    void MostrarRegistro();

    CString fecha, objetivo, descripcion;
    CString x, y, z, dx, dy, dz;
};
