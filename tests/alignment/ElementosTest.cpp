// The records, the element interface, straights and arcs, checked against
// closed forms computed here.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "alignment/EtCurva.h"
#include "alignment/EtRecta.h"
#include "alignment/VerticeEje.h"
#include "tests/NumerosEnFicheros.h"
#include "tests/alignment/ConstantesPrueba.h"
#include "tests/alignment/EntornoTrazado.h"

namespace {

using prueba::Distancia;
using prueba::Polar;


// A zero Longitud is decisive: Clt with length 0 gives " " just as type 0 does, so the type only
// counts once there is a length. A type without a name of its own, such as 7, gives "--".
TEST(VerticeEje, NombresYColumnas)
{
    struct {
        int tipo;
        double longitud;
        const char* nombre;
    } casos[] = {
        {0, 0.0, " "},   // a fresh vertex has no length
        {0, 5.0, "Rec"}, {1, 5.0, "Cur"}, {2, 25.0, "Clt"},
        {7, 25.0, "--"}, {2, 0.0, " "},  // no length, whatever the type
    };
    for (const auto& c : casos) {
        VerticeEje v;
        v.Tipo = c.tipo;
        v.Longitud = c.longitud;
        EXPECT_STREQ(v.NombreTipo(), c.nombre) << c.tipo << " " << c.longitud;
    }
    VerticeEje v;
    v.Azimut = 123.456789;
    v.Radio = -50.0;
    // Columns count from 0, so with eight of them index 7 is the last and index 8 yields an empty
    // text. Each column has its own precision: azimuth rounds to four decimals (123.456789 becomes
    // 123.4568), radius to three.
    char texto[64];
    v.TextoColumna(texto, 4);
    EXPECT_STREQ(texto, "123.4568");
    v.TextoColumna(texto, 6);
    EXPECT_STREQ(texto, "-50.000");
    v.TextoColumna(texto, 8);
    EXPECT_STREQ(texto, "");
    EXPECT_EQ(VerticeEje::NumColumnas(), 8);
}

TEST(VerticeEje, RegistroDeTablaIdaYVuelta)
{
    // The values form a consistent clothoid: parameter squared equals radius times length, 60 * 60
    // = 120 * 30, with the sign of the radius giving the side.
    Eje_t r;
    r.tipo = 2;
    r.pk = 10.0;
    r.x = 1.0;
    r.y = 2.0;
    r.z = 3.0;
    r.azimut = 45.0;
    r.parametro = 60.0;
    r.radio = -120.0;
    r.longitud = 30.0;
    VerticeEje v;
    v.DesdeRegistro(r);
    EXPECT_EQ(v.Parametro, 60.0);
    EXPECT_EQ(v.Radio, -120.0);
    Eje_t vuelta;
    v.HaciaRegistro(vuelta);
    // Compares 64 bytes from pk on, so it relies on the eight doubles of Eje_t lying together from
    // that field. The match is bit for bit, which an EXPECT_NEAR would not demand; tipo is checked
    // apart.
    EXPECT_EQ(std::memcmp(&vuelta.pk, &r.pk, sizeof(double) * 8), 0);
    EXPECT_EQ(vuelta.tipo, 2);
}

// Two numberings live side by side: Tipo() of an element is one more than the Tipo its record
// carries, 1 against 0 for a straight and 2 against 1 for an arc. Mixing them up would read an
// arc's record as a straight.
TEST(ElementoTrazado, TiposDelElementoYDelRegistro)
{
    EtRecta recta(Punto3D{0, 0, 0}, Punto3D{10, 0, 2});
    EtCurva arco(Punto3D{0, 0, 0}, Punto3D{10, 10, 0}, 10.0);
    VerticeEje r;
    EXPECT_EQ(recta.Tipo(), 1);
    EXPECT_EQ(recta.ExportarRegistro(&r, 1)->Tipo, 0);
    EXPECT_EQ(r.Pk, 0.0);
    EXPECT_EQ(arco.Tipo(), 2);
    EXPECT_EQ(arco.ExportarRegistro(&r, 1)->Tipo, 1);

    // A straight loaded from an arc's record keeps the shared fields and says no.
    VerticeEje registroArco;
    registroArco.Tipo = 1;
    registroArco.Pk = 25.0;
    registroArco.X = 3.0;
    registroArco.Azimut = 100.0;
    registroArco.Longitud = 7.0;
    EtRecta cargada;
    // Set to a nonzero value first, so that the 0 read after loading shows that CargarRegistro
    // clears the fixings even when it answers 0.
    cargada.AsignarFijaciones(15);
    EXPECT_EQ(cargada.CargarRegistro(registroArco), 0);
    EXPECT_EQ(cargada.ObtenerPkInicial(), 25.0);
    EXPECT_EQ(cargada.ObtenerFijaciones(), 0);
    // B follows from the loaded start, azimuth and length: 7 m due east (azimuth 100) from x = 3
    // ends at x = 10.
    EXPECT_NEAR(cargada.ObtenerPuntoB().x, 10.0, MM);
}

TEST(EtRecta, CasosBasicos)
{
    // Length is measured in plan. Ends that differ only in elevation give length 0, azimuth 0 and
    // an element that is not valid.
    EtRecta corta(Punto3D{0, 0, 0}, Punto3D{0, 0, 5});
    EXPECT_EQ(corta.ObtenerLongitud(), 0.0);
    EXPECT_EQ(corta.ObtenerAzimut(), 0.0);
    EXPECT_EQ(corta.EsValido(), 0);

    // Azimuths are in gon, clockwise from north, so east is 100. The 2 m of rise does not count in
    // distances along the straight: 4 m along gives x = 4, where a length in space would give
    // about 3.92.
    EtRecta este(Punto3D{0, 0, 0}, Punto3D{10, 0, 2});
    EXPECT_NEAR(este.ObtenerAzimut(), 100.0, 1e-9);
    Punto3D p;
    este.PuntoADistancia(4.0, &p);
    EXPECT_NEAR(p.x, 4.0, MM);
    EXPECT_NEAR(p.y, 0.0, MM);

    // B keeps its elevation when the length changes.
    EtRecta conCota(Punto3D{0, 0, 0}, Punto3D{0, 10, 7});
    conCota.FijarLongitud(25.0);
    EXPECT_NEAR(conCota.ObtenerPuntoB().y, 25.0, MM);
    EXPECT_EQ(conCota.ObtenerPuntoB().z, 7.0);

    // A final point behind the start turns a straight heading north round.
    EtRecta norte(Punto3D{0, 0, 0}, Punto3D{0, 10, 0});
    // The heading is reversed, not aimed at the point: aiming from the origin at (1, -5) would
    // give about 187.4 gon instead of 200.
    norte.FijarPuntoFinal(Punto3D{1, -5, 0});
    EXPECT_NEAR(norte.ObtenerAzimut(), 200.0, 1e-9);

    EtRecta r(Punto3D{0, 0, 0}, Punto3D{0, 10, 0});
    // The same point, 0.5 mm off the line, is found with a tolerance of 1 mm and missed with 0.1
    // mm. The distance output is optional here: null is passed.
    EXPECT_EQ(r.LocalizarPunto(Punto3D{0.0005, 5, 0}, 0.001, nullptr), 1);
    EXPECT_EQ(r.LocalizarPunto(Punto3D{0.0005, 5, 0}, 0.0001, nullptr), 0);

    // The choice is between the straight's azimuth and its opposite: 100 or 300 here, and 100 is
    // nearer to 50.
    EXPECT_NEAR(este.AzimutMasProximo(50.0), 100.0, 1e-9);
    EtRecta az10(Punto3D{0, 0, 0}, Polar(Punto3D{}, 10.0, 10.0));
    // The candidates are 10 and 210. Against 399 the differences are 389 and 189, so 210 wins,
    // although 10 is only 11 gon away round the circle.
    EXPECT_NEAR(az10.AzimutMasProximo(399.0), 210.0, 1e-9);  // plain difference, no wrap

    // Equidistant reference: B is replaced.
    EtRecta s(Punto3D{0, 0, 0}, Punto3D{10, 0, 0});
    // Both ends lie sqrt(34), about 5.83, from (5, 3), so this pins down the tie.
    s.SustituirExtremoMasCercano(Punto3D{5, 3, 0}, Punto3D{12, 0, 0});
    EXPECT_NEAR(s.ObtenerPuntoB().x, 12.0, MM);
    EXPECT_NEAR(s.ObtenerPuntoA().x, 0.0, MM);
}

TEST(EtRecta, Intersecciones)
{
    EtRecta a(Punto3D{0, 0, 0}, Punto3D{10, 10, 0});
    EtRecta b(Punto3D{0, 10, 0}, Punto3D{10, 0, 0});
    Punto3D puntos[2];
    ASSERT_EQ(a.Intersectar(&b, puntos), 1);
    EXPECT_NEAR(puntos[0].x, 5.0, MM);
    EXPECT_NEAR(puntos[0].y, 5.0, MM);
    // Collinear straights are a case of their own: an identical one gives no point, while a
    // shorter one with the same start gives that shared start as the single intersection.
    EtRecta igual(a);
    EXPECT_EQ(a.IntersectarConRecta(&igual, puntos), 0);
    EtRecta solapada(Punto3D{0, 0, 0}, Punto3D{5, 5, 0});
    ASSERT_EQ(a.IntersectarConRecta(&solapada, puntos), 1);
    EXPECT_NEAR(Distancia(puntos[0], Punto3D{}), 0.0, MM);

    // A circle of radius 5 round (0,0): a straight through the centre meets
    // it twice, one that ends inside meets the arc once.
    EtCurva circulo;
    circulo.CircunferenciaCompleta(Punto3D{}, 5.0);
    EtRecta atraviesa(Punto3D{-10, 0, 0}, Punto3D{10, 0, 0});
    // Asked from either side, the pair must give the same count; the two points fill the whole of
    // puntos, which is why it holds two.
    EXPECT_EQ(circulo.Intersectar(&atraviesa, puntos), 2);
    EXPECT_EQ(atraviesa.Intersectar(&circulo, puntos), 2);
    // The line would cross the circle at x = -5 and x = 5, but the straight stops at x = 0, so
    // only the first crossing lies on it.
    EtRecta hastaCentro(Punto3D{-10, 0, 0}, Punto3D{0, 0, 0});
    ASSERT_EQ(circulo.IntersectarConRecta(&hastaCentro, puntos), 1);
    EXPECT_NEAR(puntos[0].x, -5.0, MM);
    EXPECT_EQ(circulo.EsCircunferenciaCompleta(), 1);
    // A value no distance along the circle would take, so that finding it intact afterwards proves
    // the output was not written.
    double d = -1.0;
    EXPECT_EQ(circulo.LocalizarPunto(Punto3D{0, -5, 0}, 0.0001, &d), 1);
    EXPECT_EQ(d, -1.0);  // a full circle does not say where
}

TEST(EtRecta, VecinosEnLaCadena)
{
    auto* r1 = new EtRecta(Punto3D{0, 0, 0}, Punto3D{0, 10, 0});
    auto* r2 = new EtRecta(Punto3D{0, 10, 0}, Punto3D{0, 20, 0});
    auto* r3 = new EtRecta(Punto3D{0, 20, 0}, Punto3D{0, 30, 0});
    prueba::CadenaPrueba rectas({r1, r2, r3});
    EXPECT_EQ(r2->ComprobarVecinos(), 1);
    // The ends of the chain are not treated alike: the first straight counts as between straights
    // when a straight follows, the last one does not.
    EXPECT_EQ(r1->EsRectaEntreRectas(), 1);
    EXPECT_EQ(r3->EsRectaEntreRectas(), 0);

    auto* s1 = new EtRecta(Punto3D{0, 0, 0}, Punto3D{0, 10, 0});
    auto* s2 = new EtRecta(Punto3D{0, 10, 0}, Punto3D{0, 20, 0});
    auto* arco = new EtCurva(Punto3D{0, 20, 0}, Punto3D{10, 30, 0}, 10.0);
    prueba::CadenaPrueba mixta({s1, s2, arco});
    EXPECT_EQ(s2->ComprobarVecinos(), 0);  // a straight followed by an arc
    EXPECT_EQ(s1->ComprobarVecinos(), 1);  // the first is not looked at
    auto* t1 = new EtRecta(Punto3D{0, 0, 0}, Punto3D{0, 10, 0});
    auto* t2 = new EtRecta(Punto3D{0, 10, 0}, Punto3D{0, 20, 0});
    auto* a2 = new EtCurva(Punto3D{0, 20, 0}, Punto3D{10, 30, 0}, 10.0);
    auto* t3 = new EtRecta(Punto3D{10, 30, 0}, Punto3D{20, 30, 0});
    prueba::CadenaPrueba otra({t1, t2, a2, t3});
    // A straight further on does not help: what decides is the immediate neighbour of t2, which is
    // the arc.
    EXPECT_EQ(t2->ComprobarVecinos(), 0);
    // Clonar hands over a new object that the caller must free. The copy belongs to no chain, even
    // though t2 does.
    const std::unique_ptr<ElementoTrazado> copia(t2->Clonar());
    EXPECT_EQ(copia->ObtenerPropietaria(), nullptr);
}

TEST(EtCurva, RegistroYSentidos)
{
    // Record radius 50 turning right, heading north from the origin.
    VerticeEje r;
    r.Tipo = 1;
    r.Radio = 50.0;
    r.Longitud = 20.0;
    EtCurva arco(r);
    EXPECT_NEAR(arco.ObtenerCentro().x, 50.0, MM);
    EXPECT_NEAR(arco.ObtenerCentro().y, 0.0, MM);
    // The element stores the radius with the opposite sign to the record: +50 in the record is a
    // right turn, -50 inside. Exporting turns it back, as the check on vuelta.Radio shows.
    EXPECT_EQ(arco.ObtenerRadio(), -50.0);
    // The initial angle is measured at the centre, counter-clockwise from east: from (50, 0) the
    // start at the origin lies due west, which is pi.
    EXPECT_NEAR(arco.ObtenerAnguloInicial(), M_PI, 1e-12);
    VerticeEje vuelta;
    arco.ExportarRegistro(&vuelta, 1);
    EXPECT_NEAR(vuelta.Radio, 50.0, 1e-9);
    EXPECT_NEAR(vuelta.Azimut, 0.0, 1e-9);
    EXPECT_NEAR(vuelta.Longitud, 20.0, 1e-9);

    // The end: the chord 2R sin(L/2R) along azimuth L/2R (radians) from the start.
    Punto3D fin;
    arco.PuntoFinal(&fin);
    // With L = 20 and R = 50, L/2R is 0.2 rad: a chord of about 19.87 at 12.73 gon. Polar takes
    // its azimuth in gon, hence the factor 200 / pi. The final azimuth is twice that, since the
    // tangent turns through L/R.
    const Punto3D esperado = Polar(Punto3D{}, 2 * 50 * std::sin(0.2), 0.2 * 200 / M_PI);
    EXPECT_NEAR(fin.x, esperado.x, MM);
    EXPECT_NEAR(fin.y, esperado.y, MM);
    EXPECT_NEAR(arco.AzimutFinal(), 0.4 * 200 / M_PI, 1e-9);

    // Read back reversed, the record describes the same circle.
    arco.ExportarRegistro(&vuelta, 0);
    EtCurva invertido(vuelta);
    EXPECT_NEAR(invertido.ObtenerCentro().x, 50.0, MM);
    EXPECT_NEAR(invertido.ObtenerCentro().y, 0.0, MM);
    Punto3D finInvertido;
    invertido.PuntoFinal(&finInvertido);
    EXPECT_NEAR(Distancia(finInvertido, Punto3D{}), 0.0, MM);
}

TEST(EtCurva, LongitudesYDistanciasNegativas)
{
    EtCurva arco(50.0);
    arco.FijarLongitud(10.0);
    // 400 m is more than a full turn of radius 50, about 314.159 m, so the length is cut to 0.1 mm
    // short of the circumference and the arc never closes on itself.
    arco.FijarLongitud(400.0);
    EXPECT_NEAR(arco.ObtenerLongitud(), 2 * M_PI * 50 - 0.0001, 1e-7);

    // Radius 10 counter-clockwise round the origin from (10, 0): a negative
    // distance runs back round the circle, clockwise.
    EtCurva c(10.0);
    c.FijarLongitud(5.0);
    Punto3D atras, adelante;
    // Ten metres at radius 10 is one radian, so the points lie at angles -1 and +1. Both fall
    // outside the arc, which is only 5 m long: PuntoADistancia carries on round the circle rather
    // than stopping at the ends.
    c.PuntoADistancia(-10.0, &atras);
    c.PuntoADistancia(10.0, &adelante);
    EXPECT_NEAR(atras.x, 10 * std::cos(-1.0), MM);
    EXPECT_NEAR(atras.y, 10 * std::sin(-1.0), MM);
    EXPECT_NEAR(adelante.y, 10 * std::sin(1.0), MM);
}

TEST(EtCurva, CambiarRadioDeSentido)
{
    VerticeEje r;
    r.Tipo = 1;
    r.Radio = 50.0;
    r.Longitud = 20.0;
    r.Azimut = 30.0;
    r.X = 100.0;
    r.Y = 200.0;
    EtCurva arco(r);
    // The record's +50 is -50 inside, so +40 changes side as well as size. Start point and initial
    // azimuth stay put and the centre moves across. The sweep remains 20/50 = 0.4 rad, so the
    // length becomes 16.
    arco.CambiarRadio(40.0);  // internal sign: now turning left
    EXPECT_NEAR(arco.ObtenerPuntoInicial().x, 100.0, MM);
    EXPECT_NEAR(arco.ObtenerPuntoInicial().y, 200.0, MM);
    EXPECT_NEAR(arco.ObtenerAzimut(), 30.0, 1e-9);
    EXPECT_LT(arco.AzimutFinal(), 30.0);
    EXPECT_NEAR(arco.ObtenerLongitud(), 40.0 * 20.0 / 50.0, 1e-6);  // swept angle kept
}

TEST(ElementoTrazado, PropiedadesDeInvertirYDividir)
{
    VerticeEje r;
    r.Tipo = 1;
    r.Radio = -80.0;
    r.Longitud = 60.0;
    r.Azimut = 350.0;
    r.X = 5.0;
    r.Y = -3.0;
    std::unique_ptr<ElementoTrazado> elementos[] = {
        std::make_unique<EtCurva>(r), std::make_unique<EtRecta>(Punto3D{1, 2, 0}, Punto3D{40, -7, 0})};
    for (auto& e : elementos) {
        SCOPED_TRACE(e->Tipo());
        // The double reversal is done on a copy, leaving the original untouched both as the
        // reference to compare with and for the cut below.
        std::unique_ptr<ElementoTrazado> copia(e->Clonar());
        copia->InvertirSentido();
        copia->InvertirSentido();
        EXPECT_TRUE(SonElementosIguales(e.get(), copia.get()));

        // Cut at 17 m, the pieces join where the whole passed.
        const double total = e->ObtenerLongitud();
        // Point, azimuth and total length are taken before the cut, because DividirEn shortens the
        // element itself to the first piece and returns only the rest, which the caller owns.
        Punto3D a17;
        e->PuntoADistancia(17.0, &a17);
        const double azimut17 = e->AzimutADistancia(17.0);
        std::unique_ptr<ElementoTrazado> resto(e->DividirEn(17.0));
        ASSERT_NE(resto, nullptr);
        Punto3D fin;
        e->PuntoFinal(&fin);
        EXPECT_NEAR(Distancia(fin, a17), 0.0, MM);
        EXPECT_NEAR(Distancia(resto->ObtenerPuntoInicial(), a17), 0.0, MM);
        EXPECT_NEAR(resto->ObtenerAzimut(), azimut17, 1e-7);
        EXPECT_NEAR(e->ObtenerLongitud() + resto->ObtenerLongitud(), total, 1e-7);
        // The element is now 17 m long, so 17.001 falls past its end and gives no piece. A cut at
        // 0 is accepted: the element is left with no length and the returned piece takes the full
        // 17 m.
        EXPECT_EQ(e->DividirEn(17.001), nullptr);
        std::unique_ptr<ElementoTrazado> entero(e->DividirEn(0.0));
        EXPECT_EQ(e->ObtenerLongitud(), 0.0);
        EXPECT_NEAR(entero->ObtenerLongitud(), 17.0, 1e-7);
    }
}

TEST(CrearElementoDesdeTexto, Textos)
{
    // Code, radius and length. The code follows the numbering of records, so 1 gives an element
    // whose Tipo() is 2.
    char arco[] = "1,50,20";
    std::unique_ptr<ElementoTrazado> e(CrearElementoDesdeTexto(arco));
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->Tipo(), 2);
    auto* curva = static_cast<EtCurva*>(e.get());
    // The radius in the text is taken with the internal sign, unlike a record's: 50 here turns
    // left, and RadioConSigno reports it as negative.
    EXPECT_EQ(curva->ObtenerRadio(), 50.0);
    EXPECT_LT(curva->RadioConSigno(), 0.0);  // turns left
    EXPECT_NEAR(curva->ObtenerLongitud(), 20.0, 1e-9);

