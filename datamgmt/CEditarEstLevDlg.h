#pragma once
// "Lectura de Estación": one reading to a target, its direct face and, when
// there is one, its reverse face, edited in memory. The opener hands the
// records over before DoModal and takes the edited copies back after 1.
#include <functional>

#include "app/Vector.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "app/dialogs/GuardadoAlAceptar.h"
#include "data/FicheroLevantamiento.h"
#include "data/LevantamientoCompacto.h"
#include "platform/CString.h"

constexpr int IDD_EDITAR_EST_LEV = 447;
constexpr int IDC_EEL_HZ_DIRECTA = 1356;
constexpr int IDC_EEL_HZ_INVERSA = 1358;
constexpr int IDC_EEL_V_DIRECTA = 1357;
constexpr int IDC_EEL_V_INVERSA = 1359;
constexpr int IDC_EEL_DIST_DIRECTA = 1028;
constexpr int IDC_EEL_DIST_INVERSA = 1029;
constexpr int IDC_EEL_ALTURA_DIRECTA = 1019;
constexpr int IDC_EEL_ALTURA_INVERSA = 1020;
constexpr int IDC_EEL_CODIGO = 1120;
constexpr int IDC_EEL_ESTACION = 1618;
constexpr int IDC_EEL_OBJETIVO = 1619;
constexpr int IDC_EEL_CIRCULO_INVERSO = 1616;
constexpr int IDC_EEL_MARCO_DIRECTA = 1237;
constexpr int IDC_EEL_MARCO_INVERSA = 1238;
constexpr int IDC_EEL_ETIQUETA_CODIGO = 1224;
constexpr int IDC_EEL_ETIQUETA_HZ_D = 1239;
constexpr int IDC_EEL_ETIQUETA_HZ_I = 1240;
constexpr int IDC_EEL_ETIQUETA_V_D = 1241;
constexpr int IDC_EEL_ETIQUETA_V_I = 1242;
constexpr int IDC_EEL_ETIQUETA_DIST_D = 1243;
constexpr int IDC_EEL_ETIQUETA_DIST_I = 1244;
constexpr int IDC_EEL_ETIQUETA_ALT_D = 1245;
constexpr int IDC_EEL_ETIQUETA_ALT_I = 1246;

class CEditarEstLevDlg : public CDialogoBRENZO {
public:
    explicit CEditarEstLevDlg(CWnd* padre = nullptr);

    void FijarLecturas(const Lev_t& directa, const Lev_t& inversa, int hayInversa);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    Lev_t LecturaDirecta{};
    Lev_t LecturaInversa{};
    int HayInversa = 0;
    int MarcaCirculoInverso = 0;
    // The opener's write of the edited faces at OK, where it writes then.
    GuardadoAlAceptar Guardado;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnCirculoInverso();
    DECLARE_MESSAGE_MAP()

private:
    void HabilitarInversa();

    CString hz[2], v[2], distancia[2], altura[2];
    CString codigo, estacion, objetivo;
};

// The editor on a reading of a field book held in memory: with its reverse
// face when the reading is the first of a face pair and a record follows it.
// On OK the edited faces replace their records (by their positions); 1 then.
// Where `guardar` is given it writes the book right after, the editor still
// open: when it answers 0 (the caller has put the book back and the user was
// told why) the editor stays open with what was typed.
int EditarLecturaLibreta(Vector<Lev_t>& libreta, const Lev_t& lectura, CWnd* padre);
int EditarLecturaLibreta(LevantamientoCompacto& libreta, const Lev_t& lectura, CWnd* padre,
                         const std::function<int()>& guardar = {});
