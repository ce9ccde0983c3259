/*
 * Guides the rod to points given by chainage and offset on a road alignment, one target after
 * another, and records what was measured. Opening loads the road's data and places the first
 * target; later changes of chainage, side or offset go through MoverObjetivo, which keeps the old
 * target when the new one cannot be placed. Readings from Medir or from the follower fill
 * puntoMedido and ultimaLectura, and CompararConObjetivo turns them into the guidance on screen.
 * Grabar writes the last reading against the target and moves on. Subclasses replace the placing
 * of the point and its height.
 */
#include "roadwork/CReplanteoPkdEtDlg.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "app/Cadenas.h"
#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "app/Validacion.h"
#include "app/dialogs/CDatoDlg.h"
#include "cad/CTextoCAD.h"
#include "calc/ReduccionObservaciones.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroPuntos.h"
#include "data/FicheroResultados.h"
#include "data/NumerosPunto.h"
#include "data/Proyecto.h"
#include "data/RegistrosFichero.h"
#include "data/TiposFicheroDatos.h"
#include "datamgmt/CDibujarTraDLG.h"
#include "geometria/DiferenciaAngular.h"
#include "geometria/Geometria.h"
#include "instrument/Equipo.h"
#include "instrument/InicioEquipo.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "road/ComprobacionesEje.h"
#include "road/PkDesplazamiento.h"
#include "road/PuntoPkDesplazamiento.h"
#include "road/TablaEje.h"
#include "roadwork/ListaPkReplanteo.h"
#include "roadwork/TablasCarretera.h"
#include "roadwork/TextosCota.h"
#include "stakeout/EstiloPantallasReplanteo.h"
#include "common/CCotaReferenciaDlg.h"
#include "stakeout/CReplanteoPuntosEtDlg.h"
#include "stakeout/MenuOpcionesEquipo.h"
#include "stakeout/PasosReplanteo.h"

BEGIN_MESSAGE_MAP(CReplanteoPkdEtDlg, DialogoReplanteoEt)
    ON_BN_CLICKED(IDC_RK_MEDIR, Medir)
    ON_BN_CLICKED(IDC_RK_GRABAR, Grabar)
    ON_BN_CLICKED(IDC_RK_IZQUIERDA, PulsarLado)
    ON_BN_CLICKED(IDC_RK_DERECHA, PulsarLado)
    ON_BN_CLICKED(IDC_RK_D, PedirDesplazamientoObjetivo)
    ON_EN_CHANGE(IDC_RK_PK, OnCambioPk)
    ON_EN_KILLFOCUS(IDC_RK_PK, CambiarPk)
END_MESSAGE_MAP()

namespace {

// Chainages closer than this are the same chainage.
constexpr double TOLERANCIA_PK = 0.001;
// The drawing window's texts: their layers, size and lines.
const char* const CAPA_TEXTO_OBJETIVO = "TEXTOT";
// Each text has a layer of its own, so Texto can replace one by removing its layer and leave the
// other alone.
const char* const CAPA_TEXTO_PK = "TEXTOPKD";
constexpr int ALTO_TEXTO_DIBUJO = 15;
constexpr int Y_TEXTO_PK = 75;

// The size is deduced from the array, so a plain pointer does not compile here; N - 1 leaves room
// for the terminator.
template <std::size_t N>
void Copiar(char (&destino)[N], const char* origen)
{
    CopiarTexto(destino, origen, N - 1);
}

// The horizontal reading that points at `objetivo` from the station, and
// its distance: the reduction adds the correction to the reading.
void DireccionObjetivo(const Punto3D& objetivo, double* lectura, double* distancia)
{
    CalcularAzimutDistancia(lectura, distancia, &PuntoEstacion, &objetivo, FactorEscala, -CorreccionOrientacion);
}

} // namespace

CReplanteoPkdEtDlg::CReplanteoPkdEtDlg(CWnd* padre) : DialogoReplanteoEt(IDD_REPLANTEO_PK, padre)
{
    modoLectura = ConfiguracionActual.modoAltaPrecision;
    FijarPantallaCompleta(1);
    // The texts take the band down to 75 + 15 = 90.
    franjaTextosMapa = Y_TEXTO_PK + ALTO_TEXTO_DIBUJO;
}

CReplanteoPkdEtDlg::~CReplanteoPkdEtDlg()
{
    // The status line's worker calls ActualizarSeguimiento with a raw pointer to this dialog, so
    // the follower is closed while the members still exist.
    CerrarSeguimiento(this, seguidor);
}

// To be called before the dialog opens, since loading and the first target read these values. The
// third argument, the end chainage, is ignored.
void CReplanteoPkdEtDlg::FijarDatos(int pedir, double inicio, double, double intervalo, double desp, double grosor,
                                    int singulares, int vertices, int transversal)
{
    pedirCodigo = pedir;
    pkInicial = inicio;
    pk = inicio;
    intervaloPk = intervalo;
    desplazamiento = desp;
    espesor = grosor;
    pasoPorTransversales = singulares;
    pasoPorRasante = vertices;
    hayTransversal = transversal;
    // The sign of the offset is the side: -3.5 is left, 3.5 is right, and 0 counts as right.
    lado = desp >= 0 ? LADO_DERECHO : LADO_IZQUIERDO;
    valorLado = lado;
}

