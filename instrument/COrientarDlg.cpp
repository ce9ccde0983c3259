/*
 * Sets up the station over one known base and orients the instrument on another, each typed or
 * picked from a listing. Measuring validates the typed names, loads both bases, works out the
 * expected azimuth and distance, and shows them against one reading. Picking the second base also
 * yields the azimuth, so a reading is not required. Both paths fill the same two base records and
 * raise preparado, without which OnOK refuses. OnOK then orients the instrument with the stored
 * azimuth, sets the station and saves it, in that order.
 */
#include "instrument/COrientarDlg.h"

#include <cmath>

#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Validacion.h"
#include "app/dialogs/NumeroTecleado.h"
#include "calc/ReduccionObservaciones.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/ListadosSeleccion.h"
#include "data/Proyecto.h"
#include "data/UltimaBase.h"
#include "geometria/Geometria.h"
#include "instrument/ConfigEquipoEstacion.h"
#include "instrument/Equipo.h"
#include "instrument/EstacionLibreta.h"
#include "instrument/InicioEquipo.h"
#include "instrument/OrientacionAngular.h"

BEGIN_MESSAGE_MAP(COrientarDlg, CDialogoZUVEX)
    ON_BN_CLICKED(IDC_OC_MEDIR, OnMedir)
    ON_BN_CLICKED(IDC_OC_BUSCAR_ESTACION, OnBuscarEstacion)
    ON_BN_CLICKED(IDC_OC_BUSCAR_ORIENTACION, OnBuscarOrientacion)
    ON_BN_CLICKED(IDC_OC_OPCIONES, OnOpcionesEquipo)
    ON_BN_CLICKED(IDC_OC_CANCELAR, OnCancel)
    ON_BN_CLICKED(IDC_OC_ACEPTAR, OnOK)
END_MESSAGE_MAP()

namespace {

// The listing kind of the bases of an orientation.
constexpr int LISTADO_BASES_ORIENTACION = 14;
// The validation of typed names uses this as its limit, and the buffer in Buscar adds one for the
// terminator.
constexpr int LONGITUD_NOMBRE_BASE = 32;

} // namespace

void COrientarDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoZUVEX::DoDataExchange(dx);
    DDX_Text(dx, IDC_OC_ALTURA_APARATO, textoAltura);
    DDX_Text(dx, IDC_OC_ESTACION, textoEstacion);
    DDX_Text(dx, IDC_OC_ORIENTACION, textoOrientacion);
    DDX_Control(dx, IDC_OC_MEDIR, botonMedir);
    DDX_Control(dx, IDC_OC_OPCIONES, botonOpciones);
}

BOOL COrientarDlg::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    InicializarBase(estacion);
    InicializarBase(referencia);
    // Without a bases file there is nothing to choose from, so the dialog ends here with the
    // cancelled result before any field is filled.
    if (!RutaBases(rutaBases)) {
        EndDialog(CANCELADO_COORDENADAS);
        return TRUE;
    }
    textoAltura = FormatearTexto("%0.3lf", AlturaAparato);
    // Copies the three text members to their fields. The height starts from the one currently in
    // force.
    UpdateData(FALSE);
    // The measurement takes the current target height; shown, not edited.
    SetDlgItemText(IDC_OC_ALTURA_JALON, FormatearTexto("%0.3lf", AlturaPrisma).c_str());
    GetDlgItem(IDC_OC_ALTURA_JALON)->EnableWindow(FALSE);
    MostrarEtiquetas();
    SetWindowText(LeeMensaje(3, 8, 6));
    SetDlgItemText(IDC_OC_ETIQUETA_ALTURA_APARATO, LeeMensaje(2, 2, 8));
    SetDlgItemText(IDC_OC_ETIQUETA_ALTURA_JALON, LeeMensaje(2, 1, 82));
    SetDlgItemText(IDC_OC_ETIQUETA_ESTACION, LeeMensaje(2, 1, 6));
    SetDlgItemText(IDC_OC_ETIQUETA_ORIENTACION, LeeMensaje(2, 2, 11));
    SetDlgItemText(IDC_OC_GRUPO_TEORICOS, LeeMensaje(2, 2, 12));
    SetDlgItemText(IDC_OC_GRUPO_MEDIDOS, LeeMensaje(2, 2, 13));
    SetDlgItemText(IDC_OC_GRUPO_DIFERENCIAS, LeeMensaje(2, 2, 14));
    botonMedir.LoadBitmaps(260, 268, 269);
    botonOpciones.LoadBitmaps(277, 278, 279);
    return TRUE;
}

