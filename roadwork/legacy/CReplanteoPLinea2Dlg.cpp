/*
 * Guides the rod either to a fixed point referred to a line or, with `modoLinea` set, to any place
 * along the line itself. The caller gives the line before opening; opening then prepares the
 * design point, the texts and the view. A single measurement goes through EvaluarMedidaLinea and
 * CompararCotasLinea, a continuous one through ActualizarGuiaLinea, and both leave the rod in
 * `puntoMedido` and the design point in `puntoObjetivo` and `cotaObjetivo`. Drawing and recording
 * work from those members. In line mode the design point moves with the rod; in fixed mode it
 * stays where it was.
 */
#include "roadwork/legacy/CReplanteoPLinea2Dlg.h"

#include <cmath>
#include <cstdlib>

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "app/dialogs/TextoControl.h"
#include "calc/ReduccionObservaciones.h"
#include "common/ObjetoDibujo.h"
#include "data/FicheroResultados.h"
#include "geometria/DiferenciaAngular.h"
#include "geometria/Geometria.h"
#include "instrument/Equipo.h"
#include "road/ComprobacionesEje.h"
#include "road/PkDesplazamiento.h"
#include "road/PuntoPkDesplazamiento.h"
#include "road/TablaEje.h"
#include "roadwork/DescomposicionDesplazamiento.h"
#include "roadwork/legacy/GeometriaPuntoLinea.h"
#include "stakeout/GeometriaLineaReplanteo.h"
#include "stakeout/PasosReplanteo.h"

BEGIN_MESSAGE_MAP(CReplanteoPLinea2Dlg, CMarcoReplanteo)
    ON_BN_CLICKED(IDC_PL2_MEDIR, Medir)
    ON_BN_CLICKED(IDC_PL2_GRABAR, Grabar)
    ON_BN_CLICKED(IDC_PL2_COORDENADAS, MostrarCoordenadas)
    ON_BN_CLICKED(IDC_PL2_ZOOM_MAS, AumentarZoom)
    ON_BN_CLICKED(IDC_PL2_ZOOM_MENOS, ReducirZoom)
    ON_BN_CLICKED(IDC_MR_CONFIG, NoConfigurar)
END_MESSAGE_MAP()

namespace {

constexpr int COMUN = 0;


// The rod's sideways line in line mode runs through the rod and the point
// this far to its right across the line of sight.
constexpr double BRAZO_LATERAL = 5.0;
// The line is prolonged this many times its length on both sides to follow
// the rod in line mode.
constexpr int FACTOR_PROLONGACION = 5;
// Remote mode redraws after this many cycles drawn without.
constexpr int CICLOS_ENTRE_DIBUJOS = 10;

DiferenciasMarco DiferenciasPuntosLinea()
{
    DiferenciasMarco d;
    d.idMedir = IDC_PL2_MEDIR;
    d.idGrabar = IDC_PL2_GRABAR;
    d.idCoordenadas = IDC_PL2_COORDENADAS;
    d.idFocoTecla = IDC_PL2_GRABAR;
    // Holds only until OnInitDialog, which sets it again according to the mode.
    d.estadoDiferencia = 1;
    d.jalonVacio[0] = 7;
    d.jalonVacio[1] = 88;
    d.ciclosParaPerder = 6;
    d.bloquearMedir = 1;
    d.jalonSinPrismaHabilitado = 1;
    d.esperaAlCerrar = 1;
    return d;
}

const TextoControl TEXTOS_REPLANTEO_PLINEA2[] = {
    {IDC_MR_FINO, CATALOGO_EST, 9, 72},           {IDC_PL2_GRUPO_TEORICO, CATALOGO_EST, 2, 63},
    {IDC_PL2_ETIQUETA_AZIMUT, CATALOGO_EST, 1, 20}, {IDC_PL2_ETIQUETA_DISTANCIA, CATALOGO_EST, 2, 92},
    {IDC_MR_ETIQUETA_JALON, CATALOGO_EST, 2, 42},
};

// Three decimals, to the millimetre: 12.3456 is shown as 12.346.
std::string TextoMetros(double valor) { return FormatearTexto("%0.3lf", valor); }

} // namespace

CReplanteoPLinea2Dlg::CReplanteoPLinea2Dlg(CWnd* padre) : CMarcoReplanteo(IDD_PUNTOS_EN_LINEAS, padre, DiferenciasPuntosLinea())
{
}

