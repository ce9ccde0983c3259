/*
 * Shows the stored angle unit and slope notation as two radio groups and saves the user's choice.
 * OnInitDialog loads the configuration record into the shared ConfiguracionLeida and copies its
 * two codes to the members that DoDataExchange ties to the buttons; OnOK reads them back and hands
 * them to GuardarUnidades.
 */
#include "app/dialogs/CConfigUnidadesDlg.h"

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "app/dialogs/TextoControl.h"

namespace {

const TextoControl TEXTOS_UNIDADES[] = {
    {IDC_CU_GRUPO_ANGULOS, 0, 9, 14}, {IDC_CU_SEXAGESIMAL, 0, 9, 15},  {IDC_CU_RADIANES, 0, 9, 16},
    {IDC_CU_CENTESIMAL, 0, 9, 17},    {IDC_CU_GRUPO_TALUDES, 0, 9, 103}, {IDC_CU_TALUD_XY, 0, 9, 104},
    {IDC_CU_TALUD_YX, 0, 9, 105},     {IDC_CU_TALUD_PORCENTAJE, 0, 9, 106},
};

} // namespace

int GuardarUnidades(Configuracion_t* leida, int angulos, int taludes)
{
    UnidadTaludes = taludes;
    UnidadAngulos = angulos;
    leida->uTaludes = ConfiguracionActual.uTaludes = taludes;
    leida->uAngulos = ConfiguracionActual.uAngulos = angulos;
    if (!GuardarConfiguracion(*leida)) {
        MensajeError(2, 6, 30);
        return 0;
    }
    return 1;
}

CConfigUnidadesDlg::CConfigUnidadesDlg(CWnd* padre) : CDialogoBRENZO(IDD_CONFIG_UNIDADES, padre)
{
    AnadirBotonCancelar();
    AnadirBotonAceptar();
}

void CConfigUnidadesDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    // The value is the zero-based place of the checked button in its group, counted in tab order
    // from the control named here: 1 selects the second angle button. With none checked it is -1.
    DDX_Radio(dx, IDC_CU_SEXAGESIMAL, angulos);
    DDX_Radio(dx, IDC_CU_TALUD_XY, taludes);
}

BOOL CConfigUnidadesDlg::OnInitDialog()
{
    // Set before the base initialisation, which paints the title bar from it.
    FijarTitulo(LeeMensaje(0, 9, 10));
    CDialogoBRENZO::OnInitDialog();
    if (!CargarConfiguracion(&ConfiguracionLeida))
        return FALSE;
    configuracionLeida = true;
    angulos = ConfiguracionLeida.uAngulos;
    taludes = ConfiguracionLeida.uTaludes;
    FijarTextosControles(this, TEXTOS_UNIDADES);
    UpdateData(FALSE);
    return TRUE;
}

// Without the file's values there is nothing sound to write back: the
// dialog then closes and leaves the file as it is.
void CConfigUnidadesDlg::OnOK()
{
    if (configuracionLeida) {
        UpdateData(TRUE);
        GuardarUnidades(&ConfiguracionLeida, angulos, taludes);
    }
    CDialogoBRENZO::OnOK();
}
