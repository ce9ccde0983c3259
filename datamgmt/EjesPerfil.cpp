/*
 * Works out the axes of a profile drawing as plain lists of lines and texts, then adds them as
 * elements to a layer of the window. Vertical coordinates arrive already multiplied by the
 * vertical factor, so positions stay in drawn units while labels are divided by it to show real
 * heights. The layer name decides whether that factor applies and whether the maximum values are
 * written. The calculation needs no window; only the last step touches one.
 */
#include "datamgmt/EjesPerfil.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/Colores.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "cad/CBrenzCAD.h"
#include "cad/CLineaCAD.h"
#include "cad/CTextoCAD.h"
#include "data/LineasFichero.h"
#include "geometria/Punto3D.h"

namespace {

constexpr double MARGEN_VERTICAL_MINIMO = 5.0;
constexpr double MARGEN_VERTICAL_CORTO = 2.5;
constexpr double ALTURA_BASE_ETIQUETAS = 4.0;
constexpr double ALTURA_ETIQUETA_PEQUENA = 0.5;

// Beyond any chainage or height the files hold, and with room for a step
// added to it in an int.
constexpr double LIMITE_EJES = 1.0e9;
// The most marks an axis gets: past that its step grows tenfold, or a
// height typed a million times too large would hold the drawing for minutes.
constexpr double MARCAS_MAXIMAS = 1000.0;

// A value converted to an integer by dropping the fraction, within the
// axes' limits (a value that is no number counts 0).
int Truncar(double v)
{
    // Written as a negated comparison so that NaN enters here too. Converting an out-of-range
    // double to int would be undefined.
    if (!(std::fabs(v) <= LIMITE_EJES))
        return std::isnan(v) ? 0 : (v < 0 ? -static_cast<int>(LIMITE_EJES) : static_cast<int>(LIMITE_EJES));
    return static_cast<int>(v);
}

// A step that gives the axis of `largo` no more than MARCAS_MAXIMAS marks.
int PasoAcotado(int paso, double largo)
{
    // A length of 5000000 with step 200 would need 25000 marks, so the step becomes 2000 and then
    // 20000, which gives 250. The first condition keeps the result within an int.
    while (paso <= LIMITE_EJES / 10 && largo / paso > MARCAS_MAXIMAS)
        paso *= 10;
    return paso;
}

// Truncated, then down to a multiple of 5 towards zero.
int MultiploDe5(double v)
{
    // Integer division drops the remainder towards zero: 17 gives 15 and -17 gives -15.
    return Truncar(v) / 5 * 5;
}

// Thresholds are strict: a width of 1000 gets step 100 and 10 marks, while 1500 gets step 200 and
// about 8.
int PasoHorizontal(double w)
{
    if (w / 1000 > 10) return 1000;
    if (w / 500 > 10) return 500;
    if (w / 100 > 10) return 200;
    if (w / 50 > 10) return 100;
    if (w / 20 > 10) return 50;
    if (w / 10 > 10) return 20;
    if (w / 5 > 10) return 10;
    return 5;
}

// Takes the drawn height, vertical factor included: 120 gives step 50, and anything up to 25 gives
// 5.
int PasoVertical(double h)
{
    if (h / 100 > 5) return 200;
    if (h / 50 > 5) return 100;
    if (h / 20 > 5) return 50;
    if (h / 10 > 5) return 20;
    if (h / 5 > 5) return 10;
    return 5;
}

bool EscribeMaximos(CapaPerfil capa)
{
    return capa == CapaPerfil::Longitudinal || capa == CapaPerfil::Seccion || capa == CapaPerfil::Rasante;
}

} // namespace

// Text grows with the width so that it stays legible when a long profile is fitted to the window.
// With base 4, a width of 2000 and a height of 50 give 8; a width of 600 and a height of 20 first
// lower the base to 2 and then give 2.4.
double TamanoTextoPerfil(double a, double b, double c, double d, double base)
{
    const double dx = b - a;
    const double dy = d - c;
    if (dy <= 30)
        base -= 2;
    double h = base;
    if (dx / 5000 > 3)
        h = base * dx / 5000;
    else if (dx / 1000 > 1)
        h = base * dx / 1000;
    else if (dx / 500 > 1)
        h = base * dx / 500;
    return h;
}