// To be called before the dialog opens, since OnInitDialog already works out heights and draws
// from these points. The length is only shown as a text here; the geometry is taken from the two
// points.
void CReplanteoPLinea2Dlg::FijarLinea(const Punto3D& inicial, const Punto3D& final, double longitud)
{
    puntoInicial = inicial;
    puntoFinal = final;
    longitudLinea = longitud;
}

void CReplanteoPLinea2Dlg::DoDataExchange(CDataExchange* dx)
{
    CMarcoReplanteo::DoDataExchange(dx);
    DDX_Control(dx, IDC_PL2_MEDIR, botonMedir);
    DDX_Control(dx, IDC_PL2_GRABAR, botonGrabar);
    DDX_Control(dx, IDC_PL2_COORDENADAS, botonCoordenadas);
    DDX_Control(dx, IDC_PL2_ZOOM_MAS, botonZoomMas);
    DDX_Control(dx, IDC_PL2_ZOOM_MENOS, botonZoomMenos);
    DDX_Control(dx, IDC_MR_CONFIG, botonConfig);
}

void CReplanteoPLinea2Dlg::Texto(int id, const char* texto) { FijarTextoControl(this, id, texto); }

// An identifier without a control in the dialog is passed over silently, here and in Habilitar.
void CReplanteoPLinea2Dlg::Mostrar(int id, int si)
{
    if (CWnd* control = GetDlgItem(id))
        control->ShowWindow(si ? SW_SHOW : SW_HIDE);
}

void CReplanteoPLinea2Dlg::Habilitar(int id, int si)
{
    if (CWnd* control = GetDlgItem(id))
        control->EnableWindow(si ? TRUE : FALSE);
}

// Opening.

BOOL CReplanteoPLinea2Dlg::OnInitDialog()
{
    CMarcoReplanteo::OnInitDialog();
    // The mode is known by now, unlike in the constructor, so the fixed-mode value given there is
    // corrected here.
    diferencias.estadoDiferencia = modoLinea ? 0 : 1;
    PrepararFuenteGuia({IDC_PL2_ADELANTE, IDC_PL2_LADO, IDC_PL2_VISUAL, IDC_PL2_ZTEO, IDC_PL2_ZT, IDC_PL2_DZ});
    if (!PrepararLinea()) {
        EndDialog(-2000);
        return FALSE;
    }
    PrepararTextos();
    // Has to come before the view is set up below: in line mode it is what gives `puntoObjetivo` a
    // value, and the scale step is chosen from that point and the station.
    PrepararObjetivo();

    Texto(IDC_PL2_ETIQUETA_ADELANTE, "-");
    Texto(IDC_PL2_ADELANTE, "-");
    Texto(IDC_PL2_LONGITUD,
          longitudLinea > 0.0 ? FormatearMensaje(CATALOGO_EST, 9, 103, longitudLinea).c_str() : "");

    const int remoto = EquipoTieneSoportaRC2();
    botonMedir.LoadBitmaps(remoto ? BMP_MARCO_MEDIR_REMOTO : BMP_MARCO_MEDIR);
    botonGrabar.LoadBitmaps(BMP_MARCO_GRABAR);
    botonCoordenadas.LoadBitmaps(BMP_MARCO_COORDENADAS);
    botonZoomMas.LoadBitmaps(BMP_MARCO_ZOOM_MAS);
    botonZoomMenos.LoadBitmaps(BMP_MARCO_ZOOM_MENOS);
    botonConfig.LoadBitmaps(BMP_MARCO_CONFIG);

    // The fine mode, and in remote mode the poller's readings to this screen.
    PrepararModoFino();
    // The sideways texts are written by the remote guide in both modes, but by a single
    // measurement only in line mode. In fixed mode without remote control they would stay empty,
    // so they are hidden.
    Mostrar(IDC_PL2_ETIQUETA_LADO, remoto || modoLinea);
    Mostrar(IDC_PL2_LADO, remoto || modoLinea);
    if (!remoto)
        Habilitar(IDC_MR_FINO, 1);

    LlenarJalones();
    if (EquipoTieneConfEquipo())
        Mostrar(IDC_MR_FINO, 0);

    MostrarEstacion();
    UpdateData(FALSE);
    // DibujarReplanteo does nothing while the view has no window, so the view is started first,
    // then the scale step is chosen, and only then comes the first drawing.
    vista.Iniciar(GetDlgItem(IDC_MR_PANEL), 0);
    vista.ElegirPasoEscala(puntoObjetivo, PuntoEstacion);
    DibujarReplanteo();
    return TRUE;
}

