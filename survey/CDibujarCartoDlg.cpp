/*
 * Shows a project's points, bases, alignment and cartography as a map, and can measure new points
 * or bases from it. Opening the dialog reads the project files into lists, builds the layer list
 * from what was found, and then adds a figure to Vista for what the layer flags let through;
 * DibujarTodo paints the result. FijarProposito has to run before the dialog opens, because the
 * purpose decides the buttons and which dialog measures. VistaCartoRecordada carries the visible
 * window from one opening to the next, and the instrument's status reading is paused around
 * measuring and closing.
 */
#include "survey/CDibujarCartoDlg.h"

#include <cmath>
#include <cstring>
#include <string>

#include "app/CarpetasPrograma.h"
#include "app/Colores.h"
#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/Proyecto.h"
#include "data/TiposFicheroDatos.h"
#include "data/UltimaOrientacion.h"
#include "data/UtilidadesFichero.h"
#include "datamgmt/CapasCartografia.h"
#include "datamgmt/DibujoEje.h"
#include "datamgmt/DibujoPuntos.h"
#include "instrument/Equipo.h"
#include "platform/Clock.h"
#include "platform/TextCompare.h"
#include "survey/CLeaLeerEstDlg.h"
#include "survey/CLeaLeerPtDlg.h"

// Each range takes in every identifier between its two ends, so a new control numbered inside one
// would also land in OnHerramienta.
BEGIN_MESSAGE_MAP(CDibujarCartoDlg, CDialogoConEstado)
ON_WM_PAINT()
ON_BN_CLICKED(IDC_DC_CAPAS, OnCapas)
ON_BN_CLICKED(IDC_DC_RECORRER, OnRecorrerEje)
ON_BN_CLICKED(IDC_DC_IR_PUNTO, OnIrAPunto)
ON_COMMAND_RANGE(IDC_VISTA_ACERCAR, IDC_VISTA_INFORMACION, OnHerramienta)
ON_COMMAND_RANGE(IDC_VISTA_DESPLAZAR, IDC_DC_DISTANCIA, OnHerramienta)
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

constexpr int ALTO_FUENTE_TEXTO = 18;
// The ticks are drawn again at every full drawing, so they go under a name.
constexpr const char* NOMBRE_MARCAS = "MARCAS";

// The map's buttons beside the tools of HerramientasVista.
constexpr int NUM_BOTONES_PROPIOS = NUM_BOTONES_CARTO - NUM_BOTONES_HERRAMIENTA;
// Row i describes m_botonesPropios[i], and BotonPorId relies on that order. The size comes from
// the two button counts: a row too many does not compile, while a row too few leaves a zeroed
// entry at the end.
const BotonHerramienta BOTONES_PROPIOS[NUM_BOTONES_PROPIOS] = {
    {IDC_DC_CAPAS, -1, 0, 256, 256, 266},
    {IDC_DC_RECORRER, -1, 0, 275, 275, 276},
    {IDC_DC_DISTANCIA, MODO_CARTO_DISTANCIA, 0, 426, 426, 427},
    {IDC_DC_IR_PUNTO, -1, 0, 262, 262, 262},
};
constexpr UINT BMP_MEDIR = 429;
constexpr UINT BMP_ELEGIR = 363;
constexpr UINT BMP_ELEGIR_FOCO = 365;
constexpr UINT BMP_BUSCAR_PRISMA = 261;

} // namespace

CDibujarCartoDlg::CDibujarCartoDlg(CWnd* padre) : CDialogoConEstado(IDD_DIBUJAR_CARTO, padre)
{
    // The window and pan follow the hand without a figure over the map.
    Herramientas.SinGoma = 1;
}

CDibujarCartoDlg::~CDibujarCartoDlg() = default;

