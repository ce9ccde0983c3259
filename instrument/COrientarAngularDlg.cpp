/*
 * Sets up a station over a base and orients the instrument. Choosing names makes ActualizarAngulo
 * propose an angle. OnOK then runs a fixed chain: ValidarDatos fills the two records and their
 * flags, FijarEstacion copies the station into the program's shared state, Orientar may measure
 * the reference and sends the angle, and the last-base file is written once no step has refused. A
 * refusal leaves the dialog open, so OnOK can run again. OnCancel undoes from the copy taken at
 * opening. The angle is handled in gon and converted to the display unit for its field.
 */
#include "instrument/COrientarAngularDlg.h"

#include <cstring>
#include <utility>

#include "app/Cadenas.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Unidades.h"
#include "app/Validacion.h"
#include "app/dialogs/CDatoDlg.h"
#include "app/dialogs/NumeroTecleado.h"
#include "calc/Utilidades.h"
#include "data/ConsultasLevantamiento.h"
#include "data/FicheroLevantamiento.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/ListaCodigos.h"
#include "data/Proyecto.h"
#include "data/UltimaBase.h"
#include "data/UltimaOrientacion.h"
#include "geometria/Geometria.h"
#include "instrument/CCompruebaOrientacionDlg.h"
#include "instrument/CLeaReferenciaDlg.h"
#include "instrument/COrientaInformeDlg.h"
#include "instrument/Equipo.h"
#include "instrument/EquipoOrientacion.h"
#include "instrument/EstacionLibreta.h"
#include "instrument/OrientacionAngular.h"

BEGIN_MESSAGE_MAP(COrientarAngularDlg, CDialogoBRENZO)
    ON_CBN_SELCHANGE(IDC_OA_ESTACION, OnCambioEstacion)
    ON_CBN_SELCHANGE(IDC_OA_REFERENCIA, OnCambioReferencia)
    ON_BN_CLICKED(IDC_OA_LISTADO_ESTACION, OnListadoEstacion)
    ON_BN_CLICKED(IDC_OA_LISTADO_REFERENCIA, OnListadoReferencia)
    ON_BN_CLICKED(IDC_OA_COMPROBAR, OnComprobar)
    ON_BN_CLICKED(IDC_OA_ENVIAR_ANGULO, OnEnviarAngulo)
    ON_BN_CLICKED(IDC_OA_REFERENCIA_COMPROBACION, OnReferencia)
    ON_BN_CLICKED(IDC_OA_CANCELAR, OnCancelar)
END_MESSAGE_MAP()

namespace {

// Null until FijarListadoBasesOrientacion installs a listing; ElegirEnListado tests for that and
// shows a message instead.
ListadoBasesOrientacion listadoBases = nullptr;

// The angle in the display unit as the angle field shows it.
CString TextoAngulo(double gon) { return FormatearTexto("%0.4lf", GonAAngulo(UnidadAngulos, gon)); }

void BaseVacia(Bse_t& base, const char* nombre)
{
    // Zeroing the whole record also puts the coordinates at 0, 0, 0, which is where a station
    // missing from the bases file is placed.
    std::memset(&base, 0, sizeof base);
    CopiarTexto(base.nombre, nombre, sizeof base.nombre - 1);
    // A factor of 1.0 changes no distance; the zero left by the memset would not be neutral.
    base.factorEscala = 1.0;
}

Punto3D PuntoBase(const Bse_t& base) { return Punto3D{base.x, base.y, base.z}; }

} // namespace

ListadoBasesOrientacion FijarListadoBasesOrientacion(ListadoBasesOrientacion listado)
{
    // Hands back the previous listing, so a caller can reinstall it later.
    return std::exchange(listadoBases, listado);
}

int MostrarOrientacionAngular(LecturaReferencia* referencia)
{
    COrientarAngularDlg orientacion;
    const int resultado = static_cast<int>(orientacion.DoModal());
    // The reading is copied whatever the end code, so the caller must look at the code and the
    // name before using it. A null pointer skips the copy.
    if (referencia != nullptr) {
        CopiarTexto(referencia->NombreReferencia, orientacion.NombreReferencia,
                    sizeof referencia->NombreReferencia - 1);
        referencia->Horizontal = orientacion.HzReferencia;
        referencia->Vertical = orientacion.VReferencia;
        referencia->Distancia = orientacion.DistanciaReferencia;
        referencia->AlturaPrisma = orientacion.AlturaPrismaReferencia;
    }
    return resultado;
}

