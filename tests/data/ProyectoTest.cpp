// Project folders: opening with the last station, creating, deleting.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "app/CarpetasPrograma.h"
#include "app/Configuracion.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "data/SeleccionFichero.h"
#include "data/UltimaOrientacion.h"
#include "platform/Files.h"
#include "tests/CarpetaLarga.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/data/FicherosPrueba.h"

using namespace ficheros_prueba;

namespace {

std::string ClavesVacias(const char* pun = "", const char* bse = "")
{
    std::string texto = std::string("BSE=") + bse + "\nPUN=" + pun + "\n";
    for (const char* clave : {"EJE", "RAS", "RES", "PER", "LON", "LEA", "DXF", "SUP", "TNL", "BDC"})
        texto += std::string(clave) + "=\n";
    for (const char* lista : {"TRA", "IMG", "SHP"}) {
        for (int k = 1; k <= 10; ++k)
            texto += std::string(lista) + std::to_string(k) + "=\n";
    }
    return texto;
}

// A program folder with its configuration file, and a clean current project
// and station.
class ProyectoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        programa = ostrel::testing::PrivateFolder();
        std::strcpy(CarpetaPrograma, programa.c_str());
        std::strcpy(RutaConfiguracion, (programa + "config.ini").c_str());
        ASSERT_EQ(CrearConfiguracionPorDefecto(), 1);
        ASSERT_EQ(CargarConfiguracion(&ConfiguracionActual), 1);
        ProyectoActual[0] = CarpetaProyecto[0] = RutaResultados[0] = '\0';
        BaseActual[0] = '\0';
        FactorEscala = 1.0;
        EstacionX = EstacionY = EstacionZ = 0.0;
        EstacionEstablecida = EstacionRecuperada = UltimaOrientacionValida = 0;
        CorreccionOrientacion = AlturaAparato = 0.0;
    }
    void TearDown() override
    {
        CarpetaPrograma[0] = RutaConfiguracion[0] = '\0';
        ProyectoActual[0] = CarpetaProyecto[0] = '\0';
    }

    // A project file in a folder of its own.
    std::string Proyecto(const char* nombre, const std::string& claves, const char* tipo = "ET",
                         const char* version = "8")
    {
        std::string carpeta = ostrel::testing::PrivateFolder();
        std::string ruta = carpeta + nombre;
        Escribir(ruta, std::string("c\n") + version + "\nc\n" + tipo + "\nc\n" + claves);
        return ruta;
    }

    std::string UltimoProyectoGuardado()
    {
        Configuracion_t leida;
        EXPECT_EQ(CargarConfiguracion(&leida), 1);
        return leida.UltimoProyecto;
    }

    std::string programa;
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cajas;
};

} // namespace

TEST_F(ProyectoTest, OpeningRestoresTheLastStationFromItsBase)
{
    std::string ruta = Proyecto("obra.prj", ClavesVacias("", "obra.bse"));
    std::string carpeta = ruta.substr(0, ruta.rfind('/') + 1);
    Escribir(carpeta + "obra.bse", "B1 100 200 30 1 x\nb7 500.5 600.25 70 0.9996 clavo\n");
    Escribir(carpeta + "ultBase.txt", "B7\n12.3456\n1.550\n1.800\n");
    Escribir(programa + "lecturas.$$$", "S B1 1 2 3\n");
    std::string antes = Contenido(ruta);

    ASSERT_EQ(AbrirProyecto(ruta.c_str()), 1);
    EXPECT_STREQ(ProyectoActual, ruta.c_str());
    EXPECT_STREQ(CarpetaProyecto, carpeta.c_str());
    EXPECT_STREQ(BaseActual, "B7");
    EXPECT_STREQ(BaseUltimaOrientacion, "B7");
    EXPECT_DOUBLE_EQ(CorreccionOrientacion, 12.3456);
    EXPECT_DOUBLE_EQ(AlturaAparato, 1.55);
    EXPECT_DOUBLE_EQ(EstacionX, 500.5);
    EXPECT_DOUBLE_EQ(PuntoUltimaOrientacion.y, 600.25);
    EXPECT_DOUBLE_EQ(FactorEscala, 0.9996);
    EXPECT_EQ(EstacionEstablecida, 1);
    EXPECT_EQ(EstacionRecuperada, 1);
    EXPECT_EQ(Contenido(programa + "lecturas.$$$"), "");
    EXPECT_EQ(UltimoProyectoGuardado(), ruta);
    EXPECT_EQ(Contenido(ruta), antes);  // nothing changed, nothing rewritten
    EXPECT_TRUE(cajas.shown.empty());
}