void CReplanteoPkdEtDlg::FijarEjeTemporal(const char* rutaEje, const char* rutaRasante)
{
    // Null is taken as an empty path. A non-empty alignment path makes CargarEje, CargarRasante
    // and CargarPeraltes leave the project's files aside.
    rutaEjeTemporal = rutaEje != nullptr ? rutaEje : "";
    rutaRasanteTemporal = rutaRasante != nullptr ? rutaRasante : "";
}

void CReplanteoPkdEtDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_RK_CAD, cad);
    DDX_Control(dx, IDC_RK_GRABAR, botonGrabar);
    DDX_Control(dx, IDC_RK_MEDIR, botonMedir);
    // Writing to the edit control raises EN_CHANGE at once; while the counter is above zero,
    // OnCambioPk does not take the program's own text for typing.
    ++escribiendoPk;
    DDX_Text(dx, IDC_RK_PK, campoPk);
    --escribiendoPk;
    DDX_Radio(dx, IDC_RK_IZQUIERDA, valorLado);
}

const char* CReplanteoPkdEtDlg::TituloDialogo() const { return LeeMensaje(2, 10, 23); }
const char* CReplanteoPkdEtDlg::EtiquetaPk() const { return LeeMensaje(2, 2, 16); }
const char* CReplanteoPkdEtDlg::TextoBotonD() const { return "D"; }

// Opening.

BOOL CReplanteoPkdEtDlg::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    AnadirBotonAceptar();
    FijarTitulo(TituloDialogo());
    AnadirBotonTitulo(MenuOpcionesEquipo, static_cast<CDialogoBRENZO*>(this), 0);
    ActivarEstadoEquipoDiferencia(IDC_RK_LINEA);
    cad.FijarPosicionVentana(CAD_RP_X, CAD_RP_Y);
    cad.FijarTamanoVentana(CAD_RP_ANCHO, CAD_RP_ALTO);
    CDialogoBRENZO::OnInitDialog();
    CrearFuenteNegrita(ALTO_FUENTE_NEGRITA);
    for (int id : {IDC_RK_LINEA, IDC_RK_COTA, IDC_RK_DIRECCION, IDC_RK_DIFERENCIA, IDC_RK_ESTACION})
        GetDlgItem(id)->SetFont(FuenteNegrita(), FALSE);

    if (!CargarDatos()) {
        // The base method is named explicitly because this class's own OnCancel ends the dialog
        // through OnOK.
        CDialogoBRENZO::OnCancel();
        return TRUE;
    }
    contadorPuntos = SiguienteNumeroPunto();
    botonMedir.EnableWindow(TRUE);
    GenerarListaPk();
    // The point comes before the view, which draws it; PrepararObjetivo comes last, because it
    // writes on the finished map and turns the instrument.
    CalcularObjetivoInicial();
    CrearVistaReplanteo();
    PrepararObjetivo();
    return TRUE;
}

int CReplanteoPkdEtDlg::CargarEje()
{
    static const int mensajeLectura[2] = {7, 80};
    const int leido = !rutaEjeTemporal.empty() ? LeerEjeCarretera(rutaEjeTemporal.c_str(), eje, &nEje, {2, 7, 80})
                                               : CargarEjeCarretera(eje, &nEje, mensajeLectura);
    if (!leido)
        return 0;
    // The alignment's own ends are kept before it is prolonged: PkTecleado accepts chainages only
    // between these two.
    pkPrimero = eje[0].pk;
    pkUltimo = eje[static_cast<std::size_t>(nEje) - 1].pk;
    if (ConfiguracionActual.ProlongaEje) {
        // The longer array comes back with nEje already updated and has to be released with free
        // once it is copied. With null, eje stays as it was read.
        Eje_t* prolongado = ProlongarEje(&nEje, eje.data());
        if (prolongado != nullptr) {
            eje.assign(prolongado, prolongado + nEje);
            std::free(prolongado);
        }
    }
    // Built last, on the final array: CompararConObjetivo passes the index together with eje, so
    // both must describe the same points. Any later change to eje needs it built again.
    indiceEje.Construir(nEje, eje.data());
    return 1;
}

int CReplanteoPkdEtDlg::CargarSecciones()
{
    // Heights come from the vertical alignment unless cross sections were asked for; the mode
    // changes only after their file has been read.
    modoCota = MODO_COTA_RASANTE;
    if (!hayTransversal)
        return 1;
    if (transversales.Leer(FicheroTransversalActual) <= 0) {
        MensajeError(2, 7, 81);
        return 0;
    }
    modoCota = MODO_COTA_TRANSVERSALES;
    return 1;
}

int CReplanteoPkdEtDlg::CargarRasante()
{
    static const int mensajeProyecto[2] = {7, 82};
    static const int mensajeLectura[2] = {7, 83};
    // A temporary alignment takes its own vertical alignment, even with an empty path, so the
    // heights of the project's road are not mixed with it.
    if (!rutaEjeTemporal.empty())
        return LeerRasanteCarretera(rutaRasanteTemporal.c_str(), rasante, &nRasante, {2, 7, 83});
    return CargarRasanteCarretera(rasante, &nRasante, mensajeLectura, mensajeProyecto);
}

