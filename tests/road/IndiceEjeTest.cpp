// The chainage look-up through the spatial index of its table gives, point
// for point, the answer of the pass over every row, and both give the answer
// of the search as its rules read (every element of the window solved): on
// seeded random alignments of straights, kinks, arcs longer than half their
// circle, clothoids and clothoids between two arcs, with points on, near and
// far off the road, beyond its ends, anywhere around it and at ties, with and
// without the window and the cache.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "geometria/Geometria.h"
#include "road/IndiceEje.h"
#include "road/PkDesplazamiento.h"
#include "road/PuntoPkDesplazamiento.h"
#include "tests/road/EjeIntegrado.h"

using namespace ostrel::testing;

namespace {

void VaciarCacheEje() { CacheElementoEje = CacheElementoEje_t{}; }

// Rows that close on each other: each element is evaluated to its end and the
// next row starts there, with the azimuth there.
class Constructor {
public:
    explicit Constructor(double x, double y, double azimut)
    {
        fila.x = x;
        fila.y = y;
        fila.azimut = azimut;
    }

    void Anadir(int tipo, double largo, double parametro, double radio)
    {
        fila.tipo = tipo;
        fila.parametro = parametro;
        fila.radio = radio;
        fila.longitud = largo;
        filas.push_back(fila);
        Eje_t fin = fila;
        fin.pk = fila.pk + largo;
        filas.push_back(fin);
        const int i = static_cast<int>(filas.size()) - 2;
        Punto3D p;
        double az = 0, r = 0;
        if (tipo == EJE_RECTA)
            CalcularPuntoRecta(&filas[i], fin.pk, &p, &az, &r);
        else if (tipo == EJE_ARCO)
            CalcularPuntoArco(&filas[i], fin.pk, &p, &az, &r);
        else
            CalcularPuntoElementoClotoide(filas.data(), i, fin.pk, &p, 0.0, &az, &r);
        filas.pop_back();
        radioActual = radio;
        fila = Eje_t{};
        fila.pk = fin.pk;
        fila.x = p.x;
        fila.y = p.y;
        fila.azimut = az;
    }
    // A straight whose end turns the next element by `giro` gon: a kink.
    void Quebrar(double giro) { fila.azimut = NormalizarAngulo(fila.azimut + giro); }

    std::vector<Eje_t> Tabla()
    {
        std::vector<Eje_t> t = filas;
        Eje_t ultima = fila;
        t.push_back(ultima);
        t.push_back(Eje_t{});  // one row more than the count, as every holder sizes it
        return t;
    }

