// Point labels at the drawing's edges: a point near an edge, or just below a
// host's band of texts, shows the same label pixels as the same point in the
// middle of the drawing, so its name, height and code are whole.
#include <algorithm>
#include <cstdlib>
#include <ostream>

#include "EntornoCAD.h"
#include "cad/CPuntoCAD.h"

using namespace prueba_cad;

namespace {

constexpr int ANCHO = 240;
constexpr int ALTO = 180;

// Pixels of the name (dark, with the point's own cross), height (red) and
// code (blue) in rows [desde, ALTO) of the drawing.
struct Recuento {
    int nombre = 0, cota = 0, codigo = 0;
    bool operator==(const Recuento&) const = default;
};

Recuento Contar(CBrenzCAD& v, int desde = 0)
{
    Recuento r;
    CDC* dc = v.DCDibujo();
    for (int y = desde; y < ALTO; y++)
        for (int x = 0; x < ANCHO; x++) {
            // Texts are smoothed: a pixel counts by the hue it leans to.
            const COLORREF c = dc->GetPixel(x, y);
            const int rojo = GetRValue(c), verde = GetGValue(c), azul = GetBValue(c);
            r.nombre += std::max({rojo, verde, azul}) < 160 && std::abs(rojo - azul) < 40;
            r.cota += rojo - std::max(verde, azul) > 60;
            r.codigo += azul - std::max(rojo, verde) > 60;
        }
    return r;
}

std::ostream& operator<<(std::ostream& os, const Recuento& r)
{
    return os << "{name " << r.nombre << ", height " << r.cota << ", code " << r.codigo << "}";
}

// The point P123 (BORDE, 712.345) at pixel (x, y) of a 24 m x 18 m view at
// ten pixels a metre turned by `giro` gon, every label shown, under a band of
// `franja` pixels.
Recuento PuntoEn(int x, int y, int franja, double giro = 0.0)
{
    VentanaPrueba v(ANCHO, ALTO);
    for (const char* capa : {CapaPuntos(), CapaNombres(), CapaCotas(), CapaCodigos()})
        v.AnadirCapa(capa);
    v.FijarEscalaMaximaEtiquetas(1e12);
    v.FijarFranjaTextos(franja);
    v.FijarVentana(RectanguloEnvolvente(0, 0, 24, 18));
    v.FijarEscala(10.0);
    v.FijarRotacion(giro);
    Punto3D p;
    v.PantallaAMundo(&p, Punto3D{static_cast<double>(x), static_cast<double>(y), 0.0});
    v.AnadirElemento(CapaPuntos(), new CPuntoCAD(Punto3D{p.x, p.y, 712.345}, "P123", "BORDE"));
    v.Redibujar();
    const Recuento r = Contar(v, franja);
    EXPECT_EQ(Contar(v), r) << "nothing under the band";
    return r;
}

class EtiquetasBorde : public PruebaCAD {};

TEST_F(EtiquetasBorde, APointNearAnEdgeShowsItsLabelsWhole)
{
    const Recuento entero = PuntoEn(ANCHO / 2, ALTO / 2, 0);
    ASSERT_GT(entero.cota, 20);
    ASSERT_GT(entero.codigo, 20);
    const struct {
        const char* donde;
        int x, y, franja;
        double giro;
    } casos[] = {
        {"at the right edge", ANCHO - 6, ALTO / 2, 0, 0.0},
        {"at the top", ANCHO / 2, 6, 0, 0.0},
        {"at the bottom", ANCHO / 2, ALTO - 6, 0, 0.0},
        {"in the top right corner", ANCHO - 6, 6, 0, 0.0},
        {"in the bottom right corner", ANCHO - 6, ALTO - 6, 0, 0.0},
        {"at the top of a map turned as a stake-out turns it", 80, 6, 0, 50.0},
        {"just below the host's band of texts", ANCHO - 6, 36, 30, 0.0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.donde);
        EXPECT_EQ(PuntoEn(c.x, c.y, c.franja, c.giro), entero);
    }
}

} // namespace
