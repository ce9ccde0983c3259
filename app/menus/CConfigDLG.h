#pragma once
// The older pages of push buttons: "Utilidades" and the "Configuración"
// page that its hidden button opens.
#include "app/dialogs/CDialogoZUVEX.h"

constexpr int IDD_CONFIG_UTILIDADES = 152;
constexpr int IDC_CU_INFO_SISTEMA = 1096;
constexpr int IDC_CU_EQUIPO = 1097;
constexpr int IDC_CU_PERFIL_ESVIADO = 1098;
constexpr int IDC_CU_PERFIL_ESVIADO2 = 1099;
constexpr int IDC_CU_POSICION = 1100;
constexpr int IDC_CU_ENVIAR_ESTACION = 1101;
constexpr int IDC_CU_CONFIGURACION = 1102;
constexpr int IDC_CU_ACERCA_DE = 1103;
constexpr int IDC_CU_LECTURA = 1104;
constexpr int IDC_CU_CODIGOS = 1105;
constexpr int IDC_CU_TERMINAL = 1106;

constexpr int IDD_CONFIGURACION = 212;
constexpr int IDC_CF_OPCIONES = 1095;
constexpr int IDC_CF_GEODESIA = 1096;
constexpr int IDC_CF_EQUIPO = 1097;
constexpr int IDC_CF_PRISMA = 1098;
constexpr int IDC_CF_COMUNICACIONES = 1099;
constexpr int IDC_CF_SISTEMA_COORDENADAS = 1100;
constexpr int IDC_CF_TOMA_DATOS = 1104;
constexpr int IDC_CF_CODIGOS = 1105;

class CConfigDLG : public CDialogoZUVEX {
public:
    explicit CConfigDLG(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;

protected:
    void OnInfoSistema();
    void OnEnviarEstacion();
    void OnConfiguracion();
    void OnAcercaDe();
    void OnLectura();
    void OnTerminal();
    DECLARE_MESSAGE_MAP()
};

class CConfiguracionDLG : public CDialogoZUVEX {
public:
    explicit CConfiguracionDLG(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;

protected:
    void OnOpciones();
    void OnGeodesia();
    void OnEquipo();
    void OnPrisma();
    void OnTomaDatos();
    void OnCodigos();
    DECLARE_MESSAGE_MAP()
};

// The older page's sending of the station: the instrument height, a pause,
// then the coordinates of a station that is set up.
void EnviarEstacionAntigua();
