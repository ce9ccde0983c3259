// The cartography view's tools: the picture buttons, the taps and drags in
// the map, the nearest-vertex pick, the distance between two taps, the
// layers, the walk along the alignment, the jump to a point and the
// measuring purposes.
#include <cmath>
#include <cstring>

#include "app/Colores.h"
#include "app/Formato.h"
#include "common/CReplanteoLeerPuntoDlg.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "data/TiposFicheroDatos.h"
#include "datamgmt/CListaCapasDlg.h"
#include "datamgmt/CapasCartografia.h"
#include "instrument/Equipo.h"
#include "platform/Clock.h"
#include "platform/Gdi.h"
#include "survey/CDibujarCartoDlg.h"

namespace {

constexpr int BRAZO_MARCA = 6;

// Each segment makes its own pen and puts the former one back before returning: `pluma` is
// destroyed at the closing brace, and a GDI pen must not be deleted while a device context still
// has it selected.
void Segmento(CDC& dc, int grosor, COLORREF color, int x1, int y1, int x2, int y2)
{
    CPen pluma(PS_SOLID, grosor, color);
    CPen* anterior = dc.SelectObject(&pluma);
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
    dc.SelectObject(anterior);
}

// Two diagonals crossing at (x, y). With an arm of 6, a cross at (100, 50) joins (94, 56) to (106,
// 44) and (94, 44) to (106, 56).
void Aspa(CDC& dc, COLORREF color, int x, int y)
{
    Segmento(dc, 2, color, x - BRAZO_MARCA, y + BRAZO_MARCA, x + BRAZO_MARCA, y - BRAZO_MARCA);
    Segmento(dc, 2, color, x - BRAZO_MARCA, y - BRAZO_MARCA, x + BRAZO_MARCA, y + BRAZO_MARCA);
}

} // namespace

void CDibujarCartoDlg::FijarTexto(const std::string& texto)
{
    SetDlgItemText(IDC_DC_TEXTO, texto.c_str());
}

// The query and the distance end here on their own; the other modes go to Herramientas.Ejecutar,
// which calls back to redraw when it needs the whole map.
void CDibujarCartoDlg::EjecutarHerramienta()
{
    switch (Modo()) {
    case MODO_VISTA_INFORMACION:
        FijarTexto(FormatearTexto("X:%0.3lf Y:%0.3lf Capa:%s", PuntoPulsado.x, PuntoPulsado.y, CapaElegida));
        RefrescarTextos();
        return;
    case MODO_CARTO_DISTANCIA:
        MedirDistancia();
        return;
    default:
        break;
    }
    // The window and pan leave the map's objects in place: no rubber figure
    // took their place.
    Herramientas.Ejecutar(Vista, [] {}, [this] {
        AjustarExtension = 1;
        DibujarTodo();
    });
    PintarEscala();
}

// Purposes 4 and 5 answer false although their names speak of measuring; just 2 and 3 turn the
// previous-view button into a measuring one.
bool CDibujarCartoDlg::Midiendo() const
{
    return Proposito == PROPOSITO_CARTO_MEDIR_PUNTOS || Proposito == PROPOSITO_CARTO_MEDIR_BASES;
}

void CDibujarCartoDlg::OnHerramienta(UINT id)
{
    if (id == IDC_VISTA_ANTERIOR && Midiendo()) {
        // A tool waiting for its second tap is dropped, so that a first point fixed before the
        // measurement is not paired with a later tap.
        Herramientas.PrimerPuntoFijado = 0;
        MedirDesdeMapa();
        return;
    }
    // The pick view's query button picks at the next tap, in the extent mode.
    if (id == IDC_VISTA_INFORMACION && Proposito == PROPOSITO_CARTO_ELEGIR) {
        // OnLButtonDown picks a vertex just in this mode, so choosing it is what arms the next
        // tap.
        Herramientas.ElegirModo(MODO_VISTA_EXTENSION);
        return;
    }
    if (id == IDC_VISTA_EXTENSION)
        VistaCartoRecordada.valida = 0;
    // The distance is the map's own tool and gets its mode here; the shared buttons get theirs
    // from the table below. An id found in neither place goes on as -1.
    int modo = id == IDC_DC_DISTANCIA ? MODO_CARTO_DISTANCIA : -1;
    for (const BotonHerramienta& b : BOTONES_HERRAMIENTA)
        if (b.id == static_cast<int>(id))
            modo = b.modo;
    // A nonzero answer means the tool runs at once, without waiting for a tap in the map.
    if (Herramientas.ElegirModo(modo))
        EjecutarHerramienta();
}

