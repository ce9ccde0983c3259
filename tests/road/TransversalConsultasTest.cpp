// Queries on a set of cross sections: neighbouring sections, points by side,
// code, chainage and offset, profiles and extreme points.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "road/Transversal.h"
#include "tests/road/EntornoCarreteras.h"

namespace {

perfilpk_t Punto(double pk, double desplazamiento, double cota, const char* codigo = "")
{
    perfilpk_t p{pk, desplazamiento, cota, {}};
    std::strcpy(p.codigo, codigo);
    return p;
}

// Sections at 10 (axis point and both sides), 20 (no axis point) and 30
// (a single point), sorted as the file is after sorting.
Transversal Secciones()
{
    Transversal t;
    const perfilpk_t puntos[] = {
        Punto(10, -6, 99.0, "bd"), Punto(10, -3, 99.5, "arc"), Punto(10, 0, 100.0, "eje"),
        Punto(10, 3, 99.6, "ARC"), Punto(10, 6, 99.2, "bd"),
        Punto(20, -5, 100.5, "bd"), Punto(20, -2, 101.0, "arc"), Punto(20, 4, 100.9, "arc"),
        Punto(30, 2, 102.0, "arc"),
    };
    for (const perfilpk_t& p : puntos)
        t.puntos.Anadir(p);
    return t;
}

TEST(TransversalConsultas, FirstLastAndExistingSections)
{
    Transversal t = Secciones();
    EXPECT_EQ(t.PrimerPk(), 10);
    EXPECT_EQ(t.UltimoPk(), 30);
    Transversal vacio;
    EXPECT_EQ(vacio.PrimerPk(), -1);
    EXPECT_EQ(vacio.UltimoPk(), -1);
    EXPECT_EQ(t.ExistePk(20.00009), 1);
    EXPECT_EQ(t.ExistePk(20.00011), 0);
    EXPECT_EQ(t.ExistePk(25), 0);
    t.indice.Anadir(postra_t{5, 0, 1});
    EXPECT_EQ(t.PrimerPk(), 5) << "the index goes first";
    EXPECT_EQ(t.ExistePk(5.00005), 1);
}

TEST(TransversalConsultas, PreviousAndNextSections)
{
    prueba::CargarCatalogos();
    Transversal t = Secciones();
    struct Caso { double pk; int hayAnterior; double anterior; int haySiguiente; double siguiente; const char* porque; };
    const Caso casos[] = {
        {15, 1, 10, 1, 20, "between two sections"},
        {20, 1, 10, 1, 30, "a section: its neighbours"},
        {10, 1, 10, 1, 20, "the first section is its own previous when only points are held"},
        {30, 1, 20, 1, 30, "the last section is its own next"},
        {29.99, 1, 20, 1, 30, "just below a one-point last section"},
        {5, 0, 0, 0, 0, "before the first: neither"},
        {35, 0, 0, 0, 0, "beyond the last: neither"},
    };
    for (const Caso& c : casos) {
        double anterior = 0, siguiente = 0;
        EXPECT_EQ(t.PkAnterior(c.pk, &anterior), c.hayAnterior) << c.porque;
        EXPECT_EQ(t.PkSiguiente(c.pk, &siguiente), c.haySiguiente) << c.porque;
        if (c.hayAnterior) {
            EXPECT_EQ(anterior, c.anterior) << c.porque;
        }
        if (c.haySiguiente) {
            EXPECT_EQ(siguiente, c.siguiente) << c.porque;
        }
    }

    Transversal soloIndice;
    for (double pk : {10.0, 20.0, 30.0})
        soloIndice.indice.Anadir(postra_t{pk, 0, 1});
    double k = 0;
    EXPECT_EQ(soloIndice.PkAnterior(10, &k), 0) << "the first index entry has no previous";
    EXPECT_EQ(soloIndice.PkSiguiente(30, &k), 0);
    EXPECT_EQ(soloIndice.PkAnterior(20, &k), 1);
    EXPECT_EQ(k, 10);
    EXPECT_EQ(soloIndice.PkAnterior(15, &k), 0) << "not an entry and no points";

    char titulo[256] = "", texto[256] = "";
    EXPECT_EQ(soloIndice.PkAnteriorConMensaje(10, &k, titulo, texto), 0);
    EXPECT_STREQ(titulo, LeeMensaje(2, 9, 230));
    EXPECT_STREQ(texto, LeeMensaje(2, 9, 231));
    EXPECT_EQ(soloIndice.PkSiguienteConMensaje(30, &k, titulo, texto), 0);
    EXPECT_STREQ(titulo, LeeMensaje(2, 9, 232));
    EXPECT_STREQ(texto, LeeMensaje(2, 9, 233));
    EXPECT_EQ(soloIndice.PkSiguienteConMensaje(20.00005, &k, titulo, texto), 1) << "within 0.0001 of an entry";
    EXPECT_EQ(k, 30);
}

TEST(TransversalConsultas, NearestSection)
{
    Transversal t = Secciones();
    struct Caso { double pk; double cercana; double masCercana; };
    const Caso casos[] = {{20, 20, 20}, {14, 10, 10}, {15, 10, 10}, {17, 10, 20}, {2, 10, 2}, {40, 10, 40}};
    for (const Caso& c : casos) {
        EXPECT_EQ(t.PkSeccionCercana(c.pk), c.cercana) << c.pk;
        EXPECT_EQ(t.PkSeccionMasCercana(c.pk), c.masCercana) << c.pk;
    }
}

TEST(TransversalConsultas, PointSearches)
{
    Transversal t = Secciones();
    int i = -1;
    struct Extremo { double pk; int lado; int resultado; int indice; };
    const Extremo extremos[] = {{10, 0, 1, 0}, {10, 1, 1, 4}, {20, 1, 1, 7}, {30, 0, 0, -1}, {30, 1, 1, 8}};
    for (const Extremo& e : extremos) {
        i = -1;
        EXPECT_EQ(t.BuscarExtremo(&i, e.pk, e.lado), e.resultado) << e.pk << " side " << e.lado;
        if (e.resultado) {
            EXPECT_EQ(i, e.indice);
        }
    }

    struct Codigo { const char* codigo; int lado; int resultado; int indice; };
    const Codigo codigos[] = {{"ARC", 0, 1, 1}, {"arc", 1, 1, 3}, {"Arc", 2, 1, 1}, {"eje", 0, 0, -1},
                              {"eje", 2, 1, 2}, {"x", 2, 0, -1}};
    for (const Codigo& c : codigos) {
        i = -1;
        EXPECT_EQ(t.BuscarCodigo(&i, 10, c.codigo, c.lado), c.resultado) << c.codigo << " side " << c.lado;
        if (c.resultado) {
            EXPECT_EQ(i, c.indice);
        }
    }

    EXPECT_EQ(t.BuscarPuntoEje(10), 2);
    EXPECT_EQ(t.BuscarPuntoEje(20), 7) << "no axis point: the first right-side point";
    EXPECT_EQ(t.BuscarPuntoEje(25), -1);

    double desplazamiento = 0;
    EXPECT_EQ(t.CotaPorCodigoLado(10, "bd", &desplazamiento, 1), 99.2);
    EXPECT_EQ(desplazamiento, 6);
    EXPECT_EQ(t.CotaPorCodigoLado(10, "eje", &desplazamiento, 0), -1);

    char codigo[257];
    struct Cercano { double desplazamiento; double pk; const char* codigo; };
    const Cercano cercanos[] = {{-2.5, 10, "arc"}, {5.5, 10, "bd"}, {2.8, 20, "arc"}, {-4, 30, "0"}, {1, 15, "0"}};
    for (const Cercano& c : cercanos) {
        t.CodigoMasCercano(c.desplazamiento, c.pk, codigo);
        EXPECT_STREQ(codigo, c.codigo) << c.desplazamiento << " at " << c.pk;
    }
    t.CodigoMasCercano(2.1, 20, codigo);
    EXPECT_STREQ(codigo, "arc") << "a positive offset can take a left-side point at the mirrored offset";
    EXPECT_EQ(t.puntos[6].desplazamiento, -2);
}

TEST(TransversalConsultas, ChainageAndOffsetSearches)
{
    Transversal t = Secciones();
    int i = -1;
    EXPECT_EQ(BuscarPkEnIntervalo(20, t.puntos, &i, 0, 8), 1);
    EXPECT_EQ(i, 5);
    EXPECT_EQ(BuscarPkEnIntervalo(20, t.puntos, &i, 4, 4), 0);
    EXPECT_EQ(i, 4) << "left at the last index examined";
    EXPECT_EQ(BuscarPkEnIntervalo(30, t.puntos, &i, 8, 50), 1) << "indexes beyond the points are not examined";
    EXPECT_EQ(BuscarPkEnIntervalo(10, t.puntos, &i, 3, 2), 0);

    struct Caso { double pk, desplazamiento; int desde, hasta, resultado, indice; const char* porque; };
    const Caso casos[] = {
        {10, 3, 0, 8, 1, 3, "walks from the section's first point"},
        {10, -6, 4, 4, 1, 0, "steps back through the section"},
        {10, 1, 0, 8, 0, -1, "no point at that offset"},
        {20, 4, 5, 5, 1, 7, "the match can lie outside the range"},
    };
    for (const Caso& c : casos) {
        i = -1;
        EXPECT_EQ(t.BuscarPkDesplazamiento(c.pk, c.desplazamiento, &i, c.desde, c.hasta), c.resultado) << c.porque;
        if (c.resultado) {
            EXPECT_EQ(i, c.indice) << c.porque;
        }
    }
}

TEST(TransversalConsultas, CopiesAndProfiles)
{
    Transversal t = Secciones();
    Transversal seccion;
    ASSERT_EQ(t.ExtraerSeccion(20, &seccion), 1);
    EXPECT_EQ(seccion.puntos.NumElementos(), 3);
    EXPECT_EQ(t.ExtraerSeccion(21, &seccion), 0);
    ASSERT_EQ(t.ExtraerSeccionCercana(24, &seccion), 1);
    EXPECT_EQ(seccion.puntos[0].pk, 20);

    ValoresPunto_t valores[5];
    EXPECT_EQ(t.PuntosEnPk(valores, 5, 10), 5);
    EXPECT_EQ(valores[4].valores[0], 6);
    EXPECT_EQ(valores[4].valores[1], 99.2);
    EXPECT_EQ(t.PuntosEnPk(valores, 4, 10), 0) << "more points than room";
    EXPECT_EQ(t.CopiarPuntos(valores, 2), 2);
    EXPECT_EQ(valores[1].valores[2], 99.5);

    Vector<double> desplazamientos, cotas;
    Vector<Cadena_t> codigos;
    ASSERT_EQ(t.PerfilSeccion(desplazamientos, cotas, 10), 1);
    ASSERT_EQ(t.PerfilSeccion(desplazamientos, cotas, 10), 1);
    EXPECT_EQ(desplazamientos.NumElementos(), 10) << "a second call appends the profile again";
    EXPECT_EQ(t.PerfilSeccion(desplazamientos, cotas, 30), 0) << "no left end";
    ASSERT_EQ(t.PerfilSeccionCercanaConCodigos(desplazamientos, cotas, codigos, 17), 1);
    EXPECT_EQ(codigos.NumElementos(), 3);
    EXPECT_STREQ(codigos[0].texto, "bd");
    Transversal vacio;
    EXPECT_EQ(vacio.PerfilSeccionCercana(desplazamientos, cotas, 10), 0);

    double minimo, maximo;
    t.DesplazamientosExtremos(&minimo, &maximo, 10);
    EXPECT_EQ(minimo, -6);
    EXPECT_EQ(maximo, 6);
    t.DesplazamientosExtremos(&minimo, &maximo, 12.5);
    EXPECT_DOUBLE_EQ(minimo, -6 + 0.25 * 1);
    EXPECT_DOUBLE_EQ(maximo, 6 - 0.25 * 2);

    double di, ci, dd, cd;
    EXPECT_EQ(t.DatosExtremosSeccion(&di, &ci, &dd, &cd, 30), 1);
    EXPECT_EQ(di, -99999999.0);
    EXPECT_EQ(dd, 2);
    EXPECT_EQ(cd, 102);
}

} // namespace
