#include "app/Configuracion.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "Catalogos.h"
#include "MessageBoxRecorder.h"
#include "app/CarpetasPrograma.h"
#include "app/CuadrosMensaje.h"
#include "app/Unidades.h"
#include "platform/Files.h"

namespace {

using namespace ostrel::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A program folder of its own, with the delivered catalogues loaded.
class ProgramaDePrueba {
public:
    ProgramaDePrueba() : carpeta(PrivateFolder())
    {
        for (int c = 0; c < 4; c++)
            CargaMensajes(c);
        std::strcpy(CarpetaPrograma, carpeta.c_str());
        std::strcpy(CarpetaMsl, carpeta.c_str());
        ruta = carpeta + "config.ini";
    }
    ~ProgramaDePrueba()
    {
        CarpetaPrograma[0] = CarpetaMsl[0] = RutaConfiguracion[0] = '\0';
    }

    CatalogosDelPrograma catalogos;
    std::string carpeta;
    std::string ruta;
};

// A file named in the program's character set, as the program reads it.
std::string Contenido(const std::string& ruta)
{
    std::string datos;
    EXPECT_TRUE(ostrel::platform::ReadFileContents(ruta, datos)) << ruta;
    return datos;
}

template <class T>
T En(const std::string& datos, std::size_t desplazamiento)
{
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
    EXPECT_EQ(std::string(datos.data() + 2560, 3), std::string("es\0", 3));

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
    EXPECT_EQ(Contenido(programa.carpeta + "config-dañado.ini"), completo.substr(0, 1000));
}

// With no name left for the damaged copy, nothing is replaced and the start
// stops: the file stays for whoever can mend it.
TEST(Configuracion, ADamagedFileThatCannotBeKeptStopsTheStartAndStays)
{
    ProgramaDePrueba programa;
    ASSERT_TRUE(ostrel::platform::ReplaceFileContents(programa.carpeta + "config-dañado.ini", "1"));
    for (int n = 2; n <= 99; n++) {
        const std::string copia = programa.carpeta + "config-dañado-" + std::to_string(n) + ".ini";
        ASSERT_TRUE(ostrel::platform::ReplaceFileContents(copia, "1"));
    }
    const std::string danado(100, '\x07');
    EscribirFichero(programa.ruta, danado);
    MessageBoxRecorder cajas;
    EXPECT_EQ(CargarConfiguracionInicio(), 0);
    EXPECT_THAT(cajas.Texts(), ElementsAre(std::string(LeeMensaje(2, 8, 97)),
                                           FormatearMensaje(2, 8, 268, programa.ruta)));
    EXPECT_EQ(LeerFichero(programa.ruta), danado);
}

TEST(Configuracion, OnlyTheFirstRecordIsReadAndWritten)
{
    ProgramaDePrueba programa;
    Configuracion_t primero;
    InicializarConfiguracion(&primero);
    primero.BasadaEnMenus = 0;
    primero.uAngulos = 0;
    std::strcpy(primero.UltimoProyecto, "/obras/norte/norte.prj");
    const std::string segundo(2728, '\x5a');
    EscribirFichero(programa.ruta, std::string(reinterpret_cast<const char*>(&primero), sizeof primero) + segundo);

    ASSERT_EQ(CargarConfiguracionInicio(), 1);
    EXPECT_EQ(ConfiguracionActual.BasadaEnMenus, 0);
    EXPECT_EQ(UnidadAngulos, 0);
    EXPECT_STREQ(ConfiguracionActual.UltimoProyecto, "/obras/norte/norte.prj");

    Configuracion_t cambiada = ConfiguracionActual;
    cambiada.Puerto = 3;
    ASSERT_EQ(GuardarConfiguracion(cambiada), 1);
    const std::string datos = LeerFichero(programa.ruta);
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
    std::memset(c.Estacion, 'E', sizeof c.Estacion);
    std::memset(c.Idioma, 'x', sizeof c.Idioma);
    std::memset(c.wmsFormatoImagen, 'w', sizeof c.wmsFormatoImagen);
    EscribirFichero(programa.ruta, std::string(reinterpret_cast<const char*>(&c), sizeof c));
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
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.campo);
        ProgramaDePrueba programa;
        Configuracion_t c;
        InicializarConfiguracion(&c);
        c.Puerto = 4;
        caso.estropear(c);
        EscribirFichero(programa.ruta, std::string(reinterpret_cast<const char*>(&c), sizeof c));
        MessageBoxRecorder cajas;
        ASSERT_EQ(CargarConfiguracionInicio(), 1);
        EXPECT_TRUE(caso.esDefecto(ConfiguracionActual));
        EXPECT_EQ(ConfiguracionActual.Puerto, 4) << "the other settings stay";
        EXPECT_THAT(cajas.Texts(), ElementsAre(FormatearMensaje(2, 8, 112, caso.campo)));
        Configuracion_t guardada;
        std::memcpy(&guardada, LeerFichero(programa.ruta).data(), sizeof guardada);
        EXPECT_TRUE(caso.esDefecto(guardada)) << "the mended record is written back";

        // A later read of a damaged file mends it quietly.
        EscribirFichero(programa.ruta, std::string(reinterpret_cast<const char*>(&c), sizeof c));
        Configuracion_t leida;
        ASSERT_EQ(CargarConfiguracion(&leida), 1);
        EXPECT_TRUE(caso.esDefecto(leida));
        EXPECT_EQ(cajas.Texts().size(), 1u);
    }
}

bool FallarRenombrado(const char* paso, const std::string&)
{
    return std::strcmp(paso, "rename") != 0;
}

TEST(Configuracion, SavingFailsQuietlyAndLeavesTheFile)
{
    ProgramaDePrueba programa;
    std::strcpy(RutaConfiguracion, programa.ruta.c_str());
    Configuracion_t c;
    InicializarConfiguracion(&c);
    MessageBoxRecorder cajas;
    EXPECT_EQ(GuardarConfiguracion(c), 0) << "the file must exist";
    EXPECT_FALSE(ostrel::platform::FileExists(programa.ruta));

    ASSERT_EQ(CrearConfiguracionPorDefecto(), 1);
    const std::string antes = LeerFichero(programa.ruta);
    c.Puerto = 7;
    ostrel::platform::SetFileFaultHook(FallarRenombrado);
    EXPECT_EQ(GuardarConfiguracion(c), 0);
    ostrel::platform::SetFileFaultHook(nullptr);
    EXPECT_EQ(LeerFichero(programa.ruta), antes);
    EXPECT_THAT(cajas.Texts(), IsEmpty());
}

TEST(Configuracion, AFolderWhereNothingCanBeCreatedStopsTheStart)
{
    ProgramaDePrueba programa;
    std::strcpy(CarpetaMsl, (programa.carpeta + "no-existe/").c_str());
    MessageBoxRecorder cajas;
    EXPECT_EQ(CargarConfiguracionInicio(), 0);
    EXPECT_THAT(cajas.Texts(), ElementsAre(std::string(LeeMensaje(2, 8, 97))));
}

} // namespace