// The last station of a project whose last orientation did not stand (a
// fifth line says so) is restored not oriented, so that the features ask
// for an orientation; files without the mark, old or new, restore it as
// they always did. The pole height comes back from the fourth line; a file
// without one (an older writer's, the resection's) leaves the pole at 0,
// which a measurement with a prism asks about, whatever this run had.
TEST_F(ProyectoTest, AStationMarkedNotOrientedIsRestoredNotOriented)
{
    struct Caso {
        const char* porque;
        const char* fichero;
        int enVigor;  // OrientacionEnVigor after opening
        double jalon;
    };
    const Caso casos[] = {
        {"four lines", "B7\n12.3456\n1.550\n1.800\n", 1, 1.8},
        {"three lines", "B7\n12.3456\n1.550\n", 1, 0.0},
        {"marked", "B7\n12.3456\n1.550\n1.800\nSIN ORIENTAR\n", 0, 1.8},
        {"marked after three lines", "B7\n12.3456\n1.550\n\nSIN ORIENTAR\n", 0, 0.0},
        {"marked, with CR LF line ends", "B7\r\n12.3456\r\n1.550\r\n-0.250\r\nSIN ORIENTAR\r\n", 0, -0.25},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        std::string ruta = Proyecto("obra.prj", ClavesVacias("", "obra.bse"));
        std::string carpeta = ruta.substr(0, ruta.rfind('/') + 1);
        Escribir(carpeta + "obra.bse", "B7 500.5 600.25 70 1\n");
        Escribir(carpeta + "ultBase.txt", c.fichero);
        // This run had oriented once and seen an orientation fail.
        EstacionOrientada = 1;
        OrientacionNoConfirmada = 1;
        AlturaPrisma = 2.5;
        ASSERT_EQ(AbrirProyecto(ruta.c_str()), 1);
        EXPECT_DOUBLE_EQ(AlturaPrisma, c.jalon);
        EXPECT_STREQ(BaseActual, "B7");
        EXPECT_DOUBLE_EQ(CorreccionOrientacion, 12.3456);
        EXPECT_DOUBLE_EQ(AlturaAparato, 1.55);
        EXPECT_DOUBLE_EQ(EstacionX, 500.5);
        EXPECT_EQ(EstacionEstablecida, 1);
        EXPECT_EQ(OrientacionEnVigor(), c.enVigor);
        EXPECT_EQ(Contenido(carpeta + "ultBase.txt"), c.fichero) << "read, not rewritten";
    }
    EXPECT_TRUE(cajas.shown.empty());
    EstacionOrientada = OrientacionNoConfirmada = 0;
}

TEST_F(ProyectoTest, ABaseNotFoundLeavesTheCoordinatesAndSetsFactorOne)
{
    std::string ruta = Proyecto("obra.prj", ClavesVacias("", "obra.bse"));
    std::string carpeta = ruta.substr(0, ruta.rfind('/') + 1);
    Escribir(carpeta + "obra.bse", "B1 100 200 30 0.5\n");
    Escribir(carpeta + "ultBase.txt", "B9\n1.0\n1.5");
    EstacionX = 7.0;
    FactorEscala = 0.5;
    ASSERT_EQ(AbrirProyecto(ruta.c_str()), 1);
    EXPECT_STREQ(BaseActual, "B9");
    EXPECT_DOUBLE_EQ(AlturaAparato, 1.5);  // a third line without a break is read
    EXPECT_DOUBLE_EQ(EstacionX, 7.0);
    EXPECT_DOUBLE_EQ(FactorEscala, 1.0);
    EXPECT_EQ(EstacionEstablecida, 0);
}