int CReplanteoPLinea2Dlg::PrepararLinea()
{
    if (!CargarConfiguracion(&ConfiguracionActual))
        return 0;
    // Copied once at opening; the guide compares with these copies and not with the configuration.
    tolLongitudinal = ConfiguracionActual.TolLongitudinal;
    tolTransversal = ConfiguracionActual.TolTransversal;
    return 1;
}

void CReplanteoPLinea2Dlg::PrepararTextos()
{
    SetWindowText(LeeMensaje(CATALOGO_EST, 2, 62));
    FijarTextosControles(this, TEXTOS_REPLANTEO_PLINEA2);
}

void CReplanteoPLinea2Dlg::PrepararObjetivo()
{
    if (modoLinea) {
        // Until the first reading the view frames the line's first point.
        puntoObjetivo = puntoInicial;
        // Provisional, like the point: the first reading with a foot on the line replaces both.
        cotaObjetivo = puntoInicial.z;
        Texto(IDC_PL2_AZIMUT, "");
        Texto(IDC_PL2_DISTANCIA, "");
        for (int id : {IDC_PL2_GRUPO_TEORICO, IDC_PL2_ETIQUETA_AZIMUT, IDC_PL2_ETIQUETA_DISTANCIA, IDC_PL2_AZIMUT,
                       IDC_PL2_DISTANCIA})
            Mostrar(id, 0);
        // Line mode has no azimuth or distance to aim at, so neither the target of the frame nor
        // the instrument is set.
        return;
    }
    // The orientation correction enters with the opposite sign to the one used when a reading
    // becomes coordinates. The azimuth is thus on the instrument's own circle and can be compared
    // directly with `horizontalMedido`.
    CalcularAzimutDistancia(&azimutObjetivo, &distanciaObjetivo, &PuntoEstacion, &puntoObjetivo, FactorEscala,
                            -CorreccionOrientacion);
    // Only the text is converted to the user's angle unit; `azimutObjetivo` itself stays in gon
    // for the comparisons.
    Texto(IDC_PL2_AZIMUT, FormatearTexto("%0.4lf", GonAAngulo(UnidadAngulos, azimutObjetivo)).c_str());
    Texto(IDC_PL2_DISTANCIA, TextoMetros(distanciaObjetivo).c_str());
    FijarObjetivo(azimutObjetivo, distanciaObjetivo);
    for (int id : {IDC_PL2_ETIQUETA_VISUAL, IDC_PL2_VISUAL, IDC_PL2_ETIQUETA_PK, IDC_PL2_PK})
        Mostrar(id, 0);
    // The design height is the line's at the point, its chainage signed so
    // that a point before the first one extrapolates backwards.
    // Farther out than the prolonged line reaches, the distance from the
    // first point stands for the chainage.
    double pk = 0.0;
    // LineaConDireccion guards the fallback: two coincident points give no direction along which
    // to take a height.
    if (!CotaLineaEnPunto(puntoInicial, puntoFinal, puntoObjetivo, &pk, &cotaObjetivo) &&
        LineaConDireccion(puntoInicial, puntoFinal))
        cotaObjetivo =
            PuntoEnLineaADistancia(puntoInicial, puntoFinal, DistanciaPlana(&puntoInicial, &puntoObjetivo)).z;
    Apuntar();
}

// The design point carries no height, so a motorised instrument is aimed
// at it level.
void CReplanteoPLinea2Dlg::Apuntar()
{
    // In remote mode the instrument follows the rod by itself, so it is turned from here only when
    // motorised and without remote control.
    if (!EquipoEsRobotizada() || EquipoTieneSoportaRC2())
        return;
    // The status reading is paused while the instrument is being moved and resumed once the
    // commands have gone.
    PausarLecturaEstado();
    double d = 0.0, hz = 0.0, v = 0.0;
    CalcularLecturasTeoricas(&d, &hz, &v, &puntoObjetivo, &PuntoEstacion, FactorEscala);
    // A vertical angle of 100 gon is the horizontal. It is used when the height is exactly 0;
    // otherwise the computed angle is.
    EquipoPosicionar(hz, puntoObjetivo.z == 0.0 ? 100.0 : v, 1, 1, 1);
    if (EquipoTieneSoportaAzimutReplanteo())
        EquipoAzimutReplanteo(azimutObjetivo);
    ReanudarLecturaEstado();
}