// Puts the bare labels in the six result fields until there are values. They are the same
// messages, 54 and 55, that MostrarValor later writes before each number.
void COrientarDlg::MostrarEtiquetas()
{
    for (int id : {IDC_OC_DT, IDC_OC_DM, IDC_OC_DIF_D})
        SetDlgItemText(id, LeeMensaje(2, 9, 54));
    for (int id : {IDC_OC_ZT, IDC_OC_ZM, IDC_OC_DIF_Z})
        SetDlgItemText(id, LeeMensaje(2, 9, 55));
}

// Rewrites the whole field as label, space and three decimals: 12.3456 is shown as the label
// followed by 12.346.
void COrientarDlg::MostrarValor(int id, int etiqueta, double valor)
{
    SetDlgItemText(id, FormatearTexto("%s %0.3lf", LeeMensaje(2, 9, etiqueta), valor).c_str());
}

// Returns 1 with the height in *altura and both bases loaded from the file. The checks run from
// the cheapest to the dearest and stop at the first failure, so the user gets one message at a
// time. A late failure can leave estacion already loaded.
int COrientarDlg::ValidarDatos(double* altura)
{
    UpdateData(TRUE);
    if (!LeerAlturaAparatoTecleada(this, IDC_OC_ALTURA_APARATO, textoAltura, altura))
        return 0;
    for (int id : {IDC_OC_ESTACION, IDC_OC_ORIENTACION}) {
        const CString& texto = id == IDC_OC_ESTACION ? textoEstacion : textoOrientacion;
        if (!ValidarCampoNumerico(texto, CAMPO_NOMBRE_FICHERO, 1, 0, 0.0, LONGITUD_NOMBRE_BASE, 0, 0.0)) {
            // The focus goes to the field that failed, so the user can correct it at once.
            GetDlgItem(id)->SetFocus();
            return 0;
        }
    }
    int indice = -1;
    // The search only tells whether the name exists, which allows a separate message for each of
    // the two names. The index it gives is not used.
    if (!BuscarBaseEnFichero(textoEstacion, rutaBases, indice)) {
        MensajeError(3, 9, 42);
        return 0;
    }
    if (!LeerBasePorNombre(estacion, rutaBases, textoEstacion, 0))
        return 0;
    if (CompararNombres(textoOrientacion, textoEstacion) == 0) {
        MensajeError(3, 9, 43);
        return 0;
    }
    if (!BuscarBaseEnFichero(textoOrientacion, rutaBases, indice)) {
        MensajeError(3, 9, 44);
        return 0;
    }
    return LeerBasePorNombre(referencia, rutaBases, textoOrientacion, 0) && OrientaSobreReferencia();
}

// Compares the loaded records rather than the text fields, so it serves both the typed bases and
// those picked from the listings, which reach OnOK without passing through ValidarDatos.
int COrientarDlg::OrientaSobreReferencia()
{
    if (CompararNombres(referencia.nombre, estacion.nombre) == 0) {
        MensajeError(3, 9, 43);
        return 0;
    }
    // Two bases with different names can still share a position, and then no azimuth can be
    // derived from them.
    if (ReferenciaSobreEstacion(estacion, referencia)) {
        AvisarReferenciaSobreEstacion(estacion, referencia);
        return 0;
    }
    return 1;
}

// Works in plan only, from the loaded records, so both bases must be read before the call. With
// the station at (100, 200) and the reference at (103, 204) the distance is hypot(3, 4) = 5,
// whatever their heights.
void COrientarDlg::CalcularTeoricos(double* az, double* distancia)
{
    const Punto3D a = PosicionDeBase(estacion), b = PosicionDeBase(referencia);
    *az = CalcularAzimut(&a, &b);
    *distancia = std::hypot(b.x - a.x, b.y - a.y);
}