// The superelevation goes with the project's alignment, none with a
// temporary one.
int CReplanteoPkdEtDlg::CargarPeraltes()
{
    static const int mensajeProyecto[2] = {7, 84};
    static const int mensajeLectura[2] = {7, 85};
    if (!rutaEjeTemporal.empty())
        return 1;
    return CargarPeraltesOpcionales(peraltes, &nPeraltes, mensajeLectura, mensajeProyecto);
}

int CReplanteoPkdEtDlg::CargarDatos()
{
    botonGrabar.LoadBitmaps(BMP_ET_GRABAR);
    if (EquipoTieneSoportaRC2())
        botonMedir.LoadBitmaps(BMP_ET_MEDIR_REMOTO);
    else
        botonMedir.LoadBitmaps(BMP_ET_MEDIR[0], BMP_ET_MEDIR[1], BMP_ET_MEDIR[2]);
    // The chain stops at the first loader that fails, and OnInitDialog then closes the dialog.
    if (!CargarEje() || !CargarSecciones() || !CargarRasante() || !CargarPeraltes())
        return 0;
    EscribirCampoPk();
    MostrarInfoEstacion(GetDlgItem(IDC_RK_ESTACION));
    SetDlgItemText(IDC_RK_ETIQUETA_PK, EtiquetaPk());
    SetDlgItemText(IDC_RK_D, TextoBotonD());
    return 1;
}

int CReplanteoPkdEtDlg::SiguienteNumeroPunto()
{
    char ruta[256] = {};
    // Without a points file in the project, the numbering starts at 1.
    if (LeerRutaProyecto(ruta, TIPO_PUNTOS, ProyectoActual) != 1)
        return 1;
    return SiguienteNumeroFicheroPuntos(ruta);
}

// The leading :: below reaches the free function, which this method's name hides.
void CReplanteoPkdEtDlg::GenerarListaPk()
{
    ::GenerarListaPk(listaPk, eje.data(), nEje, rasante.data(), nRasante, pkInicial, intervaloPk, pasoPorTransversales,
                     pasoPorRasante);
}

void CReplanteoPkdEtDlg::CalcularObjetivoInicial()
{
    Punto3D p;
    double d;
    // A first target that cannot be placed does not close the dialog: puntoObjetivo is left
    // untouched and the user can give another chainage.
    if (CalcularPuntoObjetivo(pk, lado, &p, &d, 1)) {
        puntoObjetivo = Punto3D{p.x, p.y, 0.0};
        desplazamiento = d;
    }
}

void CReplanteoPkdEtDlg::CrearVistaReplanteo()
{
    // Noted before the pause, which may change it, so that tracking is started again only if it
    // was running. Until the map is built, vistaOcupada holds off CambiarObjetivo and CambiarPk.
    const bool tracking = m_linea->trackingActivo.load() != 0;
    PausarLecturaEstado();
    Sleep(500);
    vistaOcupada = 1;
    cad.FijarVisibilidadCapa(LeeMensaje(0, 4, 141), false);
    cad.CrearMenuPrincipal();
    AnadirOpcionReplanteo(&cad, BMP_OBJETIVO_ANTERIOR, BMP_OBJETIVO_ANTERIOR_PULSADO, MenuObjetivoAnterior, this);
    AnadirOpcionReplanteo(&cad, BMP_OBJETIVO_SIGUIENTE, BMP_OBJETIVO_SIGUIENTE_PULSADO, MenuObjetivoSiguiente, this);
    cad.MostrarMenu();
    cad.Regenerar();
    CrearVista(&cad, MODO_VISTA_MAPA);
    if (HayObjetivo())
        DibujarObjetivo(&cad);
    vistaOcupada = 0;
    if (tracking)
        IniciarTracking();
    ReanudarLecturaEstado();
}

// Targets.

int CReplanteoPkdEtDlg::CalcularPuntoObjetivo(double pkObjetivo, int ladoObjetivo, Punto3D* p, double* desp,
                                              int inicial)
{
    // Only the size of the stored offset is used and the side gives the sign: with 3.5 stored, the
    // left side gives -3.5. This is how a side button mirrors the target.
    const double d = ladoObjetivo == LADO_IZQUIERDO ? -std::fabs(desplazamiento) : std::fabs(desplazamiento);
    double azimut, radio;
    if (!CalcularPuntoPkDesplazamiento(nEje, eje.data(), pkObjetivo, d, p, &azimut, &radio)) {
        MensajeError(2, 7, inicial ? 86 : 79);
        return 0;
    }
    p->z = 0.0;
    *desp = d;
    return 1;
}

// The side is not used because desplazamiento carries it in its sign, provided the target has been
// placed first.
int CReplanteoPkdEtDlg::CalcularCotaObjetivo(double pkObjetivo, int, double* z)
{
    char mensaje1[256] = {}, mensaje2[256] = {};
    CCotaReferenciaDlg calculo;
    return calculo.CalcularCotaPkDesp(z, mensaje1, mensaje2, espesor, pkObjetivo, desplazamiento, transversales,
                                      modoCota, rasante.data(), nRasante, peraltes.data(), nPeraltes);
}