// Both pointers are cleared first, so at most one is set. A dialog of another class gives null
// from the cast, and MedirDesdeMapa then measures nothing. The dialog is kept by pointer and must
// outlive its use by the map.
void CDibujarCartoDlg::FijarProposito(int proposito, CDialog* dialogo)
{
    Proposito = proposito;
    m_lecturaPuntos = nullptr;
    m_lecturaBases = nullptr;
    if (proposito == PROPOSITO_CARTO_MEDIR_PUNTOS || proposito == PROPOSITO_CARTO_MEDIR_PUNTOS_SIN_BOTON)
        m_lecturaPuntos = dynamic_cast<CLeaLeerPtDlg*>(dialogo);
    else if (proposito == PROPOSITO_CARTO_MEDIR_BASES)
        m_lecturaBases = dynamic_cast<CLeaLeerEstDlg*>(dialogo);
}

void CDibujarCartoDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoConEstado::DoDataExchange(dx);
    EnlazarBotones(dx, m_botones, BOTONES_HERRAMIENTA, NUM_BOTONES_HERRAMIENTA);
    EnlazarBotones(dx, m_botonesPropios, BOTONES_PROPIOS, NUM_BOTONES_PROPIOS);
    DDX_Control(dx, IDC_DC_AREA, m_area);
}

bool CDibujarCartoDlg::EstadoActivo() const { return ConfiguracionActual.mostrarBarraEstado != 0; }

void CDibujarCartoDlg::Pausar()
{
    if (EstadoActivo())
        PausarLecturaEstado();
}

// With the status line switched off, OnInitDialog paused the reading for the whole life of the
// map, so it must not be started again here.
void CDibujarCartoDlg::Reanudar()
{
    if (EstadoActivo())
        ReanudarLecturaEstado();
}

// The order matters. The base class binds m_area, which Vista needs; the project data decides
// which pseudo-layers exist; and CargarCapas empties Vista, so figures added before it would be
// lost. The drawing calls come last because they consult the layer flags.
BOOL CDibujarCartoDlg::OnInitDialog()
{
    // The font is a member because the control just borrows its handle: it has to live as long as
    // the text is shown.
    m_fuenteTexto.CreateFont(ALTO_FUENTE_TEXTO, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "Arial");
    CDialogoConEstado::OnInitDialog();
    if (CWnd* texto = GetDlgItem(IDC_DC_TEXTO))
        texto->SetFont(&m_fuenteTexto, FALSE);
    Vista.Iniciar(&m_area, 0);
    // The code library: the one the program delivers with its language.
    const std::string biblioteca = RutaCodigosPorDefecto();
    LeerBibliotecaCodigos(NumCodigos, Codigos, biblioteca.c_str());
    // The status line, or the status reading paused.
    if (EstadoActivo())
        ActivarEstadoEquipo(IDC_DC_TEXTO);
    else
        PausarLecturaEstado();
    // Folding this purpose into the ordinary one leaves later code a single value to compare. The
    // flag keeps the difference for CargarBotones, which must therefore run afterwards.
    if (Proposito == PROPOSITO_CARTO_MEDIR_PUNTOS_SIN_BOTON) {
        Proposito = PROPOSITO_CARTO_MEDIR_PUNTOS;
        m_sinBotonMedir = true;
    }
    // The project's files and the drawing's layers.
    LeerDatosProyecto();
    CargarCapas();
    CargarBotones();
    // Draw the points, alignment, bases and code lines; images are listed, never drawn.
    DibujarPuntos();
    DibujarEje();
    DibujarBases();
    ConstruirLineasCodigo();
    return TRUE;
}

