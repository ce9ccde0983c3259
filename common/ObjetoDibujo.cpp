/*
 * Draws the objects of a drawing view, writes most of them as drawing commands to a text file and
 * gives their extents in world coordinates. To draw, an object asks the view for its surface and
 * does nothing without one. World segments are cut to the view's box before they become pixels, so
 * that distant coordinates never reach the screen calls as they are. Pens, fonts, colours and
 * modes are put back after use, since the objects share one surface. Polylines go through shared
 * functions that reach vertices by an accessor, whatever array holds them.
 */
#include "common/ObjetoDibujo.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "app/Colores.h"
#include "app/Formato.h"
#include "cad/CTextoCAD.h"
#include "cad/GeometriaCAD.h"
#include "calc/Utilidades.h"
#include "common/Polilinea.h"
#include "common/VistaDibujo.h"
#include "platform/Gdi.h"

namespace {

// Coordinates are expected to lie within this distance of zero; it is where the search for a
// polyline's extremes starts.
constexpr double EXTREMO_OBJETO_INICIAL = 100000000.0;
constexpr double GRADOS_A_RADIANES = 3.14159265358979323846 / 180.0;
// A point's symbol is drawn no larger than this (pixels): its lines still
// cross any view as those of a larger one would, and its corners stay well
// within what a whole number holds.
constexpr int TAMANO_MAXIMO_SIMBOLO = static_cast<int>(PIXEL_MAXIMO_VENTANA);

// Selects a pen into the surface for one drawing and the previous one back.
class PlumaSeleccionada {
public:
    // `dc` must not be null and must outlive this object, which is meant to live for one block.
    PlumaSeleccionada(CDC* dc, int estilo, int grosor, COLORREF color) : dc_(dc), pluma_(estilo, grosor, color)
    {
        anterior_ = dc_->SelectObject(&pluma_);
    }
    // This body runs before the member pen is destroyed, so the pen is no longer selected when its
    // handle is deleted.
    ~PlumaSeleccionada() { dc_->SelectObject(anterior_); }

private:
    CDC* dc_;
    CPen pluma_;
    // Belongs to whoever selected it before; it is only put back, never deleted.
    CPen* anterior_;
};

// A circle about pixel (cx, cy) as `cuerdas` chords of `paso` degrees, every
// end truncated; each chord is cut to `caja` (pixels) first, so that a
// circle of any radius, or of none, shows where it belongs.
void CirculoCuerdas(CDC* dc, const RectanguloEnvolvente& caja, double cx, double cy, double r, int cuerdas,
                    double paso)
{
    // The circle closes only if `cuerdas` times `paso` is 360, as in 45 by 8, 30 by 12 and 60 by
    // 6. Angle 0 lies at (cx, cy + r): with r = 100 and 8 degrees the first chord runs from (cx,
    // cy + 100) to about (cx + 13.9, cy + 99.0).
    for (int k = 0; k < cuerdas; k++) {
        // Both angles are worked out from k rather than summed up, so the end of one chord is
        // exactly the start of the next.
        const double a = k * paso * GRADOS_A_RADIANES;
        const double b = (k + 1) * paso * GRADOS_A_RADIANES;
        Punto3D p{cx + r * std::sin(a), cy + r * std::cos(a), 0.0}, q{cx + r * std::sin(b), cy + r * std::cos(b), 0.0};
        // Cutting moves the ends of these copies only; a chord wholly outside the box is skipped.
        if (!RecortarSegmento(caja, &p, &q))
            continue;
        const CPoint pp = APuntoPantalla(p), pq = APuntoPantalla(q);
        Linea(dc, pp.x, pp.y, pq.x, pq.y);
    }
}

// A segment in world coordinates, cut to the view's box before its ends
// become pixels; `trazos` for a dashed pen.
void LineaMundo(CDC* dc, const VistaDibujo* vista, const RectanguloEnvolvente& caja, const Punto3D& a,
                const Punto3D& b, bool trazos = false)
{
    CPoint pa, pb;
    // The pixels are used only when the view reports that some of the segment remains.
    if (vista->SegmentoAPantalla(caja, a, b, &pa, &pb, trazos))
        Linea(dc, pa.x, pa.y, pb.x, pb.y);
}

void EscribirComando(std::FILE* f, const char* comando)
{
    // Leaves the parenthesis open: the caller must write the arguments and close it.
    std::fprintf(f, "(command \"%s\", ", comando);
}

void EscribirCoordenadas(std::FILE* f, double x, double y)
{
    // (1.5, 2) is written as "1.500,2.000" with a comma and a space after it, so another argument
    // must follow.
    std::fprintf(f, "\"%0.3lf,%0.3lf\", ", x, y);
}

// The segment's box meets the window: a segment crossing the window with
// both ends outside is drawn too.
bool SegmentoCruzaVentana(const Punto3D& a, const Punto3D& b, const Punto3D& esqSupIzq, const Punto3D& esqInfDer)
{
    // World Y grows upwards, so the upper left corner has the smaller X and the larger Y. The test
    // may let through a segment that only passes near a corner: in a window from 0 to 100, (-50,
    // 60) to (60, 170) is accepted though it misses. Cutting it later settles that.
    return std::max(a.x, b.x) >= esqSupIzq.x && std::min(a.x, b.x) <= esqInfDer.x &&
           std::max(a.y, b.y) >= esqInfDer.y && std::min(a.y, b.y) <= esqSupIzq.y;
}

} // namespace