void CReplanteoPkdEtDlg::Apuntar()
{
    double lectura = 0.0, distancia = 0.0;
    DireccionObjetivo(puntoObjetivo, &lectura, &distancia);
    if (EquipoEsRobotizada()) {
        double d = 0.0, hz = 0.0, v = 0.0;
        CalcularLecturasTeoricas(&d, &hz, &v, &puntoObjetivo, &PuntoEstacion, FactorEscala);
        // Without a design height the vertical angle is 100.0 gon, which is level.
        EquipoPosicionar(hz, HayCotaObjetivo() ? v : 100.0, 1, 1, 1);
    }
    if (EquipoTieneSoportaAzimutReplanteo())
        EquipoAzimutReplanteo(lectura);
}

// The x coordinate alone tells whether there is a target.
bool CReplanteoPkdEtDlg::HayObjetivo() const { return puntoObjetivo.x != SIN_VALOR_REPLANTEO; }

// A z of 0.0 counts as a height, so the 0.0 left by CalcularPuntoObjetivo has to be replaced by
// PrepararObjetivo before this is asked.
bool CReplanteoPkdEtDlg::HayCotaObjetivo() const { return puntoObjetivo.z != SIN_VALOR_REPLANTEO; }

void CReplanteoPkdEtDlg::PrepararObjetivo()
{
    SetDlgItemText(IDC_RK_DIRECCION, "");
    SetDlgItemText(IDC_RK_COTA, "");
    // Without a first target (its chainage or code could not be placed) the
    // instrument is not turned anywhere until the user gives another.
    if (!HayObjetivo())
        return;
    // Kept in members because the later comparisons of distance and direction work on these two
    // values, not on the coordinates.
    DireccionObjetivo(puntoObjetivo, &lecturaObjetivo, &distanciaObjetivo);
    FijarObjetivo(lecturaObjetivo, distanciaObjetivo);
    // Beyond the cross sections, or without a vertical alignment, the target
    // has no design height: none is shown, compared with or recorded, and
    // the instrument is aimed level.
    double z = 0.0;
    if (CalcularCotaObjetivo(pk, lado, &z) != 1 || z == COTA_REFERENCIA_SIN_VALOR)
        z = SIN_VALOR_REPLANTEO;
    puntoObjetivo.z = z;
    MostrarTextoObjetivo(distanciaObjetivo, lecturaObjetivo, z);
    // The new target is on the map before the instrument turns to it.
    RedibujarTextos();
    Apuntar();
    // Hooked last: a reading may arrive from then on, and it is compared with the direction and
    // height set above.
    if (EquipoTieneSoportaRC2() || EquipoTieneActivaTracking())
        FijarFuncionLectura(ActualizarSeguimiento, this);
}

int CReplanteoPkdEtDlg::MoverObjetivo(double nuevoPk, int nuevoLado)
{
    Punto3D p;
    double d;
    // Nothing of the present target changes until the new point is known. On failure only the
    // screen is put back.
    if (!CalcularPuntoObjetivo(nuevoPk, nuevoLado, &p, &d, 0)) {
        // Set before EscribirCampoPk, which sends the side to the buttons together with the
        // chainage.
        valorLado = lado;
        EscribirCampoPk();
        return 0;
    }
    // The whole target changes before PrepararObjetivo runs, since the height calculation reads
    // pk, lado and the newly signed desplazamiento.
    pk = nuevoPk;
    lado = nuevoLado;
    desplazamiento = d;
    valorLado = lado;
    puntoObjetivo = p;
    // A reading belongs to the target it was taken for.
    OlvidarGuia();
    EscribirCampoPk();
    DibujarObjetivo(&cad);
    PrepararObjetivo();
    return 1;
}

void CReplanteoPkdEtDlg::EscribirCampoPk()
{
    // The field shows three decimals, so what is read back can differ from pk by up to 0.0005:
    // 120.0004 shows as 120.000. TOLERANCIA_PK absorbs that.
    campoPk = FormatearTexto("%0.3lf", pk).c_str();
    UpdateData(FALSE);
    pkEditado = 0;
}

void CReplanteoPkdEtDlg::CambiarObjetivo(int sentido)
{
    if (vistaOcupada)
        return;
    // One request makes one change, in this order: a chainage typed, then a side changed, and only
    // with neither of them the step to the neighbouring chainage. PkTecleado has to run first
    // because it also reads the side buttons into valorLado.
    double tecleado = pk;
    const int tomado = PkTecleado(&tecleado);
    if (tomado == PK_RECHAZADO)
        return;
    if (tomado == PK_NUEVO)
        MoverObjetivo(tecleado, valorLado);
    else if (valorLado != lado)
        MoverObjetivo(pk, valorLado);
    else
        MoverObjetivo(BuscarCotaRasante(pk, pk, sentido == 1 ? 1 : 0), lado);
}

void CReplanteoPkdEtDlg::ObjetivoAnterior() { CambiarObjetivo(0); }
void CReplanteoPkdEtDlg::ObjetivoSiguiente() { CambiarObjetivo(1); }
// CambiarObjetivo sees the side as changed and keeps the chainage. A click on the side already
// chosen finds no change and goes to the next target.
void CReplanteoPkdEtDlg::PulsarLado() { CambiarObjetivo(1); }