// "Medir".

void CReplanteoPLinea2Dlg::EvaluarLectura(double distancia, double horizontal, double vertical)
{
    Punto3D p;
    // A failure leaves `puntoMedido` and the reading's number as they were, since both change only
    // below.
    if (!CalcularCoordenadasPolares(&p, distancia, horizontal, vertical, &PuntoEstacion, AlturaAparato, AlturaPrisma,
                                    CorreccionOrientacion, FactorEscala)) {
        // "Medir" is enabled again by the frame for the next try.
        MensajeError(CATALOGO_EST, 7, 89);
        return;
    }
    puntoMedido = p;
    // Gives the reading a number of its own, by which Grabar tells whether it has been recorded or
    // noted already.
    lecturas.Nueva();
    // Works with `distanciaMedida` and `horizontalMedido`, which are not set in this method: they
    // must already hold this reading when it is called.
    EvaluarMedidaLinea();
    Habilitar(IDC_PL2_GRABAR, 1);
    Habilitar(IDC_PL2_COORDENADAS, 1);
    Habilitar(IDC_PL2_MEDIR, 1);
    // Comes after the evaluation because the drawing uses the foot and the crossing found there.
    DibujarReplanteo();
}

void CReplanteoPLinea2Dlg::OlvidarGuia()
{
    Texto(IDC_PL2_ETIQUETA_ADELANTE, "-");
    Texto(IDC_PL2_ADELANTE, "-");
    for (int id : {IDC_PL2_LADO, IDC_PL2_VISUAL, IDC_PL2_PK, IDC_PL2_ZT, IDC_PL2_DZ, IDC_PL2_DZ_CRUCE, IDC_PL2_DZ_PIE})
        Texto(id, "");
    // In line mode the design height is the rod's foot's.
    if (modoLinea)
        Texto(IDC_PL2_ZTEO, "");
    // Without these flags DibujarReplanteo leaves out the lines to the foot and to the crossing,
    // which belonged to the forgotten reading.
    hayPieLinea = hayCruceLateral = 0;
    Habilitar(IDC_PL2_GRABAR, 0);
    CMarcoReplanteo::OlvidarGuia();
}

// Off the line of sight by more than the tolerance: the turn, the height
// and distance differences and the distance across, all seen from the
// instrument.
void CReplanteoPLinea2Dlg::AvisarDesvio(double lateral)
{
    // Up to 200 gon the turn is taken to one side as it is, beyond that to the other as what is
    // missing to 400: 390 becomes a turn of 10 the other way.
    const double giro = DiferenciaAngular(horizontalMedido, azimutObjetivo);
    const int aDerecha = giro <= 200.0;
    std::string texto = FormatearTexto("%s %0.4lf %s %0.3lf", LeeMensaje(CATALOGO_TUNEL, 9, 138),
                                       GonAAngulo(UnidadAngulos, aDerecha ? giro : 400.0 - giro),
                                       LeeMensaje(CATALOGO_TUNEL, 9, aDerecha ? 139 : 140), cotaObjetivo - puntoMedido.z);
    // Negative when the rod is nearer than the design point: 48.20 measured against 50.00 gives
    // -1.80, shown as 1.800 with the text for that direction.
    const double dd = distanciaMedida - distanciaObjetivo;
    if (dd < 0.0)
        texto += FormatearTexto("\n%s %0.3lf.", LeeMensaje(CATALOGO_TUNEL, 9, 141), -dd);
    else
        texto += FormatearTexto("\n%s %0.3lf.", LeeMensaje(CATALOGO_TUNEL, 9, 134), dd);
    texto += FormatearTexto("\n%s: %0.3lf", LeeMensaje(CATALOGO_EST, 8, aDerecha ? 52 : 53), lateral);
    MensajeAviso(texto);
}

