#pragma once
// "Toma de datos": the older data-collection menu. It opens on the project's
// field book with a station whose set-up is the field book's last, and leads
// to the profile survey, the field-book sub-menus, the set-up, the point and
// station readings, the point and station computations, the resection and
// the reference check. The station texts show the restored set-up.
#include "app/dialogs/CDialogoZUVEX.h"

constexpr int IDD_OPCIONES_TOMAR = 161;
constexpr int IDC_OT_PERFILES = 1001;
constexpr int IDC_OT_LEVANTAMIENTO = 1002;
constexpr int IDC_OT_OBSERVACIONES = 1352;
constexpr int IDC_OT_POSICIONAMIENTO = 1348;
constexpr int IDC_OT_LECTURA_PUNTOS = 1349;
constexpr int IDC_OT_LECTURA_ESTACIONES = 1350;
constexpr int IDC_OT_LONGITUDINAL = 1611;
constexpr int IDC_OT_CALCULO_PUNTOS = 1612;
constexpr int IDC_OT_CALCULO_ESTACIONES = 1613;
constexpr int IDC_OT_INVERSA = 1304;
constexpr int IDC_OT_REFERENCIA = 1264;
constexpr int IDC_OT_POR_DISTANCIA = 1005;
constexpr int IDC_OT_POR_TIEMPO = 1006;
constexpr int IDC_OT_STOP_AND_GO = 1007;
constexpr int IDC_OT_ETIQUETA_ESTACION = 1226;
constexpr int IDC_OT_ETIQUETA_ALTURA = 1227;
constexpr int IDC_OT_ESTACION = 1614;
constexpr int IDC_OT_ALTURA = 1615;

class COpcionesTomarDLG : public CDialogoZUVEX {
public:
    explicit COpcionesTomarDLG(CWnd* padre = nullptr) : CDialogoZUVEX(IDD_OPCIONES_TOMAR, padre) {}

    BOOL OnInitDialog() override;

    // LeerRutaProyecto's answer for the field book: 1 found, 0 none, -1
    // unreadable project; and its path.
    int HayLibreta = 0;
    char RutaLibreta[256] = {};

protected:
    void OnPerfiles();
    void OnLevantamiento();
    void OnObservaciones();
    void OnPosicionamiento();
    void OnLecturaPuntos() { Lectura(IDC_OT_LECTURA_PUNTOS); }
    void OnLecturaEstaciones() { Lectura(IDC_OT_LECTURA_ESTACIONES); }
    void OnLongitudinal() { Lectura(IDC_OT_LONGITUDINAL); }
    void OnCalculoPuntos();
    void OnCalculoEstaciones();
    void OnInversa();
    void OnReferencia();
    void Lectura(int boton);
    // The angular orientation when no station is set up; 0 when the user gave it up.
    int EstacionarSiFalta();
    void MostrarEstacion();
    DECLARE_MESSAGE_MAP()
};
