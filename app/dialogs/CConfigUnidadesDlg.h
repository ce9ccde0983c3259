#pragma once
// "Configurar unidades": the angle unit and the slope notation of the
// configuration record, written at once when the user accepts.
#include "app/Configuracion.h"
#include "app/ConfiguracionNombres.h"
#include "app/dialogs/CDialogoBRENZO.h"

constexpr int IDD_CONFIG_UNIDADES = 561;
constexpr int IDC_CU_GRUPO_ANGULOS = 1343;
constexpr int IDC_CU_SEXAGESIMAL = 1345;
constexpr int IDC_CU_RADIANES = 1346;
constexpr int IDC_CU_CENTESIMAL = 1347;
constexpr int IDC_CU_GRUPO_TALUDES = 1847;
constexpr int IDC_CU_TALUD_XY = 1359;
constexpr int IDC_CU_TALUD_YX = 1360;
constexpr int IDC_CU_TALUD_PORCENTAJE = 1361;

class CConfigUnidadesDlg : public CDialogoBRENZO {
public:
    explicit CConfigUnidadesDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    int angulos = 1;
    int taludes = 0;
    ConfiguracionNombres nombres;

private:
    bool configuracionLeida = false;
};

// Stores the chosen units in the program's conversions, in the live record
// and in `leida`, and writes `leida` whole. Setting the live record too keeps
// a later whole write of it from bringing the old units back. 0 after the
// error box when the file cannot be written.
int GuardarUnidades(Configuracion_t* leida, int angulos, int taludes);