    double radioActual = 0.0;

private:
    Eje_t fila;
    std::vector<Eje_t> filas;
};

std::vector<Eje_t> AlineacionAzar(std::mt19937_64& azar, int elementos)
{
    std::uniform_real_distribution<double> u(0.0, 1.0);
    const auto entre = [&](double a, double b) { return a + (b - a) * u(azar); };
    Constructor c(entre(-1e5, 1e5), entre(4e6, 4.1e6), entre(0, 400));
    int hechos = 0;
    while (hechos < elementos) {
        c.Anadir(EJE_RECTA, entre(5, 300), 0, 0);
        ++hechos;
        if (u(azar) < 0.25) {
            c.Quebrar(entre(-40, 40));
            continue;
        }
        const double signo = u(azar) < 0.5 ? -1.0 : 1.0;
        const bool mayor = u(azar) < 0.2;
        double radio = signo * (mayor ? entre(30, 200) : entre(60, 2000));
        if (u(azar) < 0.6) {
            const double largo = entre(15, 120);
            c.Anadir(EJE_CLOTOIDE, largo, std::sqrt(std::fabs(radio) * largo), radio);
            ++hechos;
        }
        c.Anadir(EJE_ARCO, mayor ? entre(1.05, 1.8) * PI * std::fabs(radio) : entre(10, 500), 0, radio);
        ++hechos;
        if (u(azar) < 0.3) {
            // On to a tighter or wider arc turning the same way.
            const double otro = signo * std::fabs(radio) * (u(azar) < 0.5 ? entre(0.4, 0.8) : entre(1.3, 2.5));
            const double largo = entre(15, 80);
            const double parametro = std::sqrt(largo / std::fabs(1.0 / otro - 1.0 / radio));
            c.Anadir(EJE_CLOTOIDE, largo, parametro, otro);
            c.Anadir(EJE_ARCO, entre(10, 300), 0, otro);
            hechos += 2;
            radio = otro;
        }
        if (u(azar) < 0.6) {
            const double largo = entre(15, 120);
            c.Anadir(EJE_CLOTOIDE, largo, std::sqrt(std::fabs(radio) * largo), 0);
            ++hechos;
        }
    }
    return c.Tabla();
}

// A staircase of straights along the axes, whose bisectors give exactly
// equal offsets from two elements.
std::vector<Eje_t> Escalera()
{
    std::vector<Eje_t> t;
    double x = 0, y = 0, pk = 0;
    for (int k = 0; k < 40; k++) {
        const bool este = k % 2 == 0;
        t.push_back(Fila(EJE_RECTA, pk, x, y, este ? 100.0 : 0.0));
        (este ? x : y) += 100;
        pk += 100;
    }
    t.push_back(Fila(EJE_RECTA, pk, x, y, 0.0));
    t.push_back(Eje_t{});
    return t;
}

struct Respuesta {
    int encontrado = 0;
    double pk = 0, azimut = 0, radio = 0, desplazamiento = 0;
    bool operator==(const Respuesta& o) const
    {
        return encontrado == o.encontrado
               && (!encontrado || (pk == o.pk && azimut == o.azimut && radio == o.radio
                                   && desplazamiento == o.desplazamiento));
    }
};

std::ostream& operator<<(std::ostream& os, const Respuesta& r)
{
    os.precision(17);
    return os << r.encontrado << " pk " << r.pk << " az " << r.azimut << " R " << r.radio << " d "
              << r.desplazamiento;
}

Respuesta Buscar(const Punto3D& p, std::vector<Eje_t>& t, int n, int cache, int limitar, const IndiceEje* indice)
{
    Respuesta r;
    Eje_t pie;
    r.encontrado = CalcularPkDesplazamiento(&p, n, t.data(), &pie, &r.desplazamiento, cache, limitar, indice);
    r.pk = pie.pk;
    r.azimut = pie.azimut;
    r.radio = pie.radio;
    return r;
}

// The search as its rules read: the window from the row before the first one
// within the search radius to the row after the first one beyond it, every
// element in it solved, the smallest absolute offset kept (strictly smaller:
// the earlier element on a tie).
Respuesta BusquedaCompleta(const Punto3D& p, std::vector<Eje_t>& t, int n, int limitar, int* empates)
{
    const double r = RadioBusquedaEje(n, t.data());
    int primero = 0, ultimo = n - 1;
    if (limitar) {
        int dentro = -1, fuera = n;
        for (int i = 0; i < n; i++) {
            const double d2 = Distancia2FilaEje(t[i], &p);
            if (dentro < 0) {
                if (d2 < r * r)
                    dentro = i;
            } else if (d2 > r * r) {
                fuera = i;
                break;
            }
        }
        if (dentro < 0)
            return {};
        primero = std::max(0, dentro - 1);
        ultimo = std::min(n - 1, fuera + 1);
    }
    Respuesta mejor;
    double menor = 1e8;
    for (int j = primero; j < ultimo; j++) {
        Eje_t pie = t[j];
        double d = 0;
        int ok = 0;
        if (t[j].tipo == EJE_RECTA)
            ok = CalcularPkDesplazamientoRecta(&p, t.data(), j, &pie, &d, TOLERANCIA_PK_DESPLAZAMIENTO);
        else if (t[j].tipo == EJE_ARCO)
            ok = CalcularPkDesplazamientoArco(&p, n, t.data(), j, &pie, &d, TOLERANCIA_PK_DESPLAZAMIENTO);
        else if (t[j].tipo == EJE_CLOTOIDE)
            ok = CalcularPkDesplazamientoClotoide(&p, t.data(), j, &pie, &d, TOLERANCIA_PK_DESPLAZAMIENTO);
        if (!ok)
            continue;
        if (std::fabs(d) == menor)
            ++*empates;
        if (std::fabs(d) < menor) {
            menor = std::fabs(d);
            mejor = Respuesta{1, pie.pk, pie.azimut, pie.radio, d};
        }
    }
    if (mejor.encontrado && (!std::isfinite(mejor.pk) || !std::isfinite(mejor.desplazamiento)))
        return {};
    return mejor;
}

// Points for a table, in the order a sequence of readings takes them: walks of
// readings 0.4 m apart (the cache answers them) between jumps anywhere.
std::vector<Punto3D> PuntosAzar(std::mt19937_64& azar, std::vector<Eje_t>& t, int n, int cuantos)
{
    std::uniform_real_distribution<double> u(0.0, 1.0);
    const auto entre = [&](double a, double b) { return a + (b - a) * u(azar); };
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (int i = 0; i < n; i++) {
        x0 = std::min(x0, t[i].x);
        y0 = std::min(y0, t[i].y);
        x1 = std::max(x1, t[i].x);
        y1 = std::max(y1, t[i].y);
    }
    const double pk0 = t[0].pk, pk1 = t[n - 1].pk;
    const auto enEje = [&](double pk, double d) {
        Punto3D q{};
        double az, r;
        CalcularPuntoPkDesplazamiento(n, t.data(), pk, d, &q, &az, &r);
        return q;
    };
    const auto mas = [](const Punto3D& p, double az, double d) {
        return Punto3D{p.x + d * std::sin(az * GON_A_RADIANES), p.y + d * std::cos(az * GON_A_RADIANES), 0};
    };
    std::vector<Punto3D> puntos;
    while (static_cast<int>(puntos.size()) < cuantos) {
        const double clase = u(azar);
        const double signo = u(azar) < 0.5 ? -1.0 : 1.0;
        if (clase < 0.15) {
            // A rod walking along the road.
            const double pk = entre(pk0, pk1 - 10), d = signo * entre(0, 15);
            for (int k = 0; k < 8; k++)
                puntos.push_back(enEje(pk + 0.4 * k, d));
        } else if (clase < 0.25) {
            puntos.push_back(enEje(entre(pk0, pk1), 0.0));
        } else if (clase < 0.45) {
            puntos.push_back(enEje(entre(pk0, pk1), signo * entre(0, 30)));
        } else if (clase < 0.6) {
            puntos.push_back(enEje(entre(pk0, pk1), signo * entre(100, 3000)));
        } else if (clase < 0.7) {
            // Beyond either end, along and across its direction.
            const Eje_t& e = u(azar) < 0.5 ? t[0] : t[n - 1];
            const double hacia = &e == &t[0] ? -1.0 : 1.0;
            const Punto3D p = mas(Punto3D{e.x, e.y, 0}, e.azimut, hacia * entre(0, 300));
            puntos.push_back(mas(p, e.azimut + 100, signo * entre(0, 60)));
        } else if (clase < 0.85) {
            // At a row, on a bisector of its two elements (ties), or within a
            // centimetre of its normal, where the elements' end margins meet.
            const int i = std::uniform_int_distribution<int>(1, n - 2)(azar);
            const Punto3D fila{t[i].x, t[i].y, 0};
            const double cual = u(azar);
            if (cual < 0.3) {
                puntos.push_back(fila);
            } else if (cual < 0.6) {
                const double az = (t[i - 1].azimut + t[i].azimut) / 2.0 + 100.0;
                puntos.push_back(mas(fila, az, signo * entre(0, 20)));
            } else {
                const Punto3D p = mas(fila, t[i].azimut, entre(-0.01, 0.01));
                puntos.push_back(mas(p, t[i].azimut + 100.0, signo * entre(0, 10)));
            }
        } else {
            // Anywhere around the road, farther than the search radius too.
            puntos.push_back(Punto3D{entre(x0 - 8000, x1 + 8000), entre(y0 - 8000, y1 + 8000), 0});
        }
    }
    return puntos;
}

struct Cuentas {
    int puntos = 0, encontrados = 0, empates = 0, ventanaCambia = 0, sinVentana = 0;
};

// The look-up through the index and through the pass over every row answer
// the same for every point, both as the rules read; with the cache, the same
// along the whole sequence of readings.
void CompararBusquedas(std::vector<Eje_t>& t, int n, const std::vector<Punto3D>& puntos, const char* nombre,
                       Cuentas& cuentas)
{
    IndiceEje indice;
    indice.Construir(n, t.data());
    ASSERT_TRUE(indice.Para(n, t.data())) << nombre;
    for (int limitar = 0; limitar <= 1; limitar++) {
        for (std::size_t k = 0; k < puntos.size(); k++) {
            const Punto3D& p = puntos[k];
            const Respuesta lineal = Buscar(p, t, n, 0, limitar, nullptr);
            const Respuesta indexada = Buscar(p, t, n, 0, limitar, &indice);
            const Respuesta reglas = BusquedaCompleta(p, t, n, limitar, &cuentas.empates);
            ASSERT_EQ(indexada, lineal) << nombre << " point " << k << " limitar " << limitar;
            ASSERT_EQ(lineal, reglas) << nombre << " point " << k << " limitar " << limitar;
            if (limitar) {
                ++cuentas.puntos;
                cuentas.encontrados += lineal.encontrado;
                const Respuesta todo = Buscar(p, t, n, 0, 0, nullptr);
                cuentas.ventanaCambia += !(todo == lineal);
                cuentas.sinVentana += BusquedaCompleta(p, t, n, 1, &cuentas.empates).encontrado == 0 &&
                                      todo.encontrado;
            }
        }
        std::vector<Respuesta> conCache;
        VaciarCacheEje();
        for (const Punto3D& p : puntos)
            conCache.push_back(Buscar(p, t, n, 1, limitar, nullptr));
        VaciarCacheEje();
        for (std::size_t k = 0; k < puntos.size(); k++)
            ASSERT_EQ(Buscar(puntos[k], t, n, 1, limitar, &indice), conCache[k])
                << nombre << " cached point " << k << " limitar " << limitar;
        VaciarCacheEje();
    }
}

} // namespace

