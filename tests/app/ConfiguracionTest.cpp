/*
 * Runs the loading, mending and saving of the configuration record against real files in a private
 * folder. Most tests build a record in memory, damage or change it, write its bytes as config.ini,
 * and run CargarConfiguracionInicio; they then compare the record in use, the file left on disk,
 * any copy kept beside it and the boxes shown. The record is 2728 bytes and is compared byte by
 * byte, so padding and the unused ends of texts count too. The folders and the current record are
 * globals, so a ProgramaDePrueba must be alive while the program functions run.
 */
#include "app/Configuracion.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "Catalogos.h"
#include "MessageBoxRecorder.h"
#include "app/CarpetasPrograma.h"
#include "app/CuadrosMensaje.h"
#include "app/Unidades.h"
#include "platform/Files.h"

namespace {

using namespace ostrel::testing;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A program folder of its own, with the delivered catalogues loaded.
class ProgramaDePrueba {
public:
    ProgramaDePrueba() : carpeta(PrivateFolder())
    {
        // The four catalogues are loaded here because the tests look up expected texts with
        // LeeMensaje and FormatearMensaje, and the default reserved codes come from them too.
        for (int c = 0; c < 4; c++)
            CargaMensajes(c);
        std::strcpy(CarpetaPrograma, carpeta.c_str());
        std::strcpy(CarpetaMsl, carpeta.c_str());
        // The name is joined on directly, so PrivateFolder has to end in a separator.
        ruta = carpeta + "config.ini";
    }
    ~ProgramaDePrueba()
    {
        // These are globals, and RutaConfiguracion is filled in by the start-up itself; emptying
        // them keeps one test's folder from leaking into the next.
        CarpetaPrograma[0] = CarpetaMsl[0] = RutaConfiguracion[0] = '\0';
    }

