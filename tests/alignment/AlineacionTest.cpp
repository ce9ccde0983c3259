// The alignment chain: ownership of its elements, chainages, ordering of a
// loose set, queries, the edits that keep it continuous, reversal, joining
// with straights, its listing and vertex export, and the continuity check
// with its tolerance edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "alignment/Alineacion.h"
#include "alignment/CurvaTransiciones.h"
#include "alignment/EtClotoide.h"
#include "alignment/EtCurva.h"
#include "alignment/EtRecta.h"
#include "alignment/PkDesplazamientoEje.h"
#include "tests/alignment/ConstantesPrueba.h"
#include "tests/alignment/EntornoTrazado.h"

namespace {


class CadenaAlineacion : public ::testing::Test {
protected:
    void SetUp() override
    {
        prueba::CargarCatalogosTrazado();
        prueba::AjustesEjePorDefecto();
    }

    // straight, clothoid, arc, clothoid, straight round a right-angle corner
    // at V, starting at chainage 1000.
    void Grupo(Alineacion* cadena)
    {
        auto* r1 = new EtRecta(Punto3D{V.x, V.y - 1000.0, 0}, V);
        auto* r2 = new EtRecta(V, Punto3D{V.x + 1000.0, V.y, 0});
        auto* k1 = new EtClotoide();
        auto* k2 = new EtClotoide();
        auto* arco = new EtCurva();
        ASSERT_EQ(CrearCurvaConTransiciones(r1, r2, 200.0, 80.0, 60.0, 1, 1, k1, arco, k2), 1);
        for (ElementoTrazado* e : {static_cast<ElementoTrazado*>(r1), static_cast<ElementoTrazado*>(k1),
                                   static_cast<ElementoTrazado*>(arco), static_cast<ElementoTrazado*>(k2),
                                   static_cast<ElementoTrazado*>(r2)})
            cadena->Anadir(e);
        cadena->CalcularPks(1000.0);
    }

    static Punto3D Fin(const ElementoTrazado* e)
    {
        Punto3D p;
        e->PuntoFinal(&p);
        return p;
    }

