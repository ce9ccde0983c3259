#include "calc/RejillaTriangulos.h"

#include <algorithm>
#include <cmath>

#include "calc/Triangulacion.h"
#include "calc/UtilidadesPlano.h"
#include "geometria/Geometria.h"

namespace {

constexpr int CELDAS_MAXIMAS = 4096;  // along each side

// The cell of a coordinate already divided by the cell side, kept in
// 0..n-1 before it becomes an integer: a surface whose points all lie on a
// line, or far apart, gives ratios no int holds (and NaN for a point
// without coordinates).
int CeldaAcotada(double v, int n)
{
    if (!(v >= 0.0))
        return 0;
    return v < n ? static_cast<int>(v) : n - 1;
}

} // namespace

RejillaTriangulos::RejillaTriangulos(TAristas* aristas, const Punto3D* puntos, int numPuntos,
                                     double toleranciaArea)
{
    Punto3D minimo, maximo;
    CalcularEnvolventePlanta(&minimo, &maximo, puntos, numPuntos);
    std::vector<int> codigos;
    std::vector<double> cajas;  // xmin, ymin, xmax, ymax per triangle
    double margenMaximo = 0.0;
    TIteradorTriangulos it(aristas);
    for (RefTriangulo t = it.Siguiente(); t.EsValido(); t = it.Siguiente()) {
        int v[3];
        t.IndicesVertices(&v[0], &v[1], &v[2]);
        const Punto3D& a = puntos[v[0]];
        const Punto3D& b = puntos[v[1]];
        const Punto3D& c = puntos[v[2]];
        const double xmin = std::min({a.x, b.x, c.x}), xmax = std::max({a.x, b.x, c.x});
        const double ymin = std::min({a.y, b.y, c.y}), ymax = std::max({a.y, b.y, c.y});
        // A point at distance d beyond an edge of length L adds L*d to the
        // areas: the test accepts it while L*d < the tolerance.
        const double lado = std::min({DistanciaPlana(&a, &b), DistanciaPlana(&b, &c),
                                      DistanciaPlana(&c, &a)});
        const double tope = std::max(xmax - xmin, ymax - ymin) + toleranciaArea;
        const double margen =
            lado > 0.0 ? std::min(toleranciaArea / lado, tope) : tope;
        codigos.push_back(t.Arista().Indice() * 2 + (t.Lado() == 2));
        cajas.insert(cajas.end(), {xmin - margen, ymin - margen, xmax + margen, ymax + margen});
        margenMaximo = std::max(margenMaximo, margen);
    }
    origenX = minimo.x - margenMaximo;
    origenY = minimo.y - margenMaximo;
    const double ancho = maximo.x - minimo.x + 2.0 * margenMaximo;
    const double alto = maximo.y - minimo.y + 2.0 * margenMaximo;
    const double n = std::max<double>(1.0, static_cast<double>(codigos.size()));
    // About one cell per triangle.
    const double celda = std::max(std::sqrt(ancho * alto / n), 1e-9);
    columnas = CeldaAcotada(ancho / celda, CELDAS_MAXIMAS) + 1;
    filas = CeldaAcotada(alto / celda, CELDAS_MAXIMAS) + 1;
    ladoX = ancho / columnas;
    ladoY = alto / filas;
    inicio.assign(static_cast<std::size_t>(columnas) * filas + 1, 0);
    // Two passes: count, then place, so each cell's list is contiguous.
    for (int pasada = 0; pasada < 2; pasada++) {
        std::vector<int> llenas;
        if (pasada == 1) {
            for (std::size_t i = 1; i < inicio.size(); i++)
                inicio[i] += inicio[i - 1];
            llenas.assign(inicio.begin(), inicio.end() - 1);
            triangulos.resize(inicio.back());
        }
        for (std::size_t k = 0; k < codigos.size(); k++) {
            const int c0 = Columna(cajas[4 * k]), c1 = Columna(cajas[4 * k + 2]);
            const int f0 = Fila(cajas[4 * k + 1]), f1 = Fila(cajas[4 * k + 3]);
            for (int f = f0; f <= f1; f++)
                for (int c = c0; c <= c1; c++) {
                    const std::size_t i = static_cast<std::size_t>(f) * columnas + c;
                    if (pasada == 0)
                        inicio[i + 1]++;
                    else
                        triangulos[llenas[i]++] = codigos[k];
                }
        }
    }
}

std::pair<const int*, const int*> RejillaTriangulos::Candidatos(const Punto3D& p) const
{
    const double cx = (p.x - origenX) / ladoX, cy = (p.y - origenY) / ladoY;
    if (!(cx >= 0.0 && cy >= 0.0 && cx <= columnas && cy <= filas))
        return {nullptr, nullptr};
    const std::size_t celda = static_cast<std::size_t>(Fila(p.y)) * columnas + Columna(p.x);
    return {triangulos.data() + inicio[celda], triangulos.data() + inicio[celda + 1]};
}


int RejillaTriangulos::Columna(double x) const
{
    return CeldaAcotada((x - origenX) / ladoX, columnas);
}

int RejillaTriangulos::Fila(double y) const
{
    return CeldaAcotada((y - origenY) / ladoY, filas);
}