void CReplanteoPkdEtDlg::CambiarObjetivoEnPausa(int sentido)
{
    // The map's menu comes through here so that the status reading is paused while the target
    // changes; tracking is restored only if it was on.
    const bool tracking = m_linea->trackingActivo.load() != 0;
    PausarLecturaEstado();
    CambiarObjetivo(sentido);
    if (tracking)
        IniciarTracking();
    ReanudarLecturaEstado();
}

void CReplanteoPkdEtDlg::MenuObjetivoAnterior(void*, std::intptr_t dialogo)
{
    // The menu hands back, as an integer, the dialog pointer registered in CrearVistaReplanteo.
    reinterpret_cast<CReplanteoPkdEtDlg*>(dialogo)->CambiarObjetivoEnPausa(0);
}

void CReplanteoPkdEtDlg::MenuObjetivoSiguiente(void*, std::intptr_t dialogo)
{
    reinterpret_cast<CReplanteoPkdEtDlg*>(dialogo)->CambiarObjetivoEnPausa(1);
}

void CReplanteoPkdEtDlg::OnCambioPk()
{
    if (escribiendoPk == 0)
        pkEditado = 1;
}

// Refreshes campoPk and valorLado from the screen. The output is written only with PK_NUEVO; with
// the other results the caller's value stays.
int CReplanteoPkdEtDlg::PkTecleado(double* tecleado)
{
    UpdateData(TRUE);
    if (!pkEditado)
        return PK_SIN_CAMBIO;
    // Cleared before the warning can open: the box takes the focus from the field, and CambiarPk
    // would otherwise treat the same text again.
    pkEditado = 0;
    const CString texto = campoPk;
    double valor = pk;
    if (texto.GetLength() > 0 && !EsReal(texto, &valor)) {
        // The warning over the text refused; then the target's chainage and
        // side back on the screen, the cursor in the field.
        ValidarCampoNumerico(texto, CAMPO_REAL, 0, 0, SIN_LIMITE_REAL, 0, 0, SIN_LIMITE_REAL);
        valorLado = lado;
        EscribirCampoPk();
        GotoDlgCtrl(GetDlgItem(IDC_RK_PK));
        return PK_RECHAZADO;
    }
    // An empty field, the same chainage or one outside the alignment counts as no change, without
    // a message: with ends at 0 and 500, typing 600 brings the target's chainage back. The side
    // just read stays in valorLado, so a new side still takes effect.
    if (texto.GetLength() == 0 || std::fabs(valor - pk) <= TOLERANCIA_PK || valor < pkPrimero || valor > pkUltimo) {
        EscribirCampoPk();
        return PK_SIN_CAMBIO;
    }
    *tecleado = valor;
    return PK_NUEVO;
}

int CReplanteoPkdEtDlg::TomarPkTecleado()
{
    // The result tells what the field held, not whether the target moved: PK_NUEVO is also
    // returned when MoverObjetivo keeps the old target.
    double tecleado = pk;
    const int tomado = PkTecleado(&tecleado);
    if (tomado == PK_NUEVO)
        MoverObjetivo(tecleado, valorLado);
    return tomado;
}