COrientarAngularDlg::COrientarAngularDlg(CWnd* padre) : CDialogoBRENZO(IDD_ORIENTAR_ANGULAR, padre)
{
    BaseVacia(estacion, "");
    BaseVacia(referencia, "");
}

COrientarAngularDlg::~COrientarAngularDlg() { fuenteLinea.DeleteObject(); }

void COrientarAngularDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_OA_ESTACION, comboEstacion);
    DDX_Control(dx, IDC_OA_REFERENCIA, comboReferencia);
    DDX_Text(dx, IDC_OA_ALTURA_APARATO, textoAlturaAparato);
    DDX_Text(dx, IDC_OA_ALTURA_PRISMA, textoAlturaPrisma);
    DDX_Text(dx, IDC_OA_ANGULO, textoAngulo);
    DDX_Check(dx, IDC_OA_COMPROBAR, comprobar);
    DDX_Check(dx, IDC_OA_ALMACENAR_REFERENCIA, almacenarReferencia);
}

BOOL COrientarAngularDlg::OnInitDialog()
{
    // Taken before this dialog changes any station state, because OnCancel restores from this
    // copy.
    anterior = GuardarEstacionAnterior();
    ActivarTecladoPantalla(1);
    AnadirBotonCancelar();
    AnadirBotonAceptar();
    FijarTitulo(LeeMensaje(2, 2, 2));
    ActivarEstadoEquipo(IDC_OA_LINEA);
    CDialogoBRENZO::OnInitDialog();

    // EndDialog does not leave the function, so the return is needed to skip the rest, which
    // relies on the path in rutaBases.
    if (!ComprobarProyectoAbierto() || !RutaBases(rutaBases)) {
        EndDialog(SIN_PROYECTO_ORIENTACION);
        return TRUE;
    }

    // The font is a member because the control uses it without owning it; it has to live as long
    // as the window does.
    fuenteLinea.CreateFont(16, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           DEFAULT_QUALITY, FF_SWISS, "Arial");
    GetDlgItem(IDC_OA_LINEA)->SetFont(&fuenteLinea, FALSE);
    RellenarNombres();

    textoAlturaAparato = FormatearTexto("%0.3lf", AlturaAparato);
    textoAlturaPrisma = FormatearTexto("%0.3lf", AlturaPrisma);
    comprobar = 0;
    // Both controls wait for TrasElegirBases to find the two bases known. Without coordinates for
    // both there is nothing to compare a measurement with.
    GetDlgItem(IDC_OA_ALTURA_PRISMA)->EnableWindow(FALSE);
    GetDlgItem(IDC_OA_COMPROBAR)->EnableWindow(FALSE);

    textoAngulo.Empty();
    UpdateData(FALSE);
    // The station name is not part of DoDataExchange, so it is written straight into the combo
    // box. As no row is selected, NombreElegido reads it as typed text.
    comboEstacion.SetWindowText(BaseActual);
    SetDlgItemText(IDC_OA_ETIQUETA_ALTURA_APARATO, LeeMensaje(2, 2, 8));
    SetDlgItemText(IDC_OA_ETIQUETA_ESTACION, LeeMensaje(2, 2, 9));
    SetDlgItemText(IDC_OA_ETIQUETA_REFERENCIA, LeeMensaje(2, 2, 11));
    SetDlgItemText(IDC_OA_ETIQUETA_ANGULO, LeeMensaje(0, 2, 55));
    SetDlgItemText(IDC_OA_COMPROBAR, LeeMensaje(2, 9, 113));
    SetDlgItemText(IDC_OA_ETIQUETA_ALTURA_PRISMA, LeeMensaje(2, 1, 82));
    return TRUE;
}

void COrientarAngularDlg::RellenarNombres()
{
    comboEstacion.ResetContent();
    comboReferencia.ResetContent();
    Vector<Bse_t> nombres(128);
    ListarNombresBasesProyecto(nombres);
    for (int i = 0; i < nombres.NumElementos(); ++i) {
        comboEstacion.AddString(nombres[i].nombre);
        comboReferencia.AddString(nombres[i].nombre);
    }
    // Nothing is chosen until the user chooses.
    comboEstacion.SetCurSel(-1);
    comboReferencia.SetCurSel(-1);
}

