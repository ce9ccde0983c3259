#pragma once
// "Bisección Inversa": a station computed from two readings already in the
// project's field book. The user picks a station of the field book and two
// of its targets; the two circles of measured distance around the two bases
// meet in two points, and the one nearer the two-base closed form is the
// station, its height from both readings. The station can be stored as a
// base and the instrument oriented on it.
#include "app/Vector.h"
#include "app/dialogs/CDialogoZUVEX.h"
#include "data/FicheroBases.h"
#include "data/FicheroLevantamiento.h"
#include "data/LevantamientoCompacto.h"
#include "platform/Controls.h"

constexpr int IDD_BISECCION_INVERSA = 237;
constexpr int IDC_BI_ESTACION = 1021;
constexpr int IDC_BI_LECTURA1 = 1022;
constexpr int IDC_BI_LECTURA2 = 1023;
constexpr int IDC_BI_X = 1077;
constexpr int IDC_BI_Y = 1078;
constexpr int IDC_BI_Z = 1079;
constexpr int IDC_BI_CORRECCION = 1025;
constexpr int IDC_BI_ESCALA = 1027;
constexpr int IDC_BI_ETIQUETA_ESTACION = 1066;
constexpr int IDC_BI_ETIQUETA_ESCALA = 1646;
constexpr int IDC_BI_ETIQUETA_LECTURAS = 1067;
constexpr int IDC_BI_CALCULAR = 1306;
constexpr int IDC_BI_GRABAR = 1038;
constexpr int IDC_BI_ORIENTAR = 1001;

// The modal result when the files cannot be read.
constexpr int SIN_FICHEROS_BISECCION = -2000;

class CBiseccionInversaDlg : public CDialogoZUVEX {
public:
    explicit CBiseccionInversaDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    int LeerFicheros();
    void OnCambioEstacion();
    void OnCalcular();
    void OnGrabar();
    void OnOrientar();

    // The result; x is -99999999.0 until a computation succeeds.
    double x, y, z;
    double correccion = 0.0;  // gon
    double escala = 1.0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    // The first token of a combo's chosen text; empty without a choice.
    std::string Primero(CComboBox& combo);
    // The record index of the first reading to `objetivo` while `estacion`
    // is the current station; -1 when there is none.
    int BuscarLectura(const std::string& estacion, const std::string& objetivo) const;

    // Only listed and searched: held compactly, a record expanded when used.
    LevantamientoCompacto libreta;
    Vector<Bse_t> bases;
    char rutaBases[257] = {};
    char ultimaBase[33] = {};

    CComboBox comboEstacion;
    CComboBox comboLectura1;
    CComboBox comboLectura2;

    DECLARE_MESSAGE_MAP()
};
