// The data-collection dialogs that read a data file when they open and write
// it back when they close, with that read failing half-way through the file
// (the disk answers again at once): the file keeps every line it had, plus
// the lines a measurement appended, and the user is told which file it is.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BotonesTitulo.h"
#include "EntornoEquipo.h"
#include "ProyectoOrientacion.h"
#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "data/LineasFichero.h"
#include "instrument/CConfigPrismaDlg.h"
#include "platform/Files.h"
#include "platform/testing/ScriptedDialogs.h"
#include "survey/CComboSufCodigos.h"
#include "survey/CLeaLeerEstDlg.h"
#include "survey/CLeaLeerPtDlg.h"
#include "tests/EstacionPrueba.h"
#include "tests/FalloLectura.h"

namespace ostrel::testing {
namespace lecturas_fallidas {

const Punto3D E1{445120.350, 4480210.720, 652.318};
constexpr double ALTURA_APARATO = 1.55;
constexpr double ALTURA_JALON = 1.8;
const std::string PUNTOS = "* puntos de la obra\n14 445130.000 4480220.000 652.500 EJE\n";

class LecturasFallidasTest : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        Conectar();
        PrepararReduccionSimple();
        std::snprintf(CarpetaMslIdioma, sizeof CarpetaMslIdioma, "%s", (SourceFolder() + "/resources/Msl/es/").c_str());
        ConfiguracionActual.lecturaConPrisma = 1;
        GuardarConfiguracion(ConfiguracionActual);
        UnidadAngulos = 1;
        EstacionarYOrientarConLibreta({"E1", E1, ALTURA_APARATO, ALTURA_JALON});
        dialogos.SetTimeout(30000);
        proyecto = std::make_unique<ProyectoOrientacion>();
        proyecto->puntos = proyecto->carpeta + "obra.pun";
        platform::ReplaceFileContents(proyecto->puntos, PUNTOS);
        AsignarRutaProyecto(proyecto->puntos.c_str(), TIPO_PUNTOS);
    }

    void TearDown() override
    {
        proyecto.reset();
        CarpetaMslIdioma[0] = '\0';
        std::strcpy(CarpetaPrograma, carpetaPrograma.c_str());
        EntornoEquipo::TearDown();
    }

    // Point 40 measured (120 gon, 98 gon, 25 m) with the code `codigo`, then
    // the accept button.
    void MedirPunto40(FalloLectura& fallo, const char* codigo = "ARBOL")
    {
        guion.Responder("LecturaCompleta", Lectura(120.0, 98.0, 25.0));
        dialogos.Expect(IDD_LEER_PUNTOS, [&fallo, codigo](DialogDriver& d) {
            fallo.Terminar();
            d.SetText(IDC_LP_NUMERO, "40");
            d.SetText(IDC_CSC_CODIGOS, codigo);
            d.Click(IDC_LP_MEDIR);
            AceptarTitulo(d);
        });
        CLeaLeerPtDlg dialogo;
        CopiarTexto(dialogo.rutaLevantamiento, proyecto->libreta, sizeof dialogo.rutaLevantamiento - 1);
        dialogo.DoModal();
    }

    std::unique_ptr<ProyectoOrientacion> proyecto;
    ScriptedDialogs dialogos;
    std::string carpetaPrograma = CarpetaPrograma;
};

const std::string LINEA_40 = "P 40 120.0000 98.0000 25.000 1.800 ARBOL\n";

// The reduced point 40 as the points file keeps it.
std::string Punto40()
{
    constexpr double gon = M_PI / 200.0;
    const double d = 25.0;
    return FormatearTexto("40 %0.3lf %0.3lf %0.3lf ARBOL \n", E1.x + d * std::sin(120.0 * gon),
                          E1.y + d * std::cos(120.0 * gon),
                          E1.z + ALTURA_APARATO + d / std::tan(98.0 * gon) - ALTURA_JALON);
}

TEST_F(LecturasFallidasTest, AFileNotReadWholeIsNeverWrittenBack)
{
    struct Caso {
        const char* por;
        std::function<std::string()> fichero;  // the file whose read fails
        std::function<void(FalloLectura&)> usar;
        std::function<std::string(const std::string& antes)> despues;
    };
    const Caso casos[] = {
        {"point readings, the field book: the reading appended, no record lost", [&] { return proyecto->libreta; },
         [&](FalloLectura& f) { MedirPunto40(f); },
         [](const std::string& antes) { return antes + LINEA_40; }},
        {"point readings, the points file: the point appended, no point lost", [&] { return proyecto->puntos; },
         [&](FalloLectura& f) { MedirPunto40(f); },
         [](const std::string& antes) { return antes + Punto40(); }},
        {"point readings, the codes library, a new code that the library would take",
         [&] {
             const std::string biblioteca = proyecto->carpeta + "obra.bdc";
             platform::ReplaceFileContents(biblioteca, "BORDE 1 L BORDES 3 x\nARBOL 2 P VEGETACION 0 x\n");
             AsignarRutaProyecto(biblioteca.c_str(), TIPO_CODIGOS);
             ConfiguracionActual.CheckCod = 1;
             GuardarConfiguracion(ConfiguracionActual);
             return biblioteca;
         },
         [&](FalloLectura& f) { MedirPunto40(f, "POZO"); },
         [](const std::string& antes) { return antes; }},
        {"station readings, the field book, left with the back button", [&] { return proyecto->libreta; },
         [&](FalloLectura& f) {
             dialogos.Expect(IDD_LEER_ESTACIONES, [&f](DialogDriver& d) {
                 f.Terminar();
                 d.PressKey(VK_ESCAPE);
             });
             CLeaLeerEstDlg dialogo;
             CopiarTexto(dialogo.rutaLevantamiento, proyecto->libreta, sizeof dialogo.rutaLevantamiento - 1);
             dialogo.DoModal();
         },
         [](const std::string& antes) { return antes; }},
        {"prism settings, the pole heights, a height added and accepted",
         [&] {
             // The pole heights lie beside the program: a folder of the test's own.
             std::strcpy(CarpetaPrograma, PrivateFolder());
             const std::string jalones = std::string(CarpetaPrograma) + "jalon.dat";
             platform::ReplaceFileContents(jalones, "1.300\n2.000\n");
             return jalones;
         },
         [&](FalloLectura& f) {
             dialogos.Expect(IDD_CONFIG_PRISMA, [&f](DialogDriver& d) {
                 f.Terminar();
                 d.SetText(IDC_CP_CONSTANTE, "0.030");
                 d.SetText(IDC_CP_NUEVA_ALTURA, "1.5");
                 d.Click(IDC_CP_INSERTAR);
                 AceptarTitulo(d);
             });
             CConfigPrismaDlg dialogo;
             dialogo.DoModal();
         },
         [](const std::string& antes) { return antes; }},
    };
    const std::string libreta = proyecto->Libreta();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        platform::ReplaceFileContents(proyecto->libreta, libreta);
        platform::ReplaceFileContents(proyecto->puntos, PUNTOS);
        cuadros.shown.clear();
        const std::string ruta = c.fichero();
        const std::string antes = ProyectoPrueba::Leer(ruta);
        {
            FalloLectura fallo(ruta);
            c.usar(fallo);
        }
        EXPECT_EQ(ProyectoPrueba::Leer(ruta), c.despues(antes));
        EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{FormatearMensaje(2, 8, 113, ruta.c_str())});
    }
}

} // namespace lecturas_fallidas
} // namespace ostrel::testing
