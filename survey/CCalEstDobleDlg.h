#pragma once
// "Comprobación Cálculo": a target's coordinates from the forward reading
// and the reciprocal reading taken from the target back to the station,
// with the agreement of the two; stored as a base on request, the readings
// correctable in the field book first.
#include "app/Configuracion.h"
#include "app/Vector.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "data/FicheroBases.h"
#include "data/FicheroLevantamiento.h"
#include "data/LecturaEntera.h"
#include "geometria/Punto3D.h"
#include "platform/CString.h"

constexpr int IDD_CAL_EST_DOBLE = 449;
constexpr int IDC_CED_ETIQUETA_IDA = 1211;
constexpr int IDC_CED_ETIQUETA_VUELTA = 1212;
constexpr int IDC_CED_ETIQUETA_ERRORES = 1213;
constexpr int IDC_CED_ETIQUETA_DIST_IDA = 1214;
constexpr int IDC_CED_ETIQUETA_DIST_VUELTA = 1215;
constexpr int IDC_CED_ETIQUETA_DIST_ERROR = 1216;
constexpr int IDC_CED_ETIQUETA_DESN_IDA = 1217;
constexpr int IDC_CED_ETIQUETA_DESN_VUELTA = 1218;
constexpr int IDC_CED_ETIQUETA_DESN_ERROR = 1219;
constexpr int IDC_CED_DIST_IDA = 1631;
constexpr int IDC_CED_DESN_IDA = 1632;
constexpr int IDC_CED_DIST_VUELTA = 1634;
constexpr int IDC_CED_DESN_VUELTA = 1635;
constexpr int IDC_CED_ERROR_DIST = 1637;
constexpr int IDC_CED_ERROR_DESN = 1638;
constexpr int IDC_CED_ANGULO = 1025;
constexpr int IDC_CED_CABECERA = 1446;
constexpr int IDC_CED_GRABAR = 1196;
constexpr int IDC_CED_EDITAR = 1613;
constexpr int IDC_CED_CANCELAR = 1499;

class CCalEstDobleDlg : public CDialogoBRENZO {
public:
    explicit CCalEstDobleDlg(CWnd* padre = nullptr);

    // The caller's containers and records, changed in place; `libretaLeida`
    // noted the field-book file when `levantamiento` was read from it.
    void FijarDatos(Vector<Lev_t>* levantamiento, Vector<Bse_t>* bases, Lev_t* ida, Lev_t* vuelta, Lev_t* estacion,
                    Lev_t* estacionVuelta, LecturaEntera* libretaLeida);

    BOOL OnInitDialog() override;

    Punto3D Coordenadas{};
    int LibretaEditada = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void Grabar();
    afx_msg void Editar();
    afx_msg void Cancelar();
    DECLARE_MESSAGE_MAP()

private:
    void Calcular();

    Vector<Lev_t>* levantamiento = nullptr;
    Vector<Bse_t>* bases = nullptr;
    Lev_t* ida = nullptr;
    Lev_t* vuelta = nullptr;
    LecturaEntera* libretaLeida = nullptr;
    Lev_t* estacion = nullptr;
    Lev_t* estacionVuelta = nullptr;
    Configuracion_t copia{};
    CString distIda, desnIda, distVuelta, desnVuelta, errorDist, errorDesn, angulo, cabecera;
};