// The edges count as inside. A coordinate that is not a number fails the comparisons and so is
// outside.
bool EstaEnVentana(double x, double y, const Punto3D& esqSupIzq, const Punto3D& esqInfDer)
{
    return esqSupIzq.x <= x && x <= esqInfDer.x && esqSupIzq.y >= y && y >= esqInfDer.y;
}

void ObjetoDibujo::FijarNombre(const char* texto)
{
    // Clearing first keeps the last byte zero, so a long name is cut but still terminated. `texto`
    // must not point into `nombre`, which is wiped before the copy.
    std::memset(nombre, 0, sizeof nombre);
    std::strncpy(nombre, texto ? texto : "", sizeof nombre - 1);
}

// ---- Polyline kinds

void DibujarVertices(VistaDibujo* vista, CDC* dcMemoria, int n, const VerticeN& vertice, int grosor, COLORREF color)
{
    CDC* dc = vista->Superficie(dcMemoria);
    // Vertex 0 is read just below without another check, so the count must be tested first.
    if (dc == nullptr || n < 2)
        return;
    PlumaSeleccionada pluma(dc, PS_SOLID, grosor, color);
    // Segment by segment: a line of a thousand vertices off the view draws
    // only the ones that cross it, each from where it enters.
    const RectanguloEnvolvente caja = vista->CajaRecorte(false);
    Punto3D a{vertice(0).x, vertice(0).y, 0.0};
    for (int i = 1; i < n; i++) {
        const Punto3D b{vertice(i).x, vertice(i).y, 0.0};
        LineaMundo(dc, vista, caja, a, b);
        // The next segment starts from the true vertex, not from where this one was cut.
        a = b;
    }
}

void EscribirLispVertices(std::FILE* fichero, int n, const VerticeN& vertice)
{
    EscribirComando(fichero, "pline");
    for (int i = 0; i < n; i++)
        EscribirCoordenadas(fichero, vertice(i).x, vertice(i).y);
    // The empty string stands for the Enter that ends the command's list of points.
    std::fprintf(fichero, "\"\")\n");
}

// With no vertices the result is the starting value: a minimum of 100000000 and a maximum of
// -100000000. Such an inverted extent changes nothing when merged with others by minimum and
// maximum.
double ExtremoVertices(int n, const VerticeN& vertice, bool enX, bool maximo)
{
    double v = maximo ? -EXTREMO_OBJETO_INICIAL : EXTREMO_OBJETO_INICIAL;
    for (int i = 0; i < n; i++) {
        const double c = enX ? vertice(i).x : vertice(i).y;
        v = maximo ? std::max(v, c) : std::min(v, c);
    }
    return v;
}

// ---- Recta

Recta::Recta(const Punto3D& a, const Punto3D& b, int anchura, COLORREF colorLinea, int siempre, int cuenta,
             int esVisible)
    : p1(a), p2(b), dibujarSiempre(siempre), visible(esVisible)
{
    tipo = OBJETO_RECTA;
    grosor = anchura;
    color = static_cast<std::int32_t>(colorLinea);
    cuentaExtension = cuenta;
    // A width of zero or less asks for a dashed line: -3 gives dashes of width 1. The width must
    // be 1 because Windows draws this dashed style only with pens that thin.
    if (grosor <= 0) {
        discontinua = 1;
        grosor = 1;
    }
}

