// The program's own radio port and "confeq.dat", the settings file shared
// with the drivers' own settings dialogs.
#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "EntornoEquipo.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "instrument/FicheroConfeq.h"
#include "platform/Files.h"
#include "platform/SerialPort.h"

namespace ostrel::testing {
namespace {

using ::testing::IsEmpty;

// A file through a reader: what it holds, why the reader refuses it
// (CONFEQ_LEIDO: it does not) and the values it gives.
struct CasoConfeq {
    const char* que;
    const char* contenido;  // nullptr: no file
    int estado;
    int linea;
    std::vector<int> valores = {};  // read, in the file's order
};

// How the program meets "confeq.dat" before a driver's own settings dialog:
// what the file was, the fault its reads or writes meet (nullptr: none), the
// answer to a question (0: none asked), what the file is after, the boxes
// shown, and whether the dialog ran.
struct CasoDialogoDriver {
    const char* que;
    const char* antes;  // nullptr: no file
    platform::FileFaultHook fallo;
    int respuesta;
    const char* despues;  // nullptr: no file
    std::vector<std::string> avisos;
    bool ejecutado;
};

// The read of the file fails half way through.
bool FallaLecturaConfeq(const char* paso, const std::string& ruta)
{
    return std::strcmp(paso, "read") != 0 || ruta.find("confeq.dat") == std::string::npos;
}

// The file cannot be created, as in a folder the user may not write.
bool FallaEscrituraConfeq(const char* paso, const std::string& ruta)
{
    return std::strcmp(paso, "create") != 0 || ruta.find("confeq.dat") == std::string::npos;
}

// Runs the test in a private current folder, where "confeq.dat" lives.
class LadoEquipoTest : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        char actual[4096];
        anterior = getcwd(actual, sizeof actual);
        ASSERT_EQ(chdir(carpeta.c_str()), 0);
    }
    void TearDown() override
    {
        ASSERT_EQ(chdir(anterior.c_str()), 0);
        EntornoEquipo::TearDown();
    }
    static void EscribirConfeq(const std::string& contenido) { std::ofstream("confeq.dat") << contenido; }
    // The file holding `contenido`; no file for nullptr.
    static void PonerConfeq(const char* contenido)
    {
        std::remove("confeq.dat");
        if (contenido)
            EscribirConfeq(contenido);
    }
    static std::string LeerConfeq()
    {
        std::ifstream f("confeq.dat");
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    // One case through ConfigurarEquipoDriver: its answer, the driver's
    // entries, the boxes shown and the file afterwards.
    void ComprobarDialogoDriver(const CasoDialogoDriver& c)
    {
        PonerConfeq(c.antes);
        guion.Reiniciar();
        cuadros.shown.clear();
        cuadros.answers.clear();
        if (c.respuesta != 0)
            cuadros.answers.push_back(c.respuesta);
        platform::SetFileFaultHook(c.fallo);
        EXPECT_EQ(ConfigurarEquipoDriver(), c.ejecutado ? 1 : 0);
        platform::SetFileFaultHook(nullptr);
        EXPECT_EQ(guion.Entradas(), c.ejecutado ? std::vector<std::string>{"ConfEquipo"} : std::vector<std::string>{});
        EXPECT_EQ(cuadros.Texts(), c.avisos);
        if (c.respuesta != 0) {
            ASSERT_FALSE(cuadros.shown.empty());
            EXPECT_EQ(cuadros.DefaultAnswer(0), IDNO) << "Return keeps the file";
        }
        if (c.despues == nullptr) {
            EXPECT_FALSE(platform::FileExists("confeq.dat"));
        } else {
            EXPECT_EQ(LeerConfeq(), c.despues);
        }
    }
    std::string anterior;
};

// Each reader's values in the file's order.
int LeerDosLineas(std::vector<int>& valores, LecturaConfeq& lectura)
{
    int medicion = -1, laser = -1;
    const int leido = LeerFicheroConfeq(&medicion, &laser, &lectura);
    valores = {medicion, laser};
    return leido;
}

int LeerSeisLineas(std::vector<int>& valores, LecturaConfeq& lectura)
{
    ConfeqRadio v;
    const int leido = LeerFicheroConfeqRadio(v, &lectura);
    valores = {v.canal, v.sentidoGiro, v.modeloBusqueda, v.precisionTracking, v.rangoVertical, v.rangoHorizontal};
    return leido;
}

TEST_F(LadoEquipoTest, ConfeqFileRoundTripsAndAShortFileFails)
{
    int medicion = 1, laser = 0;
    ASSERT_EQ(EscribirFicheroConfeq(&medicion, &laser), 1);
    EXPECT_EQ(LeerConfeq(), "1\n0\n");
    int a = -1, b = -1;
    EXPECT_EQ(LeerFicheroConfeq(&a, &b), 1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);

    EscribirConfeq("3\n");
    a = b = -1;
    EXPECT_EQ(LeerFicheroConfeq(&a, &b), 0);
    EXPECT_EQ(a, 3) << "values read before the failure stay";
    EXPECT_EQ(b, -1);

    ASSERT_EQ(EscribirFicheroConfeqRadio(7, 1, 1, 2, 5, 6), 1);
    EXPECT_EQ(LeerConfeq(), "7\n1\n1\n2\n6\n5\n") << "ranges kept vertical first";
    int v[6] = {};
    EXPECT_EQ(LeerFicheroConfeqRadio(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]), 1);
    EXPECT_EQ(std::vector<int>(v, v + 6), (std::vector<int> {7, 1, 1, 2, 6, 5}));
}