TEST_F(ProyectoTest, RefusedProjectsLeaveTheCurrentOneAndTheirFile)
{
    std::string actual = Proyecto("actual.prj", ClavesVacias());
    ASSERT_EQ(AbrirProyecto(actual.c_str()), 1);
    const struct {
        const char* porque;
        const char* tipo;
        const char* version;
        int c, g, n;
    } casos[] = {{"a tunnel project", "TUNEL", "8", 2, 9, 1}, {"a newer version", "ET", "9", 0, 10, 58}};
    for (const auto& c : casos) {
        std::string ruta = Proyecto("otro.prj", ClavesVacias("p.pun"), c.tipo, c.version);
        std::string antes = Contenido(ruta);
        cajas.shown.clear();
        EXPECT_EQ(AbrirProyecto(ruta.c_str()), 0) << c.porque;
        EXPECT_STREQ(ProyectoActual, actual.c_str()) << c.porque;
        EXPECT_EQ(Contenido(ruta), antes) << c.porque;
        EXPECT_EQ(cajas.Texts(), (std::vector<std::string>{LeeMensaje(c.c, c.g, c.n)})) << c.porque;
    }
}

// A rewrite cut short leaves its hidden temporary file beside the file it
// was replacing; opening the project removes those of the project's folder,
// of the folders of its data files and of the program folder, and nothing
// else.
TEST_F(ProyectoTest, OpeningRemovesTheTemporaryFilesOfRewritesCutShort)
{
    const std::string datos = ostrel::testing::PrivateFolder();
    std::string ruta = Proyecto("obra.prj", ClavesVacias("", (datos + "obra.bse").c_str()));
    std::string carpeta = ruta.substr(0, ruta.rfind('/') + 1);
    Escribir(datos + "obra.bse", "B1 100 200 30 1\n");
    const std::vector<std::string> abandonados = {carpeta + ".ostrel-a1b2c3d4", datos + ".ostrel-zzzzzzzz",
                                                  programa + ".ostrel-00000000"};
    const std::vector<std::string> ajenos = {carpeta + ".ostrel-corto", carpeta + "ostrel-a1b2c3d4",
                                             carpeta + "notas.txt"};
    for (const auto& f : abandonados)
        Escribir(f, "a medio escribir");
    for (const auto& f : ajenos)
        Escribir(f, "del usuario");
    ASSERT_EQ(AbrirProyecto(ruta.c_str()), 1);
    for (const auto& f : abandonados)
        EXPECT_FALSE(ostrel::platform::FileExists(f)) << f;
    for (const auto& f : ajenos)
        EXPECT_EQ(Contenido(f), "del usuario") << f;
}

// A last-station file whose numbers are not numbers, or whose heights no
// set-up has, restores no station, and the user is told which line.
TEST_F(ProyectoTest, ADamagedLastStationFileRestoresNothing)
{
    const struct {
        const char* fichero;
        int linea;
    } casos[] = {
        {"B7\nnan\n1.550\n", 2},
        {"B7\n12.3x5\n1.6abc\n", 2},
        {"B7\n12.3456\n1550\n", 3},
        {"B7\n12.3456\n1.550\n1.8m\n", 4},
        {"B7\n12.3456\n1.550\n180.000\n", 4},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fichero);
        std::string ruta = Proyecto("obra.prj", ClavesVacias("", "obra.bse"));
        std::string carpeta = ruta.substr(0, ruta.rfind('/') + 1);
        Escribir(carpeta + "obra.bse", "B7 500 600 70 1\n");
        Escribir(carpeta + "ultBase.txt", c.fichero);
        BaseActual[0] = '\0';
        EstacionRecuperada = 0;
        AlturaPrisma = 1.5;
        cajas.shown.clear();
        ASSERT_EQ(AbrirProyecto(ruta.c_str()), 1);
        EXPECT_STREQ(BaseActual, "");
        EXPECT_EQ(EstacionRecuperada, 0);
        EXPECT_DOUBLE_EQ(AlturaPrisma, 1.5) << "nothing taken from the file";
        EXPECT_EQ(cajas.Texts(), std::vector<std::string>{
                                     FormatearTexto(LeeMensaje(2, 8, 111), c.linea, carpeta + "ultBase.txt")});
    }
}

TEST_F(ProyectoTest, AGpsProjectOpensAndStaysGps)
{
    std::string ruta = Proyecto("gps.prj", ClavesVacias(), "GPS", "4");
    ASSERT_EQ(AbrirProyecto(ruta.c_str()), 1);
    int tipo = -1;
    ASSERT_EQ(LeerTipoProyecto(tipo, ruta.c_str()), 1);
    EXPECT_EQ(tipo, 1);
    EXPECT_EQ(Contenido(ruta).substr(0, 9), "c\n8\nc\nGPS");  // upgraded to version 8
}