void Recta::Dibujar(VistaDibujo* vista, const Punto3D& esqSupIzq, const Punto3D& esqInfDer, CDC* dcMemoria)
{
    CDC* dc = vista->Superficie(dcMemoria);
    if (dc == nullptr || !visible)
        return;
    // The window corners are in world units, so the test is left out in pixel mode, as it is for
    // lines marked to be drawn regardless.
    if (!dibujarSiempre && !vista->parametros.modoPixel && !SegmentoCruzaVentana(p1, p2, esqSupIzq, esqInfDer))
        return;
    PlumaSeleccionada pluma(dc, discontinua ? PS_DASH : PS_SOLID, grosor, static_cast<COLORREF>(color));
    LineaMundo(dc, vista, vista->CajaRecorte(false), p1, p2, discontinua != 0);
}

// An invisible line is not written either, though its extents below still count. Width, colour and
// dashes are not written.
void Recta::EscribirLisp(std::FILE* fichero)
{
    if (!visible)
        return;
    EscribirComando(fichero, "line");
    EscribirCoordenadas(fichero, p1.x, p1.y);
    EscribirCoordenadas(fichero, p2.x, p2.y);
    std::fprintf(fichero, "\"\")\n");
}

double Recta::MaxX() { return std::max(p1.x, p2.x); }
double Recta::MaxY() { return std::max(p1.y, p2.y); }
double Recta::MinX() { return std::min(p1.x, p2.x); }
double Recta::MinY() { return std::min(p1.y, p2.y); }

// ---- Circulo

Circulo::Circulo(double r, int anchura, COLORREF colorLinea, int estiloPluma) : radio(r), estilo(estiloPluma)
{
    tipo = OBJETO_CIRCULO;
    grosor = anchura;
    color = static_cast<std::int32_t>(colorLinea);
}

// Until this is called the circle is drawn about the middle of the pane, while the extents and the
// written command use `centro` as it stands.
void Circulo::FijarCentro(const Punto3D& p)
{
    centro = p;
    centroFijado = 1;
}

void Circulo::Dibujar(VistaDibujo* vista, const Punto3D& esqSupIzq, const Punto3D& esqInfDer, CDC* dcMemoria)
{
    CDC* dc = vista->Superficie(dcMemoria);
    if (dc == nullptr)
        return;
    double cx = vista->centroCliente.x, cy = vista->centroCliente.y;
    if (centroFijado) {
        // The centre alone decides, not the circumference. In pixel mode there is no window test.
        if (!vista->parametros.modoPixel && !EstaEnVentana(centro.x, centro.y, esqSupIzq, esqInfDer))
            return;
        // The centre's pixel, truncated but not yet a whole number: the
        // chords are cut before they become pixels.
        vista->MundoAPantalla(centro.x, centro.y, &cx, &cy);
        cx = std::trunc(cx);
        cy = std::trunc(cy);
    }
    // The radius is in world units unless the view is in pixel mode: 2.5 at a scale of 40 is 100
    // pixels.
    const double r = vista->parametros.modoPixel ? radio : radio * vista->parametros.escala;
    PlumaSeleccionada pluma(dc, estilo, grosor, static_cast<COLORREF>(color));
    // The chords are already in pixels, hence the box asked for with true; the functions that cut
    // world segments ask with false.
    CirculoCuerdas(dc, vista->CajaRecorte(true), cx, cy, r, 45, 8.0);
}

void Circulo::EscribirLisp(std::FILE* fichero)
{
    EscribirComando(fichero, "circle");
    EscribirCoordenadas(fichero, centro.x, centro.y);
    // The radius completes this command, so no empty string follows as it does for lines.
    std::fprintf(fichero, "\"%0.3lf\")\n", radio);
}

double Circulo::MaxX() { return centro.x + radio; }
double Circulo::MaxY() { return centro.y + radio; }
double Circulo::MinX() { return centro.x - radio; }
double Circulo::MinY() { return centro.y - radio; }

