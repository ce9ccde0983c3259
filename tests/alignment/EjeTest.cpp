// The vertex alignment: its files, its conversions with the alignment-table
// records, and its edits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "alignment/Eje.h"
#include "app/CuadrosMensaje.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/testing/MessageBoxQueue.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/NumerosEnFicheros.h"
#include "tests/alignment/ConstantesPrueba.h"
#include "tests/alignment/EntornoTrazado.h"

namespace {

using prueba::Distancia;
using prueba::Polar;


using prueba::Escribir;
using prueba::Leer;
using prueba::Ruta;

VerticeEje VerticeTabla(double pk, double x, double y, double azimut, double radio = 0.0, double parametro = 0.0)
{
    VerticeEje v;
    v.Pk = pk;
    v.X = x;
    v.Y = y;
    v.Azimut = azimut;
    v.Radio = radio;
    v.Parametro = parametro;
    return v;
}

// North 100 m, a right arc of radius 200 through 50 gon, then a straight.
Eje EjeDePrueba()
{
    Eje eje;
    const double l = 200.0 * M_PI / 4.0;
    eje.Anadir(VerticeTabla(0.0, 1000.0, 5000.0, 0.0));
    eje.Anadir(VerticeTabla(100.0, 1000.0, 5100.0, 0.0, 200.0));
    const Punto3D fin{1000.0 + 200.0 * (1.0 - std::cos(M_PI / 4.0)), 5100.0 + 200.0 * std::sin(M_PI / 4.0), 0.0};
    eje.Anadir(VerticeTabla(100.0 + l, fin.x, fin.y, 50.0));
    eje.Anadir(VerticeTabla(200.0 + l, Polar(fin, 100.0, 50.0).x, Polar(fin, 100.0, 50.0).y, 50.0));
    eje.CalcularLongitudes();
    eje.AsignarTipos();
    return eje;
}

TEST(Eje, FicheroDeTextoIdaYVuelta)
{
    Eje eje = EjeDePrueba();
    const std::string ruta = Ruta("ida_vuelta.eje");
    ASSERT_EQ(eje.EscribirFichero(ruta.c_str()), 1);
    Eje leido;
    ASSERT_EQ(leido.LeerFichero(ruta.c_str()), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(leido[i].Pk, eje[i].Pk, 1e-7);
        EXPECT_NEAR(leido[i].X, eje[i].X, 1e-6);
        EXPECT_NEAR(leido[i].Y, eje[i].Y, 1e-6);
        EXPECT_NEAR(leido[i].Azimut, eje[i].Azimut, 1e-7);
        EXPECT_EQ(leido[i].Tipo, eje[i].Tipo);
    }
    EXPECT_EQ(leido[1].Tipo, VERTICE_ARCO);
    EXPECT_NEAR(leido[1].Longitud, 50.0 * M_PI, 1e-6);
}

TEST(Eje, BloqueBinarioIdaYVuelta)
{
    Eje eje = EjeDePrueba();
    const std::string ruta = Ruta("bloque.bin");
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    char nombre[LONGITUD_NOMBRE_EJE] = "eje principal";
    ASSERT_EQ(eje.EscribirBinario(nombre, f), 1);
    std::fclose(f);
    EXPECT_EQ(Leer(ruta).size(), 4u + 256u + 4u * 48u);

    f = std::fopen(ruta.c_str(), "rb");
    Eje leido;
    char nombreLeido[LONGITUD_NOMBRE_EJE];
    ASSERT_EQ(leido.LeerBinario(nombreLeido, f, 3), 1);
    std::fclose(f);
    EXPECT_STREQ(nombreLeido, "eje principal");
    ASSERT_EQ(leido.NumElementos(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(leido[i].Pk, eje[i].Pk);
        EXPECT_EQ(leido[i].X, eje[i].X);
        EXPECT_EQ(leido[i].Radio, eje[i].Radio);
        EXPECT_EQ(leido[i].Tipo, eje[i].Tipo);
    }
    EXPECT_NEAR(leido[1].Longitud, 50.0 * M_PI, 1e-9);

    // Cut short: 0, with the vertices read before the cut kept.
    const std::string entero = Leer(ruta);
    Escribir(ruta, entero.substr(0, entero.size() - 20));
    f = std::fopen(ruta.c_str(), "rb");
    EXPECT_EQ(leido.LeerBinario(nombreLeido, f, 3), 0);
    std::fclose(f);
    EXPECT_EQ(leido.NumElementos(), 3);
}

TEST(Eje, LineasDeNormaYLineasQueNoSonVertices)
{
    const std::string ruta = Ruta("normas.eje");
    Escribir(ruta,
             "*NORMA.DAT 100 2\n"
             "0 0 0 0 0 0\n"
             "\n"
             "1 2 3 4 5\n"
             "1 2 3 4 5 6 7\n"
             "10 0 10 0 0 0\n");
    Eje eje;
    EXPECT_EQ(eje.LeerFichero(ruta.c_str()), 2);
    EXPECT_STREQ(eje.norma.FicheroNorma, "NORMA.DAT");
    EXPECT_EQ(eje.norma.Velocidad, 100.0);
    EXPECT_EQ(eje.norma.Opcion, 2);

    Escribir(ruta, "* OTRA.DAT 90 1\n0 0 0 0 0 0\n10 0 10 0 0 0\n");
    EXPECT_EQ(eje.LeerFichero(ruta.c_str()), 2);
    EXPECT_STREQ(eje.norma.FicheroNorma, "OTRA.DAT");
    EXPECT_EQ(eje.norma.Opcion, 1);

    // Name and speed only: both taken, the line then dropped.
    Escribir(ruta, "*CORTA.DAT 70\n0 0 0 0 0 0\n10 0 10 0 0 0\n");
    EXPECT_EQ(eje.LeerFichero(ruta.c_str()), 2);
    EXPECT_STREQ(eje.norma.FicheroNorma, "CORTA.DAT");
    EXPECT_EQ(eje.norma.Velocidad, 70.0);

    // A last vertex with a radius ends as a straight.
    Escribir(ruta, "0 0 0 0 0 0\n10 0 10 0 0 50\n");
    EXPECT_EQ(eje.LeerFichero(ruta.c_str()), 2);
    EXPECT_EQ(eje[1].Tipo, VERTICE_RECTA);
    EXPECT_EQ(eje[1].Radio, 0.0);
}

// A number is one only when all of it is. A vertex line that holds six
// fields of which one is not refuses the file, naming the line: the list and
// the norm are left as they were. An empty field is no field: the line
// then has five and is passed over as the format says.
TEST(Eje, UnVerticeQueNoSeLeeEnteroRehusaElFichero)
{
    prueba::CargarCatalogosTrazado();
    const std::string ruta = Ruta("numeros.eje");
    for (const auto& malo : ostrel::testing::NUMEROS_MALOS) {
        for (int campo = 0; campo < 6; ++campo) {
            std::string vertice;
            for (int k = 0; k < 6; ++k)
                vertice += std::string(k == campo ? malo.texto : "10") + " ";
            const std::string contenido = "*NORMA.DAT 100 2\n0 0 0 0 0 0\n" + vertice + "\n20 0 20 0 0 0\n";
            Escribir(ruta, contenido);
            Eje eje;
            std::strcpy(eje.norma.FicheroNorma, "ANTERIOR.DAT");
            eje.norma.Velocidad = 60.0;
            const bool sinCampo = malo.texto[0] == '\0';
            ostrel::testing::MessageBoxQueue cuadros;
            if (!sinCampo)
                cuadros.Answer(IDOK);
            const int leidos = eje.LeerFichero(ruta.c_str());
            EXPECT_EQ(Leer(ruta), contenido);
            if (sinCampo) {
                EXPECT_EQ(leidos, 2) << "a line of five fields is no vertex";
                continue;
            }
            SCOPED_TRACE(std::string(malo.texto) + " (" + malo.por + "), field " + std::to_string(campo));
            EXPECT_EQ(leidos, 0);
            EXPECT_EQ(eje.NumElementos(), 0);
            EXPECT_STREQ(eje.norma.FicheroNorma, "ANTERIOR.DAT");
            EXPECT_EQ(eje.norma.Velocidad, 60.0);
            ASSERT_EQ(cuadros.Shown().size(), 1u);
            EXPECT_EQ(cuadros.Shown()[0].text, FormatearMensaje(2, 8, 111, 3, ruta.c_str()));
        }
    }
}

// The numbers the format takes still read, and lines that are no vertex
// (a heading, a star line short of its norm) are still passed over.
TEST(Eje, NumerosQueSeLeenYLineasQueNoSonVertices)
{
    const struct {
        const char* texto;
        double valor;
    } buenos[] = {{"12.5", 12.5}, {"-0.25", -0.25}, {"+3", 3.0}, {".5", 0.5}, {"1e2", 100.0}, {"1e9", 1e9}};
    const std::string ruta = Ruta("buenos.eje");
    ostrel::testing::MessageBoxQueue cuadros;  // none is shown
    for (const auto& b : buenos) {
        Escribir(ruta, std::string("PK X Y AZIMUT PARAMETRO RADIO\n"
                                   "*NORMA.DAT 80\n"
                                   "0 1000 2000 ") +
                           b.texto + " 0 0\n10 1000 2010 0 0 0\n");
        Eje eje;
        ASSERT_EQ(eje.LeerFichero(ruta.c_str()), 2) << b.texto;
        EXPECT_EQ(eje[0].Azimut, b.valor) << b.texto;
        EXPECT_EQ(eje[0].X, 1000.0);
    }
}

// An alignment as a reader finds it, to show that a refused file changes
// nothing of it.
Eje EjeConNormaAnterior()
{
    Eje eje = EjeDePrueba();
    std::strcpy(eje.norma.FicheroNorma, "ANTERIOR.DAT");
    eje.norma.Velocidad = 60.0;
    eje.norma.Opcion = 5;
    return eje;
}

void ComprobarSinCambios(Eje& eje)
{
    Eje antes = EjeConNormaAnterior();
    ASSERT_EQ(eje.NumElementos(), antes.NumElementos());
    for (int i = 0; i < antes.NumElementos(); ++i) {
        EXPECT_EQ(eje[i].Pk, antes[i].Pk) << i;
        EXPECT_EQ(eje[i].X, antes[i].X) << i;
        EXPECT_EQ(eje[i].Radio, antes[i].Radio) << i;
    }
    EXPECT_STREQ(eje.norma.FicheroNorma, "ANTERIOR.DAT");
    EXPECT_EQ(eje.norma.Velocidad, 60.0);
    EXPECT_EQ(eje.norma.Opcion, 5);
}

// A norm line's speed and option are numbers only in full: one that is there
// and is not makes the line one that does not read, and the file is refused
// naming it, the list and the norm as they were (the name is not taken on
// its own). A line short of a part still gives what it has.
TEST(Eje, NormaConNumerosQueNoSeLeenRehusaElFichero)
{
    prueba::CargarCatalogosTrazado();
    const std::string ruta = Ruta("norma_mala.eje");
    std::vector<std::string> malos{"99999999999999999999", "80km/h"};
    for (const auto& malo : ostrel::testing::NUMEROS_MALOS)
        if (malo.texto[0] != '\0')  // no field: the option would become the speed
            malos.push_back(malo.texto);
    for (const std::string& malo : malos) {
        for (const std::string& norma : {"*NORMA80.DAT " + malo + " 1", "* NORMA80.DAT 100 " + malo}) {
            SCOPED_TRACE(norma);
            const std::string contenido = "0 0 0 0 0 0\n" + norma + "\n10 0 10 0 0 0\n";
            Escribir(ruta, contenido);
            Eje eje = EjeConNormaAnterior();
            ostrel::testing::MessageBoxQueue cuadros;
            cuadros.Answer(IDOK);
            EXPECT_EQ(eje.LeerFichero(ruta.c_str()), 0);
            ComprobarSinCambios(eje);
            ASSERT_EQ(cuadros.Shown().size(), 1u);
            EXPECT_EQ(cuadros.Shown()[0].text, FormatearMensaje(2, 8, 111, 2, ruta.c_str()));
            EXPECT_EQ(Leer(ruta), contenido);
        }
    }
    // Name alone, and name and speed: what is there is taken, the line is no vertex.
    ostrel::testing::MessageBoxQueue cuadros;  // none is shown
    Escribir(ruta, "*SOLO.DAT\n0 0 0 0 0 0\n10 0 10 0 0 0\n");
    Eje eje = EjeConNormaAnterior();
    EXPECT_EQ(eje.LeerFichero(ruta.c_str()), 2);
    EXPECT_STREQ(eje.norma.FicheroNorma, "SOLO.DAT");
    EXPECT_EQ(eje.norma.Velocidad, 60.0);
    EXPECT_EQ(eje.norma.Opcion, 5);
}

// A line longer than the 256-character reading buffer is none a writer
// makes: read in pieces, a later piece would be a line of its own. It
// refuses the file, named, as a NUL byte that hides the rest of a line
// does. A line that fits is read whole, with or without its line end.
TEST(Eje, LineaMasLargaQueElBufferRehusaElFichero)
{
    prueba::CargarCatalogosTrazado();
    auto Ancho = [](std::string linea, std::size_t ancho) {
        linea.resize(ancho, ' ');
        return linea;
    };
    const std::string vertice = "10 0 10 0 0 0";
    const struct {
        const char* que;
        std::string contenido;
        int lineaMala;  // 0: read, two vertices
    } casos[] = {
        {"a later piece would be a vertex at 0.5",
         "0 0 0 0 0 0\n" + std::string(252, ' ') + "1000.5 356000 4613000 50 0 0\n" + vertice + "\n", 2},
        {"one past the buffer, last and without its end", "0 0 0 0 0 0\n" + Ancho(vertice, 256), 2},
        {"a norm line past the buffer", Ancho("*NORMA.DAT 100 2", 300) + "\n0 0 0 0 0 0\n" + vertice + "\n", 1},
        {"a NUL byte", "0 0 0 0 0 0\n" + std::string("10 0 10\0 0 0 0\n", 16), 2},
        {"the buffer full, with its end", "0 0 0 0 0 0\n" + Ancho(vertice, 255) + "\n", 0},
        {"the buffer full, with CR LF", "0 0 0 0 0 0\r\n" + Ancho(vertice, 255) + "\r\n", 0},
        {"the buffer full, last and without its end", "0 0 0 0 0 0\n" + Ancho(vertice, 255), 0},
    };
    const std::string ruta = Ruta("larga.eje");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        Escribir(ruta, c.contenido);
        Eje eje = EjeConNormaAnterior();
        ostrel::testing::MessageBoxQueue cuadros;
        if (c.lineaMala == 0) {
            EXPECT_EQ(eje.LeerFichero(ruta.c_str()), 2);
            EXPECT_EQ(eje[1].Pk, 10.0);
            EXPECT_EQ(eje[1].Y, 10.0);
            continue;
        }
        cuadros.Answer(IDOK);
        EXPECT_EQ(eje.LeerFichero(ruta.c_str()), 0);
        ComprobarSinCambios(eje);
        ASSERT_EQ(cuadros.Shown().size(), 1u);
        EXPECT_EQ(cuadros.Shown()[0].text, FormatearMensaje(2, 8, 111, c.lineaMala, ruta.c_str()));
    }

    // A file that opens but cannot be read (a folder here) is told, and
    // changes nothing either.
    const std::string carpeta = Ruta("carpeta.eje");
    ostrel::platform::CreateFolder(carpeta);
    Eje eje = EjeConNormaAnterior();
    ostrel::testing::MessageBoxQueue cuadros;
    cuadros.Answer(IDOK);
    EXPECT_EQ(eje.LeerFichero(carpeta.c_str()), 0);
    ComprobarSinCambios(eje);
    ASSERT_EQ(cuadros.Shown().size(), 1u);
    EXPECT_EQ(cuadros.Shown()[0].text, FormatearMensaje(2, 7, 45));
}

TEST(Eje, FicheroQueFaltaYEscrituraFallida)
{
    ostrel::testing::MessageBoxQueue cuadros;
    cuadros.Answer(IDOK);
    Eje eje;
    const std::string falta = Ruta("no_existe.eje");
    EXPECT_EQ(eje.LeerFichero(falta.c_str()), 0);  // the program goes on
    ASSERT_EQ(cuadros.Shown().size(), 1u);
    EXPECT_NE(cuadros.Shown()[0].text.find("no_existe.eje"), std::string::npos);

    // A file that cannot be replaced keeps its old content.
    const std::string carpeta = Ruta("sin_permiso/");
    ostrel::platform::CreateFolder(carpeta);
    const std::string ruta = carpeta + "viejo.eje";
    Escribir(ruta, "contenido anterior\n");
    ostrel::platform::SetFileFaultHook([](const char* paso, const std::string&) {
        return std::string(paso) != "rename";
    });
    Eje nuevo = EjeDePrueba();
    EXPECT_EQ(nuevo.EscribirFichero(ruta.c_str()), 0);
    ostrel::platform::SetFileFaultHook(nullptr);
    EXPECT_EQ(Leer(ruta), "contenido anterior\n");
}

TEST(Eje, ArcoDe250GonSeEscribeComoDos)
{
    const double radio = 100.0;
    const double longitud = radio * 250.0 * M_PI / 200.0;
    Eje eje;
    eje.Anadir(VerticeTabla(0.0, 0.0, 0.0, 0.0, radio));
    eje[0].Longitud = longitud;
    eje[0].Tipo = VERTICE_ARCO;
    eje.AnadirFinalArco();
    ASSERT_EQ(eje.NumElementos(), 2);
    const std::string ruta = Ruta("arco250.eje");
    ASSERT_EQ(eje.EscribirFichero(ruta.c_str()), 1);
    Eje leido;
    ASSERT_EQ(leido.LeerFichero(ruta.c_str()), 3);
    EXPECT_EQ(leido[0].Tipo, VERTICE_ARCO);
    EXPECT_EQ(leido[1].Tipo, VERTICE_ARCO);
    EXPECT_NEAR(leido[0].Longitud / radio * 200.0 / M_PI, 125.0, 1e-6);
    EXPECT_NEAR(leido[1].Longitud / radio * 200.0 / M_PI, 125.0, 1e-6);
    // The middle: centre (100, 0), 125 gon round from the start, clockwise.
    const double t = M_PI - 125.0 * M_PI / 200.0;
    EXPECT_NEAR(leido[1].X, 100.0 + radio * std::cos(t), 1e-6);
    EXPECT_NEAR(leido[1].Y, radio * std::sin(t), 1e-6);
    EXPECT_NEAR(leido[1].Azimut, 125.0, 1e-6);
}

TEST(Eje, ATablaNoPasaDeSuCapacidad)
{
    ostrel::testing::MessageBoxQueue cuadros;
    cuadros.Answer(IDOK);
    Eje eje = EjeDePrueba();
    Eje_t tabla[3];
    EXPECT_EQ(eje.ATabla(tabla, 2), 2);
    EXPECT_EQ(cuadros.Shown().size(), 1u);
    EXPECT_EQ(tabla[2].pk, 0.0);  // untouched
    EXPECT_EQ(tabla[1].pk, 100.0);

    Eje_t todas[4];
    EXPECT_EQ(eje.ATabla(todas, 4), 4);
    Eje vuelta;
    vuelta.DesdeTabla(4, todas, 1);
    EXPECT_EQ(vuelta.NumElementos(), 4);
    EXPECT_EQ(vuelta[1].Tipo, VERTICE_ARCO);
}

TEST(Eje, OrdenarDividirEInvertir)
{
    Eje eje;
    eje.Anadir(VerticeTabla(20.0, 0, 20, 0));
    eje.Anadir(VerticeTabla(0.0, 0, 0, 0));
    eje.Anadir(VerticeTabla(10.0, 0, 10, 0));
    eje[2].Longitud = 99.0;
    ASSERT_EQ(eje.Ordenar(1), 1);
    EXPECT_EQ(eje[0].Pk, 0.0);
    EXPECT_EQ(eje[1].Pk, 10.0);
    EXPECT_EQ(eje[2].Pk, 20.0);
    EXPECT_EQ(eje[0].Longitud, 10.0);
    EXPECT_EQ(eje[1].Longitud, 10.0);

    Eje curva = EjeDePrueba();
    EXPECT_EQ(curva.DividirEnPk(100.0), 0);  // a vertex's own chainage
    ASSERT_EQ(curva.DividirEnPk(120.0), 1);
    EXPECT_EQ(curva.NumElementos(), 5);
    EXPECT_NEAR(curva[1].Longitud, 20.0, 1e-9);
    EXPECT_EQ(curva[2].Tipo, VERTICE_ARCO);
    // 20 m along the right arc of radius 200 from (1000, 5100) heading north.
    const double t = 20.0 / 200.0;
    EXPECT_NEAR(curva[2].X, 1000.0 + 200.0 * (1.0 - std::cos(t)), 1e-6);
    EXPECT_NEAR(curva[2].Y, 5100.0 + 200.0 * std::sin(t), 1e-6);

    Eje ida = EjeDePrueba();
    Eje vuelta = ida;
    vuelta.InvertirSentido();
    EXPECT_EQ(vuelta[0].Tipo, VERTICE_RECTA);
    EXPECT_NEAR(vuelta[0].Azimut, 250.0, 1e-9);
    EXPECT_EQ(vuelta[1].Tipo, VERTICE_ARCO);
    EXPECT_NEAR(vuelta[1].Radio, -200.0, 1e-9);
    vuelta.InvertirSentido();
    for (int i = 0; i < ida.NumElementos(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(vuelta[i].Pk, ida[i].Pk, 1e-9);
        EXPECT_NEAR(vuelta[i].X, ida[i].X, 1e-9);
        EXPECT_NEAR(vuelta[i].Radio, ida[i].Radio, 1e-9);
        EXPECT_NEAR(std::remainder(vuelta[i].Azimut - ida[i].Azimut, 400.0), 0.0, 1e-9);
    }
    EXPECT_EQ(ida.ComprobarTangencia(), 1);
    ida[2].Azimut = 51.0;
    EXPECT_EQ(ida.ComprobarTangencia(), 0);
}

} // namespace