CString COrientarAngularDlg::NombreTecleado(CComboBox& combo)
{
    CString texto;
    combo.GetWindowText(texto);
    // Cut here to the length of the name buffers used later, 32 characters and a terminator: a
    // typed name of 40 characters keeps its first 32.
    return CString(texto.Str().substr(0, LONGITUD_NOMBRE_ORIENTACION));
}

CString COrientarAngularDlg::NombreElegido(CComboBox& combo)
{
    const int fila = combo.GetCurSel();
    // While a selection change is being reported the edit part can still hold the old text, so a
    // selected row is read from the list itself.
    if (fila < 0)
        return NombreTecleado(combo);
    CString texto;
    combo.GetLBText(fila, texto);
    return texto;
}

// Does nothing until both names are present. The flag behind ambasConocidas is then left as it
// was, so the caller must set it to 0 beforehand.
void COrientarAngularDlg::ActualizarAngulo(int* ambasConocidas)
{
    const CString nombreEstacion = NombreElegido(comboEstacion);
    const CString nombreReferencia = NombreElegido(comboReferencia);
    if (nombreEstacion.IsEmpty() || nombreReferencia.IsEmpty())
        return;
    PausarLecturaEstado();
    // What was typed into the other fields stays.
    UpdateData(TRUE);
    char rutaLibreta[256] = {};
    // Without a field book the path is left empty and the proposal is still tried with the bases
    // file.
    if (LeerRutaProyecto(rutaLibreta, TIPO_LEVANTAMIENTO, ProyectoActual) != 1)
        rutaLibreta[0] = '\0';
    double angulo = 0.0;
    // When nothing can be proposed the field keeps what it held, including an angle the user
    // typed.
    if (AnguloPropuesto(rutaLibreta, rutaBases, nombreEstacion, nombreReferencia, &angulo, ambasConocidas))
        textoAngulo = TextoAngulo(angulo);
    ReanudarLecturaEstado();
    UpdateData(FALSE);
}

// Runs after either name is chosen. If the pair is not known, the check box and the target height
// stay as they are; they are not disabled again here, and Orientar tests for itself that both
// bases were found before it measures.
void COrientarAngularDlg::TrasElegirBases()
{
    int ambasConocidas = 0;
    ActualizarAngulo(&ambasConocidas);
    if (!ambasConocidas)
        return;
    CButton* casilla = static_cast<CButton*>(GetDlgItem(IDC_OA_COMPROBAR));
    casilla->EnableWindow(TRUE);
    // The tick is set on the control and not in comprobar, which picks it up at the next
    // UpdateData(TRUE), such as the one at the start of OnOK.
    casilla->SetCheck(BST_CHECKED);
    casilla->ShowWindow(SW_SHOW);
    GetDlgItem(IDC_OA_ALTURA_PRISMA)->EnableWindow(TRUE);
}

void COrientarAngularDlg::OnCambioEstacion() { TrasElegirBases(); }

void COrientarAngularDlg::OnCambioReferencia() { TrasElegirBases(); }

void COrientarAngularDlg::ElegirEnListado(CComboBox& combo)
{
    PausarLecturaEstado();
    UpdateData(TRUE);
    char nombre[LONGITUD_NOMBRE_ORIENTACION + 1] = {};
    int elegida = 0;
    if (listadoBases != nullptr)
        elegida = listadoBases(rutaBases, nombre);
    else
        MensajeInformacion("Función no disponible");
    RecortarCodigo(nombre);
    if (elegida && nombre[0] != '\0') {
        // Deselecting makes NombreElegido fall back to the edit text, which is the picked name.
        // With an old row still selected it would return that row.
        combo.SetCurSel(-1);
        combo.SetWindowText(nombre);
    }
    UpdateData(FALSE);
    TrasElegirBases();
    ReanudarLecturaEstado();
}

void COrientarAngularDlg::OnListadoEstacion() { ElegirEnListado(comboEstacion); }