// ---- CPunto

CPunto::CPunto(const Punto3D& p, int figura, COLORREF colorSimbolo, int tam, int grosorFigura, VistaDibujo* vista,
               const int* etiquetas, const Pun_t* registro, const int* conOpciones)
    : posicion(p), tamano(tam), simbolo(figura), grosorSimbolo(grosorFigura), vistaReferencia(vista)
{
    tipo = OBJETO_PUNTO;
    color = static_cast<std::int32_t>(colorSimbolo);
    // `conOpciones` must point to at least NUM_OPCIONES_PUNTO values; they are copied, so the
    // caller's array need not last.
    if (conOpciones != nullptr)
        std::copy(conOpciones, conOpciones + NUM_OPCIONES_PUNTO, opciones);
    if (registro != nullptr)
        punto = *registro;
    // Labels need the record and the options as well as the flag, so without any one of the three
    // they stay off.
    conEtiquetas = etiquetas != nullptr && registro != nullptr && conOpciones != nullptr ? *etiquetas : 0;
}

// Sideways room for a triangle, in world units: a view 500 wide and a size of 10 give 50. The zero
// test guards the division. The view is read at each call, so it must outlive the point.
double CPunto::Holgura() const
{
    if (vistaReferencia == nullptr || simbolo != FIGURA_TRIANGULO || tamano == 0)
        return 0.0;
    return vistaReferencia->parametros.ancho / tamano;
}

double CPunto::MaxX() { return posicion.x + Holgura(); }
double CPunto::MaxY() { return posicion.y; }
double CPunto::MinX() { return posicion.x - Holgura(); }
double CPunto::MinY() { return posicion.y - 2.0 * Holgura(); }

void CPunto::EscribirLisp(std::FILE* fichero)
{
    EscribirComando(fichero, "point");
    EscribirCoordenadas(fichero, posicion.x, posicion.y);
    std::fprintf(fichero, "\"\")\n");
}