void COrientarDlg::OnMedir()
{
    // Forget the previous set-up until this one is measured.
    estacion.nombre[0] = '\0';
    // An empty name is how Buscar recognises that the other base is not loaded yet.
    referencia.nombre[0] = '\0';
    estacion.x = estacion.y = estacion.z = 0.0;
    alturaAparato = 0.0;
    // Every early return below leaves this at 0, so OnOK cannot accept a measurement that failed.
    preparado = 0;
    // Check the data and work out the expected azimuth and distance.
    double altura = 0.0;
    if (!ValidarDatos(&altura))
        return;
    // Disabled during the reading so that a second one cannot be started from the button. Each
    // exit from here on must enable it again.
    botonMedir.EnableWindow(FALSE);
    alturaAparato = altura;
    double dt = 0.0;
    CalcularTeoricos(&azimut, &dt);
    // A complete reading to the reference.
    double d = 0.0, hz = 0.0, v = 0.0;
    if (!EquipoLecturaCompleta(&d, &hz, &v, 1, 1)) {
        botonMedir.EnableWindow(TRUE);
        return;
    }
    horizontalMedido = hz;
    // The reference's coordinates from that reading, with no correction yet.
    Punto3D medido{};
    const Punto3D origen = PosicionDeBase(estacion);
    // Only the height of this point is used afterwards. The comparison in plan is made with the
    // distance, so the missing correction does not matter here.
    if (!CalcularCoordenadasPolares(&medido, d, hz, v, &origen, alturaAparato, AlturaPrisma, 0.0,
                                    estacion.factorEscala)) {
        MensajeError(3, 9, 41);
        botonMedir.EnableWindow(TRUE);
        return;
    }
    // Expected and measured distance and height, and their differences.
    const double dm = d * estacion.factorEscala;
    const double zt = referencia.z;
    const double zm = medido.z;
    MostrarValor(IDC_OC_DT, 54, dt);
    MostrarValor(IDC_OC_DM, 54, dm);
    MostrarValor(IDC_OC_ZT, 55, zt);
    MostrarValor(IDC_OC_ZM, 55, zm);
    // Differences are shown without sign. With a reading of 100.000 and a scale factor of 0.9996
    // the measured distance is 99.960, and against an expected 99.950 the field shows 0.010. No
    // tolerance is applied: judging the result is left to the user.
    MostrarValor(IDC_OC_DIF_D, 54, std::fabs(dm - dt));
    MostrarValor(IDC_OC_DIF_Z, 55, std::fabs(zm - zt));
    botonMedir.EnableWindow(TRUE);
    preparado = 1;
}

// Loads the base picked in the listing into destino, which is one of the two members, while otra
// is the remaining one. Picking the station first only fills its field, as the reference has no
// name yet. Picking the reference next finds both loaded, so the azimuth is computed and OnOK
// becomes available without measuring.
void COrientarDlg::Buscar(Bse_t& destino, int idCampo, const Bse_t& otra)
{
    // Takes in what has been typed so far. Otherwise the UpdateData(FALSE) at the end would
    // overwrite the other fields with old text.
    UpdateData(TRUE);
    char nombre[LONGITUD_NOMBRE_BASE + 1] = {};
    if (!ElegirEnListadoCompleto(rutaBases, LISTADO_BASES_ORIENTACION, nombre) || nombre[0] == '\0')
        return;
    if (LeerBasePorNombre(destino, rutaBases, nombre, 0) && otra.nombre[0] != '\0') {
        double dt = 0.0;
        CalcularTeoricos(&azimut, &dt);
        MostrarValor(IDC_OC_DT, 54, dt);
        MostrarValor(IDC_OC_ZT, 55, referencia.z);
        preparado = 1;
    }
    (idCampo == IDC_OC_ESTACION ? textoEstacion : textoOrientacion) = nombre;
    UpdateData(FALSE);
}

void COrientarDlg::OnOpcionesEquipo()
{
    ConfigEquipoEstacion opciones(this);
    opciones.DoModal();
}

void COrientarDlg::OnOK()
{
    // Set by a completed measurement or by picking a base when the other is loaded. Both also
    // leave azimut computed, which is what is sent below.
    if (!preparado) {
        MensajeError(3, 9, 45);
        return;
    }
    // Bases picked from the listings were not validated.
    if (!OrientaSobreReferencia())
        return;
    // The height in the field when the user accepts, also when both bases
    // were picked from the listings without measuring.
    UpdateData(TRUE);
    if (!LeerAlturaAparatoTecleada(this, IDC_OC_ALTURA_APARATO, textoAltura, &alturaAparato))
        return;
    double correccion = 0.0;
    // Until the orientation is written, a start after a power loss asks for
    // one. An orientation that could not be checked changes no station.
    if (!MarcarUltimaBaseAntesDeOrientar() || !OrientarEquipoYComprobar(&correccion, alturaAparato, azimut))
        return;
    // GuardarUltimaBase takes no arguments, so the station has to be established before it is
    // called.
    EstablecerEstacionOrientada(estacion, correccion, alturaAparato, referencia.nombre);
    GuardarUltimaBase();
    EndDialog(ORIENTADO_COORDENADAS);
}

void COrientarDlg::OnCancel() { EndDialog(CANCELADO_COORDENADAS); }
