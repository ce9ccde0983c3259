/*
 * Establishes a station from a typed name, instrument height and orientation correction, without
 * using the instrument. ValidarDatos turns the fields into numbers and looks the name up in the
 * bases file, and OnOK copies the result to the global station state and saves it. A name that is
 * not in the file is accepted too, but gives a station without coordinates. The correction is
 * shown and typed in the user's angle unit and kept in gon.
 */
#include "instrument/COrientarManualDlg.h"

#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "app/Validacion.h"
#include "app/dialogs/NumeroTecleado.h"
#include "calc/Utilidades.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/ListadosSeleccion.h"
#include "data/UltimaBase.h"

BEGIN_MESSAGE_MAP(COrientarManualDlg, CDialogoZUVEX)
    ON_BN_CLICKED(IDC_OM_BUSCAR, OnBuscar)
END_MESSAGE_MAP()

namespace {

// The listing kind of the bases file.
constexpr int LISTADO_BASES = 1;
// Just short of the full turn of 400 gon, so that a direction has a single value.
constexpr double CORRECCION_MAXIMA = 399.9999;  // gon

} // namespace

void COrientarManualDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoZUVEX::DoDataExchange(dx);
    DDX_Text(dx, IDC_OM_ALTURA, textoAltura);
    DDX_Text(dx, IDC_OM_ESTACION, textoEstacion);
    DDX_Text(dx, IDC_OM_CORRECCION, textoCorreccion);
}

BOOL COrientarManualDlg::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    // The project is checked first, and the bases path is asked for only when one is open.
    if (!ComprobarProyectoAbierto() || !RutaBases(rutaBases)) {
        EndDialog(-2000);
        return TRUE;
    }
    SetWindowText(LeeMensaje(2, 2, 18));
    SetDlgItemText(IDC_OM_ETIQUETA_ALTURA, LeeMensaje(2, 2, 8));
    SetDlgItemText(IDC_OM_ETIQUETA_ESTACION, LeeMensaje(2, 2, 9));
    SetDlgItemText(IDC_OM_ETIQUETA_CORRECCION, LeeMensaje(2, 2, 19));
    textoAltura = FormatearTexto("%0.3lf", AlturaAparato);
    textoEstacion = BaseActual;
    // The stored correction is in gon, so it is converted for display here and back in
    // ValidarDatos.
    textoCorreccion = FormatearTexto("%0.4lf", GonAAngulo(UnidadAngulos, CorreccionOrientacion));
    UpdateData(FALSE);
    return TRUE;
}

void COrientarManualDlg::OnBuscar()
{
    // Keeps the typed height and correction, which the later UpdateData(FALSE) writes back along
    // with the picked name.
    UpdateData(TRUE);
    char nombre[33] = {};
    if (ElegirEnListadoCompleto(rutaBases, LISTADO_BASES, nombre) && nombre[0] != '\0') {
        textoEstacion = nombre;
        UpdateData(FALSE);
    }
}

// Returns 1 when the three fields are usable. It changes no global state, so a refused entry
// leaves the current station as it was. The outcome of the name search stays in encontrada and
// estacion for OnOK.
int COrientarManualDlg::ValidarDatos(double* altura, double* correccion)
{
    UpdateData(TRUE);
    if (!LeerAlturaAparatoTecleada(this, IDC_OM_ALTURA, textoAltura, altura))
        return 0;
    if (!ValidarCampoNumerico(textoEstacion, CAMPO_NOMBRE_FICHERO, 1, 0, 0.0, 32, 0, 0.0)) {
        GetDlgItem(IDC_OM_ESTACION)->SetFocus();
        return 0;
    }
    double tecleada = 0.0;
    // The typed value is still in the user's unit, so the upper limit is converted to that unit
    // before comparing.
    if (!LeerRealTecleado(this, IDC_OM_CORRECCION, textoCorreccion, &tecleada, 0.0,
                          GonAAngulo(UnidadAngulos, CORRECCION_MAXIMA)))
        return 0;
    *correccion = AnguloAGon(UnidadAngulos, tecleada);
    // Cleared on each attempt, since an earlier one may have found a different name.
    encontrada = 0;
    int indice = -1;
    if (BuscarBaseEnFichero(textoEstacion, rutaBases, indice)) {
        // A name that is in the file but whose record cannot be read is an error, unlike a name
        // that is absent.
        if (!LeerBasePorNombre(estacion, rutaBases, textoEstacion, 0)) {
            MensajeError(2, 7, 18);
            return 0;
        }
        encontrada = 1;
    }
    return 1;
}

void COrientarManualDlg::OnOK()
{
    // A power loss before the new station is written must not restore the
    // old one as oriented.
    double altura = 0.0, correccion = 0.0;
    // Validation goes first, so a wrong entry does not touch the mark, and the globals change only
    // when both steps succeed.
    if (!ValidarDatos(&altura, &correccion) || !MarcarUltimaBaseAntesDeOrientar())
        return;
    if (encontrada) {
        CopiarTexto(BaseActual, estacion.nombre, sizeof BaseActual - 1);
        EstacionX = estacion.x;
        EstacionY = estacion.y;
        EstacionZ = estacion.z;
        FactorEscala = estacion.factorEscala;
        EstacionEstablecida = 1;
    } else {
        // Unknown base: the name is cut to 32 characters, the coordinates are zero and the scale
        // is neutral. EstacionEstablecida stays 0 to tell this from a real position, although the
        // station still counts as oriented below.
        CopiarTexto(BaseActual, textoEstacion.Str().substr(0, 32), sizeof BaseActual - 1);
        EstacionX = EstacionY = EstacionZ = 0.0;
        FactorEscala = 1.0;
        EstacionEstablecida = 0;
    }
    AlturaAparato = altura;
    CorreccionOrientacion = correccion;
    EstacionOrientada = 1;
    // The next start restores this station (a file that cannot be written
    // is told, and keeps the mark).
    GuardarUltimaBase();
    EndDialog(IDOK);
}