void CPunto::Dibujar(VistaDibujo* vista, const Punto3D& esqSupIzq, const Punto3D& esqInfDer, CDC* dcMemoria)
{
    CDC* dc = vista->Superficie(dcMemoria);
    if (dc == nullptr)
        return;
    // Changes the object itself, so a size of 0 is 1 from the first drawing onwards.
    if (tamano == 0)
        tamano = 1;
    // `s` is a working copy: the shapes below may enlarge it without altering the stored size.
    int s = std::clamp(static_cast<int>(tamano), -TAMANO_MAXIMO_SIMBOLO, TAMANO_MAXIMO_SIMBOLO);
    if (!vista->parametros.modoPixel && !EstaEnVentana(posicion.x, posicion.y, esqSupIzq, esqInfDer))
        return;
    int px, py;
    vista->MundoAPantalla(posicion.x, posicion.y, &px, &py);
    {
        // The block ends the pen's life before the labels are written.
        PlumaSeleccionada pluma(dc, PS_SOLID, grosorSimbolo, static_cast<COLORREF>(color));
        switch (simbolo) {
        case FIGURA_CUADRADO: {
            // The side is made even so that it halves exactly: sizes 4 and 5 both give 6, three
            // pixels to each side.
            const int n = s % 2 == 0 ? s + 2 : s + 1;
            if (grosorSimbolo <= 1) {
                // The rows' pixels in one fill: n wide (each row leaves out
                // its last pixel), n + 1 high.
                const COLORREF fondo = dc->GetBkColor();
                // With n = 6 this covers px - 3 to px + 2 and py - 3 to py + 3, the same pixels as
                // the row by row drawing below with a thin pen.
                dc->FillSolidRect(px - n / 2, py - n / 2, n, n + 1, static_cast<COLORREF>(color));
                // FillSolidRect leaves its colour as the surface's background colour, so the
                // earlier one is put back.
                dc->SetBkColor(fondo);
                break;
            }
            for (int i = -n / 2; i <= n / 2; i++)
                Linea(dc, px - n / 2, py + i, px + n / 2, py + i);
            break;
        }
        case FIGURA_MAS:
            // The arm ends up odd: 4 becomes 6 and then 7. The enlarged `s` also moves the labels
            // further out.
            s += 2;
            if (s % 2 == 0)
                s++;
            Linea(dc, px - s, py, px + s, py);
            Linea(dc, px, py - s, px, py + s);
            break;
        case FIGURA_ASPA:
            // Here the arm ends up even: 4 becomes 6, while 5 becomes 7 and then 8.
            s += 2;
            if (s % 2 != 0)
                s++;
            Linea(dc, px - s, py + s, px + s, py - s);
            Linea(dc, px - s, py - s, px + s, py + s);
            break;
        case FIGURA_TRIANGULO:
            // The point is the middle of the base, and the apex stands 2 * s pixels above it on
            // the screen.
            Linea(dc, px - s, py, px + s, py);
            Linea(dc, px - s, py, px, py - 2 * s);
            Linea(dc, px, py - 2 * s, px + s, py);
            break;
        case FIGURA_ESTRELLA:
            Linea(dc, px - s, py, px + s, py);
            Linea(dc, px, py - s, px, py + s);
            Linea(dc, px - s, py + s, px + s, py - s);
            Linea(dc, px - s, py - s, px + s, py + s);
            break;
        case FIGURA_DIANA:
            Linea(dc, px - 2 * s, py, px + 2 * s, py);
            Linea(dc, px, py - 2 * s, px, py + 2 * s);
            CirculoCuerdas(dc, vista->CajaRecorte(true), px, py, 1.5 * s, 30, 12.0);
            // The inner radius is a whole division: with s = 5 it is 10 / 3 = 3, against 7.5 for
            // the outer circle.
            CirculoCuerdas(dc, vista->CajaRecorte(true), px, py, (2 * s) / 3, 60, 6.0);
            break;
        case FIGURA_BANDERA: {
            // The shorter bar crosses the mast at four fifths of its height: with s = 5 the mast
            // is 10 pixels high and the bar is 8 above the point.
            const int y6 = static_cast<int>(py - 1.6 * s);
            Linea(dc, px, py, px, py - 2 * s);
            Linea(dc, px - s, py - 2 * s, px + s, py - 2 * s);
            Linea(dc, px - s / 2, y6, px + s / 2, y6);
            break;
        }
        default:
            break;
        }
    }
    if (!conEtiquetas)
        return;
    // Starts from `s` as the shape left it: a plus of size 4 has grown to 7, so its labels stand 7
    // + 1 + 2 = 10 pixels away.
    const int desplazamiento = s + 1 + (simbolo != FIGURA_CUADRADO ? 2 : 0);
    CFont* fuenteAnterior = dc->SelectObject(vista->FuenteEtiquetas(dc));
    const int modoAnterior = dc->SetBkMode(TRANSPARENT);
    const COLORREF colorAnterior = dc->GetTextColor();
    // Must stay alive until the last label is written, because `textos` points into it.
    const std::string cota = opciones[1] ? FormatearTexto("%0.3lf", punto.z) : std::string();
    // Name, height and code, in that order; a null entry is a label not shown. The order must
    // match that of `colores`.
    const char* textos[3] = {opciones[0] && punto.nombre[0] != '\0' ? punto.nombre : nullptr,
                             opciones[1] ? cota.c_str() : nullptr,
                             opciones[2] && punto.codigo[0] != '\0' ? punto.codigo : nullptr};
    const COLORREF colores[3] = {NEGRO, ROJO, AZUL};
    // The labels stand right of the point, one line each; near the pane's
    // right edge they go to its left, and near the top or bottom edge the
    // three move together just enough to show whole.
    const RECT& cliente = vista->RectCliente();
    // `hayEtiquetas` marks the first label found, since 0 is a valid pixel row and could not serve
    // as "none yet".
    int arriba = 0, abajo = 0, hayEtiquetas = 0;
    for (int k = 0; k < 3; k++)
        if (textos[k] != nullptr) {
            // Rows are 8 pixels apart: above, level with and below the point. A label not shown
            // leaves its row empty.
            const int y = py + 8 * (k - 1);
            const int alto = dc->GetTextExtent(textos[k], static_cast<int>(std::strlen(textos[k]))).cy;
            arriba = hayEtiquetas ? std::min(arriba, y) : y;
            abajo = hayEtiquetas ? std::max(abajo, y + alto) : y + alto;
            hayEtiquetas = 1;
        }
    int dy = 0;
    // With the pane's bottom at 400 and the labels ending at 412, all of them move up by 12.
    if (abajo > cliente.bottom)
        dy = cliente.bottom - abajo;
    // Tested after the upward shift and given the last word: if the labels are taller than the
    // pane, their top stays visible.
    if (arriba + dy < cliente.top)
        dy = cliente.top - arriba;
    for (int k = 0; k < 3; k++) {
        if (textos[k] == nullptr)
            continue;
        const int n = static_cast<int>(std::strlen(textos[k]));
        const int ancho = dc->GetTextExtent(textos[k], n).cx;
        int x = px + desplazamiento;
        // Each label chooses its side by its own width. With px = 790, an offset of 10, a width of
        // 50 and the edge at 800, it starts at 730; it never starts left of the pane.
        if (x + ancho > cliente.right)
            x = std::max(static_cast<int>(cliente.left), px - desplazamiento - ancho);
        dc->SetTextColor(colores[k]);
        dc->TextOut(x, py + 8 * (k - 1) + dy, textos[k], n);
    }
    // The surface is shared with the other objects, so colour, mode and font are all put back. The
    // label font comes from the view and is not destroyed here.
    dc->SetTextColor(colorAnterior);
    dc->SetBkMode(modoAnterior);
    dc->SelectObject(fuenteAnterior);
}