void CDibujarCartoDlg::OnCapas()
{
    Herramientas.PrimerPuntoFijado = 0;
    Pausar();
    {
        CListaCapasDlg capas(this);
        capas.CargarCapas(Cartografia.capas);
        capas.DoModal();
        capas.ObtenerCapas(Cartografia.capas);
    }
    AjustarExtension = 0;
    RecordarVisibilidad(Cartografia.capas);
    // The view is emptied before it is filled again: the objects of a layer just switched off
    // would otherwise stay, and those of the others would be added twice.
    Vista.BorrarObjetos(1);
    Cartografia.CargarDibujo(&Vista);
    if (EstadoCapa(CAPA_EJE))
        DibujarEje();
    // The code lines have no switch of their own here: they are built again only while the points
    // layer is on.
    if (EstadoCapa(CAPA_PUNTOS)) {
        DibujarPuntos();
        ConstruirLineasCodigo();
    }
    if (EstadoCapa(CAPA_BASES))
        DibujarBases();
    Reanudar();
    // The map is drawn again by the next paint, in the same window.
    if (m_area.GetSafeHwnd() != nullptr)
        InvalidateRect(nullptr, FALSE);
}

void CDibujarCartoDlg::OnRecorrerEje()
{
    Herramientas.PrimerPuntoFijado = 0;
    char ruta[512] = "";
    if (LeerRutaProyecto(ruta, TIPO_EJE, ProyectoActual) != 1)
        return;
    Vector<Eje_t> tabla(128);
    if (!LeerFicheroEje(tabla, ruta))
        return;
    // The walk runs inside the button's handler and sleeps after each record, so 20 records hold
    // the dialog for at least 10 s.
    for (int i = 0; i < tabla.NumElementos(); i++) {
        Vista.CentrarEnPunto(Punto3D{tabla[i].x, tabla[i].y, 0.0});
        Sleep(MS_PAUSA_RECORRIDO);
    }
}

void CDibujarCartoDlg::OnIrAPunto()
{
    Herramientas.PrimerPuntoFijado = 0;
    // With the status line active and an instrument of this kind, the button starts a prism search
    // and asks for no point.
    if (EstadoActivo() && EquipoTieneSoportaRC2()) {
        IniciarBusquedaPrisma();
        return;
    }
    PausarLecturaEstado();
    CReplanteoLeerPuntoDlg punto(this);
    punto.FijarPuntoInicial(Punto3D{0.0, 0.0, 0.0}, 0);
    if (punto.DoModal() == 1) {
        const Punto3D p{punto.puntoX, punto.puntoY, punto.puntoZ};
        Vista.CentrarEnPunto(p);
        // Later paints leave the map and its marker as they are.
        PintarAlRepintar = 0;
        // The pixel position is worked out after the view has been centred; taken earlier, it
        // would belong to the former window.
        int x = 0, y = 0;
        Vista.MundoAPantalla(p.x, p.y, &x, &y);
        DibujarMarca(MarcaPuntoCarto, x, y);
        // Kept so that the next jump can paint this cross over in white before drawing its own.
        MarcaPuntoCarto = POINT{x, y};
        RefrescarTextos();
    }
    ReanudarLecturaEstado();
}