// Both forms are read whole, whatever ends their last line; what keeps a
// file from being read is told apart: no file, a line (named) that is no
// whole number within its setting's range or one too many, a line missing,
// the other form.
TEST_F(LadoEquipoTest, ConfeqIsReadWholeOrSaysWhichLineIsWrong)
{
    const std::vector<CasoConfeq> dosLineas = {
        {"line ends", "2\n1\n", CONFEQ_LEIDO, 0, {2, 1}},
        {"no line end after the last line", "2\n1", CONFEQ_LEIDO, 0, {2, 1}},
        {"CR LF", "2\r\n1\r\n", CONFEQ_LEIDO, 0, {2, 1}},
        {"lone CR", "2\r1\r", CONFEQ_LEIDO, 0, {2, 1}},
        {"byte-order mark", "\xEF\xBB\xBF" "2\n1\n", CONFEQ_LEIDO, 0, {2, 1}},
        {"blanks around, empty lines after", " 2\t\n 1 \n\n \n", CONFEQ_LEIDO, 0, {2, 1}},
        {"limits", "3\n0\n", CONFEQ_LEIDO, 0, {3, 0}},
        {"digits then letters", "12abc\n1\n", CONFEQ_LINEA_NO_VALIDA, 1},
        {"letters", "abc\n1\n", CONFEQ_LINEA_NO_VALIDA, 1},
        {"past 32 bits", "2\n99999999999\n", CONFEQ_LINEA_NO_VALIDA, 2},
        {"decimal", "1.5\n1\n", CONFEQ_LINEA_NO_VALIDA, 1},
        {"type past 3", "4\n1\n", CONFEQ_LINEA_NO_VALIDA, 1},
        {"negative type", "-1\n1\n", CONFEQ_LINEA_NO_VALIDA, 1},
        {"laser past 1", "2\n2\n", CONFEQ_LINEA_NO_VALIDA, 2},
        {"empty line between", "2\n\n1\n", CONFEQ_LINEA_NO_VALIDA, 2},
        {"a line too many", "2\n1\n7\n", CONFEQ_LINEA_NO_VALIDA, 3},
        {"one line", "3\n", CONFEQ_FALTAN_LINEAS, 2},
        {"empty file", "", CONFEQ_FALTAN_LINEAS, 1},
        {"radio form", "1\n0\n0\n1\n20\n20\n", CONFEQ_OTRA_FORMA, 0},
        {"radio form, no line end", "5\n1\n0\n2\n9999\n0", CONFEQ_OTRA_FORMA, 0},
        {"no file", nullptr, CONFEQ_SIN_FICHERO, 0},
    };
    const std::vector<CasoConfeq> radio = {
        {"line ends", "3\n1\n1\n2\n10\n30\n", CONFEQ_LEIDO, 0, {3, 1, 1, 2, 10, 30}},
        {"no line end after the last line", "3\n1\n1\n2\n10\n30", CONFEQ_LEIDO, 0, {3, 1, 1, 2, 10, 30}},
        {"CR LF, no line end", "3\r\n1\r\n1\r\n2\r\n10\r\n30", CONFEQ_LEIDO, 0, {3, 1, 1, 2, 10, 30}},
        {"empty lines after", "3\n1\n1\n2\n10\n30\n\n\n", CONFEQ_LEIDO, 0, {3, 1, 1, 2, 10, 30}},
        {"upper limits", "10\n1\n1\n2\n9999\n9999\n", CONFEQ_LEIDO, 0, {10, 1, 1, 2, 9999, 9999}},
        {"lower limits", "1\n0\n0\n0\n0\n0\n", CONFEQ_LEIDO, 0, {1, 0, 0, 0, 0, 0}},
        {"channel 0", "0\n1\n1\n2\n10\n30\n", CONFEQ_LINEA_NO_VALIDA, 1},
        {"channel 11", "11\n1\n1\n2\n10\n30\n", CONFEQ_LINEA_NO_VALIDA, 1},
        {"sense 2", "3\n2\n1\n2\n10\n30\n", CONFEQ_LINEA_NO_VALIDA, 2},
        {"model 2", "3\n1\n2\n2\n10\n30\n", CONFEQ_LINEA_NO_VALIDA, 3},
        {"precision 3", "3\n1\n1\n3\n10\n30\n", CONFEQ_LINEA_NO_VALIDA, 4},
        {"range past four digits", "3\n1\n1\n2\n10000\n30\n", CONFEQ_LINEA_NO_VALIDA, 5},
        {"negative range", "3\n1\n1\n2\n10\n-1\n", CONFEQ_LINEA_NO_VALIDA, 6},
        {"digits then letters", "3\n1\n1\n2\n12abc\n30\n", CONFEQ_LINEA_NO_VALIDA, 5},
        {"past 32 bits", "99999999999\n1\n1\n2\n10\n30\n", CONFEQ_LINEA_NO_VALIDA, 1},
        {"a line too many", "3\n1\n1\n2\n10\n30\n5\n", CONFEQ_LINEA_NO_VALIDA, 7},
        {"five lines", "3\n1\n1\n2\n10\n", CONFEQ_FALTAN_LINEAS, 6},
        {"two-line form", "0\n1\n", CONFEQ_OTRA_FORMA, 0},
        {"two-line form, no line end", "3\n1", CONFEQ_OTRA_FORMA, 0},
        {"no file", nullptr, CONFEQ_SIN_FICHERO, 0},
    };
    const struct {
        const char* forma;
        int (*leer)(std::vector<int>&, LecturaConfeq&);
        const std::vector<CasoConfeq>& casos;
    } lectores[] = {{"two lines: ", LeerDosLineas, dosLineas}, {"six lines: ", LeerSeisLineas, radio}};
    for (const auto& l : lectores) {
        for (const CasoConfeq& c : l.casos) {
            SCOPED_TRACE(std::string(l.forma) + c.que);
            PonerConfeq(c.contenido);
            std::vector<int> valores;
            LecturaConfeq lectura;
            EXPECT_EQ(l.leer(valores, lectura), c.estado == CONFEQ_LEIDO ? 1 : 0);
            EXPECT_EQ(lectura.estado, c.estado);
            EXPECT_EQ(lectura.linea, c.linea);
            if (c.estado == CONFEQ_LEIDO) {
                EXPECT_EQ(valores, c.valores);
            }
        }
    }
}