// ---- Rectangulo

Rectangulo::Rectangulo(const Punto3D& a, const Punto3D& b, int anchura, COLORREF colorLinea, int blanco)
    : esquina1(a), esquina2(b), rellenoBlanco(blanco)
{
    tipo = OBJETO_RECTANGULO;
    grosor = anchura;
    color = static_cast<std::int32_t>(colorLinea);
    // Truncated as a pixel is, and held as one: a far corner is no fault.
    const CPoint p = APuntoPantalla(a), q = APuntoPantalla(b);
    // The corners are kept in the order given, so the first pair need not be the upper left one.
    rectEntero[0] = p.x;
    rectEntero[1] = p.y;
    rectEntero[2] = q.x;
    rectEntero[3] = q.y;
}

void Rectangulo::Dibujar(VistaDibujo* vista, const Punto3D&, const Punto3D&, CDC* dcMemoria)
{
    CDC* dc = vista->Superficie(dcMemoria);
    if (dc == nullptr)
        return;
    const RectanguloEnvolvente caja = vista->CajaRecorte(false);
    const double x1 = esquina1.x, y1 = esquina1.y, x2 = esquina2.x, y2 = esquina2.y;
    // Clamping does not help with a value that is not a number, so the fill is skipped unless all
    // four coordinates are finite.
    if (rellenoBlanco && std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2)) {
        // The fill within the box around the view: what shows of it is the
        // same, and no corner is beyond what a pixel holds.
        int a, b, c, d;
        vista->MundoAPantalla(std::clamp(x1, caja.XMin(), caja.XMax()), std::clamp(y1, caja.YMin(), caja.YMax()), &a, &b);
        vista->MundoAPantalla(std::clamp(x2, caja.XMin(), caja.XMax()), std::clamp(y2, caja.YMin(), caja.YMax()), &c, &d);
        // Only the pen is chosen here; the inside is filled with whatever brush the surface
        // already has. The pen goes back at the end of the block, before the outline's pen is
        // selected.
        PlumaSeleccionada blanca(dc, PS_SOLID, grosor, RGB(255, 255, 255));
        dc->Rectangle(a, b, c, d);
    }
    PlumaSeleccionada pluma(dc, PS_SOLID, grosor, static_cast<COLORREF>(color));
    // The sides are cut as segments from the true corners. An outline drawn from the clamped
    // corners would put sides at the edge of the box where the rectangle has none.
    LineaMundo(dc, vista, caja, Punto3D{x1, y1, 0.0}, Punto3D{x2, y1, 0.0});
    LineaMundo(dc, vista, caja, Punto3D{x2, y1, 0.0}, Punto3D{x2, y2, 0.0});
    LineaMundo(dc, vista, caja, Punto3D{x2, y2, 0.0}, Punto3D{x1, y2, 0.0});
    LineaMundo(dc, vista, caja, Punto3D{x1, y2, 0.0}, Punto3D{x1, y1, 0.0});
}