// Each kind of data is optional: a project with no such file, or whose file does not exist, leaves
// that list unfilled and the reading goes on.
void CDibujarCartoDlg::LeerDatosProyecto()
{
    char ruta[512] = "";
    if (LeerRutaProyecto(ruta, TIPO_PUNTOS, ProyectoActual) == 1 && ExisteFichero(ruta))
        LeerFicheroPuntos(Puntos, ruta);
    if (LeerRutaProyecto(ruta, TIPO_BASES, ProyectoActual) == 1 && ExisteFichero(ruta))
        LeerFicheroBases(Bases, ruta);
    if (LeerRutaProyecto(ruta, TIPO_EJE, ProyectoActual) == 1 && ExisteFichero(ruta))
        LeerFicheroEje(TablaEje, ruta);
    const int n = TablaEje.NumElementos();
    // The ticks run from the chainage of the first row to that of the last. With an empty table, n
    // - 1 would be -1, so nothing is sampled.
    if (n > 0) {
        MuestrearEjeCarto(TablaEje, Muestras);
        CalcularMarcasTransversales(TablaEje.HacerContiguo(), n, Marcas, TablaEje[0].pk, TablaEje[n - 1].pk);
    }
    // Cartography is registered as a list to be split up, not as one path, hence the larger buffer
    // and no ExisteFichero on the whole text.
    char lista[1024] = "";
    if (LeerRutaProyecto(lista, TIPO_CARTOGRAFIA, ProyectoActual) == 1) {
        char dibujo[257] = "";
        int hayDibujo = 0;
        ParsearListaCartografia(lista, dibujo, &hayDibujo, Imagenes);
    }
}

// The drawing's layers, then the pseudo-layers. The remembered flags are put
// on the layers before the drawing is loaded, so that a layer the list shows
// hidden is not drawn.
void CDibujarCartoDlg::CargarCapas()
{
    Vista.BorrarObjetos(1);
    Cartografia.LeerCapas();
    // The alignment's layers join before the remembered flags are applied, so that call covers
    // them. The layers of points and bases are added after it.
    if (TablaEje.NumElementos() > 0)
        AnadirCapasEje(Cartografia.capas);
    AplicarVisibilidadRecordada(Cartografia.capas);
    if (Puntos.NumElementos() > 0)
        AnadirCapasPuntos(Cartografia.capas);
    if (Bases.NumElementos() > 0)
        AnadirCapasBases(Cartografia.capas);
    Cartografia.CargarDibujo(&Vista);
}

void CDibujarCartoDlg::CargarBotones()
{
    ::CargarBotones(m_botones, BOTONES_HERRAMIENTA, NUM_BOTONES_HERRAMIENTA);
    ::CargarBotones(m_botonesPropios, BOTONES_PROPIOS, NUM_BOTONES_PROPIOS);
    // When measuring, the button of the previous-view tool wears the measure picture; when
    // choosing, the information button wears the choose picture. The identifiers stay the same, so
    // other code must look at Proposito to tell the roles apart.
    if (Proposito != PROPOSITO_CARTO_MAPA && Proposito != PROPOSITO_CARTO_ELEGIR)
        BotonPorId(IDC_VISTA_ANTERIOR).LoadBitmaps(BMP_MEDIR, BMP_MEDIR, BMP_MEDIR);
    if (Proposito == PROPOSITO_CARTO_ELEGIR)
        BotonPorId(IDC_VISTA_INFORMACION).LoadBitmaps(BMP_ELEGIR, BMP_ELEGIR, BMP_ELEGIR_FOCO);
    if (EstadoActivo() && EquipoTieneSoportaRC2())
        BotonPorId(IDC_DC_IR_PUNTO).LoadBitmaps(BMP_BUSCAR_PRISMA, 0, BMP_BUSCAR_PRISMA);
    // A measuring view opened without its own measure button.
    if (m_sinBotonMedir && GetDlgItem(IDC_VISTA_ANTERIOR) != nullptr)
        GetDlgItem(IDC_VISTA_ANTERIOR)->ShowWindow(SW_HIDE);
}