    char recta[] = "0 12.5";
    std::unique_ptr<ElementoTrazado> r(CrearElementoDesdeTexto(recta));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Tipo(), 1);
    EXPECT_NEAR(r->ObtenerLongitud(), 12.5, 1e-9);

    // In turn: a straight without its length, no code at all, an arc without its length, an
    // unknown code with plenty of values, and a clothoid with two of its three values.
    for (const char* texto : {"0", "", "1,50", "7,1,2,3", "2,1,2"}) {
        char copia[32];
        std::strcpy(copia, texto);
        EXPECT_EQ(CrearElementoDesdeTexto(copia), nullptr) << texto;
    }
}

// The code and each value make an element only when all of each is a
// number: one that is not makes none, as a missing one does.
TEST(CrearElementoDesdeTexto, NumerosQueNoSeLeenEnteros)
{
    // Each form with a value that makes an element, to be replaced by each
    // bad one.
    const struct {
        const char* forma;
        const char* bueno;
    } formas[] = {{"%s 12.5", "0"},          {"0 %s", "12.5"},       {"1 %s 20", "50"},      {"1 50 %s", "20"},
                  {"2 %s 300 150", "0"}, {"2 0 %s 150", "300"}, {"2 0 300 %s", "150"}};
    // Puts one value into the %s of the form and leaves the others good, so a null result can be
    // laid to that value alone.
    auto crear = [](const char* forma, const std::string& valor) {
        char texto[64];
        std::snprintf(texto, sizeof texto, forma, valor.c_str());
        return std::unique_ptr<ElementoTrazado>(CrearElementoDesdeTexto(texto));
    };
    std::vector<std::string> malos;
    for (const auto& malo : ostrel::testing::NUMEROS_MALOS)
        if (std::strcmp(malo.texto, "1,5") != 0)  // the comma separates two values here
            malos.push_back(malo.texto);
    for (const auto& f : formas) {
        // The form must work with its good value first; otherwise the nulls expected below would
        // prove nothing.
        EXPECT_NE(crear(f.forma, f.bueno), nullptr) << f.forma;
        for (const std::string& malo : malos)
            EXPECT_EQ(crear(f.forma, malo), nullptr) << f.forma << " with " << malo;
    }
    // A code is a whole number from 0 to 2.
    for (const char* codigo : {"99999999999999999999", "1.0", "-1", "3"})
        EXPECT_EQ(crear("%s 12.5", codigo), nullptr) << codigo;
}