void COrientarAngularDlg::OnListadoReferencia() { ElegirEnListado(comboReferencia); }

void COrientarAngularDlg::OnComprobar()
{
    UpdateData(TRUE);
    GetDlgItem(IDC_OA_ALTURA_PRISMA)->EnableWindow(comprobar ? TRUE : FALSE);
}

// Called at the start of each OK, so that values from an attempt that stopped part-way are not
// handed back with a later one.
void COrientarAngularDlg::LimpiarReferenciaLeida()
{
    NombreReferencia[0] = '\0';
    HzReferencia = 0.0;
    VReferencia = 0.0;
    DistanciaReferencia = 0.0;
    AlturaPrismaReferencia = 0.0;
}

// Checks the instrument height, the station, the reference and then the numbers that will be used,
// and stops at the first failure. The records and flags may be half filled after a 0, so they can
// be relied on only after a 1.
int COrientarAngularDlg::ValidarDatos()
{
    if (!LeerAlturaAparatoTecleada(this, IDC_OA_ALTURA_APARATO, textoAlturaAparato, &alturaAparato))
        return 0;

    // Blanks typed around a name are no part of it: "B1 " is the base B1.
    char nombre[LONGITUD_NOMBRE_ORIENTACION + 1];
    CopiarTexto(nombre, NombreTecleado(comboEstacion).Str(), LONGITUD_NOMBRE_ORIENTACION);
    RecortarCodigo(nombre);
    EspaciosASubrayado(nombre);
    // An empty name would leave the program with no station at all.
    if (nombre[0] == '\0') {
        MensajeAviso(2, 7, 61);
        comboEstacion.SetFocus();
        return 0;
    }
    // A station missing from the bases file is not refused: it goes on under its typed name, with
    // an empty record and the flag at 0.
    estacionEncontrada = LeerBasePorNombre(estacion, rutaBases, nombre, 1);
    if (!estacionEncontrada)
        BaseVacia(estacion, nombre);

    char nombreReferencia[LONGITUD_NOMBRE_ORIENTACION + 1];
    CopiarTexto(nombreReferencia, NombreTecleado(comboReferencia).Str(), LONGITUD_NOMBRE_ORIENTACION);
    RecortarCodigo(nombreReferencia);
    // Cleared before the test because the reference is optional and an earlier OK may have left
    // these set.
    hayReferencia = 0;
    referenciaEncontrada = 0;
    BaseVacia(referencia, "");
    if (nombreReferencia[0] != '\0') {
        // By now estacion.nombre holds a name in either case, read from the file or put there by
        // BaseVacia.
        if (CompararNombres(nombreReferencia, estacion.nombre) == 0) {
            MensajeError(2, 7, 17);
            return 0;
        }
        // The two flags differ: hayReferencia means that a name was given, referenciaEncontrada
        // that its base exists. A name that is not found is accepted, but its record is emptied
        // and no azimuth can come from it.
        hayReferencia = 1;
        referenciaEncontrada = LeerBasePorNombre(referencia, rutaBases, nombreReferencia, 1);
        if (!referenciaEncontrada)
            BaseVacia(referencia, "");
        // Another name on the same point gives no direction either.
        if (estacionEncontrada && referenciaEncontrada && ReferenciaSobreEstacion(estacion, referencia)) {
            AvisarReferenciaSobreEstacion(estacion, referencia);
            return 0;
        }
    }

    // The fields that will be read as numbers must hold numbers: a text
    // read as 0 would orient the instrument or reduce the check wrongly.
    if (hayReferencia && !LeerAlturaTecleada(this, IDC_OA_ALTURA_PRISMA, textoAlturaPrisma, &alturaPrisma))
        return 0;
    // A circle reading: one turn at most, so that no slip of the keys sets
    // the circle to a reading the instrument cannot hold.
    if (UsaAnguloTecleado(estacionEncontrada && referenciaEncontrada, textoAngulo) &&
        !LeerRealTecleado(this, IDC_OA_ANGULO, textoAngulo, nullptr, GonAAngulo(UnidadAngulos, 0.0),
                          GonAAngulo(UnidadAngulos, GON_CIRCULO)))
        return 0;

    // Set only after every check has passed: 1 for a station from the bases file, 0 for one with
    // just a typed name.
    EstacionEstablecida = estacionEncontrada;
    return 1;
}