void CReplanteoPLinea2Dlg::EvaluarMedidaLinea()
{
    int hayAdelante = 0;
    double s = 0.0;
    if (!modoLinea) {
        // Fixed mode first checks how far the rod is from the line of sight to the point. Beyond
        // the tolerance only the warning is given, because a distance forward would mislead;
        // within it, the difference of distances is the guide.
        const double lateral = CalcularDistanciaPerpendicular(distanciaObjetivo, azimutObjetivo, horizontalMedido);
        if (lateral > tolTransversal) {
            AvisarDesvio(lateral);
            Texto(IDC_PL2_ETIQUETA_ADELANTE, "");
            Texto(IDC_PL2_ADELANTE, "");
        } else {
            s = distanciaMedida - distanciaObjetivo;
            hayAdelante = 1;
        }
    } else {
        Punto3D cruce;
        // In line mode the rod moves along the line of sight, so the target is where that sight
        // crosses the line. With the crossing 30 m from the station and the rod at 28 m, s is -2;
        // with the rod at 33 m it is 3.
        if (CruzarRectasEnPlanta(puntoInicial, puntoFinal, PuntoEstacion, puntoMedido, &cruce)) {
            Texto(IDC_PL2_AZIMUT, "-");
            Texto(IDC_PL2_DISTANCIA, "-");
            s = DistanciaPlana(&cruce, &puntoMedido);
            if (DistanciaPlana(&PuntoEstacion, &cruce) > DistanciaPlana(&PuntoEstacion, &puntoMedido))
                s = -s;
            hayAdelante = 1;
        } else {
            MensajeError(CATALOGO_EST, 7, 87);
        }
    }
    if (hayAdelante) {
        // Strictly below the tolerance counts as in place; a difference equal to it is still shown
        // as a distance.
        if (std::fabs(s) < tolLongitudinal) {
            Texto(IDC_PL2_ETIQUETA_ADELANTE, LeeMensaje(CATALOGO_TUNEL, 2, 29));
            Texto(IDC_PL2_ADELANTE, LeeMensaje(CATALOGO_EST, 9, 117));
        } else {
            // The sign of s picks the word and the number is shown without it.
            Texto(IDC_PL2_ETIQUETA_ADELANTE, LeeMensaje(CATALOGO_TUNEL, 9, s < 0.0 ? 141 : 142));
            Texto(IDC_PL2_ADELANTE, TextoMetros(std::fabs(s)).c_str());
        }
    }
    CompararCotasLinea();
    Texto(IDC_PL2_ZT, TextoMetros(puntoMedido.z).c_str());
    Habilitar(IDC_PL2_GRABAR, 1);
    UpdateData(FALSE);
}