// The corners may come in any order, so each extent compares both.
double Rectangulo::MaxX() { return std::max(esquina1.x, esquina2.x); }
double Rectangulo::MaxY() { return std::max(esquina1.y, esquina2.y); }
double Rectangulo::MinX() { return std::min(esquina1.x, esquina2.x); }
double Rectangulo::MinY() { return std::min(esquina1.y, esquina2.y); }

// ---- Texto

Texto::Texto(const Punto3D& p, const char* cadena, COLORREF c, int transp, UINT fmt, int alt, int negr, double ang,
             int conZoom)
    : posicion(p), angulo(ang), colorTexto(static_cast<std::int32_t>(c)), altura(alt), negrita(negr),
      transparente(transp), formato(static_cast<std::int32_t>(fmt)), escalaConZoom(conZoom)
{
    tipo = OBJETO_TEXTO;
    // A null text becomes an empty one, and a long one is cut to leave room for the terminator.
    std::strncpy(texto, cadena ? cadena : "", sizeof texto - 1);
}

// The value is shown with three decimals: 12.5 becomes "12.500". The formatted string is a
// temporary that lasts until the constructor called here has copied it.
Texto::Texto(const Punto3D& p, double valor, COLORREF c, int transp, UINT fmt, int alt, int negr, double ang,
             int conZoom)
    : Texto(p, FormatearTexto("%0.3lf", valor).c_str(), c, transp, fmt, alt, negr, ang, conZoom)
{
}

// A whole number chooses this form: 7 is written "7", whereas 7.0 would be "7.000".
Texto::Texto(const Punto3D& p, int valor, COLORREF c, int transp, UINT fmt, int alt, int negr, double ang,
             int conZoom)
    : Texto(p, FormatearTexto("%d", valor).c_str(), c, transp, fmt, alt, negr, ang, conZoom)
{
}

void Texto::Dibujar(VistaDibujo* vista, const Punto3D& esqSupIzq, const Punto3D& esqInfDer, CDC* dcMemoria)
{
    CDC* dc = vista->Superficie(dcMemoria);
    if (dc == nullptr)
        return;
    // The height is told before it becomes a whole number: one of any size,
    // or none, never overflows it, and no font is made with glyphs no screen
    // shows whole.
    const double alto = escalaConZoom ? std::trunc(altura * vista->parametros.escala) : altura;
    // Written as a negated comparison so that a height that is not a number is refused too.
    if (!(std::fabs(alto) <= ALTURA_MAXIMA_TEXTO))
        return;
    // A scaled height of 12 at 0.05 is 0.6, which truncates to 0. It is raised to 1 because a font
    // height of 0 asks Windows for its default size.
    const int h = escalaConZoom && alto == 0.0 ? 1 : static_cast<int>(alto);
    int px, py;
    if (!vista->parametros.modoPixel && !EstaEnVentana(posicion.x, posicion.y, esqSupIzq, esqInfDer))
        return;
    vista->MundoAPantalla(posicion.x, posicion.y, &px, &py);
    // The angle within a turn: the same direction for any number of turns.
    const int decimas = static_cast<int>(std::isfinite(angulo) ? std::fmod(angulo, 360.0) : 0.0) * 10;
    CFont fuente;
    // The font takes its angles in tenths of a degree. `decimas` holds whole degrees times ten:
    // 45.7 gives 450, and 370 gives 100.
    fuente.CreateFont(h, 0, decimas, decimas, negrita ? FW_BOLD : FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, FF_SWISS, "Arial");
    CFont* fuenteAnterior = dc->SelectObject(&fuente);
    const COLORREF colorAnterior = dc->SetTextColor(static_cast<COLORREF>(colorTexto));
    // Read separately because the mode is set only for transparent text, yet it is restored in
    // both cases.
    const int modoAnterior = dc->GetBkMode();
    if (transparente)
        dc->SetBkMode(TRANSPARENT);
    const RECT& cliente = vista->RectCliente();
    const int arriba = alineacionInferior == 1 ? APuntoPantalla(Punto3D{0.0, py - static_cast<double>(altura), 0.0}).y : py;
    // The box runs from the text's position to the pane's lower right corner, and `formato` places
    // the text within it.
    RECT r{px, arriba, cliente.right, cliente.bottom};
    const int n = static_cast<int>(std::strlen(texto));
    // A level, left-aligned label near the pane's right or bottom edge (the
    // end chainage at the alignment's last point) moves in to show whole.
    if (angulo == 0.0 && (formato & (DT_CENTER | DT_RIGHT)) == 0) {
        // With the edge at 800, a text 50 wide that starts at 780 is moved to 750, but never past
        // the pane's left side.
        const CSize medida = dc->GetTextExtent(texto, n);
        if (r.left + medida.cx > cliente.right)
            r.left = std::max(cliente.left, cliente.right - medida.cx);
        if (r.top + medida.cy > cliente.bottom)
            r.top = std::max(cliente.top, cliente.bottom - medida.cy);
    }
    dc->DrawText(texto, n, &r, static_cast<UINT>(formato));
    dc->SetBkMode(modoAnterior);
    dc->SetTextColor(colorAnterior);
    // `fuente` is destroyed on return, so it must be out of the surface by then.
    dc->SelectObject(fuenteAnterior);
}