// Needs a ValidarDatos that returned 1, since it copies the record and the height read there. It
// runs before the angle is sent, so a later stop leaves these values in place until another OK or
// a cancel.
void COrientarAngularDlg::FijarEstacion()
{
    PausarLecturaEstado();
    UpdateData(TRUE);
    CopiarTexto(BaseActual, estacion.nombre, sizeof BaseActual - 1);
    EstacionX = estacion.x;
    EstacionY = estacion.y;
    EstacionZ = estacion.z;
    AlturaAparato = alturaAparato;
    FactorEscala = estacion.factorEscala;
    EquipoEnviaAlturaAparato(AlturaAparato);
    EstacionOrientada = 1;
    ReanudarLecturaEstado();
}

// Also returns 1 when there was no angle to send. In that case anguloEnviado is not written, so
// the caller must preset it to a value that means none.
int COrientarAngularDlg::Orientar(double* anguloEnviado)
{
    PausarLecturaEstado();
    if (hayReferencia) {
        UpdateData(TRUE);
        AlturaPrisma = alturaPrisma;
        // The comparison needs coordinates at both ends, so the tick alone is not enough.
        if (comprobar && EstacionEstablecida && referenciaEncontrada) {
            Punto3D medido{};
            double distancia = 0.0;
            if (!MedirPuntoReferencia(&medido, &distancia)) {
                ReanudarLecturaEstado();
                return 0;
            }
            // Distance and target height are kept once the measurement succeeds; OnOK adds the
            // name and the two angles at the very end.
            DistanciaReferencia = distancia;
            AlturaPrismaReferencia = AlturaPrisma;
            COrientaInformeDlg informe(this);
            informe.FijarPuntos(PuntoBase(estacion), PuntoBase(referencia), medido);
            // Any end code but 1 stops here, before an angle has been sent.
            if (informe.DoModal() != 1) {
                ReanudarLecturaEstado();
                return 0;
            }
        }
    }
    double angulo = 0.0;
    // With both bases found the angle comes from their coordinates, otherwise from the typed
    // field. If neither gives one, the sending is skipped and the set-up goes on.
    if (AnguloAEnviar(estacionEncontrada && referenciaEncontrada, estacion, referencia, textoAngulo, UnidadAngulos,
                      &angulo)) {
        // An orientation that could not be checked is not recorded: the
        // dialog stays open for another try.
        if (!EnviarOrientacion(angulo)) {
            ReanudarLecturaEstado();
            return 0;
        }
        *anguloEnviado = angulo;
    }
    ReanudarLecturaEstado();
    return 1;
}

int COrientarAngularDlg::EnviarOrientacion(double angulo)
{
    PausarLecturaEstado();
    // The order and the short circuit matter: the file is marked before the circle is touched, and
    // if the marking fails no angle is sent. Otherwise the file could go on describing an
    // orientation the instrument no longer has.
    const int orientado = MarcarUltimaBaseAntesDeOrientar() && EnviarAnguloOrientacion(angulo);
    ReanudarLecturaEstado();
    return orientado;
}