    static double Suma(const Alineacion& c)
    {
        double s = 0.0;
        for (int i = 0; i < c.NumElementos(); ++i)
            s += c[i]->ObtenerLongitud();
        return s;
    }
};

TEST_F(CadenaAlineacion, PropiedadPksYConsultas)
{
    Alineacion cadena;
    EXPECT_EQ(cadena.PkInicial(), 0.0);
    Grupo(&cadena);
    for (int i = 0; i < cadena.NumElementos(); ++i)
        EXPECT_EQ(cadena[i]->ObtenerPropietaria(), &cadena);
    const double total = Suma(cadena);
    EXPECT_NEAR(cadena.PkFinal(), 1000.0 + total, 1e-9);
    EXPECT_NEAR(cadena[2]->ObtenerPkInicial(),
                1000.0 + cadena[0]->ObtenerLongitud() + cadena[1]->ObtenerLongitud(), 1e-9);
    EXPECT_EQ(cadena.ElementoEnPk(cadena[3]->ObtenerPkInicial()), 3);
    EXPECT_EQ(cadena.ElementoEnPk(cadena.PkFinal()), -1);
    EXPECT_EQ(cadena.ElementoEnPk(999.0), -1);
    const Punto3D inicioArco = cadena[2]->ObtenerPuntoInicial();
    EXPECT_EQ(cadena.ElementoEnPunto(&inicioArco, 0.01), 2);
    const Punto3D fin = Fin(cadena[4]);
    EXPECT_EQ(cadena.ElementoEnPunto(&fin, 0.01), 4);
    Punto3D libre;
    EXPECT_EQ(cadena.BuscarInicioLibre(&libre, 0.01), 1);
    EXPECT_NEAR(prueba::Distancia(libre, Punto3D{V.x, V.y - 1000.0, 0}), 0.0, 1e-9);

    // Chainage fixed at one element, forwards and backwards.
    EXPECT_EQ(cadena.FijarPkElemento(5000.0, cadena[2]), 1);
    EXPECT_NEAR(cadena.PkInicial(), 5000.0 - cadena[0]->ObtenerLongitud() - cadena[1]->ObtenerLongitud(), 1e-9);
    EtRecta ajena(Punto3D{}, Punto3D{1, 0, 0});
    EXPECT_EQ(cadena.FijarPkElemento(0.0, &ajena), 0);
    EXPECT_EQ(cadena.MoverElemento(Punto3D{}, &ajena), 0);

    // Locks.
    cadena.BloquearElemento(2);
    EXPECT_EQ(cadena[2]->ObtenerFijaciones(), 15);
    EXPECT_EQ(cadena[1]->ObtenerFijaciones(), 10);
    EXPECT_EQ(cadena[3]->ObtenerFijaciones(), 5);
    cadena.LiberarElemento(2);
    EXPECT_EQ(cadena[1]->ObtenerFijaciones() | cadena[2]->ObtenerFijaciones() | cadena[3]->ObtenerFijaciones(), 0);

    // Copies are clones with their own owner; the chainages travel along.
    Alineacion copia(cadena);
    ASSERT_EQ(copia.NumElementos(), 5);
    EXPECT_NE(copia[0], cadena[0]);
    EXPECT_EQ(copia[0]->ObtenerPropietaria(), &copia);
    EXPECT_NEAR(copia.PkInicial(), cadena.PkInicial(), 1e-9);
    EXPECT_EQ(copia.ComprobarContinuidad(), 1);
    Alineacion vacia, otra(vacia);
    EXPECT_EQ(otra.NumElementos(), 0);
    otra.Invertir();
    EXPECT_EQ(otra.NumElementos(), 0);
}

TEST_F(CadenaAlineacion, EncadenarUnConjuntoSuelto)
{
    Alineacion ordenada;
    Grupo(&ordenada);
    // Shuffled, two of them turned round.
    Alineacion suelta(ordenada);
    suelta.Intercambiar(0, 3);
    suelta.Intercambiar(1, 4);
    suelta[0]->InvertirSentido();
    suelta[2]->InvertirSentido();
    const Punto3D inicio{V.x + 3.0, V.y - 1002.0, 0};
    ASSERT_EQ(suelta.Encadenar(&inicio, 0.01), 5);
    EXPECT_EQ(suelta.Encadenada(), 1);
    const int tipos[] = {TIPO_RECTA, TIPO_CLOTOIDE, TIPO_CURVA, TIPO_CLOTOIDE, TIPO_RECTA};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(suelta[i]->Tipo(), tipos[i]) << i;
    EXPECT_EQ(suelta.ComprobarContinuidad(), 1);
    EXPECT_EQ(suelta.EncadenarYComprobar(&inicio, 0.01), 1);

    // From the far end the whole chain comes out reversed.
    const Punto3D otroExtremo = Fin(suelta[4]);
    EXPECT_EQ(suelta.Encadenar(&otroExtremo, 0.01), 5);
    EXPECT_NEAR(prueba::Distancia(suelta[4]->ObtenerPuntoInicial(), ordenada[0]->ObtenerPuntoInicial()) -
                    suelta[4]->ObtenerLongitud(), 0.0, 1e-6);
    EXPECT_EQ(suelta.EncadenaDesde(0, 0.01), 1);

    // Empty chain; one element reversed when p lies at its end.
    Alineacion vacia;
    EXPECT_EQ(vacia.Encadenar(&inicio, 1.0), 0);
    EXPECT_EQ(vacia.Encadenada(), 0);
    Alineacion una;
    una.Anadir(new EtRecta(Punto3D{0, 0, 0}, Punto3D{10, 0, 0}));
    const Punto3D cercaDelFin{10.5, 0, 0};
    EXPECT_EQ(una.Encadenar(&cercaDelFin, 0.01), 1);
    EXPECT_EQ(una[0]->ObtenerPuntoInicial().x, 10.0);

    // Ties: the lower index wins, and within one element its start.
    Alineacion empate;
    empate.Anadir(new EtRecta(Punto3D{-1, 0, 0}, Punto3D{1, 0, 0}));
    empate.Anadir(new EtRecta(Punto3D{-1, 10, 0}, Punto3D{1, 10, 0}));
    ElementoTrazado* primero = empate[0];
    const Punto3D medio{0, 5, 0};
    empate.Encadenar(&medio, 100.0);
    EXPECT_EQ(empate[0], primero);
    EXPECT_EQ(empate[0]->ObtenerPuntoInicial().x, -1.0);

    // A gap equal to the tolerance stops the chaining.
    Alineacion hueco;
    hueco.Anadir(new EtRecta(Punto3D{0, 0, 0}, Punto3D{10, 0, 0}));
    hueco.Anadir(new EtRecta(Punto3D{10.5, 0, 0}, Punto3D{20, 0, 0}));
    const Punto3D origen{0, 0, 0};
    EXPECT_EQ(hueco.Encadenar(&origen, 0.5), 1);
    EXPECT_EQ(hueco.Encadenada(), 0);
    EXPECT_EQ(hueco.EncadenarYComprobar(&origen, 0.5), 0);
    EXPECT_EQ(hueco.Encadenar(&origen, 0.5001), 2);
}

TEST_F(CadenaAlineacion, EdicionesContinuas)
{
    Alineacion cadena;
    Grupo(&cadena);
    const double total = Suma(cadena);

    // Turning the arc turns everything rigidly about its start.
    const Punto3D inicio = cadena[0]->ObtenerPuntoInicial();
    const Punto3D inicioArco = cadena[2]->ObtenerPuntoInicial();
    EXPECT_EQ(cadena[2]->CambiarAzimutContinuo(cadena[2]->ObtenerAzimut() + 20.0), 1);
    EXPECT_EQ(cadena.Modificada(), 1);
    EXPECT_EQ(cadena.ComprobarContinuidad(), 1);
    EXPECT_NEAR(prueba::Distancia(cadena[2]->ObtenerPuntoInicial(), inicioArco), 0.0, 1e-6);
    EXPECT_NEAR(prueba::Distancia(cadena[0]->ObtenerPuntoInicial(), inicioArco),
                prueba::Distancia(inicio, inicioArco), 1e-6);
    EXPECT_NEAR(cadena[0]->ObtenerAzimut(), 20.0, 1e-6);

    // Moving a clothoid moves the chain with it.
    const Punto3D antes = cadena[4]->ObtenerPuntoInicial();
    const Punto3D destino{cadena[1]->ObtenerPuntoInicial().x + 10.0, cadena[1]->ObtenerPuntoInicial().y - 5.0, 0};
    EXPECT_EQ(cadena[1]->MoverPunto(destino), 1);
    EXPECT_NEAR(cadena[4]->ObtenerPuntoInicial().x - antes.x, 10.0, 1e-9);
    EXPECT_NEAR(cadena[4]->ObtenerPuntoInicial().y - antes.y, -5.0, 1e-9);
    const Punto3D finDeseado{0, 0, 0};
    EXPECT_EQ(cadena.MoverFinalElemento(finDeseado, cadena[4]), 1);
    EXPECT_NEAR(prueba::Distancia(Fin(cadena[4]), finDeseado), 0.0, 1e-6);

    // Lengthening the first straight pushes the rest and its chainages on.
    cadena.CalcularPks(0.0);
    const double pkArco = cadena[2]->ObtenerPkInicial();
    EXPECT_EQ(cadena.CambiarLongitud(cadena[0]->ObtenerLongitud() + 25.0, cadena[0]), 1);
    EXPECT_NEAR(cadena[2]->ObtenerPkInicial(), pkArco + 25.0, 1e-9);
    EXPECT_NEAR(Suma(cadena), total + 25.0, 1e-6);
    EXPECT_EQ(cadena.ComprobarContinuidad(), 1);

    // A clothoid lengthened with its end turning the rest.
    EXPECT_EQ(cadena.CambiarLongitudGirando(40.0, cadena[1]), 1);
    EXPECT_NEAR(cadena[1]->ObtenerLongitud(), 40.0, 1e-9);
    EXPECT_EQ(cadena.ComprobarContinuidad(), 1);

    // First straight: its end and end chainage stay.
    const Punto3D finRecta = Fin(cadena[0]);
    const double pkFin = cadena[0]->ObtenerPkInicial() + cadena[0]->ObtenerLongitud();
    EXPECT_EQ(cadena[0]->CambiarLongitudContinua(100.0), 1);
    EXPECT_NEAR(prueba::Distancia(Fin(cadena[0]), finRecta), 0.0, 1e-9);
    EXPECT_NEAR(cadena[0]->ObtenerPkInicial() + 100.0, pkFin, 1e-9);
    // A middle straight whose next element is no straight: refused.
    Alineacion mixta;
    mixta.Anadir(new EtRecta(Punto3D{0, 0, 0}, Punto3D{0, 10, 0}));
    auto* media = new EtRecta(Punto3D{0, 10, 0}, Punto3D{0, 20, 0});
    mixta.Anadir(media);
    mixta.Anadir(new EtClotoide(Punto3D{0, 20, 0}, 0.0, 300.0, 150.0));
    EXPECT_EQ(mixta.CambiarLongitudRecta(5.0, media), 0);
    EXPECT_EQ(media->ObtenerLongitud(), 10.0);
}

TEST_F(CadenaAlineacion, PropagarYGirarRectas)
{
    // A turn of exactly 0.0001 gon only translates.
    Alineacion cadena;
    cadena.Anadir(new EtRecta(Punto3D{0, 0, 0}, Punto3D{0, 10, 0}));
    cadena.Anadir(new EtRecta(Punto3D{0, 10, 0}, Punto3D{10000, 10, 0}));
    cadena.PropagarHaciaDelante(0, 0.0001, 0.0);
    EXPECT_NEAR(cadena[1]->ObtenerAzimut(), 100.0, 1e-12);
    cadena.PropagarHaciaDelante(0, 0.00011, 0.0);
    EXPECT_NEAR(cadena[1]->ObtenerAzimut(), 100.00011, 1e-9);

    // The last straight after a straight turns about its start alone.
    Alineacion dos;
    auto* a = new EtRecta(Punto3D{0, 0, 0}, Punto3D{0, 10, 0});
    auto* b = new EtRecta(Punto3D{0, 10, 0}, Punto3D{10, 10, 0});
    dos.Anadir(a);
    dos.Anadir(b);
    EXPECT_EQ(b->CambiarAzimutContinuo(50.0), 1);
    EXPECT_NEAR(a->ObtenerPuntoInicial().y, 0.0, 1e-12);
    EXPECT_NEAR(Fin(a).y, 10.0, 1e-12);
    EXPECT_NEAR(b->ObtenerAzimut(), 50.0, 1e-12);
    // With a following straight and FinalRectaFijo 1 that straight's end stays.
    Alineacion tres;
    auto* c1 = new EtRecta(Punto3D{0, 0, 0}, Punto3D{0, 10, 0});
    auto* c2 = new EtRecta(Punto3D{0, 10, 0}, Punto3D{10, 10, 0});
    tres.Anadir(c1);
    tres.Anadir(c2);
    EXPECT_EQ(c1->CambiarAzimutContinuo(10.0), 1);
    EXPECT_NEAR(prueba::Distancia(Fin(c2), Punto3D{10, 10, 0}), 0.0, 1e-9);
    EXPECT_NEAR(prueba::Distancia(c2->ObtenerPuntoInicial(), Fin(c1)), 0.0, 1e-9);
}

TEST_F(CadenaAlineacion, InvertirYUnirConRectas)
{
    Alineacion cadena;
    Grupo(&cadena);
    const Punto3D inicio = cadena[0]->ObtenerPuntoInicial();
    const Punto3D fin = Fin(cadena[4]);
    Alineacion invertida(cadena);
    invertida.Invertir();
    ASSERT_EQ(invertida.NumElementos(), 5);
    EXPECT_NEAR(prueba::Distancia(invertida[0]->ObtenerPuntoInicial(), fin), 0.0, 1e-6);
    EXPECT_NEAR(prueba::Distancia(Fin(invertida[4]), inicio), 0.0, 1e-6);
    EXPECT_EQ(invertida[1]->Tipo(), TIPO_CLOTOIDE);
    EXPECT_EQ(invertida.ComprobarContinuidad(), 1);
    EXPECT_EQ(invertida[0]->ObtenerPropietaria(), &invertida);

    // The curve group replaced by two straights meeting at the corner.
    EXPECT_EQ(cadena.UnirConRectas(3, 1), 1);
    ASSERT_EQ(cadena.NumElementos(), 2);
    EXPECT_NEAR(prueba::Distancia(Fin(cadena[0]), V), 0.0, 1e-6);
    EXPECT_NEAR(prueba::Distancia(cadena[1]->ObtenerPuntoInicial(), V), 0.0, 1e-6);
    EXPECT_NEAR(prueba::Distancia(Fin(cadena[1]), fin), 0.0, 1e-6);

    // A lone arc joined: two new straights through the tangents' meeting point.
    Alineacion arco;
    auto* c = new EtCurva(Punto3D{0, 0, 0}, Punto3D{100, 100, 0}, 100.0);
    arco.Anadir(c);
    const Punto3D a0 = c->ObtenerPuntoInicial(), a1 = Fin(c);
    ASSERT_EQ(arco.UnirConRectas(0, 0), 1);
    ASSERT_EQ(arco.NumElementos(), 2);
    EXPECT_EQ(arco[0]->Tipo(), TIPO_RECTA);
    EXPECT_NEAR(prueba::Distancia(arco[0]->ObtenerPuntoInicial(), a0), 0.0, 1e-6);
    EXPECT_NEAR(prueba::Distancia(Fin(arco[1]), a1), 0.0, 1e-6);
    EXPECT_EQ(arco[1]->ObtenerPropietaria(), &arco);
}

TEST_F(CadenaAlineacion, ListadoYExportacion)
{
    const auto carpeta = std::filesystem::temp_directory_path() / "ostrel_alineacion";
    std::filesystem::create_directories(carpeta);
    const std::string ruta = (carpeta / "listado.txt").string();
    Alineacion vacia;
    ASSERT_EQ(vacia.EscribirListado(ruta.c_str()), 1);
    std::ifstream leido(ruta);
    std::string linea;
    std::getline(leido, linea);
    EXPECT_EQ(linea, "0.000");
    leido.close();

    Alineacion cadena;
    Grupo(&cadena);
    ASSERT_EQ(cadena.EscribirListado(ruta.c_str()), 1);
    std::ifstream lleno(ruta);
    int lineas = 0;
    std::getline(lleno, linea);
    EXPECT_EQ(linea, "1000.000");
    while (std::getline(lleno, linea))
        ++lineas;
    EXPECT_EQ(lineas, 5);
    EXPECT_EQ(cadena.LeerFichero(ruta.c_str()), 1);
    EXPECT_EQ(cadena.Modificada(), 0);
    // A file that cannot be made: 0, and nothing written.
    const std::string imposible = (carpeta / "no_existe" / "listado.txt").string();
    EXPECT_EQ(cadena.EscribirListado(imposible.c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(imposible));
    std::filesystem::remove_all(carpeta);

    // Vertices: one per element and a closing straight, chainages running on.
    Eje eje;
    cadena.ExportarEje(&eje, 200.0);
    ASSERT_EQ(eje.NumElementos(), 6);
    EXPECT_EQ(eje[1].Tipo, VERTICE_CLOTOIDE);
    EXPECT_EQ(eje[2].Tipo, VERTICE_ARCO);
    EXPECT_EQ(eje[0].Pk, 200.0);
    EXPECT_NEAR(eje[5].Pk, 200.0 + Suma(cadena), 1e-9);
    EXPECT_EQ(eje[5].Tipo, VERTICE_RECTA);
    EXPECT_EQ(eje[5].Longitud, 0.0);
    EXPECT_NEAR(eje[5].Azimut, cadena[4]->AzimutFinal(), 1e-12);
    cadena.ActualizarEje();
    EXPECT_EQ(cadena.EjeExportado().NumElementos(), 6);
    EXPECT_EQ(cadena.EjeExportado().ElementoConst(0).Pk, 1000.0);

    // The exported table gives back the chainage and offset of points the
    // elements placed themselves.
    Eje_t tabla[6];
    ASSERT_EQ(eje.ATabla(tabla, 6), 6);
    for (int i = 0; i < 5; ++i) {
        const ElementoTrazado* e = cadena[i];
        for (double parte : {0.2, 0.5, 0.8}) {
            for (double desp : {-12.0, 0.0, 7.5}) {
                Punto3D p;
                e->PuntoDesplazado(e->ObtenerLongitud() * parte, desp, &p);
                Eje_t r;
                double d = 0.0;
                ASSERT_EQ(CalcularPkDesplazamientoEje(p, 6, tabla, &r, &d), 1) << i << " " << parte << " " << desp;
                EXPECT_NEAR(r.pk, 200.0 + e->ObtenerPkInicial() - 1000.0 + e->ObtenerLongitud() * parte, 1e-3);
                EXPECT_NEAR(d, desp, 1e-3);
            }
        }
    }
}

TEST_F(CadenaAlineacion, Continuidad)
{
    Alineacion una;
    una.Anadir(new EtClotoide(Punto3D{}, 0.0, 300.0, 150.0));
    EXPECT_EQ(una.ComprobarContinuidad(), 1);
    EXPECT_EQ(una.ComprobarParametros(1), 1);
    Alineacion vacia;
    EXPECT_EQ(vacia.ComprobarParametros(0), 0);

    // Two straights meet at any angle; an arc that leaves askew does not.
    Alineacion rectas;
    rectas.Anadir(new EtRecta(Punto3D{0, 0, 0}, Punto3D{0, 10, 0}));
    rectas.Anadir(new EtRecta(Punto3D{0, 10, 0}, Punto3D{10, 20, 0}));
    EXPECT_EQ(rectas.ComprobarContinuidad(), 1);
    Vector<double> lista;
    EXPECT_EQ(rectas.ErroresAzimut(&lista, 0.0001), 0);
    ASSERT_EQ(lista.NumElementos(), 1);
    EXPECT_EQ(lista[0], 0.0);

    Alineacion salto;
    salto.Anadir(new EtRecta(Punto3D{0, 0, 0}, Punto3D{0, 10, 0}));
    auto* k = new EtClotoide(Punto3D{0, 10, 0}, 0.0005, 300.0, 150.0);
    salto.Anadir(k);
    EXPECT_EQ(salto.ComprobarContinuidad(), 0);
    EXPECT_EQ(salto.ComprobarTangencia(0), 0);
    EXPECT_EQ(salto.ComprobarTangencia(1), 1);
    EXPECT_EQ(salto.ErroresAzimut(&lista, 0.0001), 1);
    EXPECT_NEAR(lista[0], 0.0005, 1e-9);
    // Across north: 399.99995 against 0.00003 gon matches.
    k->FijarAzimut(0.00003);
    salto[0]->FijarAzimut(399.99995);
    k->FijarPuntoInicial(Fin(salto[0]));
    EXPECT_EQ(salto.ComprobarContinuidad(), 1);

    // Gaps: exactly the tolerance is accepted, a hair more is not.
    Alineacion hueco;
    hueco.Anadir(new EtRecta(Punto3D{0, 0, 0}, Punto3D{0, 10, 0}));
    hueco.Anadir(new EtRecta(Punto3D{0.5, 10, 0}, Punto3D{0.5, 20, 0}));
    EXPECT_EQ(hueco.ErroresDistancia(&lista, 0.5), 0);
    EXPECT_EQ(lista[0], 0.5);
    EXPECT_EQ(hueco.ErroresDistancia(&lista, 0.4999), 1);
    EXPECT_EQ(hueco.ComprobarContinuidad(), 0);
    EXPECT_EQ(hueco.ComprobarDistancias(1), 0);
    hueco[1]->FijarPuntoInicial(Punto3D{0.0009, 10, 0});
    EXPECT_EQ(hueco.ComprobarContinuidad(), 1);
    EXPECT_EQ(hueco.ComprobarDistancias(0), 1);

    // The one joint of a two-element chain is checked: a clothoid ending at
    // radius 300 cannot go on into one starting at -300.
    Alineacion par;
    auto* a = new EtClotoide();
    a->Definir(Punto3D{}, 0.0, 0.0, 300.0, 150.0);
    auto* b = new EtClotoide();
    Punto3D fin;
    a->PuntoFinal(&fin);
    b->Definir(fin, a->AzimutFinal(), -300.0, 0.0, 150.0);
    par.Anadir(a);
    par.Anadir(b);
    EXPECT_EQ(par.ComprobarContinuidad(), 1);
    EXPECT_EQ(par.ComprobarParametros(0), 0);
    b->AsignarRadioInicial(300.0);
    EXPECT_EQ(par.ComprobarParametros(0), 1);
    EXPECT_EQ(par.ComprobarParametros(1), 1);

    // The curve group passes every check.
    Alineacion grupo;
    Grupo(&grupo);
    EXPECT_EQ(grupo.ComprobarParametros(1), 1);
    EXPECT_EQ(grupo.ErroresAzimut(&lista, 0.0001), 0);
    EXPECT_EQ(lista.NumElementos(), 4);
}

} // namespace