bool CReplanteoPkdEtDlg::ToqueEnLado()
{
    // The focus alone is not enough, as the keyboard can also bring it to a side button with no
    // click to follow. The high bit of the key state means the button is down now.
    CWnd* foco = GetFocus();
    if (foco == nullptr || (GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0)
        return false;
    const int id = foco->GetDlgCtrlID();
    return id == IDC_RK_IZQUIERDA || id == IDC_RK_DERECHA;
}

// A typed chainage is taken once the user has finished it (the field loses
// the focus), not at every keystroke: "1", "12", "120" would each turn the
// instrument to another chainage on the way. A finger on a side button
// leaves it to that button: taken here with the side the target had, the
// instrument would first turn to that point, and the screen could show it
// as the target chosen.
void CReplanteoPkdEtDlg::CambiarPk()
{
    if (!pkEditado || vistaOcupada || ToqueEnLado())
        return;
    TomarPkTecleado();
}

// The offset, typed or picked on the section at the target's chainage.
void CReplanteoPkdEtDlg::PedirDesplazamientoObjetivo()
{
    // A typed chainage is taken first, so that the new offset is applied at the chainage on the
    // screen.
    if (TomarPkTecleado() == PK_RECHAZADO)
        return;
    double nuevo = desplazamiento;
    if (!PedirDesplazamiento(&nuevo, this) || nuevo == desplazamiento)
        return;
    const double anterior = desplazamiento;
    // Set before MoverObjetivo because CalcularPuntoObjetivo takes the size of the offset from
    // this member; it is put back if the point cannot be placed.
    desplazamiento = nuevo;
    if (!MoverObjetivo(pk, nuevo >= 0 ? LADO_DERECHO : LADO_IZQUIERDO))
        desplazamiento = anterior;
}

// Measuring.

void CReplanteoPkdEtDlg::Medir()
{
    // The quick key measures from the chainage field too: what it holds is
    // the target measured against.
    if (TomarPkTecleado() == PK_RECHAZADO || !OrientacionParaMedir())
        return;
    // These instruments are only told to search for the prism here. Their readings come through
    // ActualizarSeguimiento, hooked once there is a target.
    if (EquipoTieneSoportaRC2()) {
        BuscarPrisma(IniciarBusquedaPrisma);
        return;
    }
    const bool tracking = m_linea->trackingActivo.load() != 0;
    // A prism height of zero is questioned once. The flag is cleared before the question, so after
    // a "no" the next measurement goes ahead without asking.
    if (preguntarAlturaCero && ConfiguracionActual.lecturaConPrisma && AlturaPrisma == 0.0) {
        preguntarAlturaCero = 0;
        PausarLecturaEstado();
        const int seguir = PreguntaSiNo(2, 9, 132);
        ReanudarLecturaEstado();
        if (!seguir)
            return;
    }
    if (AlturaPrisma == 0.0)
        preguntarAlturaCero = 0;
    int sinPregunta = 0;
    double lectura[3] = {0.0, 0.0, 0.0};
    if (!LeerJalonNuevo(&botonMedir, &sinPregunta, modoLectura, lectura))
        return;
    botonMedir.EnableWindow(TRUE);
    std::memcpy(ultimaLectura, lectura, sizeof ultimaLectura);
    int reducida = 0;
    // Without a valid reduction there is no point to compare, so the last puntoMedido is kept and
    // the user is told.
    const Punto3D p = ReducirLecturaJalon(lectura[0], lectura[1], lectura[2], &reducida);
    if (!reducida) {
        MensajeError(2, 7, 78);
        ReanudarLecturaEstado();
        return;
    }
    puntoMedido = p;
    medida = 1;
    // Gives the reading a number of its own, by which Grabar enters it in the field book only
    // once.
    lecturas.Nueva();
    // A subclass can switch the automatic recording off, as the dialog by section code does.
    if (GrabaPuntosMedidos())
        GrabarPuntoMedido();
    if (HayObjetivo())
        DibujarMedido(&cad, MODO_VISTA_MAPA, 1, 1);
    CompararConObjetivo();
    if (tracking) {
        PausarLecturaEstado();
        IniciarTracking();
    }
    ReanudarLecturaEstado();
}

// The automatic recording of a point inside both tolerances.
void CReplanteoPkdEtDlg::GrabarPuntoMedido()
{
    if (!ConfiguracionActual.GrabarPuntoRep)
        return;
    const double d = ultimaLectura[0];
    // Both differences must be strictly below their tolerances: with 0.020 along the line and a
    // target at 50.000, a distance of 50.012 passes and 50.025 does not. In the negated form, a
    // result that is not a number also leaves the point out.
    if (!(CalcularDistanciaPerpendicular(d, lecturaObjetivo, ultimaLectura[1]) < ConfiguracionActual.TolTransversal
          && std::fabs(d - distanciaObjetivo) < ConfiguracionActual.TolLongitudinal))
        return;
    char ruta[256] = {};
    if (LeerRutaProyecto(ruta, TIPO_PUNTOS, ProyectoActual) != 1 || !ostrel::platform::FileExists(ruta))
        return;
    if (!NumeroPuntoParaGuardar(contadorPuntos, ruta))
        return;
    CDatoDlg dato;
    Copiar(dato.Titulo, LeeMensaje(2, 9, 107));
    Copiar(dato.Etiqueta, LeeMensaje(2, 2, 86));
    Pun_t punto{};
    // Cancelling the code does not cancel the point, which is saved with an empty code.
    if (dato.DoModal() == IDOK)
        Copiar(punto.codigo, dato.Valor);
    Copiar(punto.nombre, FormatearTexto("%d", contadorPuntos).c_str());
    punto.x = puntoMedido.x;
    punto.y = puntoMedido.y;
    punto.z = puntoMedido.z;
    // The number advances only when the point was saved, so a failed write leaves it for the next
    // one.
    if (GuardarPuntoFichero(ruta, punto))
        contadorPuntos = NumeroPuntoSiguiente(contadorPuntos);
}

void CReplanteoPkdEtDlg::CompararConObjetivo()
{
    if (!HayObjetivo())
        return;
    Eje_t pie{};
    double desp = 0.0;
    // The foot on the alignment gives the chainage and offset reached. If there is none, the
    // sentinel makes MostrarTextoPk show dashes and skips the superelevation.
    if (CalcularPkDesplazamientoEnEje(&puntoMedido, nEje, eje.data(), &pie, &desp, 0, 1, &indiceEje)) {
        pkMedido = pie.pk;
        desplazamientoMedido = desp;
    } else {
        pkMedido = SIN_VALOR_REPLANTEO;
        desplazamientoMedido = 0.0;
    }
    std::string peralte;
    double izquierda, derecha;
    if (nPeraltes > 0 && pkMedido != SIN_VALOR_REPLANTEO
        && InterpolarPeralte(pkMedido, &izquierda, &derecha, peraltes.data(), nPeraltes))
        peralte = FormatearMensaje(2, 9, 133, izquierda, derecha);

    char texto1[LONGITUD_TEXTO_GUIA], texto2[LONGITUD_TEXTO_GUIA];
    int dentro;
    TextoComparacionCota(texto1, texto2, puntoMedido.z, puntoObjetivo.z, ConfiguracionActual.TolLongitudinal,
                         &dentro);
    std::string cota = texto1;
    if (!peralte.empty())
        cota += "\n" + peralte;
    SetDlgItemText(IDC_RK_COTA, cota.c_str());

    const double distancia = ultimaLectura[0];
    const double hz = ultimaLectura[1];
    // Guidance goes in two stages: first the turn, until the rod is close enough to the line of
    // sight to the target, then the distance. The sideways error is taken at the target's
    // distance, so 1 gon off at 50 m is about 0.785 m.
    const double lateral = CalcularDistanciaPerpendicular(distanciaObjetivo, lecturaObjetivo, hz);
    // Stays without a side once the rod is in line, which tells MostrarDiferencias that there is
    // no turn to give.
    double giro = SIN_LADO_REPLANTEO;
    std::string direccion;
    if (lateral > ConfiguracionActual.TolTransversal) {
        const double a = DiferenciaAngular(hz, lecturaObjetivo);
        giro = a;
        // Up to 200 gon the turn goes one way; beyond that the shorter turn the other way is
        // shown, so 390 becomes 10.
        direccion = a <= 200.0 ? FormatearMensaje(2, 10, 19, GonAAngulo(UnidadAngulos, a))
                               : FormatearMensaje(2, 10, 20, GonAAngulo(UnidadAngulos, 400.0 - a));
        direccion += FormatearMensaje(2, 10, 21, distancia);
    } else {
        // Negative means that the rod is short of the target: 49.985 against 50.000 gives -0.015,
        // shown as 0.015. With a tolerance of 0.020 the text for a point in place is added; an
        // exact 0 shows only that text.
        const double dl = distancia - distanciaObjetivo;
        if (dl < 0)
            direccion = FormatearMensaje(2, 9, 126, std::fabs(dl));
        else if (dl > 0)
            direccion = FormatearMensaje(2, 9, 127, std::fabs(dl));
        if (std::fabs(dl) < ConfiguracionActual.TolLongitudinal)
            direccion += std::string(" ") + LeeMensaje(2, 9, 128);
    }
    SetDlgItemText(IDC_RK_DIRECCION, direccion.c_str());
    MostrarDiferencias(giro);
    MostrarTextoPk();
    RedibujarTextos();
}

// A text drawn over the one it replaces leaves the old one's end showing
// where the new one is shorter: the map is drawn anew.
void CReplanteoPkdEtDlg::RedibujarTextos() { cad.Redibujar(); }

void CReplanteoPkdEtDlg::OlvidarGuia()
{
    // With medida at 0, Grabar refuses until another reading arrives. The target and its own text
    // remain.
    medida = 0;
    pkMedido = SIN_VALOR_REPLANTEO;
    desplazamientoMedido = 0.0;
    for (int id : {IDC_RK_COTA, IDC_RK_DIRECCION, IDC_RK_DIFERENCIA})
        SetDlgItemText(id, "");
    cad.EliminarCapa(CAPA_TEXTO_PK);
    OlvidarMedido(&cad);
    RedibujarTextos();
}

void CReplanteoPkdEtDlg::MostrarDiferencias(double giro)
{
    std::string texto;
    TextoDiferenciaCota(texto, ultimaLectura[0], desplazamientoMedido, distanciaObjetivo, desplazamiento, giro);
    SetDlgItemText(IDC_RK_DIFERENCIA, texto.c_str());
}

void CReplanteoPkdEtDlg::Texto(const char* capa, const std::string& texto, int y)
{
    // Removing the layer first makes this a replacement; otherwise the texts would pile up.
    cad.EliminarCapa(capa);
    // The element is handed over to the map in AnadirElemento and is not deleted here.
    auto* t = new CTextoCAD(Punto3D{0.0, static_cast<double>(y), 0.0}, texto.c_str());
    t->FijarFondoTransparente(false)->FijarNegrita(true);
    t->FijarTamano(ALTO_TEXTO_DIBUJO);
    t->FijarColor(0);
    // The position is in the window, not on the ground, so the text stays in place when the map
    // moves or changes scale.
    t->FijarCoordenadasMundo(false);
    cad.AnadirElemento(capa, t);
}

void CReplanteoPkdEtDlg::MostrarTextoObjetivo(double distancia, double lectura, double z)
{
    const double angulo = GonAAngulo(UnidadAngulos, lectura);
    // A target without a height uses another message, which keeps the sentinel number off the
    // screen.
    Texto(CAPA_TEXTO_OBJETIVO, z == SIN_VALOR_REPLANTEO ? FormatearMensaje(2, 10, 24, distancia, angulo)
                                                        : FormatearMensaje(2, 10, 8, distancia, angulo, z),
          0);
}

int CReplanteoPkdEtDlg::AnchoTextoDibujo(const std::string& texto)
{
    // The font has to match the one Texto asks for, in size and weight, or the width would not be
    // that of the drawn text. The previous font is selected back before the device context is
    // released.
    CClientDC dc(&cad);
    CFont* anterior =
        dc.SelectObject(cad.Fuente(ALTO_TEXTO_DIBUJO, 0, FW_BOLD, false, false, FUENTE_POR_DEFECTO));
    const int ancho = dc.GetTextExtent(texto.c_str(), static_cast<int>(texto.size())).cx;
    dc.SelectObject(anterior);
    return ancho;
}

void CReplanteoPkdEtDlg::MostrarTextoPk()
{
    // Off the alignment there is no chainage to show.
    const bool enEje = pkMedido != SIN_VALOR_REPLANTEO;
    const std::string pkTexto = enEje ? FormatearTexto("PK:%0.3lf", pkMedido) : std::string("PK:-");
    const std::string despTexto = enEje ? FormatearTexto("Desp:%0.3lf", desplazamientoMedido) : std::string("Desp:-");
    const std::string linea = pkTexto + " " + despTexto;
    int ancho = 0, alto = 0;
    // On two lines the text starts at 75 - 15 = 60 and still ends at 90, within the band reserved
    // in the constructor.
    cad.TamanoDibujo(&ancho, &alto);
    // Wider than the map, the offset goes under the chainage, and both end
    // where the one line would, above the markers.
    if (AnchoTextoDibujo(linea) < ancho)
        Texto(CAPA_TEXTO_PK, linea, Y_TEXTO_PK);
    else
        Texto(CAPA_TEXTO_PK, pkTexto + "\n" + despTexto, Y_TEXTO_PK - ALTO_TEXTO_DIBUJO);
}

void CReplanteoPkdEtDlg::TratarLectura(double distancia, double horizontal, double vertical)
{
    int reducida = 0;
    const Punto3D p = ReducirLecturaJalon(distancia, horizontal, vertical, &reducida);
    // A reading that cannot be reduced is dropped without a message, unlike in Medir, and the last
    // good one stays on the screen.
    if (!reducida)
        return;
    puntoMedido = p;
    medida = 1;
    lecturas.Nueva();
    ultimaLectura[0] = distancia;
    ultimaLectura[1] = horizontal;
    ultimaLectura[2] = vertical;
    CompararConObjetivo();
    // The guidance texts are brought up to date in any case, but the map is left alone while the
    // follower is stopping.
    if (!seguidor.Parando() && HayObjetivo())
        DibujarMedido(&cad, ModoDibujoSeguimiento(), 1, 1);
}

// On the status line's worker: a reading of the rod goes to the interface
// thread, which compares it; a rod the cycles have lost takes the guidance
// off (SeguirCiclo).
void CReplanteoPkdEtDlg::ActualizarSeguimiento(void* contexto)
{
    auto* dlg = static_cast<CReplanteoPkdEtDlg*>(contexto);
    const LecturaDelCiclo lectura(*dlg);
    if (!lectura)
        return;
    // The second function tells whether there is a reading whose guidance would have to be taken
    // off.
    dlg->SeguirCiclo(
        lectura, [dlg](double d, double hz, double v) { dlg->TratarLectura(d, hz, v); },
        [dlg] { return dlg->medida != 0; });
}

// Recording.

std::string CReplanteoPkdEtDlg::TextoObjetivoResultado() const
{
    return FormatearMensaje(2, 2, 137, pk, desplazamiento);
}

void CReplanteoPkdEtDlg::Grabar()
{
    // A chainage typed and not yet taken is the target: the reading of the
    // last one is not recorded under it.
    if (TomarPkTecleado() == PK_RECHAZADO || !OrientacionParaGrabarEnLibreta())
        return;
    if (!medida || puntoMedido.x == SIN_VALOR_REPLANTEO || !HayObjetivo()) {
        MensajeAviso(2, 8, 43);
        return;
    }
    // The reading recorded, whatever the poller brings while the description
    // and the field book are asked about.
    const Punto3D medido = puntoMedido;
    const double lectura[3] = {ultimaLectura[0], ultimaLectura[1], ultimaLectura[2]};
    // Taken along with the copy: a reading that arrives during the questions gets another number,
    // and that one must not be marked as entered.
    const int numero = lecturas.Ultima();
    const std::string descripcion = PedirDescripcion(pedirCodigo, 2, 9, 107, 2, 86);
    PuntoRes_t r{};
    r.xMedido = medido.x;
    r.yMedido = medido.y;
    r.zMedido = medido.z;
    FormatearEn(r.descripcion, sizeof r.descripcion, "%s", descripcion);
    FormatearEn(r.notas, sizeof r.notas, "%s", TextoObjetivoResultado());
    r.xProyecto = puntoObjetivo.x;
    r.yProyecto = puntoObjetivo.y;
    // For a target without a design height this is SIN_VALOR_REPLANTEO.
    r.zProyecto = puntoObjetivo.z;
    const int grabado = GrabarResultadoReplanteo(r);
    // A results line the file did not take leaves the reading to record
    // again where the target cannot move on: the field book is asked about
    // it once.
    if (!lecturas.Anotada(numero) && AnotarEnLibreta(GrupoPreguntaLibreta(), PreguntaLibreta(), 9, 139, lectura))
        lecturas.MarcarAnotada(numero);
    // One measurement is one record, also when the next target cannot be
    // placed and this one stays.
    if (grabado)
        OlvidarGuia();
    // Goes through CambiarObjetivo, so a chainage typed or a side changed during the questions is
    // taken before the next chainage of the list.
    ObjetivoSiguiente();
}

// Cancel ends the dialog without stopping the follower first.

void CReplanteoPkdEtDlg::OnCancel() { CDialogoBRENZO::OnOK(); }