TEST(ElementoTrazado, DescontarSolape)
{
    EtRecta larga(Punto3D{0, 0, 0}, Punto3D{0, 10, 0});
    EtRecta igual(Punto3D{0, 0, 0}, Punto3D{0, 10, 0});
    // An equal straight is not trimmed away: the answer is 0.
    EXPECT_EQ(larga.RecortarSolape(&igual, 0.001), 0);
    EtRecta interior(Punto3D{0, 3, 0}, Punto3D{0, 6, 0});
    // Taking 3 to 6 out of 0 to 10 would leave two pieces, so the overlap is reported with 1 but
    // the length stays 10. The next case therefore starts from the whole straight.
    EXPECT_EQ(larga.RecortarSolape(&interior, 0.001), 1);
    EXPECT_NEAR(larga.ObtenerLongitud(), 10.0, 1e-9);
    EtRecta alInicio(Punto3D{0, 0, 0}, Punto3D{0, 4, 0});
    // An overlap at one end can be removed: the start moves from 0 to 4 and 6 m remain.
    EXPECT_EQ(larga.RecortarSolape(&alInicio, 0.001), 1);
    EXPECT_NEAR(larga.ObtenerPuntoInicial().y, 4.0, MM);
    EXPECT_NEAR(larga.ObtenerLongitud(), 6.0, 1e-9);
}

} // namespace