// Counts one world unit per character, not the width drawn: five characters reach to X + 5.
double Texto::MaxX() { return posicion.x + static_cast<double>(std::strlen(texto)); }
double Texto::MaxY() { return posicion.y; }
double Texto::MinX() { return posicion.x; }
double Texto::MinY() { return posicion.y; }

// ---- Poliline

Poliline::Poliline(int anchura, COLORREF colorLinea, int n)
{
    tipo = OBJETO_POLILINE;
    grosor = anchura;
    color = static_cast<std::int32_t>(colorLinea);
    if (n > 0) {
        void* memoria = ReservarMemoriaConAviso(static_cast<std::size_t>(n), sizeof(VerticePolilinea));
        if (memoria != nullptr) {
            // The vertices are built in memory that came as raw bytes. If the request failed,
            // `vertices` is not assigned and Cuenta answers 0.
            vertices = new (memoria) VerticePolilinea[static_cast<std::size_t>(n)];
            capacidad = n;
        }
    }
}

Poliline::~Poliline()
{
    // Matches the raw allocation, so delete[] must not be used. No vertex destructor runs, hence a
    // vertex must not own anything that needs releasing. Freeing null does nothing.
    std::free(vertices);
}

namespace {

// The accessor keeps only the pointer: it must not outlive the array, and it checks no index, so
// callers stay within Cuenta.
VerticeN AccesoVertices(const VerticePolilinea* vertices)
{
    return [vertices](int i) -> const VerticePolilinea& { return vertices[i]; };
}

} // namespace

int Poliline::Cuenta() const
{
    // Keeps every reader inside the array: 12 vertices declared with room for 10 count as 10, and
    // none when there is no array.
    return vertices != nullptr ? std::min(numVertices, capacidad) : 0;
}

void Poliline::Dibujar(VistaDibujo* vista, const Punto3D&, const Punto3D&, CDC* dcMemoria)
{
    // The window corners are ignored, as cutting each segment already leaves out what is not in
    // view.
    DibujarVertices(vista, dcMemoria, Cuenta(), AccesoVertices(vertices), grosor, static_cast<COLORREF>(color));
}

void Poliline::EscribirLisp(std::FILE* fichero)
{
    EscribirLispVertices(fichero, Cuenta(), AccesoVertices(vertices));
}

// A polyline without vertices answers with the inverted starting values, not with zeros.
double Poliline::MaxX() { return ExtremoVertices(Cuenta(), AccesoVertices(vertices), true, true); }
double Poliline::MaxY() { return ExtremoVertices(Cuenta(), AccesoVertices(vertices), false, true); }
double Poliline::MinX() { return ExtremoVertices(Cuenta(), AccesoVertices(vertices), true, false); }
double Poliline::MinY() { return ExtremoVertices(Cuenta(), AccesoVertices(vertices), false, false); }

ObjetosDibujo::~ObjetosDibujo()
{
    // The list owns its objects, so none may be deleted elsewhere while still listed. They are
    // deleted before Vaciar, which would otherwise drop the pointers needed to reach them.
    for (int i = 0; i < NumElementos(); i++)
        delete Elemento(i);
    Vaciar();
}
