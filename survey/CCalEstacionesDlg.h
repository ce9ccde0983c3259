#pragma once
// "Cálculo de Estaciones": the user picks a set-up of the field book that
// stands on a base of the project, then a target read from it, and computes
// the target's coordinates from that reading alone ("S") or together with
// the reading taken back from the target ("D").
#include "app/Vector.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "data/FicheroBases.h"
#include "data/FicheroLevantamiento.h"
#include "data/LecturaEntera.h"
#include "platform/CString.h"
#include "platform/Controls.h"

constexpr int IDD_CAL_ESTACIONES = 448;
constexpr int IDC_CE_ESTACIONES = 1377;
constexpr int IDC_CE_ETIQUETA_ESTACIONES = 1209;
constexpr int IDC_CE_OBJETIVOS = 1378;
constexpr int IDC_CE_ETIQUETA_OBJETIVOS = 1291;
constexpr int IDC_CE_X = 1374;
constexpr int IDC_CE_Y = 1375;
constexpr int IDC_CE_Z = 1376;
constexpr int IDC_CE_ETIQUETA_COORDENADAS = 1210;
constexpr int IDC_CE_CALCULAR = 1269;

class CCalEstacionesDlg : public CDialogoBRENZO {
public:
    explicit CCalEstacionesDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;

    Vector<Bse_t> Bases{64};
    Vector<Lev_t> Levantamiento{256};
    Vector<Lev_t> Estaciones{32};
    Vector<Lev_t> Lecturas{32};
    // The field-book file as Levantamiento was read from it.
    LecturaEntera LibretaLeida;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnCambioEstacion();
    afx_msg void Calcular();
    DECLARE_MESSAGE_MAP()

private:
    void RellenarEstaciones(int seleccion);

    CComboBox comboEstaciones, comboObjetivos;
    CString textoX, textoY, textoZ;
};

// Opens the station computation for the reading `lectura` taken from the
// set-up `estacion`: the double one when the field book holds a reading back
// from the target to the set-up, else the simple one. 1 when it ended with
// OK; `libretaEditada` tells whether the field-book file was rewritten.
// `libretaLeida` noted that file when `levantamiento` was read from it.
int CalcularEstacionLectura(CWnd* padre, Vector<Lev_t>& levantamiento, Vector<Bse_t>& bases, Lev_t& lectura,
                            Lev_t& estacion, int* libretaEditada, LecturaEntera& libretaLeida);

// The menu's opener: reads the bases and the field book and runs the dialog,
// or says why not.
void CalcularEstaciones();