// The map's own buttons are searched first, then the tools. The second loop stops on the last row
// even without a match, so the index stays in range, but an unknown identifier yields the last
// tool button instead of an error.
CBitmapButton& CDibujarCartoDlg::BotonPorId(int id)
{
    for (int i = 0; i < NUM_BOTONES_PROPIOS; i++)
        if (BOTONES_PROPIOS[i].id == id)
            return m_botonesPropios[i];
    int i = 0;
    while (i + 1 < NUM_BOTONES_HERRAMIENTA && BOTONES_HERRAMIENTA[i].id != id)
        i++;
    return m_botones[i];
}

// The :: is needed: inside the class this member hides the free function of the same name.
int CDibujarCartoDlg::EstadoCapa(const char* nombre, int* color) const
{
    return ::EstadoCapa(Cartografia.capas, nombre, color);
}

// Adds figures without removing the earlier ones, so a second call needs Vista emptied first, as
// Regenerar does.
void CDibujarCartoDlg::DibujarPuntos()
{
    if (Puntos.NumElementos() == 0 || !EstadoCapa(CAPA_PUNTOS))
        return;
    for (int i = 0; i < Puntos.NumElementos(); i++)
        DibujarPunto(Puntos[i]);
}

void CDibujarCartoDlg::DibujarPunto(const Pun_t& punto)
{
    // A point whose mark is NO stays in the list but gets no figure.
    if (CompararNombres(punto.marca, "NO") == 0)
        return;
    const int etiquetas = 1;
    // Starts at zero, so an option not set below stays off. The layer flags are read when the
    // figure is created; showing or hiding a label later means building the figures again.
    int opciones[NUM_OPCIONES_PUNTO] = {};
    opciones[OPCION_NUMERO] = EstadoCapa(CAPA_NUMERO_PUNTOS);
    opciones[OPCION_COTA] = EstadoCapa(CAPA_COTA_PUNTOS);
    opciones[OPCION_CODIGOS] = EstadoCapa(CAPA_CODIGO_PUNTOS);
    Vista.Anadir(new CPunto(Punto3D{punto.x, punto.y, punto.z}, FIGURA_CUADRADO, NEGRO, 2, 1, nullptr, &etiquetas,
                            &punto, opciones));
}

void CDibujarCartoDlg::DibujarBases()
{
    if (Bases.NumElementos() == 0 || !EstadoCapa(CAPA_BASES))
        return;
    for (int i = 0; i < Bases.NumElementos(); i++)
        DibujarBase(Bases[i]);
}

// The labels are made from a point record, so the base is copied into a temporary one, its text
// taking the place of the code. That lets bases and points share CPunto.
void CDibujarCartoDlg::DibujarBase(const Bse_t& base)
{
    Pun_t registro{};
    CopiarTexto(registro.nombre, base.nombre, sizeof registro.nombre - 1);
    CopiarTexto(registro.codigo, base.texto, sizeof registro.codigo - 1);
    registro.x = base.x;
    registro.y = base.y;
    registro.z = base.z;
    const int etiquetas = 1;
    int opciones[NUM_OPCIONES_PUNTO] = {};
    opciones[OPCION_NUMERO] = EstadoCapa(CAPA_NUMERO_BASES);
    opciones[OPCION_COTA] = EstadoCapa(CAPA_COTA_BASES);
    opciones[OPCION_CODIGOS] = EstadoCapa(CAPA_CODIGO_BASES);
    // The station of the last orientation stands out.
    const bool estacion = ostrel::platform::CompareNoCase(base.nombre, BaseUltimaOrientacion) == 0;
    Vista.Anadir(new CPunto(Punto3D{base.x, base.y, base.z}, estacion ? FIGURA_TRIANGULO : FIGURA_DIANA,
                            estacion ? ROJO : AZUL, 4, 2, nullptr, &etiquetas, &registro, opciones));
}

