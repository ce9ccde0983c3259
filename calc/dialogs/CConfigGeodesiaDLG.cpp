#include "calc/dialogs/CConfigGeodesiaDLG.h"

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/dialogs/NumeroTecleado.h"
#include "calc/ProyeccionUTM.h"

namespace {

const char* const NOMBRES_ELIPSOIDES[NUM_ELIPSOIDES_GEODESIA] = {
    "Clarke 1866", "Clarke 1880", "Bessel", "Internacional 1967", "Hayford (ED-50)", "WGS-72", "WGS-84",
};
// WGS-84 is offered with the GRS 1980 axes.
constexpr int CODIGO_WGS84_GEODESIA = 8;
constexpr int POSICION_WGS84 = 6;
constexpr int DATUM_POR_DEFECTO = 4;

} // namespace

int CodigoElipsoideGeodesia(int posicion)
{
    return posicion == POSICION_WGS84 ? CODIGO_WGS84_GEODESIA : posicion;
}

int PosicionElipsoideGeodesia(int codigo)
{
    if (codigo == CODIGO_WGS84_GEODESIA)
        return POSICION_WGS84;
    return codigo >= 0 && codigo < POSICION_WGS84 ? codigo : -1;
}

int DatumAceptado(int posicion, int datumGuardado)
{
    if (posicion >= 0 && posicion < NUM_ELIPSOIDES_GEODESIA)
        return CodigoElipsoideGeodesia(posicion);
    // Nothing chosen: keep what the record holds as long as the projection
    // knows it, so that a list index of -1 is never stored.
    return datumGuardado >= 0 && datumGuardado < NUM_ELIPSOIDES ? datumGuardado : DATUM_POR_DEFECTO;
}

CConfigGeodesiaDLG::CConfigGeodesiaDLG(CWnd* padre) : CDialogoZUVEX(IDD_CONFIG_GEODESIA, padre) {}

void CConfigGeodesiaDLG::DoDataExchange(CDataExchange* dx)
{
    CDialogoZUVEX::DoDataExchange(dx);
    DDX_Control(dx, IDC_CG_ELIPSOIDE, lista);
    DDX_Text(dx, IDC_CG_HUSO, huso);
}

BOOL CConfigGeodesiaDLG::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    if (!CargarConfiguracion(&configuracion)) {
        EndDialog(-2000);
        return TRUE;
    }
    for (const char* nombre : NOMBRES_ELIPSOIDES)
        lista.AddString(nombre);
    huso = FormatearTexto("%d", configuracion.Huso).c_str();
    lista.SetCurSel(PosicionElipsoideGeodesia(configuracion.Datum));
    UpdateData(FALSE);
    return TRUE;
}

void CConfigGeodesiaDLG::OnOK()
{
    UpdateData(TRUE);
    int zona = 0;
    if (!LeerEnteroTecleado(this, IDC_CG_HUSO, huso, &zona, 1, 60))
        return;
    configuracion.Huso = zona;
    configuracion.Datum = DatumAceptado(lista.GetCurSel(), configuracion.Datum);
    if (!GuardarConfiguracion(configuracion)) {
        MensajeError(2, 6, 28);
        return;
    }
    CDialogoZUVEX::OnOK();
}
