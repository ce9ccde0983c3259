#pragma once
// "Cálculo Coordenadas": the coordinates of a target from one reading taken
// from a set-up on a known base, stored as a base on request; the reading
// can be corrected in the field book first.
#include "app/Vector.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "data/FicheroBases.h"
#include "data/FicheroLevantamiento.h"
#include "data/LecturaEntera.h"
#include "geometria/Punto3D.h"
#include "platform/CString.h"

constexpr int IDD_CAL_EST_SIMPLE = 450;
constexpr int IDC_CES_X = 1374;
constexpr int IDC_CES_Y = 1375;
constexpr int IDC_CES_Z = 1376;
constexpr int IDC_CES_CABECERA = 1446;
constexpr int IDC_CES_ETIQUETA_COORDENADAS = 1210;
constexpr int IDC_CES_GRABAR = 1196;
constexpr int IDC_CES_EDITAR = 1613;
constexpr int IDC_CES_CANCELAR = 1499;

class CCalEstSimpleDlg : public CDialogoBRENZO {
public:
    explicit CCalEstSimpleDlg(CWnd* padre = nullptr);

    // The caller's containers and records, changed in place; `libretaLeida`
    // noted the field-book file when `levantamiento` was read from it.
    void FijarDatos(Vector<Lev_t>* levantamiento, Vector<Bse_t>* bases, Lev_t* lectura, Lev_t* estacion,
                    LecturaEntera* libretaLeida);

    BOOL OnInitDialog() override;

    Punto3D Coordenadas{};
    // 1 once "Editar" has rewritten the field-book file.
    int LibretaEditada = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void Grabar();
    afx_msg void Editar();
    afx_msg void Cancelar();
    DECLARE_MESSAGE_MAP()

private:
    int Calcular();

    Vector<Lev_t>* levantamiento = nullptr;
    Vector<Bse_t>* bases = nullptr;
    Lev_t* lectura = nullptr;
    Lev_t* estacion = nullptr;
    LecturaEntera* libretaLeida = nullptr;
    CString textoX, textoY, textoZ, cabecera;
};
