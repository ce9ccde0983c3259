#include "datamgmt/MapaCartografia.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "app/Formato.h"
#include "common/VistaDibujo.h"
#include "data/LineasFichero.h"
#include "datamgmt/CapasCartografia.h"
#include "geometria/Geometria.h"
#include "platform/Files.h"
#include "road/PuntoPkDesplazamiento.h"

namespace {

constexpr double DISTANCIA_MAPA_INICIAL = 100000000.0;

// Keeps the candidate when it is nearer than the best so far.
struct Busqueda {
    const Punto3D& w;
    double mejor = DISTANCIA_MAPA_INICIAL;
    Enganche resultado;

    bool Probar(double x, double y, double z)
    {
        const double d = std::hypot(x - w.x, y - w.y);
        if (!(d < mejor))
            return false;
        mejor = d;
        resultado.punto = Punto3D{x, y, z};
        return true;
    }
    void Registro(int indice, const char* capa)
    {
        resultado.elemento = indice;
        CopiarTexto(resultado.capa, capa, sizeof resultado.capa - 1);
    }
};

} // namespace

void MuestrasEje::Vaciar()
{
    x.Vaciar();
    y.Vaciar();
    z.Vaciar();
}

int MuestrearEjeCarto(Vector<Eje_t>& tabla, MuestrasEje& muestras)
{
    muestras.Vaciar();
    const int n = tabla.NumElementos();
    if (n < 1)
        return 0;
    const double primero = tabla[0].pk;
    const double ultimo = tabla[n - 1].pk;
    const double paso = (ultimo - primero) / PASOS_MUESTREO_CARTO;
    auto muestra = [&](double pk) {
        Punto3D p;
        double azimut = 0.0, radio = 0.0;
        if (!CalcularPuntoPkDesplazamientoVector(tabla, pk, 0.0, &p, &azimut, &radio))
            return;
        muestras.x.Anadir(p.x);
        muestras.y.Anadir(p.y);
        muestras.z.Anadir(p.z);
    };
    // A table of one chainage has nothing to step along.
    if (!(paso > 0.0)) {
        muestra(primero);
        return muestras.Num();
    }
    for (double pk = primero; pk <= ultimo; pk += paso)
        muestra(pk);
    return muestras.Num();
}

Enganche EngancharCarto(const Cartografia& cartografia, const Vector<Pun_t>& puntos, const MuestrasEje& muestras,
                        const VistaDibujo& vista, const Punto3D& w)
{
    Busqueda b{w, DISTANCIA_MAPA_INICIAL, Enganche{}};
    const Vector<CapaCartografia>& capas = cartografia.capas;
    for (std::size_t i = 0; i < cartografia.polilineas.size(); i++) {
        const pol_t& p = cartografia.polilineas[i];
        if (!EstadoCapa(capas, p.capa))
            continue;
        for (const VerticeCartografia& v : p.vertices)
            if (b.Probar(v.x, v.y, v.z))
                b.Registro(static_cast<int>(i), p.capa);
    }
    for (int i = 0; i < cartografia.lineas.NumElementos(); i++) {
        const linea_t& r = cartografia.lineas.ElementoConst(i);
        if (!EstadoCapa(capas, r.capa))
            continue;
        if (b.Probar(r.p1[0], r.p1[1], r.p1[2]))
            b.Registro(i, r.capa);
        if (b.Probar(r.p2[0], r.p2[1], r.p2[2]))
            b.Registro(i, r.capa);
    }
    for (int i = 0; i < cartografia.textos.NumElementos(); i++) {
        const texto_t& t = cartografia.textos.ElementoConst(i);
        if (EstadoCapa(capas, t.capa) && b.Probar(t.x, t.y, t.z))
            b.Registro(i, t.capa);
    }
    if (EstadoCapa(capas, CAPA_PUNTOS))
        for (int i = 0; i < puntos.NumElementos(); i++) {
            const Pun_t& p = puntos.ElementoConst(i);
            b.Probar(p.x, p.y, p.z);
        }
    if (EstadoCapa(capas, CAPA_EJE))
        for (int i = 0; i < muestras.Num(); i++)
            b.Probar(muestras.x.ElementoConst(i), muestras.y.ElementoConst(i), muestras.z.ElementoConst(i));

    int wx = 0, wy = 0, rx = 0, ry = 0;
    vista.MundoAPantalla(w.x, w.y, &wx, &wy);
    vista.MundoAPantalla(b.resultado.punto.x, b.resultado.punto.y, &rx, &ry);
    if (std::abs(rx - wx) > PIXELES_ENGANCHE_CARTO) {
        b.resultado.punto.x = 0.0;
        b.resultado.punto.y = 0.0;
    }
    return b.resultado;
}

int EscribirListadoPolilinea(const pol_t& polilinea, const char* ruta)
{
    if (ruta == nullptr || ruta[0] == '\0')
        return 0;
    const std::vector<VerticeCartografia>& v = polilinea.vertices;
    std::string texto;
    double recorrido = 0.0;
    double azimut = 0.0;
    for (std::size_t i = 0; i < v.size(); i++) {
        if (i > 0)
            recorrido += std::hypot(v[i].x - v[i - 1].x, v[i].y - v[i - 1].y);
        if (i + 1 < v.size()) {
            const Punto3D a{v[i].x, v[i].y, v[i].z};
            const Punto3D b{v[i + 1].x, v[i + 1].y, v[i + 1].z};
            azimut = CalcularAzimut(&a, &b);
        }
        texto += FormatearTexto("%0.3lf\t%0.3lf\t%0.3lf\t%0.4lf\t%0.3lf\t%0.3lf\n", recorrido, v[i].x, v[i].y, azimut,
                                0.0, 0.0);
    }
    return ostrel::platform::ReplaceFileContents(ruta, texto) ? 1 : 0;
}