TEST_F(ProyectoTest, ChoosingAProjectLeavesTheStationAlone)
{
    std::string ruta = Proyecto("obra.prj", ClavesVacias());
    Escribir(ruta.substr(0, ruta.rfind('/') + 1) + "ultBase.txt", "B7\n1\n1\n");
    std::strcpy(BaseActual, "PREVIA");
    ASSERT_EQ(AbrirProyectoSeleccionado(ruta.c_str()), 1);
    EXPECT_STREQ(BaseActual, "PREVIA");
    EXPECT_STREQ(ProyectoActual, ruta.c_str());
}

TEST_F(ProyectoTest, CreatingMakesAFolderWithTheProjectAndItsFirstFiles)
{
    std::string carpeta = ostrel::testing::PrivateFolder();
    cajas.answers = {IDYES};
    ASSERT_EQ(CrearProyectoEnRuta((carpeta + "Obra1.prj").c_str()), 1);
    std::string proyecto = carpeta + "Obra1/Obra1.prj";
    EXPECT_STREQ(ProyectoActual, proyecto.c_str());
    EXPECT_STREQ(CarpetaProyecto, (carpeta + "Obra1/").c_str());
    for (const char* ext : {".pun", ".lea", ".bse", ".res"})
        EXPECT_EQ(Contenido(carpeta + "Obra1/Obra1" + ext), "") << ext;
    std::string texto = Contenido(proyecto);
    for (const char* linea : {"\nPUN=Obra1.pun\n", "\nLEA=Obra1.lea\n", "\nBSE=Obra1.bse\n", "\nRES=Obra1.res\n"})
        EXPECT_NE(texto.find(linea), std::string::npos) << linea;
    EXPECT_EQ(UltimoProyectoGuardado(), proyecto);
    EXPECT_EQ(std::string(RutaResultados), carpeta + "Obra1/Obra1.res");
    EXPECT_EQ(cajas.Texts().back(), LeeMensaje(2, 9, 33));

    cajas.shown.clear();
    cajas.answers = {IDYES};
    EXPECT_EQ(CrearProyectoEnRuta((carpeta + "Obra1.prj").c_str()), 0);
    EXPECT_EQ(cajas.Texts().back(), LeeMensaje(2, 9, 3));
    EXPECT_STREQ(ProyectoActual, proyecto.c_str());
    EXPECT_EQ(Contenido(proyecto), texto) << "a folder that was there keeps all it held";
    EXPECT_TRUE(ostrel::platform::FileExists(carpeta + "Obra1/Obra1.pun"));
}

// A project whose path, or the path its folder gives a bare name, is longer
// than the program keeps is refused with that path named: not opened, not
// made, and nothing on disk changed.
TEST_F(ProyectoTest, AProjectWhosePathsAreTooLongIsRefusedWithTheirPathNamed)
{
    std::string actual = Proyecto("actual.prj", ClavesVacias());
    ASSERT_EQ(AbrirProyecto(actual.c_str()), 1);
    const std::string carpeta = ostrel::testing::CarpetaLarga(240);
    const auto demasiado = [](const std::string& ruta) {
        return FormatearTexto(LeeMensaje(0, 5, 106), ruta, static_cast<int>(ruta.size()), 255);
    };
    // 16 + 4 characters: "obra.prj" in the folder fits; its points file does not.
    const std::string puntos = std::string(16, 'p') + ".pun";
    Escribir(carpeta + "obra.prj", "c\n8\nc\nET\nc\n" + ClavesVacias(puntos.c_str()));
    const std::string profundo = carpeta + std::string(20, 'o') + ".prj";
    Escribir(profundo, "c\n8\nc\nET\nc\n" + ClavesVacias());
    const struct {
        const char* por;
        std::string ruta;
        std::string larga;  // named in the message
    } casos[] = {
        {"a bare name the folder makes too long", carpeta + "obra.prj", carpeta + puntos},
        {"the project file itself", profundo, profundo},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        const std::string antes = Contenido(c.ruta);
        cajas.shown.clear();
        EXPECT_EQ(AbrirProyecto(c.ruta.c_str()), 0);
        EXPECT_EQ(AbrirProyectoSeleccionado(c.ruta.c_str()), 0);
        EXPECT_EQ(cajas.Texts(), std::vector<std::string>(2, demasiado(c.larga)));
        EXPECT_STREQ(ProyectoActual, actual.c_str());
        EXPECT_EQ(Contenido(c.ruta), antes);
        EXPECT_EQ(UltimoProyectoGuardado(), actual);
    }

    // A new project goes into a folder of its own name: "Obra12.prj" chosen
    // there (250 characters) would be Obra12/Obra12.prj (257). Nothing is
    // asked or made.
    cajas.shown.clear();
    const std::string elegido = carpeta + "Obra12.prj";
    EXPECT_EQ(CrearProyectoEnRuta(elegido.c_str()), 0);
    EXPECT_EQ(cajas.Texts(), (std::vector<std::string>{demasiado(carpeta + "Obra12/Obra12.prj")}));
    EXPECT_FALSE(ostrel::platform::FolderExists(carpeta + "Obra12"));
    EXPECT_STREQ(ProyectoActual, actual.c_str());
    // One character less fits, and is made.
    cajas.shown.clear();
    cajas.answers = {IDYES};
    ASSERT_EQ(CrearProyectoEnRuta((carpeta + "Obra1.prj").c_str()), 1);
    EXPECT_EQ(std::string(ProyectoActual), carpeta + "Obra1/Obra1.prj");
    EXPECT_EQ(std::strlen(ProyectoActual), 255u);
    EXPECT_TRUE(ostrel::platform::FileExists(carpeta + "Obra1/Obra1.pun"));
}

