// What every driver library must satisfy, as one table over the eleven
// libraries: it exports exactly its row of entries, sends nothing without an
// open port, closes cleanly twice, refuses a port that is not there or that
// another program holds, sets the line speed it is given, and leaves its port
// free when it is unloaded with the link still open; against the simulator
// of its family it reads what the instrument reads, and nothing once the line
// has died halfway through a reply. Each family's own behaviour is tested in
// its own file.
#include <cxxabi.h>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "InstrumentoPty.h"
#include "platform/DynamicLibrary.h"
#include "platform/SerialPort.h"
#include "tests/TestFolders.h"
#include "tests/drivers/LibreriaSimulada.h"

namespace ostrel::testing {
namespace {

const std::string PUERTO_AUSENTE = "El puerto de comunicaciones especificado no existe";
const std::string PUERTO_OCUPADO = "El puerto de comunicaciones especificado está en uso";

struct Fila {
    const char* libreria;
    // Every name in the library's dynamic symbol table: the contract entries
    // it binds by plain name, and any other name it is known by.
    std::set<std::string> exportadas;
    // A port it cannot have is told in the shared serial code's message box.
    bool cajas;
    // What CierraCom answers when no port is open.
    int cierreSinPuerto;
    // Whether LecturaCompleta may be called without a port (0, and no
    // reading, for every library); -1: it shows its reading dialog instead.
    int completaSinPuerto;
};

const Fila FILAS[] = {
    {"ET_Pelmar",
     {"AbreCom", "AltaPrecision", "BusquedaPrisma", "CierraCom", "ConexionBluetooth", "DirectReflect",
      "EnviaAlturaAparato", "EnviaCoordsBase", "EsRobotizada", "LecturaAngular", "LecturaCompleta", "OrientaAparato",
      "Posicionar", "SoportaBusquedaPrisma", "_Z6EnviarPc", "_Z7RecibirPc"},
     true, 0, 0},
    {"ET_Pelmarv4",
     {"AbreCom", "AltaPrecision", "CierraCom", "ConexionBluetooth", "EnviaAlturaAparato", "EnviaCoordsBase",
      "LecturaAngular", "LecturaCompleta", "OrientaAparato"},
     true, 0, 0},
    {"ET_Sorvel",
     {"AbreCom", "AltaPrecision", "BusquedaPrisma", "CierraCom", "ConfEquipo", "DirectReflect", "EnviaAlturaAparato",
      "EnviaCoordsBase", "EsRobotizada", "LecturaAngular", "LecturaCompleta", "OrientaAparato", "Posicionar",
      "PunteroLaser", "SoportaBusquedaPrisma"},
     true, 0, 0},
    {"ET_Dranel",
     {"AbreCom", "AltaPrecision", "BusquedaPrisma", "CierraCom", "DirectReflect", "EnviaAlturaAparato",
      "EnviaCoordsBase", "EsRobotizada", "LecturaAngular", "LecturaCompleta", "OrientaAparato", "Posicionar",
      "SoportaBusquedaPrisma"},
     true, 0, 0},
    {"ET_Corvik",
     {"AbreCom", "AltaPrecision", "CierraCom", "EnviaAlturaAparato", "EnviaCoordsBase", "LecturaAngular",
      "LecturaCompleta", "OrientaAparato"},
     true, 0, 0},
    {"ET_Murvik",
     {"AbreCom", "CierraCom", "ConexionBluetooth", "EnviaAlturaAparato", "EnviaCoordsBase", "LecturaAngular",
      "LecturaCompleta", "OrientaAparato"},
     true, 0, 0},
    {"ET_Brastel",
     {"AbreCom", "AltaPrecision", "CierraCom", "ConexionBluetooth", "EnviaAlturaAparato", "EnviaCoordsBase",
      "LecturaAngular", "LecturaCompleta", "OrientaAparato", "fechaCompilacionDll"},
     true, 0, 0},
    {"ET_Fenwo",
     {"AbreCom", "CierraCom", "EnviaAlturaAparato", "EnviaCoordsBase", "Enviar", "LecturaAngular", "LecturaCompleta",
      "OrientaAparato"},
     true, 0, 0},
    {"ET_Tolvar",
     {"AbreCom", "AltaPrecision", "CierraCom", "ConexionBluetooth", "EnviaAlturaAparato", "EnviaCoordsBase",
      "LecturaAngular", "LecturaCompleta", "OrientaAparato"},
     true, 0, 0},
    {"ET_Quidan",
     {"AbreCom", "AltaPrecision", "AzimutReplanteo", "CierraCom", "ConexionBluetooth", "EnviaAlturaAparato",
      "EnviaCoordsBase", "LecturaAngular", "LecturaCompleta", "OrientaAparato", "SoportaAzimutReplanteo",
      "_Z10Posicionarddii"},
     true, 0, -1},
    // The remote link keeps a port of its own: it says nothing of a refused
    // port and its close always succeeds.
    {"ET_Gravok",
     {"AbreCom", "ActivaRadioFC200", "AltaPrecision", "BusquedaPrisma", "CierraCom", "CirculoInverso",
      "ConexionBluetooth", "ConfEquipo", "DetieneLectura", "DirectReflect", "EjecutaLectura", "EnviaAlturaAparato",
      "EnviaCoordsBase", "Enviar", "EsRobotizada", "EstadoEstacion", "LecturaAngular", "LecturaCompleta",
      "LocalizarPrisma", "OrientaAparato", "Posicionar", "Recibir", "SleepConexion", "SoportaBusquedaPrisma",
      "SoportaPrismaLejano", "SoportaRC2"},
     false, 1, 0},
};

void PrintTo(const Fila& fila, std::ostream* salida)
{
    *salida << fila.libreria;
}

// Type information and the standard library's template functions, which the
// compiler gives default visibility whatever the library's setting (the
// sanitized build keeps them out of line and emits type information for its
// checks of calls through pointers): no entry of ours.
bool EsDelCompilador(const std::string& nombre)
{
    int estado = 0;
    std::unique_ptr<char, void (*)(void*)> claro(abi::__cxa_demangle(nombre.c_str(), nullptr, nullptr, &estado), std::free);
    if (estado != 0 || !claro)
        return false;
    const std::string texto(claro.get());
    const std::string nombreFuncion = texto.substr(0, texto.find('('));
    return texto.rfind("typeinfo", 0) == 0 || nombreFuncion.find("std::") != std::string::npos || nombreFuncion.find("__gnu_cxx::") != std::string::npos;
}

// The names a shared library exports, as "nm -D" lists them, without the
// markers of its data's end that every library carries.
std::set<std::string> SimbolosExportados(const std::string& ruta, int* estado)
{
    std::set<std::string> nombres;
    std::FILE* salida = ::popen(("nm -D --defined-only '" + ruta + "'").c_str(), "r");
    if (!salida) {
        *estado = -1;
        return nombres;
    }
    char linea[512];
    while (std::fgets(linea, sizeof linea, salida)) {
        std::string texto(linea);
        texto.erase(texto.find_last_not_of(" \r\n") + 1);
        nombres.insert(texto.substr(texto.find_last_of(' ') + 1));
    }
    *estado = ::pclose(salida);
    for (const char* marca : {"__bss_start", "_edata", "_end"})
        nombres.erase(marca);
    std::erase_if(nombres, EsDelCompilador);
    return nombres;
}

class ContratoDriver : public PruebaDriverPty, public ::testing::WithParamInterface<Fila> {
protected:
    void TearDown() override
    {
        if (modulo)
            platform::FreeLibrary(modulo);
        PruebaDriverPty::TearDown();
    }

