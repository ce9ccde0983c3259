/*
 * Paints a bar of round length and the map scale into an off-screen strip, then copies that strip
 * to the bottom of the window. Inicializar has to run first, since it fills the length table and
 * creates the strip; ActualizarEscala supplies the scale that Dibujar prints. Dibujar chooses the
 * bar from half the view's width and keeps the last painted scale and length to decide whether the
 * strip must be painted again.
 */
#include "cad/CEscala.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/Mensajes.h"
#include "cad/CBrenzCAD.h"
#include "cad/CTextoCAD.h"

namespace {

// Metres; a 1-2-5 progression without 0.02, 0.2 and 20000.
constexpr double kLongitudesBarra[] = {0.01, 0.05, 0.1, 0.5, 1, 2, 5, 10, 20, 50,
                                       100, 200, 500, 1000, 2000, 5000, 10000, 50000, 100000};
constexpr int kMargenEscala = 4;
constexpr int kAltoBarra = 12;

void TextoFranja(CBrenzCAD* ventana, CDC* dc, int x, int y, const char* texto)
{
    // The position is in pixels of the strip, so world coordinates are turned off; otherwise the
    // view's transform would move the text.
    CTextoCAD t(Punto3D{static_cast<double>(x), static_cast<double>(y), 0.0}, texto);
    t.FijarCoordenadasMundo(false);
    t.FijarTamano(12);
    t.FijarNegrita(true);
    t.FijarColor(ventana->ColorContraste());
    t.FijarDC(dc);
    t.Dibujar(ventana);
}

} // namespace

CEscala::CEscala() : m_longitudes(128) {}

void CEscala::Inicializar(CBrenzCAD* ventana)
{
    m_longitudes.Reiniciar();
    for (double l : kLongitudesBarra)
        m_longitudes.Anadir(l);
    m_grosor = 2;
    int ancho, alto;
    ventana->TamanoVentana(&ancho, &alto);
    m_franja.Crear(ancho, ALTO_FRANJA_ESCALA);
    m_franja.Rellenar(ventana->ColorFondo());
    // No bar length is negative, so the next Dibujar is bound to paint the newly created strip.
    m_escalaDibujada = m_longitudDibujada = -99999999.0;
}

void CEscala::ActualizarEscala(CBrenzCAD* ventana)
{
    // Dropping the sign and replacing zero by 1 keeps the division below defined. A view 100 m
    // high on a display 0.25 m high gives 400.
    double alto = std::fabs(ventana->AltoFisico());
    if (alto == 0.0)
        alto = 1.0;
    m_escalaMapa = ventana->VentanaVista().Alto() / alto;
}

// Walks up the table, which must be in ascending order, until the next length would exceed v. 150
// gives 100, and 30000 gives 10000 because the table has no 20000.
double CEscala::LongitudBarra(double v) const
{
    const int n = m_longitudes.NumElementos();
    if (n == 0 || v < m_longitudes.ElementoConst(0))
        return 0.0;
    if (v >= m_longitudes.ElementoConst(n - 1))
        return m_longitudes.ElementoConst(n - 1);
    int i = 0;
    while (i + 1 < n && m_longitudes.ElementoConst(i + 1) <= v)
        i++;
    return m_longitudes.ElementoConst(i);
}

void CEscala::Dibujar(CBrenzCAD* ventana)
{
    if (!ventana->Capas().Visible(ventana->NombreCapaEstado()) || !m_franja.Existe())
        return;
    double longitud = LongitudBarra(ventana->VentanaVista().Ancho() / 2.0);
    char texto[64];
    if (longitud >= 1.0)
        std::snprintf(texto, sizeof texto, "%0.0lfm", longitud);
    else if (longitud >= 0.1)
        std::snprintf(texto, sizeof texto, "%0.1lfm", longitud);
    else if (longitud >= 0.01)
        std::snprintf(texto, sizeof texto, "%0.2lfm", longitud);
    else {
        // Half the view is narrower than the shortest bar: that bar is used all the same, and the
        // label reads <0.01m.
        longitud = m_longitudes.NumElementos() > 0 ? m_longitudes.ElementoConst(0) : 0.01;
        std::snprintf(texto, sizeof texto, "<%0.2lfm", longitud);
    }

    if (m_escalaMapa != m_escalaDibujada || longitud != m_longitudDibujada) {
        m_franja.Rellenar(ventana->ColorFondo());
        CDC* dc = m_franja.DC();
        if (ventana->NumElementos() == 0) {
            TextoFranja(ventana, dc, kMargenEscala, kMargenEscala, texto);
        } else {
            // The bar measures along the screen's x whatever the view's rotation.
            const double fija = ventana->Rotacion(), rumbo = ventana->RotacionRumbo();
            // The conversion to pixels depends on the window's rotation, so both angles are zero
            // for the two corner points and are put back before anything else is drawn.
            ventana->FijarRotacion(0.0);
            ventana->FijarRotacionRumbo(0.0);
            const RectanguloEnvolvente& v = ventana->VentanaVista();
            Punto3D a, b;
            ventana->MundoAPantalla(&a, Punto3D{v.XMin(), v.YMin(), 0.0});
            ventana->MundoAPantalla(&b, Punto3D{v.XMin() + longitud, v.YMin(), 0.0});
            ventana->FijarRotacion(fija);
            ventana->FijarRotacionRumbo(rumbo);
            const int n = APuntoPantalla(b).x - APuntoPantalla(a).x;
            CPen* anterior = dc->SelectObject(ventana->Pluma(PS_DASH, m_grosor, ventana->ColorContraste()));
            const int abajo = kMargenEscala + kAltoBarra;
            dc->MoveTo(kMargenEscala, kMargenEscala);
            dc->LineTo(kMargenEscala + n, kMargenEscala);
            dc->LineTo(kMargenEscala + n, abajo);
            dc->LineTo(kMargenEscala, abajo);
            dc->LineTo(kMargenEscala, kMargenEscala);
            dc->SelectObject(anterior);
            char completo[160];
            std::snprintf(completo, sizeof completo, "%s", texto);
            const std::size_t usado = std::strlen(completo);
            // The message itself is the format and has to take exactly one double. It is appended
            // over the label's terminator, limited to the room left.
            std::snprintf(completo + usado, sizeof completo - usado, LeeMensaje(0, 8, 59), m_escalaMapa);
            TextoFranja(ventana, dc, kMargenEscala + n + 3, kMargenEscala, completo);
        }
        m_escalaDibujada = m_escalaMapa;
        m_longitudDibujada = longitud;
    }
    int ancho, alto;
    ventana->TamanoVentana(&ancho, &alto);
    ventana->CopiarAVentana(0, alto - ALTO_FRANJA_ESCALA, m_franja.Ancho(), ALTO_FRANJA_ESCALA, m_franja.DC(), 0, 0);
}