DibujoEjesPerfil CalcularEjesPerfil(int factor, double x0, double y0, double x1, double y1, double margenVertical,
                                    double margenHorizontal, CapaPerfil capa, bool lineaCero)
{
    DibujoEjesPerfil d;
    const double f = capa == CapaPerfil::Peraltes ? 1 : factor;
    // Any margin under 5 becomes 2.5, so 4 and 0 have the same effect and the axis always starts
    // below y0.
    if (margenVertical < MARGEN_VERTICAL_MINIMO)
        margenVertical = MARGEN_VERTICAL_CORTO;
    const double ya = y0 - margenVertical;
    const double xb = x1 + margenHorizontal;
    const double yb = y1 + margenVertical;
    const double w = xb - x0;
    const double h = yb - ya;
    const int ix0 = MultiploDe5(x0);
    const int iy0 = MultiploDe5(ya / f);
    d.lineas.push_back({x0, ya, xb, ya, NEGRO});

    const int s = PasoAcotado(PasoHorizontal(w), w);
    const bool grande = w > 30 && h / f > 20;
    // Half the factor is an integer division, so factor 5 adds 2. Small drawings skip the scaling
    // and use a fixed height.
    const double t = grande ? TamanoTextoPerfil(ix0, xb, 0, h, ALTURA_BASE_ETIQUETAS) + static_cast<int>(f) / 2
                            : ALTURA_ETIQUETA_PEQUENA;
    const double marca = grande ? 1.0 : 0.2;
    // Starting at a multiple of 5 gives round labels, but the first mark can fall left of the
    // axis: x0 = 17 starts at 15. The end itself gets no mark here.
    for (int i = ix0; i < Truncar(xb); i += s) {
        d.textos.push_back({static_cast<double>(i), ya, FormatearTexto("%d", i), t});
        d.lineas.push_back({static_cast<double>(i), ya, static_cast<double>(i), ya + marca, NEGRO});
    }
    if (grande && EscribeMaximos(capa))
        d.textos.push_back({xb, ya - (t + 1) * 2.5,
                            FormatearTexto(capa == CapaPerfil::Seccion ? "LongitudMax: %0.3lf" : "PkMax: %0.3lf", xb),
                            t - 0.5});

    const int v = PasoAcotado(PasoVertical(h), h);
    const double m = static_cast<double>(FormatearTexto("%d", Truncar(h)).size()) * t;
    // Levels closer than 5 real metres round to their own step, so that
    // they do not all carry the label of the same multiple of 5.
    const double redondeo = v / f < 5 ? std::max(1.0, std::floor(v / f)) : 5.0;
    double desfase = 0.0;
    for (int j = 0; j < Truncar(h); j += v) {
        const double real = (ya + j) / f;
        // With step 20, factor 10 and ya = 1003, the real height 100.3 rounds up by twos to 102.
        // The offset is then 17, so the mark moves from 1003 to 1020, where 102 is really drawn;
        // the next one falls on 1040 with label 104.
        const double redondo = std::ceil(real / redondeo) * redondeo;
        desfase = (redondo - real) * f;
        const std::string etiqueta = FormatearTexto("%d", Truncar(redondo));
        const double n = static_cast<double>(etiqueta.size());
        const double y = ya + desfase + j;
        if (static_cast<long long>(iy0) + j < 0)
            d.textos.push_back({x0 - n * t + 1, y + 2, etiqueta, t});
        else if (grande)
            d.textos.push_back({x0 - n * t, y + 2, etiqueta, t});
        else
            d.textos.push_back({x0 - n, y + 1, etiqueta, t});
        d.lineas.push_back({x0, y, x0 + marca, y, NEGRO});
    }
    // The offset of the last mark lengthens the axis, because that mark was moved up by the same
    // amount and could otherwise lie above its end.
    d.lineas.push_back({x0, ya, x0, yb + desfase, NEGRO});
    if (grande && EscribeMaximos(capa)) {
        const std::string zmax = FormatearTexto("ZMax: %0.3lf", y1 / f);
        d.textos.push_back({x0 - static_cast<double>(zmax.size()) * t - m / 2, y1 + 2, zmax, t - 0.5});
        d.lineas.push_back({x0 - 1, y1, x0 + 1, y1, NEGRO});
    }
    if (lineaCero)
        d.lineas.push_back({x0, 0.0, xb, 0.0, VERDE});
    return d;
}

// The names are fetched from the message catalogue on each call, so the comparison follows the
// texts in use. A name that matches none gives Otra, which keeps the vertical factor but writes no
// maximum values.
CapaPerfil TipoCapaPerfil(const char* capa)
{
    const struct {
        int catalogo, grupo, numero;
        CapaPerfil tipo;
    } capas[] = {{0, 4, 143, CapaPerfil::Longitudinal},
                 {1, 9, 104, CapaPerfil::Peraltes},
                 {1, 9, 106, CapaPerfil::Seccion},
                 {1, 9, 103, CapaPerfil::Rasante}};
    for (const auto& c : capas) {
        char nombre[256] = "";
        CopiaMensaje(nombre, c.catalogo, c.grupo, c.numero);
        if (CompararNombres(capa, nombre) == 0)
            return c.tipo;
    }
    return CapaPerfil::Otra;
}

void DibujarEjesPerfil(CBrenzCAD* ventana, double x0, double y0, double x1, double y1, double margenVertical,
                       double margenHorizontal, const char* capa, bool lineaCero)
{
    const DibujoEjesPerfil d = CalcularEjesPerfil(ventana->FactorVertical(), x0, y0, x1, y1, margenVertical,
                                                  margenHorizontal, TipoCapaPerfil(capa), lineaCero);
    for (const LineaPerfil& l : d.lineas) {
        auto* linea = new CLineaCAD(Punto3D{l.x1, l.y1, 0.0}, Punto3D{l.x2, l.y2, 0.0});
        linea->FijarColor(l.color);
        ventana->AnadirElemento(capa, linea);
    }
    for (const TextoPerfil& t : d.textos) {
        auto* texto = new CTextoCAD(Punto3D{t.x, t.y, 0.0}, t.texto.c_str());
        // The height is set in world units, the same units in which the label offsets were
        // calculated, so the texts keep their distance from the axis when the zoom changes.
        texto->FijarAlturaMundo(t.altura)->FijarAlturaEnMundo(true);
        texto->FijarColor(ventana->ColorContraste());
        ventana->AnadirElemento(capa, texto);
    }
}