    std::string Ruta() const { return BuiltProgramFolder() + "/" + GetParam().libreria + ".so"; }

    // The library's own port entries, past the holder, which takes a link as
    // closed once closed and would not call CierraCom again.
    void CargarPropia()
    {
        modulo = platform::LoadLibrary(Ruta());
        ASSERT_NE(modulo, nullptr) << platform::LibraryError();
        abre = reinterpret_cast<FuncionDriver_AbreCom>(platform::GetProcAddress(modulo, "AbreCom"));
        cierra = reinterpret_cast<FuncionDriver_CierraCom>(platform::GetProcAddress(modulo, "CierraCom"));
        ASSERT_TRUE(abre && cierra);
    }
    int Abrir(int baudios = 9600) { return abre(instrumento.Puerto().c_str(), baudios, 8, 0, 0, 0); }

    // Every entry of the library that could talk to the instrument, with no
    // port open. What measures or sets up the instrument fails; the rest
    // answer as their library does.
    void LlamarSinPuerto()
    {
        const Fila& f = GetParam();
        double hz = -1, v = -1, d = -1;
        char texto[2048] = "FMW";
        if (driver.Tiene(ENTRADA_LecturaAngular)) {
            EXPECT_EQ(driver.LecturaAngular(&hz, &v), 0);
        }
        if (f.completaSinPuerto >= 0) {
            EXPECT_EQ(driver.LecturaCompleta(&hz, &v, &d), 0);
        }
        const std::vector<std::pair<EntradaDriver, std::function<int()>>> fallan = {
            {ENTRADA_OrientaAparato, [&] { return driver.OrientaAparato(100); }},
            {ENTRADA_EnviaCoordsBase, [&] { return driver.EnviaCoordsBase(1, 2, 3); }},
            {ENTRADA_EnviaAlturaAparato, [&] { return driver.EnviaAlturaAparato(1.5); }},
            {ENTRADA_BusquedaPrisma, [&] { return driver.BusquedaPrisma(10, 100); }},
            {ENTRADA_Posicionar, [&] { return driver.Posicionar(10, 100, 0, 0); }},
            {ENTRADA_AzimutReplanteo, [&] { return driver.AzimutReplanteo(10); }},
            {ENTRADA_EstadoEstacion, [&] { return driver.EstadoEstacion(1); }},
            {ENTRADA_CirculoInverso, [&] { return driver.CirculoInverso(); }},
        };
        for (const auto& [entrada, llamar] : fallan)
            if (driver.Tiene(entrada)) {
                EXPECT_EQ(llamar(), 0) << TablaNombresDriver[entrada];
            }
        driver.AltaPrecision(1);
        driver.PunteroLaser(1);
        driver.DirectReflect(1);
        driver.Enviar(texto);
        driver.Recibir(texto);
        driver.DetieneLectura();
        driver.EjecutaLectura();
        driver.LocalizarPrisma();
        driver.SleepConexion();
    }