// A file that is there but cannot be read is no missing file: its caller
// must not write over it.
TEST_F(LadoEquipoTest, ConfeqThatCannotBeReadIsNoMissingFile)
{
    EscribirConfeq("1\n0\n0\n1\n20\n20\n");
    platform::SetFileFaultHook(FallaLecturaConfeq);
    int medicion = 0, laser = 0;
    ConfeqRadio radio;
    LecturaConfeq dos, seis;
    EXPECT_EQ(LeerFicheroConfeq(&medicion, &laser, &dos), 0);
    EXPECT_EQ(LeerFicheroConfeqRadio(radio, &seis), 0);
    platform::SetFileFaultHook(nullptr);
    EXPECT_EQ(dos.estado, CONFEQ_ILEGIBLE);
    EXPECT_EQ(seis.estado, CONFEQ_ILEGIBLE);

    std::remove("confeq.dat");
    ASSERT_EQ(mkdir("confeq.dat", 0755), 0);
    EXPECT_EQ(LeerFicheroConfeqRadio(radio, &seis), 0);
    EXPECT_EQ(seis.estado, CONFEQ_ILEGIBLE);
    ASSERT_EQ(rmdir("confeq.dat"), 0);
}

TEST_F(LadoEquipoTest, DriverSettingsDialogChangesThePrismModeOfALeicaDriver)
{
    struct {
        const char* driver;
        const char* fichero;
        int conPrisma;
        double alturaPrisma;
    } casos[] = {
        {"ET_Sorvel.dll", "3\n1\n", 0, 0.0},
        {"ET_Dranel.dll", "2\n0\n", 1, 1.8},
        {"ET_Prueba.dll", "3\n1\n", 1, 1.8},
    };
    Conectar("ET_PruebaRC2.dll");
    for (const auto& caso : casos) {
        std::strcpy(ConfiguracionActual.Estacion, caso.driver);
        ConfiguracionActual.lecturaConPrisma = 1;
        AlturaPrisma = 1.8;
        EscribirConfeq(caso.fichero);
        guion.Reiniciar();
        EXPECT_EQ(ConfigurarEquipoDriver(), 1);
        EXPECT_EQ(guion.Entradas(), std::vector<std::string>{"ConfEquipo"});
        EXPECT_EQ(ConfiguracionActual.lecturaConPrisma, caso.conPrisma) << caso.driver;
        EXPECT_EQ(AlturaPrisma, caso.alturaPrisma) << caso.driver;
        EXPECT_EQ(ConfiguracionGuardada().lecturaConLaser, caso.fichero[2] - '0') << caso.driver;
    }
    AlturaPrisma = 0.0;
}