void CDibujarCartoDlg::DibujarEje()
{
    // Two samples are needed for one segment: 5 samples give 4 lines, and the loop bound keeps i +
    // 1 inside the arrays. The alignment is drawn in plan, at height 0.
    if (!EstadoCapa(CAPA_EJE) || Muestras.Num() < 2)
        return;
    for (int i = 0; i + 1 < Muestras.Num(); i++)
        Vista.Anadir(new Recta(Punto3D{Muestras.x[i], Muestras.y[i], 0.0},
                               Punto3D{Muestras.x[i + 1], Muestras.y[i + 1], 0.0}, 2, AZUL, 0, 1, 1));
}

void CDibujarCartoDlg::ConstruirLineasCodigo()
{
    const int n = Puntos.NumElementos();
    // Leaving here comes before the look at the code library, so a project without points opens
    // with no message about missing codes.
    if (n == 0)
        return;
    LineasCodigo.Vaciar();
    if (Codigos.NumElementos() == 0) {
        MensajeError(2, 6, 31);
        return;
    }
    ConstruirLineasCodigosPuntos(Puntos.HacerContiguo(), n, Codigos, LineasCodigo);
    DibujarLineasCodigo();
}

void CDibujarCartoDlg::DibujarLineasCodigo()
{
    for (int i = 0; i < LineasCodigo.NumElementos(); i++) {
        // A line with fewer than two vertices has no segment to draw.
        if (LineasCodigo[i].NumElementos() < 2)
            continue;
        auto* linea = new Polilinea(LineasCodigo[i]);
        linea->grosor = 2;
        linea->FijarColor(static_cast<int>(NEGRO));
        Vista.Anadir(linea);
    }
}

// The chainage ticks across the alignment, each with its chainage label.
void CDibujarCartoDlg::DibujarMarcasEje()
{
    // The old ticks go before the layers are looked at, so hiding either layer also takes them off
    // the map. Both the alignment and the chainage layer must be on for new ones.
    Vista.BorrarObjetosPorNombre(NOMBRE_MARCAS);
    if (!EstadoCapa(CAPA_EJE) || !EstadoCapa(CAPA_ACOTACION))
        return;
    DibujarMarcasTransversales(Marcas, &Vista, NOMBRE_MARCAS);
}

void CDibujarCartoDlg::RefrescarTextos()
{
    SetDlgItemText(IDC_DC_INFO, TextoInfo.c_str());
}

// The bar is drawn through a temporary view on the same control, so it does not become one of
// Vista's figures. It has to be painted again after each drawing of the map, and after it, or the
// map would cover it.
void CDibujarCartoDlg::PintarEscala()
{
    if (m_area.GetSafeHwnd() == nullptr)
        return;
    VistaDibujo barra;
    barra.Iniciar(&m_area, 0);
    barra.AnadirBarraEscala(Vista);
}

void CDibujarCartoDlg::DibujarTodo()
{
    if (m_area.GetSafeHwnd() == nullptr)
        return;
    RefrescarTextos();
    Vista.Limpiar();
    DibujarMarcasEje();
    // A remembered window wins over fitting: its scale and centre are put back and the 0 asks for
    // no fit. Otherwise AjustarExtension decides.
    if (VistaCartoRecordada.valida) {
        RestaurarVentana();
        Vista.Redibujar(0);
    } else {
        Vista.Redibujar(AjustarExtension);
        // The fit is for the next drawing only: later paints keep the
        // window the user zoomed to.
        AjustarExtension = 0;
    }
    PintarEscala();
}