// Replaces the tapped position with the vertex found. The point, its element and its layer are set
// together from one search, so they describe the same object.
void CDibujarCartoDlg::Enganchar(const Punto3D& w)
{
    const Enganche e = EngancharCarto(Cartografia, Puntos, Muestras, Vista, w);
    PuntoPulsado = e.punto;
    ElementoElegido = e.elemento;
    CopiarTexto(CapaElegida, e.capa, sizeof CapaElegida - 1);
}

void CDibujarCartoDlg::MedirDistancia()
{
    // Drawn straight on the control, outside OnPaint. The former line is removed by drawing it
    // again in white at the same pixels, which is why its ends are kept in screen units.
    CClientDC dc(&m_area);
    if (HayLineaDistancia)
        Segmento(dc, 1, BLANCO, LineaDistancia[0].x, LineaDistancia[0].y, LineaDistancia[1].x, LineaDistancia[1].y);
    const Punto3D& Esquina1 = Herramientas.PrimerPunto;
    const Punto3D& Esquina2 = Herramientas.SegundoPunto;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Vista.MundoAPantalla(Esquina1.x, Esquina1.y, &x1, &y1);
    Vista.MundoAPantalla(Esquina2.x, Esquina2.y, &x2, &y2);
    Segmento(dc, 1, ROJO, x1, y1, x2, y2);
    // Measured in world units and in plan, whatever the zoom: from (0, 0) to (3, 4) it shows 5.00.
    // The heights play no part.
    FijarTexto(FormatearTexto("Distancia: %0.2lf", std::hypot(Esquina2.x - Esquina1.x, Esquina2.y - Esquina1.y)));
    LineaDistancia[0] = POINT{x1, y1};
    LineaDistancia[1] = POINT{x2, y2};
    HayLineaDistancia = 1;
    RefrescarTextos();
}

void CDibujarCartoDlg::DibujarMarca(POINT previo, int x, int y)
{
    CClientDC dc(&m_area);
    // A former position of (-1, -1) means that no mark has been drawn yet.
    if (previo.x != -1 || previo.y != -1)
        Aspa(dc, BLANCO, previo.x, previo.y);
    Aspa(dc, NEGRO, x, y);
}

Punto3D CDibujarCartoDlg::PuntoEnArea(CPoint punto) const
{
    return PuntoEnPanel(*this, m_area, Vista, punto);
}

void CDibujarCartoDlg::OnLButtonDown(UINT flags, CPoint punto)
{
    const Punto3D w = PuntoEnArea(punto);
    PuntoPulsado = w;
    if (Proposito == PROPOSITO_CARTO_ELEGIR && Modo() == MODO_VISTA_EXTENSION) {
        CapaElegida[0] = '\0';
        Enganchar(w);
        // The pick ends the dialog with its result already in the public members; the return keeps
        // this tap from reaching the tools.
        OnOK();
        return;
    }
    // A tap that completes nothing, such as the first of two, runs no tool.
    if (Herramientas.Pulsar(w) != PULSACION_NADA)
        EjecutarHerramienta();
    CDialogoZUVEX::OnLButtonDown(flags, punto);
}

void CDibujarCartoDlg::OnMouseMove(UINT, CPoint punto)
{
    if (Herramientas.PrimerPuntoFijado)
        Herramientas.Mover(PuntoEnArea(punto), Vista);
}

void CDibujarCartoDlg::OnLButtonUp(UINT, CPoint punto)
{
    // Tools worked by a drag finish here, on release, while those worked by taps run from
    // OnLButtonDown.
    if (Herramientas.Soltar(PuntoEnArea(punto)))
        EjecutarHerramienta();
}

void VerMapaCartografia(void* ventana, int)
{
    // The purpose keeps its default, the plain map, and the second argument is ignored.
    CDibujarCartoDlg mapa(static_cast<CWnd*>(ventana));
    mapa.DoModal();
}