TEST(IndiceEje, SameAnswerAsEveryRowOnRandomAlignments)
{
    std::mt19937_64 azar(20240611);
    Cuentas cuentas;
    const int elementos[] = {3, 12, 60, 250, 600};
    for (int e : elementos) {
        for (int vez = 0; vez < 2; vez++) {
            std::vector<Eje_t> t = AlineacionAzar(azar, e);
            const int n = static_cast<int>(t.size()) - 1;
            const std::vector<Punto3D> puntos = PuntosAzar(azar, t, n, 700);
            const std::string nombre = "random " + std::to_string(e) + "/" + std::to_string(vez);
            CompararBusquedas(t, n, puntos, nombre.c_str(), cuentas);
        }
    }
    std::vector<Eje_t> escalera = Escalera();
    const int n = static_cast<int>(escalera.size()) - 1;
    std::vector<Punto3D> bisectrices;
    for (int i = 1; i < n - 1; i++) {
        for (double d : {0.0, 3.0, 10.0, 40.0}) {
            // Inside the turn at row i, on its bisector: north-west where
            // the road turns from east to north, south-east where it turns
            // from north to east.
            const double s = i % 2 == 1 ? 1.0 : -1.0;
            bisectrices.push_back(Punto3D{escalera[i].x - s * d, escalera[i].y + s * d, 0});
        }
    }
    CompararBusquedas(escalera, n, bisectrices, "staircase", cuentas);

    // The cases that matter were met: ties, points that no element takes,
    // the window changing the answer or leaving no row within the radius.
    EXPECT_GT(cuentas.empates, 50);
    EXPECT_GT(cuentas.encontrados, cuentas.puntos / 2);
    EXPECT_LT(cuentas.encontrados, cuentas.puntos);
    EXPECT_GT(cuentas.ventanaCambia, 10);
    EXPECT_GT(cuentas.sinVentana, 10);
}