void CReplanteoPLinea2Dlg::CompararCotasLinea()
{
    double pk = 0.0, cota = 0.0;
    if (!modoLinea) {
        // The fixed point's height is taken from the line again at each measurement. When the line
        // gives none, `cotaObjetivo` keeps the value from opening and the difference is left
        // blank.
        if (CotaLineaEnPunto(puntoInicial, puntoFinal, puntoObjetivo, &pk, &cota)) {
            cotaObjetivo = cota;
            Texto(IDC_PL2_DZ, TextoMetros(puntoMedido.z - cota).c_str());
            Texto(IDC_PL2_ZTEO, TextoMetros(cota).c_str());
        } else {
            Texto(IDC_PL2_DZ, "");
        }
        return;
    }

    // The rod's foot on the line: the design point compared with.
    hayPieLinea = CotaLineaEnPunto(puntoInicial, puntoFinal, puntoMedido, &pk, &cota);
    if (hayPieLinea) {
        Texto(IDC_PL2_ETIQUETA_LADO, LeeMensaje(CATALOGO_EST, 9, 118));
        Texto(IDC_PL2_LADO, TextoMetros(DistanciaConSigno(puntoMedido, puntoInicial, puntoFinal)).c_str());
        pieLinea = PuntoEnLineaADistancia(puntoInicial, puntoFinal, pk);
        // From here the foot is the design point, so it is what Grabar records and what
        // DibujarReplanteo frames.
        puntoObjetivo = pieLinea;
        cotaObjetivo = pieLinea.z;
        Texto(IDC_PL2_DZ_PIE, TextoMetros(puntoMedido.z - pieLinea.z).c_str());
        Texto(IDC_PL2_ZTEO, TextoMetros(pieLinea.z).c_str());
        Texto(IDC_PL2_ETIQUETA_PK, LeeMensaje(CATALOGO_EST, 9, 119));
        Texto(IDC_PL2_PK, TextoMetros(pk).c_str());
    } else {
        Texto(IDC_PL2_LADO, LeeMensaje(CATALOGO_EST, 9, 106));
        Texto(IDC_PL2_DZ, "");
    }

    // Where the rod's sideways line (across the line of sight) meets the line.
    hayCruceLateral = 0;
    // With the rod on the station itself there is no line of sight, and so nothing to be square
    // to.
    if (LineaConDireccion(PuntoEstacion, puntoMedido)) {
        Eje_t visual[2];
        CrearEjeRecta(&visual[0], &visual[1], &PuntoEstacion, &puntoMedido);
        Punto3D lateral;
        double azimut = 0.0, radio = 0.0;
        // The sight is treated as a two-point alignment whose second chainage is the rod's. A
        // point at that chainage with an offset gives the square direction: station at 0,0 and rod
        // at 0,40 put `lateral` at 5,40.
        if (CalcularPuntoPkDesplazamiento(2, visual, visual[1].pk, BRAZO_LATERAL, &lateral, &azimut, &radio))
            hayCruceLateral = CruzarRectasEnPlanta(puntoInicial, puntoFinal, puntoMedido, lateral, &cruceLateral);
    }
    if (hayCruceLateral) {
        Texto(IDC_PL2_ETIQUETA_VISUAL, LeeMensaje(CATALOGO_EST, 9, 120));
        // Measured from the line of sight, on which the rod stands, so it is the way to go
        // sideways to reach the line, with its side in the sign.
        Texto(IDC_PL2_VISUAL, TextoMetros(DistanciaConSigno(cruceLateral, PuntoEstacion, puntoMedido)).c_str());
        if (CotaLineaEnPunto(puntoInicial, puntoFinal, cruceLateral, &pk, &cota))
            Texto(IDC_PL2_DZ_CRUCE, TextoMetros(puntoMedido.z - cota).c_str());
    } else {
        Texto(IDC_PL2_VISUAL, LeeMensaje(CATALOGO_EST, 9, 106));
    }
}

// Remote mode.

int CReplanteoPLinea2Dlg::LecturaContinua(double distancia, double horizontal, double vertical)
{
    // Tested before anything is changed, so that a reading arriving while the screen closes does
    // not touch its controls.
    if (cerrando.load())
        return 0;
    Punto3D p;
    if (!CalcularCoordenadasPolares(&p, distancia, horizontal, vertical, &PuntoEstacion, AlturaAparato, AlturaPrisma,
                                    CorreccionOrientacion, FactorEscala))
        return 0;
    puntoMedido = p;
    lecturas.Nueva();
    // The raw reading is kept beside the point because Grabar hands it to the field book.
    distanciaMedida = distancia;
    horizontalMedido = horizontal;
    verticalMedido = vertical;
    ActualizarGuiaLinea();
    // A rod followed by the instrument can be recorded as one measured.
    Habilitar(IDC_PL2_GRABAR, 1);
    Habilitar(IDC_PL2_COORDENADAS, 1);
    // The texts follow each accepted reading, but the drawing does not. Counting from 0, ten
    // readings raise the counter to 10 and the eleventh draws and sets it back to 0.
    if (ciclosSinDibujo >= CICLOS_ENTRE_DIBUJOS) {
        DibujarReplanteo();
        ciclosSinDibujo = 0;
    } else {
        ++ciclosSinDibujo;
    }
    return 1;
}