void COrientarAngularDlg::OnOK()
{
    LimpiarReferenciaLeida();
    UpdateData(TRUE);
    // Each refusal of the validation has named its field and cause: a box
    // saying the data are wrong after it would say it twice.
    if (!ValidarDatos())
        return;
    FijarEstacion();

    // The check measurement reduces from this block: the new station with
    // the correction it had before this orientation.
    CopiarTexto(BaseUltimaOrientacion, BaseActual, sizeof BaseUltimaOrientacion - 1);
    PuntoUltimaOrientacion = PuntoEstacion;
    CorreccionUltimaOrientacion = CorreccionOrientacion;
    // A station that is not in the bases file has only the zero coordinates of its empty record,
    // so the block is flagged as not valid for it.
    UltimaOrientacionValida = EstacionEstablecida;
    AlturaAparatoUltimaOrientacion = AlturaAparato;
    EstacionRecuperada = 1;

    // Zero is a real angle, so -1.0 stands for none: after sending 0.0 the test below still runs
    // the check, while -1.0 skips it.
    double anguloEnviado = -1.0;
    if (!Orientar(&anguloEnviado))
        return;

    PausarLecturaEstado();
    if (anguloEnviado >= 0.0 && EquipoTieneSoportaRC2()) {
        CCompruebaOrientacionDlg comprobacion(this);
        comprobacion.AnguloEnviado = anguloEnviado;
        // Returning here leaves GuardarUltimaBase uncalled, so the mark made before the sending
        // stays in the file.
        if (comprobacion.DoModal() != 1) {
            MensajeError("Ángulo no enviado. Orientar de nuevo");
            ReanudarLecturaEstado();
            return;
        }
    }

    // The orientation stands: it replaces the mark the sending left. A file
    // that cannot be written is told to the user and keeps the mark, so the
    // next opening asks for an orientation; this one still stands.
    GuardarUltimaBase();

    double horizontal = 0.0;
    double vertical = 0.0;
    // A reference that was typed but not found gets no reading, as its record has no name to hand
    // back.
    if (referenciaEncontrada) {
        if (EquipoLecturaAngular(&horizontal, &vertical)) {
            CopiarTexto(NombreReferencia, referencia.nombre, sizeof NombreReferencia - 1);
            HzReferencia = horizontal;
            VReferencia = vertical;
        } else {
            // The set-up stands; only the reading towards the reference is missing.
            MensajeAviso(2, 6, 14);
        }
    }
    CDialogoBRENZO::OnOK();
}

void COrientarAngularDlg::OnCancel()
{
    PausarLecturaEstado();
    // An OK that stopped part-way has stored the new station already.
    AbandonarOrientacion(anterior);
    CDialogoBRENZO::OnCancel();
}

// Gives a starting value for the angle to be sent by hand; -1.0 means there is none, which no
// direction in the circle can be confused with.
double COrientarAngularDlg::AnguloDesdeLibreta()
{
    const CString nombreEstacion = NombreTecleado(comboEstacion);
    const CString nombreReferencia = NombreTecleado(comboReferencia);
    char rutaLibreta[256] = {};
    if (LeerRutaProyecto(rutaLibreta, TIPO_LEVANTAMIENTO, ProyectoActual) != 1)
        return -1.0;
    // The reference goes first because the reading wanted is the one taken there towards the
    // station; its reciprocal is the direction from the station. A result of 0.0 counts as no
    // reading.
    const double h = LeerHorizontalEntreEstaciones(nombreReferencia, nombreEstacion, rutaLibreta);
    return h == 0.0 ? -1.0 : AnguloReciproco(h);
}

// Sends an angle on its own, without FijarEstacion or GuardarUltimaBase. The mark that
// EnviarOrientacion leaves in the file therefore stays until an OK completes.
void COrientarAngularDlg::OnEnviarAngulo()
{
    PausarLecturaEstado();
    UpdateData(TRUE);
    const CString textoEstacion = NombreTecleado(comboEstacion);
    double angulo = AnguloDesdeLibreta();
    if (angulo == -1.0)
        angulo = 0.0;
    CDatoDlg dato(this);
    std::strcpy(dato.Titulo, "Ángulo");
    std::strcpy(dato.Etiqueta, "Ángulo");
    CopiarTexto(dato.Valor, TextoAngulo(angulo).Str(), LONGITUD_DATO - 1);
    double valor = 0.0;
    // Cancelling or emptying the box sends nothing and gives no message; only a text that is not a
    // number is reported.
    if (dato.DoModal() == 1 && dato.Valor[0] != '\0') {
        // The value is typed in the display unit, so it is turned into gon before it is normalised
        // and sent.
        if (EsReal(dato.Valor, &valor))
            EnviarOrientacion(NormalizarAngulo(AnguloAGon(UnidadAngulos, valor)));
        else
            MensajeAviso(2, 9, 20);
    }
    comboEstacion.SetWindowText(textoEstacion);
    UpdateData(FALSE);
    ReanudarLecturaEstado();
}

void COrientarAngularDlg::OnReferencia()
{
    PausarLecturaEstado();
    CLeaReferenciaDlg referenciaDlg(this);
    // The end code is not used: whatever happens there, the names and the angle in this dialog
    // stay as they were.
    referenciaDlg.DoModal();
    ReanudarLecturaEstado();
}