// The remembered window exactly: the scale that makes its width the map's
// width, and the centre that puts its middle back in the middle. The drawing
// puts the centre on the whole pixel ancho / 2, half a pixel from the middle
// of a side of odd length: the middle itself taken for the centre would move
// the view half a pixel at every opening.
void CDibujarCartoDlg::RestaurarVentana()
{
    const Punto3D& a = VistaCartoRecordada.esquina1;
    const Punto3D& b = VistaCartoRecordada.esquina2;
    ParametrosVista& p = Vista.parametros;
    const RECT& r = Vista.RectCliente();
    const int ancho = r.right - r.left;
    const int alto = r.bottom - r.top;
    // A window of no width, a control of no width or a zero vertical factor would mean dividing by
    // zero, so the current view stays. Written as a negated comparison, the test also stops a
    // width that is not a number.
    if (!(std::fabs(b.x - a.x) > 0.0) || ancho <= 0 || p.factorVertical == 0)
        return;
    // Pixels per map unit: a window from x 1000 to 1200 on a map 400 pixels wide gives 400 / 200 =
    // 2. The height takes no part, so a map of another shape shows more or less in y. fabs makes
    // the order of the corners irrelevant.
    p.escala = ancho / std::fabs(b.x - a.x);
    // With 401 pixels the correction is 200.5 - 200 = 0.5 pixel, which at scale 2 moves the centre
    // 0.25 units to the left. With 400 pixels it is 0.
    p.centroX = (a.x + b.x) / 2.0 - (ancho / 2.0 - ancho / 2) / p.escala;
    // The subtraction is reversed because pixel rows grow downwards while y grows upwards. For 301
    // pixels, 150 - 150.5 = -0.5, so at scale 2 and vertical factor 1 the centre rises by 0.25
    // units.
    p.centroY = (a.y + b.y) / 2.0 - (alto / 2 - alto / 2.0) / (p.factorVertical * p.escala);
}

void CDibujarCartoDlg::OnPaint()
{
    // Needed even when nothing is drawn: creating it marks the window as painted, and without that
    // Windows would go on sending WM_PAINT.
    CPaintDC dc(this);
    if (!PintarAlRepintar)
        return;
    // Cancels the control's own pending paint, which would otherwise come later and cover the map
    // drawn on it.
    m_area.ValidateRect(nullptr);
    DibujarTodo();
}

// Rebuilds the figures from the lists in memory with the current layer flags, reading no file. It
// suits a change of visible layers; data changed on disk has to be read into the lists first.
void CDibujarCartoDlg::Regenerar()
{
    Vista.BorrarObjetos(1);
    DibujarPuntos();
    DibujarBases();
    DibujarEje();
    Vista.Limpiar();
    DibujarMarcasEje();
    const Vector<CapaCartografia>& capas = Cartografia.capas;
    auto color = [&](const char* capa) {
        // The TRI layer, in upper or lower case, is drawn green and the others black. Texts do not
        // use this and are black on any layer.
        return ostrel::platform::CompareNoCase(capa, "TRI") == 0 ? RGB(0, 255, 0) : NEGRO;
    };
    for (const pol_t& p : Cartografia.polilineas) {
        if (!::EstadoCapa(capas, p.capa))
            continue;
        auto* linea = new Polilinea(2, static_cast<int>(color(p.capa)), 128);
        for (const VerticeCartografia& v : p.vertices)
            linea->Anadir(VerticePolilinea(v.x, v.y, v.z));
        // The limits stored with the polyline are set after its vertices, so they are the ones
        // that remain whatever adding the vertices did to them.
        linea->extensionMinima = Punto3D{p.minimo[0], p.minimo[1], p.minimo[2]};
        linea->extensionMaxima = Punto3D{p.maximo[0], p.maximo[1], p.maximo[2]};
        Vista.Anadir(linea);
    }
    for (int i = 0; i < Cartografia.lineas.NumElementos(); i++) {
        const linea_t& r = Cartografia.lineas[i];
        if (::EstadoCapa(capas, r.capa))
            Vista.Anadir(new Recta(Punto3D{r.p1[0], r.p1[1], r.p1[2]}, Punto3D{r.p2[0], r.p2[1], r.p2[2]}, 2,
                                   color(r.capa), 0, 1, 1));
    }
    for (int i = 0; i < Cartografia.textos.NumElementos(); i++) {
        const texto_t& t = Cartografia.textos[i];
        // The height loses its decimals: 2.9 becomes 2.
        if (::EstadoCapa(capas, t.capa))
            Vista.Anadir(new Texto(Punto3D{t.x, t.y, t.z}, t.texto, NEGRO, 0, DT_NOCLIP, static_cast<int>(t.altura),
                                   0, t.rotacion, 1));
    }
}