// An index answers only for the rows and count it was built for: handed
// other rows (elsewhere in memory, fewer of them, after it was emptied) the
// look-up searches every row, as it does for a table it refused to index.
// The rows searched lie 20 km from those indexed, where the index knows no
// row near the point and would answer nothing.
TEST(IndiceEje, UsedOnlyForTheRowsItWasBuiltFor)
{
    const auto recta = [](double este) {
        return std::vector<Eje_t>{Fila(EJE_RECTA, 0, este, 0, 100.0), Fila(EJE_RECTA, 500, este + 500, 0, 100.0),
                                  Fila(EJE_RECTA, 1000, este + 1000, 0, 100.0), Eje_t{}};
    };
    const Punto3D p{20300, -4, 0};
    struct Caso {
        const char* porque;
        int nBuscadas;
        bool mismaMemoria;
        bool vaciar;
        bool conNan;
    };
    const Caso casos[] = {
        {"other rows elsewhere in memory", 3, false, false, false},
        {"fewer rows in the same memory", 2, true, false, false},
        {"an emptied index", 3, true, true, false},
        {"a row of nan, never indexed", 3, false, false, true},
    };
    for (const Caso& c : casos) {
        std::vector<Eje_t> indexadas = recta(0);
        std::vector<Eje_t> otras = recta(20000);
        if (c.conNan)
            otras[2].y = std::nan("");
        IndiceEje indice;
        indice.Construir(3, c.conNan ? otras.data() : indexadas.data());
        EXPECT_EQ(indice.Para(3, otras.data()), false) << c.porque;
        if (c.mismaMemoria)
            std::copy(otras.begin(), otras.end(), indexadas.begin());
        if (c.vaciar)
            indice.Vaciar();
        std::vector<Eje_t>& buscadas = c.mismaMemoria ? indexadas : otras;
        const Respuesta lineal = Buscar(p, buscadas, c.nBuscadas, 0, 1, nullptr);
        EXPECT_EQ(Buscar(p, buscadas, c.nBuscadas, 0, 1, &indice), lineal) << c.porque;
        if (!c.conNan) {
            EXPECT_EQ(lineal.encontrado, 1) << c.porque;
            EXPECT_NEAR(lineal.pk, 300.0, 1e-9) << c.porque;
        }
    }
}