// The fault hook refuses the `vez`-th step `paso` of a file whose name ends
// with `fin`; every other step goes ahead.
struct FalloPaso {
    const char* fin;
    const char* paso;
    int vez;
};
FalloPaso falloPaso;
int pasosVistos = 0;

bool FallarPaso(const char* paso, const std::string& ruta)
{
    const std::string fin = falloPaso.fin;
    if (std::strcmp(paso, falloPaso.paso) != 0 || ruta.size() < fin.size()
        || ruta.compare(ruta.size() - fin.size(), fin.size(), fin) != 0)
        return true;
    return ++pasosVistos != falloPaso.vez;
}

// A creation that fails at any step takes away the folder and the files it
// made, and leaves the current project, the results file and the last
// project as they were; a project folder made before is not touched.
TEST_F(ProyectoTest, AFailedCreationLeavesNothingItMade)
{
    const std::string actual = Proyecto("actual.prj", ClavesVacias());
    ASSERT_EQ(AbrirProyecto(actual.c_str()), 1);
    std::strcpy(RutaResultados, "/obras/actual/actual.res");
    const std::string previos = CarpetaProyecto;
    const struct {
        const char* caso;
        FalloPaso fallo;
    } casos[] = {
        {"the project file cannot be written", {".prj", "create", 1}},
        {"the project file cannot take the points file", {".prj", "rename", 2}},
        {"the project file cannot take the results file", {".prj", "rename", 5}},
        {"the last project cannot be saved", {"config.ini", "rename", 1}},
    };
    const std::string carpeta = ostrel::testing::PrivateFolder();
    ASSERT_TRUE(ostrel::platform::CreateFolder(carpeta + "Otra"));
    Escribir(carpeta + "Otra/otra.txt", "de antes\n");
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        cajas.shown.clear();
        cajas.answers = {IDYES};
        falloPaso = caso.fallo;
        pasosVistos = 0;
        ostrel::platform::SetFileFaultHook(FallarPaso);
        const int creado = CrearProyectoEnRuta((carpeta + "Obra2.prj").c_str());
        ostrel::platform::SetFileFaultHook(nullptr);
        EXPECT_EQ(creado, 0);
        EXPECT_EQ(pasosVistos, caso.fallo.vez) << "the step refused was reached";
        ASSERT_FALSE(cajas.Texts().empty()) << "the failure is told";
        EXPECT_NE(cajas.Texts().back(), LeeMensaje(2, 9, 33));
        EXPECT_FALSE(ostrel::platform::FolderExists(carpeta + "Obra2")) << "nothing of the new project stays";
        EXPECT_EQ(ostrel::platform::ListFolder(carpeta, "*.*", true), std::vector<std::string>{"Otra"});
        EXPECT_EQ(Contenido(carpeta + "Otra/otra.txt"), "de antes\n");
        EXPECT_STREQ(ProyectoActual, actual.c_str());
        EXPECT_EQ(std::string(CarpetaProyecto), previos);
        EXPECT_STREQ(RutaResultados, "/obras/actual/actual.res");
        EXPECT_EQ(UltimoProyectoGuardado(), actual);
    }
}

