#include "cad/CBrujulaCAD.h"

#include <cmath>

#include "app/Mensajes.h"
#include "cad/CBrenzCAD.h"
#include "cad/CTextoCAD.h"

namespace {
constexpr int kMargenBrujula = 40;        // the arrow's base, from the right and the top
constexpr double kLargo = 25.0;    // pixels
constexpr double kAla = 10.0;
constexpr double kLetra = 12.0;    // the letter beyond the tip
} // namespace

void CBrujulaCAD::ActualizarExtension()
{
    m_extension = RectanguloEnvolvente(Punto3D{}, Punto3D{});
}

void CBrujulaCAD::Dibujar(CBrenzCAD* ventana)
{
    if (!m_visible)
        return;
    // Screen y grows downwards: with no rotation the arrow points up.
    const double a = NormalizarAnguloGon(ventana->RotacionRumbo() + ventana->Rotacion() + 200.0);
    const double b = NormalizarAnguloGon(a + 220.0), c = NormalizarAnguloGon(a + 180.0);
    auto seno = [](double g) { return std::sin(g * GON_A_RADIANES); };
    auto coseno = [](double g) { return std::cos(g * GON_A_RADIANES); };
    int ancho, alto;
    ventana->TamanoVentana(&ancho, &alto);
    const double bx = ancho - kMargenBrujula, by = kMargenBrujula;
    const double tx = bx + kLargo * seno(a), ty = by + kLargo * coseno(a);
    const CPoint base = APuntoPantalla({bx, by, 0.0});
    const CPoint punta = APuntoPantalla({tx, ty, 0.0});
    const CPoint ala1 = APuntoPantalla({tx + kAla * seno(b), ty + kAla * coseno(b), 0.0});
    const CPoint ala2 = APuntoPantalla({tx + kAla * seno(c), ty + kAla * coseno(c), 0.0});

    CDC* dc = ventana->DCComposicion();
    CPen* anterior = dc->SelectObject(ventana->Pluma(PS_SOLID, 1, RGB(0, 0, 255)));
    dc->MoveTo(base);
    dc->LineTo(punta);
    dc->LineTo(ala1);
    Linea(dc, punta.x, punta.y, ala2.x, ala2.y);
    dc->SelectObject(anterior);

    const CPoint letra = APuntoPantalla({tx + kLetra * seno(a), ty + kLetra * coseno(a), 0.0});
    CTextoCAD texto(Punto3D{static_cast<double>(letra.x), static_cast<double>(letra.y), 0.0}, LeeMensaje(0, 7, 41));
    texto.FijarCoordenadasMundo(false);
    texto.FijarTamano(12);
    texto.FijarColor(ventana->ColorContraste());
    texto.FijarNegrita(true);
    texto.FijarDC(dc);
    texto.Dibujar(ventana);
}
