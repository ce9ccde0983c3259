#pragma once
// "Configuración Equipo": the instrument options pop-up, how the instrument
// measures and turns. Each option is enabled only when the loaded driver
// offers it; OK stores them in the configuration and sends them.
#include "app/dialogs/CDialogoZUVEX.h"
#include "instrument/OpcionesEquipo.h"
#include "platform/CString.h"

constexpr int IDD_CONFIG_EQUIPO = 331;
constexpr int IDC_CQ_SERVO = 1479;
constexpr int IDC_CQ_LASER = 1478;
constexpr int IDC_CQ_HORIZONTAL = 1616;
constexpr int IDC_CQ_VERTICAL = 1617;
constexpr int IDC_CQ_TRACKING = 1849;
constexpr int IDC_CQ_CON_PRISMA = 1651;
constexpr int IDC_CQ_SIN_PRISMA = 1712;
constexpr int IDC_CQ_LARGO_ALCANCE = 1719;
constexpr int IDC_CQ_BUSQUEDA = 1282;
constexpr int IDC_CQ_TIEMPO_BUSQUEDA = 1283;
constexpr int IDC_CQ_PRECISION_GIRO = 1288;
constexpr int IDC_CQ_GRUPO_LECTURA = 1111;
constexpr int IDC_CQ_GRUPO_OPCIONES = 1101;
constexpr int IDC_CQ_GRUPO_REPLANTEO = 1114;
constexpr int IDC_CQ_GRUPO_BUSQUEDA = 1625;
constexpr int IDC_CQ_ETIQUETA_TIEMPO = 1306;
constexpr int IDC_CQ_UNIDAD_TIEMPO = 1307;
constexpr int IDC_CQ_ETIQUETA_PRECISION = 1308;
constexpr int IDC_CQ_UNIDAD_PRECISION = 1309;

class ConfigEquipoEstacion : public CDialogoZUVEX {
public:
    explicit ConfigEquipoEstacion(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnConPrisma() { Elegir(OBJETIVO_PRISMA); }
    void OnSinPrisma() { Elegir(OBJETIVO_SIN_PRISMA); }
    void OnLargoAlcance() { Elegir(OBJETIVO_LARGO_ALCANCE); }
    void Elegir(int objetivo);
    void Habilitar();

    Configuracion_t copia{};
    OpcionesEquipo_t opciones;
    CString tiempoBusqueda;
    CString precisionGiro;

    DECLARE_MESSAGE_MAP()
};