TEST_F(ProyectoTest, DeletingRefusesTheCurrentProjectAndKeepsTheDataFiles)
{
    std::string actual = Proyecto("actual.prj", ClavesVacias());
    ASSERT_EQ(AbrirProyecto(actual.c_str()), 1);
    std::string mayusculas = actual;
    mayusculas.replace(mayusculas.rfind("actual"), 6, "ACTUAL");
    EXPECT_EQ(BorrarProyectoSeleccionado(mayusculas.c_str()), 0);
    EXPECT_EQ(cajas.Texts().back(), LeeMensaje(2, 9, 8));

    std::string otro = Proyecto("otro.prj", ClavesVacias("otro.pun"));
    std::string datos = otro.substr(0, otro.rfind('/') + 1) + "otro.pun";
    Escribir(datos, "1 1 1 1\n");
    cajas.answers = {IDNO};
    EXPECT_EQ(BorrarProyectoSeleccionado(otro.c_str()), 0);
    EXPECT_TRUE(ostrel::platform::FileExists(otro));
    EXPECT_EQ(cajas.DefaultAnswer(cajas.shown.size() - 1), IDNO) << "Return keeps the project";
    cajas.answers = {IDYES};
    EXPECT_EQ(BorrarProyectoSeleccionado(otro.c_str()), 1);
    EXPECT_FALSE(ostrel::platform::FileExists(otro));
    EXPECT_TRUE(ostrel::platform::FileExists(datos));
}

// "Nuevo proyecto" with no project open starts beside the last project (in
// the folder holding its folder), else in the user's home folder: never in
// the working folder, and never in the program folder, where a project typed
// would land among the program's files. With a project open the dialog
// starts in its folder, as it always did.
TEST_F(ProyectoTest, ANewProjectStartsBesideTheLastOneOrAtHome)
{
    static std::string carpetaPedida;
    const DialogoFichero anterior = FijarDialogoFichero([](const PeticionDialogoFichero& peticion, std::string&) {
        carpetaPedida = peticion.carpeta;
        return 0;
    });
    const std::string casa = ostrel::testing::PrivateFolder();
    const char* home = std::getenv("HOME");
    const std::optional<std::string> homeAntes = home ? std::optional<std::string>(home) : std::nullopt;
    ::setenv("HOME", casa.c_str(), 1);
    const std::string obras = ostrel::testing::PrivateFolder();
    const std::string norte = Proyecto("norte.prj", ClavesVacias());
    ASSERT_TRUE(ostrel::platform::CreateFolder(obras + "sur/"));
    ASSERT_TRUE(ostrel::platform::CreateFolder(programa + "demo/"));
    const std::string abierto = ostrel::testing::PrivateFolder();
    struct Caso {
        const char* que;
        std::string ultimo;
        std::string carpetaProyecto;
        std::string esperada;
    } casos[] = {
        {"beside the last project", obras + "sur/sur.prj", "", obras},
        {"beside the last project, its own folder gone", obras + "este/este.prj", "", obras},
        {"the last project in the program folder", programa + "demo/demo.prj", "", casa},
        {"the last project's folders gone", obras + "no/hay/hay.prj", "", casa},
        {"no last project", "", "", casa},
        {"a project open: its own folder", norte, abierto, abierto},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        std::snprintf(ConfiguracionActual.UltimoProyecto, sizeof ConfiguracionActual.UltimoProyecto, "%s",
                      caso.ultimo.c_str());
        std::strcpy(CarpetaProyecto, caso.carpetaProyecto.c_str());
        carpetaPedida = "no se abrió";
        EXPECT_EQ(CrearNuevoProyecto(), 0);
        EXPECT_EQ(carpetaPedida, caso.esperada);
    }
    FijarDialogoFichero(anterior);
    if (homeAntes)
        ::setenv("HOME", homeAntes->c_str(), 1);
    else
        ::unsetenv("HOME");
}