    // Declared first so that it is built first: the message folder is set before the constructor's
    // body loads the catalogues, and it is released last.
    CatalogosDelPrograma catalogos;
    std::string carpeta;
    std::string ruta;
};

// A file named in the program's character set, as the program reads it.
std::string Contenido(const std::string& ruta)
{
    // A failed read is reported but does not stop the test; the caller's comparison then fails as
    // well, on whatever was read.
    std::string datos;
    EXPECT_TRUE(ostrel::platform::ReadFileContents(ruta, datos)) << ruta;
    return datos;
}

template <class T>
T En(const std::string& datos, std::size_t desplazamiento)
{
    // Copied rather than read through a cast pointer, since an offset into the text need not be
    // aligned for T. There is no bounds check: the caller must know that the whole value lies
    // inside, as with the size assertion before the first use.
    T valor;
    std::memcpy(&valor, datos.data() + desplazamiento, sizeof valor);
    return valor;
}

TEST(Configuracion, AFreshProgramFolderGetsADefaultRecord)
{
    ProgramaDePrueba programa;
    MessageBoxRecorder cajas;
    ASSERT_EQ(CargarConfiguracionInicio(), 1);
    EXPECT_THAT(cajas.Texts(), IsEmpty());
    EXPECT_EQ(RutaConfiguracion, programa.ruta);

    // The checks by offset fix the layout of the file itself. A field moved or resized in the
    // structure would still pass the checks by name further down, but would make existing files
    // unreadable.
    const std::string datos = LeerFichero(programa.ruta);
    ASSERT_EQ(datos.size(), 2728u);
    EXPECT_EQ(En<int32_t>(datos, 0), 2);
    EXPECT_EQ(En<int32_t>(datos, 8), 1);
    EXPECT_EQ(En<double>(datos, 272), 0.01);
    EXPECT_EQ(En<int32_t>(datos, 300), 0) << "padding is zero";
    EXPECT_STREQ(datos.c_str() + 352, "40");
    EXPECT_EQ(En<int32_t>(datos, 872), 9600);
    EXPECT_EQ(En<int32_t>(datos, 1924), 13);
    EXPECT_EQ(En<double>(datos, 2272), 60.0);
    EXPECT_EQ(En<double>(datos, 2376), -99999999.0);
    EXPECT_EQ(En<int32_t>(datos, 2412), 10);
    EXPECT_STREQ(datos.c_str() + 2448, "EJE");
    EXPECT_STREQ(datos.c_str() + 2481, "TRA");
    EXPECT_STREQ(datos.c_str() + 2514, "LON");
    EXPECT_EQ(En<int32_t>(datos, 2556), 5);
    // The length is given so that the comparison includes the terminating zero, which a plain
    // literal would drop.
    EXPECT_EQ(std::string(datos.data() + 2560, 3), std::string("es\0", 3));

    // The same record seen through its fields, followed by what start-up derives from it: uAngulos
    // gives UnidadAngulos, and the language "es" becomes part of the sound folder.
    const Configuracion_t& c = ConfiguracionActual;
    EXPECT_EQ(c.mostrarDesnivel, 0);
    EXPECT_EQ(c.modoAltaPrecision, 0);
    EXPECT_EQ(c.TeclaRapida, 13);
    EXPECT_EQ(c.ModoReplanteo, 4096);
    EXPECT_EQ(c.PrecisionGiro, 10);
    EXPECT_STREQ(c.Idioma, "es");
    EXPECT_STREQ(c.Estacion, "") << "no instrument configured at the first start";
    EXPECT_EQ(UnidadAngulos, 1);
    EXPECT_EQ(UnidadTaludes, 0);
    EXPECT_EQ(std::string(CarpetaSonidos), programa.carpeta + "Snd/es/");
    EXPECT_EQ(std::string(CarpetaGeo), programa.carpeta + "Geo/");
}

// A record cut short: start-up goes on with the defaults, says so, and keeps
// the damaged file beside under a name no earlier damaged copy holds.
TEST(Configuracion, ATruncatedFileIsKeptBesideAndTheDefaultsAreUsed)
{
    ProgramaDePrueba programa;
    Configuracion_t c;
    InicializarConfiguracion(&c);
    std::strcpy(c.Estacion, "ET_Pelmar.dll");
    c.TolLongitudinal = 0.02;
    const std::string completo(reinterpret_cast<const char*>(&c), sizeof c);
    // Both passes use the same program folder, so the order matters: the first leaves
    // config-dañado.ini behind, and the second must find that name taken and move on to
    // config-dañado-2.ini.
    const struct {
        const char* caso;
        std::string datos;
        const char* apartado;
    } cortes[] = {
        {"cut to 1000 bytes", completo.substr(0, 1000), "config-dañado.ini"},
        {"a second damage keeps the first copy", std::string(100, '\x07'), "config-dañado-2.ini"},
    };
    for (const auto& corte : cortes) {
        SCOPED_TRACE(corte.caso);
        std::strcpy(CarpetaMsl, programa.carpeta.c_str());  // start-up rebuilds it
        EscribirFichero(programa.ruta, corte.datos);
        MessageBoxRecorder cajas;
        ASSERT_EQ(CargarConfiguracionInicio(), 1);
        const std::string apartado = programa.carpeta + corte.apartado;
        // The order of the boxes counts: first the error that the file cannot be read, then the
        // warning that names the copy.
        EXPECT_THAT(cajas.Texts(),
                    ElementsAre(std::string(LeeMensaje(2, 8, 97)), FormatearMensaje(2, 8, 267, apartado)));
        ASSERT_EQ(cajas.shown.size(), 2u);
        EXPECT_EQ(cajas.shown[0].type, static_cast<UINT>(MB_OK | MB_ICONHAND));
        EXPECT_EQ(cajas.shown[1].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
        EXPECT_EQ(Contenido(apartado), corte.datos) << "the damaged file, byte for byte";
        EXPECT_EQ(LeerFichero(programa.ruta).size(), 2728u);
        EXPECT_STREQ(ConfiguracionActual.Estacion, "") << "the defaults are in use";
        EXPECT_EQ(ConfiguracionActual.TeclaRapida, 13);
    }
    // Checked again after the loop, because it is the second damage that could have overwritten
    // this copy.
    EXPECT_EQ(Contenido(programa.carpeta + "config-dañado.ini"), completo.substr(0, 1000));
}

// With no name left for the damaged copy, nothing is replaced and the start
// stops: the file stays for whoever can mend it, be it cut short or a whole
// record with values no setting can hold.
TEST(Configuracion, ADamagedFileThatCannotBeKeptStopsTheStartAndStays)
{
    // Built before the loop, in a scope of its own. The catalogues' destructor frees them and
    // empties the message folder, so this object must be gone before a ProgramaDePrueba sets up
    // its own.
    Configuracion_t invalida;
    {
        CatalogosDelPrograma catalogos;  // the reserved codes' defaults
        InicializarConfiguracion(&invalida);
    }
    // The record keeps its full length, so it can be read; only this port is a value the setting
    // cannot hold. That separates the two cases: a short file brings the reading error first, this
    // one does not.
    invalida.Puerto = 1691938578;
    const struct {
        const char* caso;
        std::string datos;
        bool legible;
    } casos[] = {
        {"cut short", std::string(100, '\x07'), false},
        {"values to mend", std::string(reinterpret_cast<const char*>(&invalida), sizeof invalida), true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        ProgramaDePrueba programa;
        ASSERT_TRUE(ostrel::platform::ReplaceFileContents(programa.carpeta + "config-dañado.ini", "1"));
        // With the plain name taken above, numbers 2 to 99 take 98 more, which uses up the 99
        // names the start-up tries.
        for (int n = 2; n <= 99; n++) {
            const std::string copia = programa.carpeta + "config-dañado-" + std::to_string(n) + ".ini";
            ASSERT_TRUE(ostrel::platform::ReplaceFileContents(copia, "1"));
        }
        EscribirFichero(programa.ruta, caso.datos);
        MessageBoxRecorder cajas;
        EXPECT_EQ(CargarConfiguracionInicio(), 0);
        std::vector<std::string> avisos;
        if (!caso.legible)
            avisos.push_back(LeeMensaje(2, 8, 97));
        // Both cases end with this warning, which names the original file because no copy was
        // made.
        avisos.push_back(FormatearMensaje(2, 8, 268, programa.ruta));
        EXPECT_EQ(cajas.Texts(), avisos);
        EXPECT_EQ(LeerFichero(programa.ruta), caso.datos);
    }
}

// Where two records differ: the offset of each run of differing bytes, to
// say which fields a mend missed.
std::string Diferencias(const Configuracion_t& a, const Configuracion_t& b)
{
    const auto* x = reinterpret_cast<const unsigned char*>(&a);
    const auto* y = reinterpret_cast<const unsigned char*>(&b);
    std::string desplazamientos;
    // An offset is added where a byte differs and the one before it does not. Differences in bytes
    // 8 to 11 and in byte 300 give "at 8, 300". A byte that matches by chance inside a field
    // splits its run in two.
    for (std::size_t i = 0; i < sizeof a; ++i)
        if (x[i] != y[i] && (i == 0 || x[i - 1] == y[i - 1]))
            desplazamientos += (desplazamientos.empty() ? "at " : ", ") + std::to_string(i);
    return desplazamientos;
}

// A record of random bytes, as a cut write or a wrong file leaves it, with
// values such a file was seen to run with: before anything is mended the
// file is kept beside, byte for byte, under a name no earlier copy holds;
// then every setting whose bytes are no value it can hold is back at its
// default, and the user is told which settings (the first few by name) and
// where the old file is.
TEST(Configuracion, ARecordOfGarbageIsKeptBesideBeforeItIsMended)
{
    ProgramaDePrueba programa;
    // The seed is fixed and the generator's sequence is set by the C++ standard, so the garbage is
    // the same on each run. The list of kept bytes and the count of mended settings below depend
    // on that.
    std::mt19937 azar(1691938578);
    std::string basura(2728, '\0');
    // No zero byte: every text runs to the end of its field.
    for (char& c : basura)
        c = static_cast<char>(azar() % 255 + 1);
    // The type of the argument decides how many bytes are written, so whole numbers are passed as
    // int32_t and reals as double to match their fields.
    auto poner = [&](std::size_t desplazamiento, auto valor) {
        std::memcpy(basura.data() + desplazamiento, &valor, sizeof valor);
    };
    poner(offsetof(Configuracion_t, TeclaRapida), int32_t{-693218142});
    poner(offsetof(Configuracion_t, Datum), int32_t{-1801550777});
    poner(offsetof(Configuracion_t, ModoReplanteo), int32_t{-1487813220});
    poner(offsetof(Configuracion_t, lecturaConPrisma), int32_t{-949346198});
    poner(offsetof(Configuracion_t, tiempoEsperaLocPrisma), int32_t{595509563});
    poner(offsetof(Configuracion_t, ventanaVertical), -6.2e-60);
    poner(offsetof(Configuracion_t, TolLongitudinal), 7.8e-142);
    // The counts and intervals that take any positive number get none.
    for (std::size_t campo : {offsetof(Configuracion_t, nLecReplanteo), offsetof(Configuracion_t, intervaloBarraEstado),
                              offsetof(Configuracion_t, tnMetodo)})
        poner(campo, int32_t{-1354218637});
    // A copy from earlier damage already holds the first name, so this one must go to
    // config-dañado-2.ini and leave the old text alone.
    const std::string anterior = "una copia anterior";
    ASSERT_TRUE(ostrel::platform::ReplaceFileContents(programa.carpeta + "config-dañado.ini", anterior));
    EscribirFichero(programa.ruta, basura);

    MessageBoxRecorder cajas;
    ASSERT_EQ(CargarConfiguracionInicio(), 1);
    const std::string copia = programa.carpeta + "config-dañado-2.ini";
    EXPECT_EQ(Contenido(copia), basura) << "the file as it was, byte for byte";
    EXPECT_EQ(Contenido(programa.carpeta + "config-dañado.ini"), anterior);

    // The expected record is the defaults with the few bytes that mending leaves alone copied over
    // from the garbage.
    Configuracion_t esperada;
    InicializarConfiguracion(&esperada);
    // Bytes the garbage keeps: the padding, and a real whose random bytes
    // happen to make a distance the settings hold.
    const struct {
        // Each row is an offset and a length. For example, three texts of 33 bytes start at 2448,
        // 2481 and 2514 and end at 2547, where one byte of padding brings the next field to a
        // multiple of four.
        std::size_t desde, bytes;
    } conservados[] = {{269, 3},  {300, 4},  {340, 4},  {866, 2}, {2364, 4}, {2420, 4}, {2547, 1},
                       {offsetof(Configuracion_t, DistMinima), 8}};
    for (const auto& r : conservados)
        std::memcpy(reinterpret_cast<char*>(&esperada) + r.desde, basura.data() + r.desde, r.bytes);
    // Text fields are compared to their last byte, so a default text with garbage left after its
    // terminator would show up here.
    EXPECT_EQ(Diferencias(ConfiguracionActual, esperada), "") << "every other setting at its default";
    Configuracion_t guardada;
    std::memcpy(&guardada, LeerFichero(programa.ruta).data(), sizeof guardada);
    EXPECT_EQ(Diferencias(guardada, esperada), "") << "the mended record is written back, texts zero to their end";

    ASSERT_EQ(cajas.shown.size(), 1u);
    EXPECT_EQ(cajas.shown[0].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
    // The names come in the order of the record, not of importance, and the list stops after
    // eight.
    const std::string nombres = "NumLecturaMultiple, ConsultarTilt, BasadaEnMenus, PathPrograma, TolLongitudinal, "
                                "TolTransversal, TolVertical, RepAvisoOrientacion";
    // One setting of the 96, DistMinima, kept its random value, which leaves 95 mended. Eight are
    // named and the inner message gives the other 87 as a number; its result is then the first
    // argument of the outer message.
    EXPECT_EQ(cajas.Texts()[0], FormatearMensaje(2, 8, 112, FormatearMensaje(2, 8, 114, nombres, 95 - 8), copia))
        << "95 of the 96 settings mended, the first eight named";

    // Read again, the mended record holds nothing to mend.
    std::strcpy(CarpetaMsl, programa.carpeta.c_str());
    // The recorder still holds the box of the first start, so it is emptied to show that the
    // second start says nothing.
    cajas.shown.clear();
    ASSERT_EQ(CargarConfiguracionInicio(), 1);
    EXPECT_THAT(cajas.Texts(), IsEmpty());
}

TEST(Configuracion, OnlyTheFirstRecordIsReadAndWritten)
{
    ProgramaDePrueba programa;
    Configuracion_t primero;
    InicializarConfiguracion(&primero);
    primero.BasadaEnMenus = 0;
    primero.uAngulos = 0;
    std::strcpy(primero.UltimoProyecto, "/obras/norte/norte.prj");
    // Filler that makes no sense as a record: any use of it, or any change to it, would show.
    const std::string segundo(2728, '\x5a');
    // The file is 5456 bytes, two records long. Being longer than one record is not damage, so the
    // start-up must read the first and go on.
    EscribirFichero(programa.ruta, std::string(reinterpret_cast<const char*>(&primero), sizeof primero) + segundo);

    ASSERT_EQ(CargarConfiguracionInicio(), 1);
    EXPECT_EQ(ConfiguracionActual.BasadaEnMenus, 0);
    EXPECT_EQ(UnidadAngulos, 0);
    EXPECT_STREQ(ConfiguracionActual.UltimoProyecto, "/obras/norte/norte.prj");

    Configuracion_t cambiada = ConfiguracionActual;
    cambiada.Puerto = 3;
    ASSERT_EQ(GuardarConfiguracion(cambiada), 1);
    const std::string datos = LeerFichero(programa.ruta);
    // Saving replaces the first 2728 bytes and carries the rest over. The new port is found at
    // offset 868 and the second record is unchanged from 2728 on.
    ASSERT_EQ(datos.size(), 2 * 2728u);
    EXPECT_EQ(En<int32_t>(datos, 868), 3);
    EXPECT_EQ(datos.substr(2728), segundo);
    Configuracion_t leida;
    ASSERT_EQ(CargarConfiguracion(&leida), 1);
    EXPECT_EQ(leida.Puerto, 3);
}

TEST(Configuracion, TextsReadFromTheFileAreAlwaysTerminated)
{
    ProgramaDePrueba programa;
    Configuracion_t c;
    InicializarConfiguracion(&c);
    // The fields are filled to the last byte, leaving no terminator. Reading must put a zero in
    // that last byte, so each length comes out one less than its field: 256 of 257, 2 of 3, 33 of
    // 34.
    std::memset(c.Estacion, 'E', sizeof c.Estacion);
    std::memset(c.Idioma, 'x', sizeof c.Idioma);
    std::memset(c.wmsFormatoImagen, 'w', sizeof c.wmsFormatoImagen);
    EscribirFichero(programa.ruta, std::string(reinterpret_cast<const char*>(&c), sizeof c));
    // Set by hand, because this test calls CargarConfiguracion without the start-up that would
    // fill in the path.
    std::strcpy(RutaConfiguracion, programa.ruta.c_str());
    Configuracion_t leida;
    ASSERT_EQ(CargarConfiguracion(&leida), 1);
    EXPECT_EQ(std::strlen(leida.Estacion), 256u);
    EXPECT_EQ(std::strlen(leida.Idioma), 2u);
    EXPECT_EQ(std::strlen(leida.wmsFormatoImagen), 33u);
}

// A record whose values no setting can hold: each goes back to its default,
// the start-up tells the user which, and writes the mended record; the other
// settings of the record stay as they were.
TEST(Configuracion, ValuesNoSettingCanHoldGoBackToTheirDefaults)
{
    // Each row damages one field of a default record and says how to recognise its default again.
    // The field name is also the text expected in the warning, so it must match the name the
    // program reports. Several rows sit one step past a limit: Huso 61, PrecisionGiro 41 and
    // ventanaHorizontal 10000 are refused here, while 60, 40 and 9999 are kept in the next test.
    const struct {
        const char* campo;
        void (*estropear)(Configuracion_t&);
        bool (*esDefecto)(const Configuracion_t&);
    } casos[] = {
        {"TolLongitudinal", [](Configuracion_t& c) { c.TolLongitudinal = std::nan(""); },
         [](const Configuracion_t& c) { return c.TolLongitudinal == 0.01; }},
        {"CtePrisma", [](Configuracion_t& c) { c.CtePrisma = INFINITY; },
         [](const Configuracion_t& c) { return c.CtePrisma == 0.0; }},
        {"tnValorFinal", [](Configuracion_t& c) { c.tnValorFinal = 1e300; },
         [](const Configuracion_t& c) { return c.tnValorFinal == -99999999.0; }},
        {"NumLecturaMultiple", [](Configuracion_t& c) { c.NumLecturaMultiple = 0; },
         [](const Configuracion_t& c) { return c.NumLecturaMultiple == 2; }},
        {"Huso", [](Configuracion_t& c) { c.Huso = 61; }, [](const Configuracion_t& c) { return c.Huso == 30; }},
        {"uAngulos", [](Configuracion_t& c) { c.uAngulos = 7; },
         [](const Configuracion_t& c) { return c.uAngulos == 1; }},
        {"uTaludes", [](Configuracion_t& c) { c.uTaludes = -1; },
         [](const Configuracion_t& c) { return c.uTaludes == 0; }},
        {"Idioma", [](Configuracion_t& c) { std::strcpy(c.Idioma, ".."); },
         [](const Configuracion_t& c) { return std::strcmp(c.Idioma, "es") == 0; }},
        {"Puerto", [](Configuracion_t& c) { c.Puerto = 1691938578; },
         [](const Configuracion_t& c) { return c.Puerto == 1; }},
        {"BitsPorSegundo", [](Configuracion_t& c) { c.BitsPorSegundo = 1598346425; },
         [](const Configuracion_t& c) { return c.BitsPorSegundo == 9600; }},
        {"Paridad", [](Configuracion_t& c) { c.Paridad = 5; }, [](const Configuracion_t& c) { return c.Paridad == 0; }},
        {"Marca", [](Configuracion_t& c) { std::strcpy(c.Marca, "Top\x01\x9b"); },
         [](const Configuracion_t& c) { return c.Marca[0] == '\0'; }},
        {"Modelo", [](Configuracion_t& c) { std::strcpy(c.Modelo, "GTS\x7f"); },
         [](const Configuracion_t& c) { return c.Modelo[0] == '\0'; }},
        {"Estacion", [](Configuracion_t& c) { std::strcpy(c.Estacion, "../../tmp/ET_Pelmar.dll"); },
         [](const Configuracion_t& c) { return c.Estacion[0] == '\0'; }},
        {"UltimoProyecto", [](Configuracion_t& c) { std::strcpy(c.UltimoProyecto, "/obras/\x1b[2Jnorte.prj"); },
         [](const Configuracion_t& c) { return c.UltimoProyecto[0] == '\0'; }},
        {"TolLongitudinal", [](Configuracion_t& c) { c.TolLongitudinal = 7.8e-142; },
         [](const Configuracion_t& c) { return c.TolLongitudinal == 0.01; }},
        {"TolVertical", [](Configuracion_t& c) { c.TolVertical = -0.01; },
         [](const Configuracion_t& c) { return c.TolVertical == 0.01; }},
        {"DistMinima", [](Configuracion_t& c) { c.DistMinima = -2.0; },
         [](const Configuracion_t& c) { return c.DistMinima == 2.0; }},
        {"DistMinima", [](Configuracion_t& c) { c.DistMinima = 0.0; },
         [](const Configuracion_t& c) { return c.DistMinima == 2.0; }},
        {"ModoReplanteo", [](Configuracion_t& c) { c.ModoReplanteo = -1487813220; },
         [](const Configuracion_t& c) { return c.ModoReplanteo == 4096; }},
        {"ModoReplanteo", [](Configuracion_t& c) { c.ModoReplanteo = 5; },
         [](const Configuracion_t& c) { return c.ModoReplanteo == 4096; }},
        {"Huso", [](Configuracion_t& c) { c.Huso = 0; }, [](const Configuracion_t& c) { return c.Huso == 30; }},
        {"Datum", [](Configuracion_t& c) { c.Datum = -1801550777; },
         [](const Configuracion_t& c) { return c.Datum == 4; }},
        {"Datum", [](Configuracion_t& c) { c.Datum = 20; }, [](const Configuracion_t& c) { return c.Datum == 4; }},
        {"FinDesmonte", [](Configuracion_t& c) { std::strcpy(c.FinDesmonte, "4\x90\x05"); },
         [](const Configuracion_t& c) { return std::strcmp(c.FinDesmonte, "40") == 0; }},
        {"FinTerraplen", [](Configuracion_t& c) { std::strcpy(c.FinTerraplen, "\x9d"); },
         [](const Configuracion_t& c) { return std::strcmp(c.FinTerraplen, "40") == 0; }},
        {"BitsDeDatos", [](Configuracion_t& c) { c.BitsDeDatos = 4; },
         [](const Configuracion_t& c) { return c.BitsDeDatos == 8; }},
        {"BitsDeParo", [](Configuracion_t& c) { c.BitsDeParo = 3; },
         [](const Configuracion_t& c) { return c.BitsDeParo == 0; }},
        {"TeclaRapida", [](Configuracion_t& c) { c.TeclaRapida = -693218142; },
         [](const Configuracion_t& c) { return c.TeclaRapida == 13; }},
        {"TeclaRapida", [](Configuracion_t& c) { c.TeclaRapida = 27; },
         [](const Configuracion_t& c) { return c.TeclaRapida == 13; }},
        {"TeclaRapida", [](Configuracion_t& c) { c.TeclaRapida = 0; },
         [](const Configuracion_t& c) { return c.TeclaRapida == 13; }},
        {"lecturaConPrisma", [](Configuracion_t& c) { c.lecturaConPrisma = -949346198; },
         [](const Configuracion_t& c) { return c.lecturaConPrisma == 1; }},
        {"modoAltaPrecision", [](Configuracion_t& c) { c.modoAltaPrecision = 2; },
         [](const Configuracion_t& c) { return c.modoAltaPrecision == 0; }},
        {"rSensibilidad", [](Configuracion_t& c) { c.rSensibilidad = 3; },
         [](const Configuracion_t& c) { return c.rSensibilidad == 1; }},
        {"ventanaVertical", [](Configuracion_t& c) { c.ventanaVertical = -6.2e-60; },
         [](const Configuracion_t& c) { return c.ventanaVertical == 10.0; }},
        {"ventanaHorizontal", [](Configuracion_t& c) { c.ventanaHorizontal = 10000; },
         [](const Configuracion_t& c) { return c.ventanaHorizontal == 10.0; }},
        {"tiempoEsperaLocPrisma", [](Configuracion_t& c) { c.tiempoEsperaLocPrisma = 595509563; },
         [](const Configuracion_t& c) { return c.tiempoEsperaLocPrisma == 10; }},
        {"tiempoEsperaLocPrisma", [](Configuracion_t& c) { c.tiempoEsperaLocPrisma = 0; },
         [](const Configuracion_t& c) { return c.tiempoEsperaLocPrisma == 10; }},
        {"PrecisionGiro", [](Configuracion_t& c) { c.PrecisionGiro = 41; },
         [](const Configuracion_t& c) { return c.PrecisionGiro == 10; }},
        {"IntervaloLecturaCinematico", [](Configuracion_t& c) { c.IntervaloLecturaCinematico = 4; },
         [](const Configuracion_t& c) { return c.IntervaloLecturaCinematico == 5; }},
        {"IntervaloLecturaCinematico", [](Configuracion_t& c) { c.IntervaloLecturaCinematico = 86209732; },
         [](const Configuracion_t& c) { return c.IntervaloLecturaCinematico == 5; }},
        {"codReservEje", [](Configuracion_t& c) { std::strcpy(c.codReservEje, "EJ\tE"); },
         [](const Configuracion_t& c) { return std::strcmp(c.codReservEje, "EJE") == 0; }},
        {"wmsUrl", [](Configuracion_t& c) { std::strcpy(c.wmsUrl, "http://\x07"); },
         [](const Configuracion_t& c) { return c.wmsUrl[0] == '\0'; }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.campo);
        // A new folder for each row, so the copy can take the plain name config-dañado.ini each
        // time instead of the next free number.
        ProgramaDePrueba programa;
        Configuracion_t c;
        InicializarConfiguracion(&c);
        // A witness: no row touches this field, so it shows that mending one setting does not put
        // the whole record back to its defaults.
        c.TolTransversal = 0.05;
        caso.estropear(c);
        EscribirFichero(programa.ruta, std::string(reinterpret_cast<const char*>(&c), sizeof c));
        MessageBoxRecorder cajas;
        ASSERT_EQ(CargarConfiguracionInicio(), 1);
        EXPECT_TRUE(caso.esDefecto(ConfiguracionActual));
        EXPECT_EQ(ConfiguracionActual.TolTransversal, 0.05) << "the other settings stay";
        const std::string copia = programa.carpeta + "config-dañado.ini";
        EXPECT_THAT(cajas.Texts(), ElementsAre(FormatearMensaje(2, 8, 112, caso.campo, copia)));
        // The copy must hold the damaged record, which proves it was made before the mended one
        // was written over the file.
        EXPECT_EQ(Contenido(copia), std::string(reinterpret_cast<const char*>(&c), sizeof c));
        Configuracion_t guardada;
        std::memcpy(&guardada, LeerFichero(programa.ruta).data(), sizeof guardada);
        EXPECT_TRUE(caso.esDefecto(guardada)) << "the mended record is written back";

        // A later read of a damaged file mends it quietly.
        EscribirFichero(programa.ruta, std::string(reinterpret_cast<const char*>(&c), sizeof c));
        Configuracion_t leida;
        // CargarConfiguracion mends the record it returns but shows nothing, so the count of boxes
        // stays at the one from the start-up.
        ASSERT_EQ(CargarConfiguracion(&leida), 1);
        EXPECT_TRUE(caso.esDefecto(leida));
        EXPECT_EQ(cajas.Texts().size(), 1u);
    }
}

// The edges of what the screens set, and values a crew keeps for years:
// none of them is taken for damage.
TEST(Configuracion, ValuesTheScreensCanSetAreKept)
{
    ProgramaDePrueba programa;
    Configuracion_t c;
    InicializarConfiguracion(&c);
    // Zero is a valid tolerance, though DistMinima refuses it; that is why the distance below is
    // set to a small positive number instead.
    c.TolLongitudinal = 0.0;
    c.TolTransversal = 0.0125;
    c.DistMinima = 0.001;
    c.CtePrisma = -0.0344;
    // The modes are separate values rather than a range: 4 is kept here, while 5 was put back to
    // 4096 in the test above.
    c.ModoReplanteo = 4;
    c.Huso = 60;
    c.Datum = 19;
    c.BitsDeDatos = 7;
    c.BitsDeParo = 2;
    c.Paridad = 2;
    c.BitsPorSegundo = 38400;
    c.Puerto = 9;
    c.TeclaRapida = 255;
    c.rVelGiro = 30.0;  // a speed in r.p.m. of the older motorised form
    c.ventanaVertical = 12.5;  // gon, as the older motorised form kept it
    c.ventanaHorizontal = 9999.0;
    c.tiempoEsperaLocPrisma = 32767;
    c.PrecisionGiro = 40;
    c.IntervaloLecturaCinematico = 2147483;
    c.rSensibilidad = 2;
    c.uAngulos = 2;
    c.tnValorInicial = 1250.5;
    c.wmsMinX = -3.7038;  // degrees of a map server's window
    std::strcpy(c.FinDesmonte, "FD");
    // Accented letters and the euro sign are text, unlike the control characters that emptied this
    // field in the test above.
    std::strcpy(c.Marca, "Topcón €");
    std::strcpy(c.codReservEje, "EJE2");
    EscribirFichero(programa.ruta, std::string(reinterpret_cast<const char*>(&c), sizeof c));

    MessageBoxRecorder cajas;
    ASSERT_EQ(CargarConfiguracionInicio(), 1);
    EXPECT_THAT(cajas.Texts(), IsEmpty());
    // A setting wrongly taken for damage would appear here by its offset, even if no box had been
    // shown.
    EXPECT_EQ(Diferencias(ConfiguracionActual, c), "");
    EXPECT_EQ(LeerFichero(programa.ruta), std::string(reinterpret_cast<const char*>(&c), sizeof c))
        << "nothing written";
}

bool FallarRenombrado(const char* paso, const std::string&)
{
    // Answering false makes the step fail. Writing goes ahead and the failure comes at the rename,
    // the moment when the new contents would take the place of the old file.
    return std::strcmp(paso, "rename") != 0;
}

TEST(Configuracion, SavingFailsQuietlyAndLeavesTheFile)
{
    ProgramaDePrueba programa;
    std::strcpy(RutaConfiguracion, programa.ruta.c_str());
    Configuracion_t c;
    InicializarConfiguracion(&c);
    MessageBoxRecorder cajas;
    // Saving does not create the file: with none there it returns 0 and leaves the folder as it
    // was.
    EXPECT_EQ(GuardarConfiguracion(c), 0) << "the file must exist";
    EXPECT_FALSE(ostrel::platform::FileExists(programa.ruta));

    ASSERT_EQ(CrearConfiguracionPorDefecto(), 1);
    const std::string antes = LeerFichero(programa.ruta);
    c.Puerto = 7;
    // The new port must not reach the file: since the rename fails, the old contents stay whole,
    // with nothing half written.
    ostrel::platform::SetFileFaultHook(FallarRenombrado);
    EXPECT_EQ(GuardarConfiguracion(c), 0);
    // The hook is global, so it is removed before anything else writes a file. The check before it
    // is an EXPECT, which carries on after a failure and still gets here.
    ostrel::platform::SetFileFaultHook(nullptr);
    EXPECT_EQ(LeerFichero(programa.ruta), antes);
    EXPECT_THAT(cajas.Texts(), IsEmpty());
}

TEST(Configuracion, AFolderWhereNothingCanBeCreatedStopsTheStart)
{
    ProgramaDePrueba programa;
    // Changed after the constructor has set it. The folder does not exist, so the default record
    // cannot be created either.
    std::strcpy(CarpetaMsl, (programa.carpeta + "no-existe/").c_str());
    MessageBoxRecorder cajas;
    EXPECT_EQ(CargarConfiguracionInicio(), 0);
    // One box, with the same text as for a file that cannot be read, and no second one about a
    // copy, since there was no file to keep.
    EXPECT_THAT(cajas.Texts(), ElementsAre(std::string(LeeMensaje(2, 8, 97))));
}

} // namespace