    platform::LibraryHandle modulo = nullptr;
    FuncionDriver_AbreCom abre = nullptr;
    FuncionDriver_CierraCom cierra = nullptr;
};

TEST_P(ContratoDriver, ExportsExactlyItsRowOfEntries)
{
    int estado = 0;
    EXPECT_EQ(SimbolosExportados(Ruta(), &estado), GetParam().exportadas);
    EXPECT_EQ(estado, 0) << "nm -D could not read " << Ruta();
    Cargar(GetParam().libreria);
    for (int e = 0; e < NUMERO_ENTRADAS_DRIVER; ++e)
        EXPECT_EQ(driver.Tiene(static_cast<EntradaDriver>(e)), GetParam().exportadas.count(TablaNombresDriver[e]) ? 1 : 0)
            << TablaNombresDriver[e];
}

TEST_P(ContratoDriver, SendsNothingWithoutAnOpenPort)
{
    Cargar(GetParam().libreria);
    LlamarSinPuerto();
    ASSERT_EQ(driver.AbreCom(instrumento.Puerto().c_str(), 9600, 8, 0, 0, 0), 1);
    ASSERT_EQ(driver.CierraCom(), 1);
    instrumento.Olvidar();
    LlamarSinPuerto();
    EXPECT_EQ(instrumento.Recibido(), "");
}

TEST_P(ContratoDriver, ClosesCleanlyTwiceAndOpensAgain)
{
    CargarPropia();
    EXPECT_EQ(cierra(), GetParam().cierreSinPuerto) << "before any opening";
    ASSERT_EQ(Abrir(), 1);
    EXPECT_EQ(cierra(), 1);
    EXPECT_EQ(cierra(), GetParam().cierreSinPuerto) << "closed once more";
    platform::SerialPort otro;
    EXPECT_TRUE(otro.Open(instrumento.Dispositivo())) << "the port is still held: " << otro.ErrorText();
    otro.Close();
    EXPECT_EQ(Abrir(), 1);
    EXPECT_EQ(cierra(), 1);
    EXPECT_TRUE(cajas.shown.empty());
}

TEST_P(ContratoDriver, RefusesAPortThatIsNotThereOrHeldByAnotherProgram)
{
    CargarPropia();
    EXPECT_EQ(abre(u"/dev/ostrel-no-such-port", 9600, 8, 0, 0, 0), 0);
    platform::SerialPort otro;
    ASSERT_TRUE(otro.Open(instrumento.Dispositivo())) << otro.ErrorText();
    EXPECT_EQ(Abrir(), 0);
    const std::vector<std::string> esperadas = {PUERTO_AUSENTE, PUERTO_OCUPADO};
    EXPECT_EQ(cajas.Texts(), GetParam().cajas ? esperadas : std::vector<std::string> {});
    EXPECT_EQ(cierra(), GetParam().cierreSinPuerto) << "no link was left";
}

// Line codes the port cannot take: the opening fails and the port is free
// again at once, with no CierraCom (the program takes the link as shut).
TEST_P(ContratoDriver, ARefusedLineSetUpLetsThePortGo)
{
    CargarPropia();
    EXPECT_EQ(abre(instrumento.Puerto().c_str(), 9600, 8, 0, 5, 0), 0);
    platform::SerialPort otro;
    EXPECT_TRUE(otro.Open(instrumento.Dispositivo())) << "the port is still held: " << otro.ErrorText();
    EXPECT_EQ(cajas.Texts(), GetParam().cajas ? std::vector<std::string> {"Error en el puerto de comunicaciones"}
                                             : std::vector<std::string> {});
}

TEST_P(ContratoDriver, SetsTheLineSpeedItIsGiven)
{
    CargarPropia();
    for (const auto& [baudios, velocidad] : {std::pair {4800, B4800}, std::pair {19200, B19200}}) {
        ASSERT_EQ(Abrir(baudios), 1) << baudios;
        EXPECT_EQ(instrumento.Velocidad(), velocidad) << baudios;
        EXPECT_EQ(cierra(), 1) << baudios;
    }
}

TEST_P(ContratoDriver, UnloadedWithItsLinkOpenLeavesThePortFree)
{
    CargarPropia();
    ASSERT_EQ(Abrir(), 1);
    ASSERT_TRUE(platform::FreeLibrary(modulo));
    modulo = nullptr;
    platform::SerialPort otro;
    EXPECT_TRUE(otro.Open(instrumento.Dispositivo())) << "the port is still held: " << otro.ErrorText();
}

INSTANTIATE_TEST_SUITE_P(Librerias, ContratoDriver, ::testing::ValuesIn(FILAS),
                         [](const ::testing::TestParamInfo<Fila>& fila) { return std::string(fila.param.libreria); });

// A library and the simulator of its family, each as its instruments are
// usually set (the Geodimeter 400 sends its status line before the labels).
struct FilaSimulada {
    const char* libreria;
    CrearFamiliaSimulada familia;
    int medio;  // bytes of the reply (of the remote link's record) that come before the line dies
};

const FilaSimulada FILAS_SIMULADAS[] = {
    {"ET_Pelmar", SimGts, 10},          {"ET_Pelmarv4", SimGts, 10},   {"ET_Sorvel", SimGsi, 10},
    {"ET_Dranel", SimGsi, 10},          {"ET_Corvik", SimGsi, 10},     {"ET_Murvik", SimSokkia, 5},
    {"ET_Brastel", SimSokkia, 12},      {"ET_Fenwo", SimTrimble, 20},  {"ET_Tolvar", SimGeodimetro400, 14},
    {"ET_Quidan", SimGeodimetro600, 12}, {"ET_Gravok", SimRc2, 30},
};

void PrintTo(const FilaSimulada& fila, std::ostream* salida)
{
    *salida << fila.libreria;
}

class ContratoSimulado : public ::testing::TestWithParam<FilaSimulada>, public LibreriaSimulada {
protected:
    void SetUp() override { Iniciar(GetParam().familia()); }
    void TearDown() override { Terminar(); }

