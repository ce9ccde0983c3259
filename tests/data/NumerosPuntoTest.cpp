// The next point number, one rule for the points file and the field book: a
// name counts only when the whole of it is a point number, the next is the
// greatest plus one, and after the last point number there is none.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "compartido/CamposNumericos.h"
#include "data/ConsultasLibretaCompacta.h"
#include "data/FicheroLevantamiento.h"
#include "data/FicheroPuntos.h"
#include "data/LevantamientoCompacto.h"
#include "data/LineasFichero.h"
#include "data/NumerosPunto.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/FalloLectura.h"
#include "tests/data/FicherosPrueba.h"

namespace {

struct Caso {
    const char* por;
    std::vector<std::string> nombres;
    int siguiente;  // 0: none left
};

const Caso CASOS[] = {
    {"an ordinary greatest number", {"3", "22", "B1"}, 23},
    {"12abc only starts with digits", {"12abc", "5"}, 6},
    {"the last point number is still left", {"2147483645", "9"}, 2147483646},
    {"none after the last point number", {"9", "2147483646"}, 0},
    {"a name past the range is no point number", {"9223372036854775806", "7"}, 8},
    {"nor one past every whole number type", {"99999999999999999999999"}, 1},
    {"negatives, 0 and a sign are none; 007 is 7", {"-5", "0", "+40", "007"}, 8},
    {"an empty file", {}, 1},
};

std::string FicheroPuntosDe(const std::vector<std::string>& nombres)
{
    std::string texto;
    for (const std::string& n : nombres)
        texto += n + " 1.000 2.000 3.000 A\n";
    return Crear("siguiente.pun", texto);
}

std::string LibretaDe(const std::vector<std::string>& nombres)
{
    std::string texto = "S B1 1.500 0.000\n";
    for (const std::string& n : nombres)
        texto += "P " + n + " 1.0000 2.0000 3.000 1.500 A\n";
    // A reading to a target is no point, whatever its name.
    texto += "E 2147483646 1.0000 2.0000 3.000 1.500\n";
    return Crear("siguiente.lea", texto);
}

TEST(NumerosPunto, NextNumberOfAPointsFile)
{
    for (const Caso& c : CASOS) {
        SCOPED_TRACE(c.por);
        const std::string ruta = FicheroPuntosDe(c.nombres);
        const std::string antes = Contenido(ruta);
        Pun_t p{};
        std::strcpy(p.nombre, "x");
        p.x = 5.0;
        std::strcpy(p.codigo, "C");
        EXPECT_EQ(SiguienteNumeroFicheroPuntos(ruta.c_str()), c.siguiente);
        EXPECT_EQ(SiguienteNombrePunto(p, ruta.c_str()), c.siguiente != 0 ? 1 : 0);
        EXPECT_EQ(p.nombre, c.siguiente != 0 ? std::to_string(c.siguiente) : "");
        EXPECT_EQ(p.x, COORDENADA_DESCONOCIDA);
        EXPECT_STREQ(p.codigo, "");
        Vector<Pun_t> puntos;
        ASSERT_EQ(LeerFicheroPuntos(puntos, ruta.c_str()), 1);
        EXPECT_EQ(NumeroPuntoSiguiente(MayorNumeroPunto(puntos)), c.siguiente);
        EXPECT_EQ(Contenido(ruta), antes);
    }
    Pun_t p{};
    EXPECT_EQ(SiguienteNombrePunto(p, Fichero("falta.pun").c_str()), 1);
    EXPECT_STREQ(p.nombre, "1") << "no file";
}

// A point on a line the reader passes over is still in the file, and a point
// the field book notes may be missing from the points file: their numbers
// are taken all the same, so no screen gives one of them to a second point.
TEST(NumerosPunto, NumbersOnLinesNotReadAndInTheFieldBookAreTaken)
{
    using namespace std::string_literals;
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cuadros;
    const std::string puntos = "1 1.000 2.000 3.000 A\n2 1.000 2.000 3.000 A\n";
    const std::string largo(300, 'C');
    const struct {
        const char* por;
        std::string masPuntos;
        std::string libreta;  // empty: no field book
        int siguiente;
    } casos[] = {
        {"a points line that does not parse", "3 abc 2.000 3.000 X\n", "", 4},
        {"a points line damaged by NUL bytes", "7 1.000 2.000 3.000 A\0\0\n"s, "", 8},
        {"a points line too long to read", "9 1.000 2.000 3.000 " + largo + "\n", "", 10},
        {"a line passed over whose name is no number", "B12 abc 2.000 3.000 X\n", "", 3},
        {"a line passed over holding the last number", "2147483646 abc 2.000 3.000 X\n", "", 0},
        {"a heading above the first point is no point", "", "", 3},
        {"a point of the field book alone", "", "S B1 1.500 0.000\nP 26 1.0000 2.0000 3.000 1.500 A\n", 27},
        {"a field-book point line that does not parse", "", "S B1 1.500 0.000\nP 40 abc 2.0000 3.000 1.500 A\n",
         41},
        {"a field-book point line too long", "",
         "S B1 1.500 0.000\nP 45 1.0000 2.0000 3.000 1.500 " + largo + "\n", 46},
        {"a reading to a target is no point", "", "S B1 1.500 0.000\nE 50 1.0000 2.0000 3.000 1.500\n", 3},
        {"a field book below the points file", "", "S B1 1.500 0.000\nP 1 1.0000 2.0000 3.000 1.500 A\n", 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        const std::string pun = Crear("tomados.pun", "NOMBRE X Y Z\n" + puntos + c.masPuntos);
        const std::string lea = c.libreta.empty() ? Fichero("falta.lea") : Crear("tomados.lea", c.libreta);
        const std::string antes = Contenido(pun), libretaAntes = c.libreta.empty() ? "" : Contenido(lea);
        if (c.libreta.empty()) {
            EXPECT_EQ(SiguienteNumeroFicheroPuntos(pun.c_str()), c.siguiente);
        }
        EXPECT_EQ(SiguienteNumeroFicheroPuntos(pun.c_str(), lea.c_str()), c.siguiente);
        int numero = NUMERO_PUNTO_SIN_LEER;
        EXPECT_EQ(NumeroPuntoParaGuardar(numero, pun.c_str(), lea.c_str()), c.siguiente != 0 ? 1 : 0);
        EXPECT_EQ(numero, c.siguiente) << "read again before a point is stored";
        EXPECT_EQ(Contenido(pun), antes);
        if (!c.libreta.empty()) {
            EXPECT_EQ(Contenido(lea), libretaAntes);
        }
    }
}

// A points file or field book that is there but cannot be read gives no
// number: one counted on from the part read could be a name it holds. A
// screen that holds the number reads the files again before it stores a
// point, names the one that still cannot be read, and goes on from the whole
// files once the disk answers.
TEST(NumerosPunto, AFileThatCannotBeReadGivesNoNumber)
{
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cuadros;
    // Enough points for the half that reads to hold some of them.
    std::string doscientos, libretaDoscientos = "S B1 1.500 0.000\n";
    for (int i = 1; i <= 200; ++i) {
        doscientos += std::to_string(i) + " 1.000 2.000 3.000 A\n";
        libretaDoscientos += "P " + std::to_string(i) + " 1.0000 2.0000 3.000 1.500 A\n";
    }
    const struct {
        const char* por;
        std::string puntos, libreta;
        bool fallaLibreta;  // else the points file fails
        int sinLibreta;     // the points file's own number meanwhile
        int sinLeer;        // with the field book
        int mensaje;        // COMUN group 4, naming the file that fails
        int despues;        // with the field book, once the disk answers
    } casos[] = {
        {"the points file, whatever the field book holds", doscientos,
         "S B1 1.500 0.000\nP 300 1.0000 2.0000 3.000 1.500 A\n", false, NUMERO_PUNTO_SIN_LEER,
         NUMERO_PUNTO_SIN_LEER, 264, 301},
        {"the field book", "1 1.000 2.000 3.000 A\n", libretaDoscientos, true, 2, NUMERO_PUNTO_LIBRETA_SIN_LEER,
         265, 201},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        cuadros.shown.clear();
        const std::string pun = Crear("ilegible.pun", c.puntos), lea = Crear("ilegible.lea", c.libreta);
        const std::string falla = c.fallaLibreta ? lea : pun;
        const std::string aviso = FormatearMensaje(0, 4, c.mensaje, falla.c_str());
        {
            ostrel::testing::FalloLectura fallo(falla);
            EXPECT_EQ(SiguienteNumeroFicheroPuntos(pun.c_str()), c.sinLibreta);
            EXPECT_EQ(SiguienteNumeroFicheroPuntos(pun.c_str(), lea.c_str()), c.sinLeer);
            int mayor = -5;
            EXPECT_EQ(MayorNumeroPuntoFicheroLevantamiento(lea.c_str(), mayor), c.fallaLibreta ? 0 : 1);
            EXPECT_EQ(mayor, c.fallaLibreta ? 0 : 300);
            Pun_t p{};
            EXPECT_EQ(SiguienteNombrePunto(p, pun.c_str()), c.sinLibreta >= 1 ? 1 : 0);
            EXPECT_EQ(p.nombre, c.sinLibreta >= 1 ? std::to_string(c.sinLibreta) : "");
            int numero = c.sinLeer;
            EXPECT_EQ(NumeroPuntoParaGuardar(numero, pun.c_str(), lea.c_str()), 0);
            EXPECT_EQ(numero, c.sinLeer);
            EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{aviso});
        }
        cuadros.shown.clear();
        int numero = c.sinLeer;
        EXPECT_EQ(NumeroPuntoParaGuardar(numero, pun.c_str(), lea.c_str()), 1);
        EXPECT_EQ(numero, c.despues);
        EXPECT_TRUE(cuadros.Texts().empty());
        EXPECT_EQ(Contenido(pun), c.puntos);
        EXPECT_EQ(Contenido(lea), c.libreta);
        const ostrel::testing::MessageBoxPicture cuadro = ostrel::testing::DrawMessageBox(
            FormatearMensaje(0, 4, c.mensaje,
                             c.fallaLibreta ? "/media/tarjeta/obras/Carretera N-340/libreta.lea"
                                            : "/media/tarjeta/obras/Carretera N-340/puntos.pun"),
            "Ostrel", MB_OK | MB_ICONHAND,
            ostrel::testing::ScreensFolder() +
                (c.fallaLibreta ? "libreta_sin_leer_aviso.png" : "puntos_sin_leer_aviso.png"),
            2);
        EXPECT_TRUE(cuadro.saved);
        EXPECT_FALSE(cuadro.textCut);
    }
    EXPECT_EQ(NumeroPuntoGuardable(0, Fichero("ilegible.pun").c_str()), 0) << "none left";
    EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{FormatearMensaje(0, 4, 263, NUMERO_PUNTO_MAXIMO)});
}

