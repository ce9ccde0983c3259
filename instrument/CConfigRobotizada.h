#pragma once
// "Configuración Robotizada": an older form of the motorised settings.
// Nothing opens it; it starts empty and writes what it holds to the
// configuration file, leaving the running configuration as it was.
#include "app/dialogs/CDialogoZUVEX.h"
#include "platform/Controls.h"

constexpr int IDD_CONFIG_ROBOTIZADA = 445;
constexpr int IDC_CR_MODO = 1623;                    // "Convencional", "Robotizada"
constexpr int IDC_CR_VELOCIDAD_GIRO = 1624;          // r.p.m.
constexpr int IDC_CR_BUSQUEDA_SEGUIMIENTO = 1625;    // seconds
constexpr int IDC_CR_RANGO_HORIZONTAL = 1057;        // display angle unit
constexpr int IDC_CR_RANGO_VERTICAL = 1058;
constexpr int IDC_CR_BUSQUEDA_PRISMA = 1616;
constexpr int IDC_CR_PATRON = 1620;                  // "Patrón 1", "Patrón 2"
constexpr int IDC_CR_VELOCIDAD_SEGUIMIENTO = 1621;   // shown, not stored
constexpr int IDC_CR_LUZ_SEGUIMIENTO = 1622;         // shown, not stored

class CConfigRobotizada : public CDialogoZUVEX {
public:
    explicit CConfigRobotizada(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    CString modo;
    CString velocidadGiro;
    CString busquedaSeguimiento;
    CString rangoHorizontal;
    CString rangoVertical;
    int busquedaPrisma = 0;
    int patron = -1;
    int velocidadSeguimiento = -1;
    int luzSeguimiento = -1;
};