    // The remote link streams its records once its output is started; the
    // others answer each request.
    bool EsFlujo() const { return GetParam().libreria == std::string("ET_Gravok"); }

    // A reading with the line dead: ET_Quidan's reading dialog may then end
    // before its script has seen it, since its worker finds no port to wait on.
    int LeerSinLinea(Entrada entrada)
    {
        if (entrada == Entrada::Angular || libreria != "ET_Quidan")
            return Leer(entrada);
        ScriptedDialogs dialogos;
        dialogos.Allow(LEYENDO_PUNTO, [](DialogDriver&) {});
        return driver.LecturaCompleta(&hz, &v, &d);
    }
};

// A reading is what the instrument reads now. Then the line dies halfway
// through a reply (a streamed record): no reading, each time one is asked
// while the line stays dead. A record streamed before is a reading for one
// second after it came; it came at a whole second of the calendar and the
// readings are asked within the next one, so a record's age must not be
// taken in whole seconds.
TEST_P(ContratoSimulado, ReadsTheInstrumentAndNothingOnceTheLineDiesMidReply)
{
    Conectar(GetParam().libreria);
    if (EsFlujo())
        driver.EjecutaLectura();
    double lectura = 100;
    for (Entrada entrada : {Entrada::Completa, Entrada::Angular}) {
        const double esperado = Girar(lectura += 50);
        if (EsFlujo())
            reloj->SleepFor(100);
        hz = v = d = -1;
        ASSERT_EQ(Leer(entrada), 1);
        EXPECT_NEAR(hz, esperado, 1e-3);
        EXPECT_GT(v, 50);
        if (entrada == Entrada::Completa) {
            EXPECT_NEAR(d, 50, 2e-3);  // the prism 30 E, 40 N of the station
        }
    }

    reloj->SleepFor(1000 - Ahora() % 1000);
    simulador->Inyectar(sim::Fallo::Colgar, 1, GetParam().medio);
    reloj->SleepFor(1200);
    for (int vez = 1; vez <= 3; ++vez) {
        for (Entrada entrada : {Entrada::Completa, Entrada::Angular})
            EXPECT_EQ(LeerSinLinea(entrada), 0) << "time " << vez << (entrada == Entrada::Completa ? ", full" : ", angles");
        reloj->SleepFor(300);
    }
}

// A circle set behind zero is the same direction a whole number of turns
// up: one turn and a quarter back reads three quarters of a turn, and a
// value countless turns back is sent at once rather than never.
TEST_P(ContratoSimulado, ACircleSetBehindZeroIsTheSameDirectionInTheFirstTurn)
{
    if (EsFlujo())
        GTEST_SKIP() << "the remote link's circle frames are checked in its own file";
    Conectar(GetParam().libreria);
    ASSERT_EQ(driver.OrientaAparato(-450.0), 1);
    ASSERT_EQ(Leer(Entrada::Angular), 1);
    EXPECT_NEAR(hz, 350.0, 1e-3);
    driver.OrientaAparato(-1e20);
}

INSTANTIATE_TEST_SUITE_P(Librerias, ContratoSimulado, ::testing::ValuesIn(FILAS_SIMULADAS),
                         [](const ::testing::TestParamInfo<FilaSimulada>& fila) {
                             return std::string(fila.param.libreria);
                         });

} // namespace
} // namespace ostrel::testing