void CReplanteoPLinea2Dlg::ActualizarGuiaLinea()
{
    if (cerrando.load())
        return;
    if (modoLinea) {
        if (!LineaConDireccion(puntoInicial, puntoFinal))
            return;
        Eje_t linea[2];
        CrearEjeRecta(&linea[0], &linea[1], &puntoInicial, &puntoFinal);
        int n = 2;
        // `n` goes in as 2 and comes back as the number of elements of the new array, which has to
        // be released with free. A line of 20 m is prolonged by 100 m at each end.
        Eje_t* prolongada = ProlongarEjeFactor(&n, linea, FACTOR_PROLONGACION);
        if (prolongada == nullptr)
            return;
        Eje_t pie{};
        double desplazamiento = 0.0, azimut = 0.0, radio = 0.0;
        Punto3D enLinea;
        // First the foot of the rod on the prolonged line, then the point at that chainage with no
        // offset. The result is kept in `hay` so that the array is released before either way out.
        const int hay = CalcularPkDesplazamientoEnEje(&puntoMedido, n, prolongada, &pie, &desplazamiento, 0, 0) &&
                        CalcularPuntoPkDesplazamiento(n, prolongada, pie.pk, 0.0, &enLinea, &azimut, &radio);
        std::free(prolongada);
        if (!hay)
            return;
        puntoObjetivo = enLinea;
        Texto(IDC_PL2_ETIQUETA_VISUAL, "Línea");
        // The sign of the offset becomes the side, negative to the left: -1.25 is shown as "1.25
        // Izq".
        Texto(IDC_PL2_VISUAL,
              FormatearTexto(desplazamiento < 0.0 ? "%0.2lf Izq" : "%0.2lf Der", std::fabs(desplazamiento)).c_str());
        Texto(IDC_PL2_ETIQUETA_PK, "PK");
        Texto(IDC_PL2_PK, TextoMetros(pie.pk).c_str());
        // The height is computed on the line as given, not on the prolonged one, from the foot's
        // chainage, and then put into the design point so that both agree.
        cotaObjetivo = PuntoEnLineaADistancia(puntoInicial, puntoFinal, pie.pk).z;
        puntoObjetivo.z = cotaObjetivo;
    }
    // In fixed mode the design height was worked out at opening, from the
    // point's signed chainage on the line.
    Texto(IDC_PL2_ZTEO, TextoMetros(cotaObjetivo).c_str());
    Texto(IDC_PL2_ZT, TextoMetros(puntoMedido.z).c_str());
    Texto(IDC_PL2_DZ, TextoMetros(puntoMedido.z - cotaObjetivo).c_str());

    int codigoAvance = 0, codigoLado = 0;
    double avance = 0.0, lado = 0.0;
    // Splits the way from rod to design point, as seen from the station, into a distance along the
    // sight and one across. Each comes with a code for its direction, so the tolerances below are
    // compared with plain magnitudes.
    DescomponerSegunPunto(&puntoMedido, &puntoObjetivo, &PuntoEstacion, &codigoAvance, &avance, &codigoLado, &lado);
    if (avance < tolLongitudinal) {
        Texto(IDC_PL2_ETIQUETA_ADELANTE, LeeMensaje(CATALOGO_TUNEL, 9, 63));
        Texto(IDC_PL2_ADELANTE, LeeMensaje(CATALOGO_EST, 9, 117));
    } else {
        Texto(IDC_PL2_ETIQUETA_ADELANTE, LeeMensaje(CATALOGO_TUNEL, 9, codigoAvance == GUIA_DETRAS ? 141 : 142));
        Texto(IDC_PL2_ADELANTE, TextoMetros(avance).c_str());
    }
    // Each direction has its own tolerance, so one can already read as in place while the other
    // still shows a distance.
    if (lado < tolTransversal) {
        Texto(IDC_PL2_ETIQUETA_LADO, LeeMensaje(CATALOGO_TUNEL, 3, 35));
        Texto(IDC_PL2_LADO, LeeMensaje(CATALOGO_EST, 9, 117));
    } else {
        Texto(IDC_PL2_ETIQUETA_LADO, LeeMensaje(CATALOGO_TUNEL, 9, codigoLado == GUIA_IZQUIERDA ? 143 : 144));
        Texto(IDC_PL2_LADO, TextoMetros(lado).c_str());
    }
}

// "Grabar": the results line, then on request the field book.