TEST_F(LadoEquipoTest, MissingConfeqIsWrittenFromTheConfiguration)
{
    Conectar("ET_PruebaRC2.dll");
    ConfiguracionActual.lecturaConPrisma = 0;
    ConfiguracionActual.lecturaConLaser = 1;
    EXPECT_EQ(ConfigurarEquipoDriver(), 1);
    EXPECT_EQ(LeerConfeq(), "0\n1\n");
}

// The question a file in the other driver's form gets, the questions of a
// damaged one, and the box of a file that cannot be written.
std::string PreguntaOtroEquipo() { return FormatearMensaje(2, 8, 149, "confeq.dat"); }
std::string PreguntaLineaMala(int linea) { return FormatearMensaje(2, 8, 174, linea, "confeq.dat"); }
std::string PreguntaCorto(int linea) { return FormatearMensaje(2, 8, 175, "confeq.dat", linea); }
std::string AvisoSinEscritura() { return FormatearMensaje(2, 8, 154, "confeq.dat"); }

// The radio driver's six lines are its own: its turning sense (line 2) is
// no laser pointer, and a file missing gets the dialog's initial values,
// never two lines its dialog could not read. A file in the two-line form
// holds another instrument's settings: it is replaced only on Yes. A file
// of its own that does not read is named with its line and replaced only on
// Yes; No keeps it byte for byte and its dialog does not open on it. One
// that cannot be read at all is told.
TEST_F(LadoEquipoTest, RadioDriverSettingsDialogKeepsItsFileToItself)
{
    Conectar("ET_PruebaRC2.dll");
    std::strcpy(ConfiguracionActual.Estacion, "ET_Gravok.dll");
    ConfiguracionActual.lecturaConLaser = 0;
    GuardarConfiguracion(ConfiguracionActual);
    const std::string seis = "1\n0\n0\n1\n20\n20\n";
    const CasoDialogoDriver casos[] = {
        {"six lines", "3\n1\n1\n1\n12\n45\n", nullptr, 0, "3\n1\n1\n1\n12\n45\n", {}, true},
        {"no line end after the last", "3\n1\n1\n1\n12\n45", nullptr, 0, "3\n1\n1\n1\n12\n45", {}, true},
        {"no file", nullptr, nullptr, 0, seis.c_str(), {}, true},
        {"no file, and none can be written", nullptr, FallaEscrituraConfeq, 0, nullptr, {AvisoSinEscritura()}, false},
        {"the two-line form, No", "0\n1\n", nullptr, IDNO, "0\n1\n", {PreguntaOtroEquipo()}, false},
        {"the two-line form, Yes", "0\n1\n", nullptr, IDYES, seis.c_str(), {PreguntaOtroEquipo()}, true},
        {"the two-line form, Yes, not written", "0\n1", FallaEscrituraConfeq, IDYES, "0\n1",
         {PreguntaOtroEquipo(), AvisoSinEscritura()}, false},
        {"a range that is no number, No", "3\n1\n1\n1\n12abc\n45\n", nullptr, IDNO, "3\n1\n1\n1\n12abc\n45\n",
         {PreguntaLineaMala(5)}, false},
        {"a range that is no number, Yes", "3\n1\n1\n1\n12abc\n45\n", nullptr, IDYES, seis.c_str(),
         {PreguntaLineaMala(5)}, true},
        {"a channel past 10, No", "11\n1\n1\n1\n12\n45", nullptr, IDNO, "11\n1\n1\n1\n12\n45",
         {PreguntaLineaMala(1)}, false},
        {"five lines, No", "3\n1\n1\n1\n12\n", nullptr, IDNO, "3\n1\n1\n1\n12\n", {PreguntaCorto(6)}, false},
        {"five lines, Yes, not written", "3\n1\n1\n1\n12\n", FallaEscrituraConfeq, IDYES, "3\n1\n1\n1\n12\n",
         {PreguntaCorto(6), AvisoSinEscritura()}, false},
        {"unreadable", "3\n1\n1\n1\n12\n45\n", FallaLecturaConfeq, 0, "3\n1\n1\n1\n12\n45\n",
         {FormatearMensaje(2, 8, 170, "confeq.dat")}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        ComprobarDialogoDriver(c);
        EXPECT_EQ(ConfiguracionGuardada().lecturaConLaser, 0);
        EXPECT_EQ(ConfiguracionActual.lecturaConLaser, 0);
    }
}

// The two lines of the other drivers likewise: read whole whatever ends the
// last line; missing, written from the configuration; in the radio driver's
// form or damaged, replaced only on Yes, and on No kept byte for byte with
// the configuration, the driver's dialog not run on it.
TEST_F(LadoEquipoTest, DriverSettingsDialogRunsOnlyOnAFileThatReadsWhole)
{
    Conectar("ET_PruebaRC2.dll");
    ConfigurarDriver("ET_Sorvel.dll");
    ConfiguracionActual.lecturaConPrisma = 1;
    ConfiguracionActual.lecturaConLaser = 0;
    GuardarConfiguracion(ConfiguracionActual);
    const char* const radio = "3\n1\n1\n1\n12\n45\n";
    const CasoDialogoDriver casos[] = {
        {"no line end after the last", "3\n1", nullptr, 0, "3\n1", {}, true},
        {"no file", nullptr, nullptr, 0, "1\n0\n", {}, true},
        {"no file, and none can be written", nullptr, FallaEscrituraConfeq, 0, nullptr, {AvisoSinEscritura()}, false},
        {"the radio driver's form, No", radio, nullptr, IDNO, radio, {PreguntaOtroEquipo()}, false},
        {"the radio driver's form, Yes", radio, nullptr, IDYES, "1\n0\n", {PreguntaOtroEquipo()}, true},
        {"a laser flag that is no number, No", "3\nabc\n", nullptr, IDNO, "3\nabc\n", {PreguntaLineaMala(2)}, false},
        {"a laser flag that is no number, Yes", "3\nabc\n", nullptr, IDYES, "1\n0\n", {PreguntaLineaMala(2)}, true},
        {"a type past 3, No", "7\n1\n", nullptr, IDNO, "7\n1\n", {PreguntaLineaMala(1)}, false},
        {"one line, No", "3\n", nullptr, IDNO, "3\n", {PreguntaCorto(2)}, false},
        {"unreadable", "3\n1\n", FallaLecturaConfeq, 0, "3\n1\n", {FormatearMensaje(2, 8, 170, "confeq.dat")},
         false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        std::string configuracion;
        ASSERT_TRUE(platform::ReadFileContents(RutaConfiguracion, configuracion));
        ComprobarDialogoDriver(c);
        if (c.ejecutado) {
            EXPECT_EQ(ConfiguracionGuardada().lecturaConLaser, c.despues[2] - '0') << "the file's laser flag taken";
            ConfiguracionActual.lecturaConPrisma = 1;
            ConfiguracionActual.lecturaConLaser = 0;
            GuardarConfiguracion(ConfiguracionActual);
            continue;
        }
        std::string despues;
        ASSERT_TRUE(platform::ReadFileContents(RutaConfiguracion, despues));
        EXPECT_EQ(despues, configuracion) << "the configuration byte for byte";
    }
}

// The file fails its second read: the one after the driver's dialog.
bool FallaSegundaLecturaConfeq(const char* paso, const std::string& ruta)
{
    static int lecturas = 0;
    if (std::strcmp(paso, "read") != 0 || ruta.find("confeq.dat") == std::string::npos)
        return true;
    return ++lecturas % 2 == 1;
}

// What the driver's dialog left is taken only when it reads whole: else the
// user is told, and the configuration stays as it was.
TEST_F(LadoEquipoTest, SettingsThatDoNotReadBackAreToldAndNotTaken)
{
    Conectar("ET_PruebaRC2.dll");
    ConfigurarDriver("ET_Sorvel.dll");
    EscribirConfeq("3\n1\n");
    std::string configuracion;
    ASSERT_TRUE(platform::ReadFileContents(RutaConfiguracion, configuracion));
    platform::SetFileFaultHook(FallaSegundaLecturaConfeq);
    EXPECT_EQ(ConfigurarEquipoDriver(), 0);
    platform::SetFileFaultHook(nullptr);
    EXPECT_EQ(guion.Entradas(), std::vector<std::string>{"ConfEquipo"});
    EXPECT_THAT(cuadros.Texts(), ::testing::ElementsAre(FormatearMensaje(2, 8, 170, "confeq.dat")));
    std::string despues;
    ASSERT_TRUE(platform::ReadFileContents(RutaConfiguracion, despues));
    EXPECT_EQ(despues, configuracion);
    EXPECT_EQ(LeerConfeq(), "3\n1\n");
}

TEST_F(LadoEquipoTest, FrameOnAClosedPortIsSentNowhereAtOnce)
{
    CerrarPuertoSerie();
    const DWORD inicio = GetTickCount();
    EXPECT_EQ(EnviarTramaPuertoSerie("Kt93"), 1);
    EXPECT_EQ(GetTickCount(), inicio) << "no pause";
    EXPECT_EQ(AbrirPuertoSerie(u"COM97:", 9600, 8, 0, 0, 0), 0);
    EXPECT_THAT(cuadros.Texts(), IsEmpty()) << "no message box";
}

TEST_F(LadoEquipoTest, FrameGoesOutWithItsMarkersAfterAPause)
{
    int maestro = -1, esclavo = -1;
    char nombre[256];
    ASSERT_EQ(openpty(&maestro, &esclavo, nombre, nullptr, nullptr), 0);
    const std::string mapa = carpeta + "ports.ini";
    std::ofstream(mapa) << "COM7=" << nombre << "\n";
    platform::SetSerialPortMapFile(mapa);

    ASSERT_EQ(AbrirPuertoSerie(u"COM7:", 9600, 8, 0, 0, 0), 1);
    EXPECT_EQ(PuertoSerieAbierto(), 1);
    const DWORD inicio = GetTickCount();
    EXPECT_EQ(EnviarTramaPuertoSerie("\x02Kt93"), 1);
    EXPECT_EQ(GetTickCount() - inicio, 2000u);
    char recibido[16] = {};
    const ssize_t n = read(maestro, recibido, sizeof recibido);
    EXPECT_EQ(std::string(recibido, n > 0 ? n : 0), "\x02\x02Kt93\x03") << "STX twice when the text has one";

    ASSERT_EQ(write(maestro, "OK\r", 3), 3);
    char linea[81];
    EXPECT_EQ(LeerLineaPuertoSerie(linea, 80, '\r'), 1);
    EXPECT_STREQ(linea, "OK\r");
    EXPECT_EQ(LeerLineaPuertoSerie(linea, 80, '\r'), 0) << "nothing more within the time-out";

    EXPECT_EQ(CerrarPuertoSerie(), 1);
    EXPECT_EQ(CerrarPuertoSerie(), 0);
    platform::SetSerialPortMapFile("");
    close(esclavo);
    close(maestro);
}

} // namespace
} // namespace ostrel::testing