TEST(NumerosPunto, NextNumberOfAFieldBook)
{
    for (const Caso& c : CASOS) {
        SCOPED_TRACE(c.por);
        const std::string ruta = LibretaDe(c.nombres);
        Vector<Lev_t> entera;
        LevantamientoCompacto compacta;
        ASSERT_EQ(LeerFicheroLevantamiento(entera, ruta.c_str()), 1);
        ASSERT_EQ(LeerFicheroLevantamiento(compacta, ruta.c_str()), 1);
        EXPECT_EQ(NumeroPuntoSiguiente(MayorNumeroPuntoLevantamiento(entera)), c.siguiente);
        EXPECT_EQ(NumeroPuntoSiguiente(MayorNumeroPuntoLevantamiento(compacta)), c.siguiente);
    }
}

// Counting on never passes the last point number, nor the int it is held in.
TEST(NumerosPunto, NumberAfterANumber)
{
    const struct {
        int numero;
        int siguiente;
        const char* por;
    } casos[] = {
        {0, 1, "none in use"},
        {-3, 1, "below the point numbers"},
        {120, 121, "an ordinary number"},
        {NUMERO_PUNTO_MAXIMO - 1, NUMERO_PUNTO_MAXIMO, "the last one"},
        {NUMERO_PUNTO_MAXIMO, 0, "none after the last one"},
        {INT_MAX, 0, "nor after the int's greatest"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(NumeroPuntoSiguiente(c.numero), c.siguiente) << c.por;
}

// Orderings by number keep reading a name's leading digits, clamped to a
// long: a name of any length sorts without overflow.
TEST(NumerosPunto, OrderingByNumberClampsLongNames)
{
    long valor = 0;
    EXPECT_EQ(ValorNumericoNombre("99999999999999999999999", valor), 0);
    EXPECT_EQ(valor, LONG_MAX);
    EXPECT_EQ(ValorNumericoNombre("-99999999999999999999999"), LONG_MIN);
    EXPECT_EQ(ValorNumericoNombre("12abc"), 12);
    Pun_t largo{}, corto{};
    std::strcpy(largo.nombre, "99999999999999999999999");
    std::strcpy(corto.nombre, "7");
    EXPECT_GT(CompararPuntosPorNumero(largo, corto), 0);
}

TEST(NumerosPunto, TheUserIsToldNoNumberIsLeft)
{
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cuadros;
    AvisarSinNumeroPunto(1);
    AvisarSinNumeroPunto(0);
    EXPECT_EQ(cuadros.Texts(),
              (std::vector<std::string>{
                  "No quedan números de punto: el mayor, 2147483646, ya está usado. Escriba el número del punto.",
                  "No quedan números de punto: el mayor, 2147483646, ya está usado. No se guardan más puntos."}));
}

} // namespace