void CReplanteoPLinea2Dlg::Grabar()
{
    // Taken once at the start, so that the marks set below refer to the reading that was checked
    // here.
    const int numero = lecturas.Ultima();
    // Nothing is done without a point or for a reading already recorded, so a repeated press adds
    // no second results line.
    if (!HayPuntoMarco(puntoMedido) || lecturas.Grabada(numero))
        return;
    PausarLecturaEstado();
    PuntoRes_t r{};
    r.xMedido = puntoMedido.x;
    r.yMedido = puntoMedido.y;
    r.zMedido = puntoMedido.z;
    std::snprintf(r.descripcion, sizeof r.descripcion, "-");
    std::snprintf(r.notas, sizeof r.notas, "%s", LeeMensaje(CATALOGO_EST, 2, modoLinea ? 64 : 68));
    // The design point compared with, at the line's height there.
    r.xProyecto = puntoObjetivo.x;
    r.yProyecto = puntoObjetivo.y;
    r.zProyecto = cotaObjetivo;
    // Marked only when the file has taken the line; otherwise the same reading passes the check at
    // the top again.
    if (GrabarResultadoReplanteo(r))
        lecturas.MarcarGrabada(numero);
    Habilitar(IDC_PL2_GRABAR, 0);
    // The point's name in the field book as every stake-out notes it: no
    // longer than the book's record holds. A results line the file did not
    // take leaves the reading to record again: the field book is asked
    // about it once.
    const double lectura[3] = {distanciaMedida, horizontalMedido, verticalMedido};
    if (!lecturas.Anotada(numero) && AnotarEnLibreta(9, 108, 9, 109, lectura))
        lecturas.MarcarAnotada(numero);
    ReanudarLecturaEstado();
}

// Drawing.

void CReplanteoPLinea2Dlg::DibujarReplanteo()
{
    if (cerrando.load() || vista.Ventana() == nullptr)
        return;
    vista.BorrarObjetos(1);
    vista.Limpiar();

    // The window: the two of station, design point and rod farthest apart.
    Punto3D a = PuntoEstacion, b = puntoObjetivo;
    // Without a reading the window is simply the station and the design point.
    const int hayMedida = HayPuntoMarco(puntoMedido);
    if (hayMedida) {
        const double eo = DistanciaPlana(&PuntoEstacion, &puntoObjetivo);
        const double er = DistanciaPlana(&PuntoEstacion, &puntoMedido);
        const double orr = DistanciaPlana(&puntoObjetivo, &puntoMedido);
        // With the design point 50 m from the station, the rod 52 m from it and 3 m from the
        // point, the window is station to rod. With 10, 8 and 17 m it is design point to rod. If
        // neither case holds, station and design point stay.
        if (er > eo && er >= orr) {
            b = puntoMedido;
        } else if (orr > eo && orr > er) {
            a = puntoObjetivo;
            b = puntoMedido;
        }
    }
    Punto3D esquina1, esquina2;
    vista.EncuadrarConPasoEscala(a, b, 0, &esquina1, &esquina2);

    vista.Anadir(new Recta(puntoInicial, puntoFinal, 2, RGB(0, 255, 0), 1, 1, 1));
    // In line mode no target is drawn, as the design point is just the rod's foot; the blue line
    // below leads to it.
    if (!modoLinea)
        vista.Anadir(new CPunto(puntoObjetivo, FIGURA_DIANA, RGB(0, 0, 0), 6, 1));
    vista.Anadir(new CPunto(PuntoEstacion, FIGURA_TRIANGULO, RGB(255, 0, 0), 6, 2));
    if (hayMedida) {
        vista.Anadir(new CPunto(puntoMedido, FIGURA_BANDERA, RGB(0, 0, 255), 8, 2));
        vista.Anadir(new Recta(PuntoEstacion, puntoMedido, 1, RGB(0, 0, 0), 1, 1, 1));
        // The flags are tested because the two points keep old coordinates when a reading finds no
        // crossing or no foot.
        if (modoLinea && hayCruceLateral)
            vista.Anadir(new Recta(puntoMedido, cruceLateral, 1, RGB(255, 0, 0), 1, 1, 1));
        if (modoLinea && hayPieLinea)
            vista.Anadir(new Recta(puntoMedido, pieLinea, 1, RGB(0, 0, 255), 1, 1, 1));
    }
    vista.Redibujar(0);
    // The scale bar goes through a second view on the same window, after the drawing so that it is
    // not covered, and takes its scale from `vista`.
    VistaDibujo barra;
    barra.Iniciar(vista.Ventana(), 0);
    barra.AnadirBarraEscala(vista);
}

void CReplanteoPLinea2Dlg::AumentarZoom()
{
    // The new step shows only when DibujarReplanteo frames the window again, hence the redraw here
    // and in ReducirZoom.
    vista.AumentarPasoEscala();
    DibujarReplanteo();
}

void CReplanteoPLinea2Dlg::ReducirZoom()
{
    vista.ReducirPasoEscala();
    DibujarReplanteo();
}