int CDibujarCartoDlg::ExportarPolilinea(const char* ruta)
{
    // Covers both no choice (a negative index) and an index past the end of the list; either
    // returns 0 without writing.
    if (ElementoElegido < 0 || ElementoElegido >= static_cast<int>(Cartografia.polilineas.size()))
        return 0;
    return EscribirListadoPolilinea(Cartografia.polilineas[static_cast<std::size_t>(ElementoElegido)], ruta);
}

// The data-collection dialog measures; the new point or base is read back
// from its file and drawn, and the map follows it when it falls outside.
void CDibujarCartoDlg::MedirDesdeMapa()
{
    // Keeps the redraw after measuring at the user's zoom instead of fitting the whole drawing.
    AjustarExtension = 0;
    // Paired with Reanudar on the last line; an early return added in between would leave the
    // status reading stopped.
    Pausar();
    Punto3D nuevo;
    bool medido = false;
    char ruta[512] = "";
    if (Proposito == PROPOSITO_CARTO_MEDIR_PUNTOS && m_lecturaPuntos != nullptr) {
        const int resultado = m_lecturaPuntos->MedirDesdeGrafico();
        // The list is emptied and read again whatever the result, so it follows the file even
        // after a failed measurement.
        Puntos.Vaciar();
        if (LeerRutaProyecto(ruta, TIPO_PUNTOS, ProyectoActual) == 1)
            LeerFicheroPuntos(Puntos, ruta);
        // The new point is taken to be the last in the file. The count is checked too, because the
        // file may have given no points and Ultimo needs one. Just this point is drawn, since the
        // others already have their figures.
        if (resultado && Puntos.NumElementos() > 0) {
            const Pun_t& p = Puntos.Ultimo();
            DibujarPunto(p);
            nuevo = Punto3D{p.x, p.y, p.z};
            medido = true;
        }
    } else if (Proposito == PROPOSITO_CARTO_MEDIR_BASES && m_lecturaBases != nullptr) {
        const int resultado = m_lecturaBases->MedirBaseConNombre();
        Bases.Vaciar();
        if (LeerRutaProyecto(ruta, TIPO_BASES, ProyectoActual) == 1)
            LeerFicheroBases(Bases, ruta);
        if (resultado && Bases.NumElementos() > 0) {
            const Bse_t& b = Bases.Ultimo();
            DibujarBase(b);
            nuevo = Punto3D{b.x, b.y, b.z};
            medido = true;
        }
    }
    if (medido) {
        // A point inside the window keeps the view still: the code lines are worked out again with
        // it and the map is painted. Outside, the view moves to it, and the scale bar is painted
        // separately because it is not among Vista's figures.
        if (Vista.EsPuntoVisible(nuevo, 0)) {
            ConstruirLineasCodigo();
            DibujarTodo();
        } else {
            Vista.CentrarEnPunto(nuevo);
            PintarEscala();
        }
    }
    Reanudar();
}

void CDibujarCartoDlg::OnOK()
{
    Pausar();
    VistaCartoRecordada.valida = 1;
    // Taken before the base class closes the dialog, while the view still has its window.
    // RestaurarVentana uses these corners at the next opening; OnCancel leaves the remembered
    // window unchanged.
    Vista.VentanaVisible(&VistaCartoRecordada.esquina1, &VistaCartoRecordada.esquina2);
    CDialogoConEstado::OnOK();
}

void CDibujarCartoDlg::OnCancel()
{
    Pausar();
    CDialogoConEstado::OnCancel();
}

void CDibujarCartoDlg::OnDestroy()
{
    // Released here, while the map control still exists: a parent gets WM_DESTROY before its
    // children are destroyed.
    Vista.LiberarDC();
    CDialogoConEstado::OnDestroy();
}
