// The program's start-up wiring: every service a lower layer asks for by hook
// is handed down before the first window opens, so no entry of a menu or a
// pop-up falls back to the "not available" box in the real program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/CVardockApp.h"
#include "app/Configuracion.h"
#include "app/dialogs/CTeClaRapidaDlg.h"
#include "app/menus/CMenuInicioDlg.h"
#include "app/menus/ConexionesArranque.h"
#include "cad/CBrenzCAD.h"
#include "common/VistasLeerPunto.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroRasante.h"
#include "data/FicheroSeccionesPk.h"
#include "data/ListadosSeleccion.h"
#include "data/Proyecto.h"
#include "data/SeleccionFichero.h"
#include "instrument/CConfigModoDLG.h"
#include "instrument/COrientarAngularDlg.h"
#include "instrument/Equipo.h"
#include "instrument/EstacionLibreta.h"
#include "instrument/InicioEquipo.h"
#include "instrument/LecturaManual.h"
#include "platform/UiThread.h"
#include "platform/testing/MessageBoxQueue.h"
#include "platform/testing/ScriptedDialogs.h"
#include "stakeout/MenuOpcionesEquipo.h"
#include "survey/CConfigTomarDatosDlg.h"
#include "tests/TestFolders.h"
#include "tests/app/EntornoPrograma.h"
#include "tests/instrument/BotonesTitulo.h"

namespace ostrel::testing {
namespace {

using ::testing::IsEmpty;

// Whether a hook is set, read through its setter: the setter answers the hook
// it replaces, which is put straight back.
template <class Hook>
bool Conectado(Hook (*fijar)(Hook))
{
    // The hook is null between the two calls, so nothing may use it in that gap. Once the second
    // call has run, the wiring is as it was, and the checks can run in any order.
    const Hook anterior = fijar(nullptr);
    fijar(anterior);
    return anterior != nullptr;
}

// One row of the table. The name must be spelled exactly as in the header, without a class prefix,
// because it is compared as text with what SettersDeclarados finds; the check is a lambda without
// captures, so it fits a plain function pointer.
struct Gancho {
    const char* setter;
    bool (*conectado)();
};

// Every hook setter of the program. A new hook is a new row; the test below
// fails while one declared in the sources is missing here.
const Gancho GANCHOS[] = {
    {"FijarReinicioEjecucion", [] { return Conectado(FijarReinicioEjecucion); }},
    {"FijarDialogoFichero", [] { return Conectado(FijarDialogoFichero); }},
    {"FijarConversorDXF", [] { return Conectado(FijarConversorDXF); }},
    {"FijarCalculoCurvaRasante", [] { return Conectado(FijarCalculoCurvaRasante); }},
    {"FijarCalculoPuntoEje", [] { return Conectado(FijarCalculoPuntoEje); }},
    {"FijarReinicioDibujo", [] { return Conectado(FijarReinicioDibujo); }},
    {"FijarListadoPuntos", [] { return Conectado(FijarListadoPuntos); }},
    {"FijarListadoBases", [] { return Conectado(FijarListadoBases); }},
    {"FijarListadoCompleto", [] { return Conectado(FijarListadoCompleto); }},
    {"FijarDialogoLecturaManual", [] { return Conectado(FijarDialogoLecturaManual); }},
    {"FijarDialogoInicioRobotizada", [] { return Conectado(FijarDialogoInicioRobotizada); }},
    {"FijarOpcionesEquipoInicio", [] { return Conectado(FijarOpcionesEquipoInicio); }},
    {"FijarDialogoOrientacionAngular", [] { return Conectado(FijarDialogoOrientacionAngular); }},
    {"FijarListadoBasesOrientacion", [] { return Conectado(FijarListadoBasesOrientacion); }},
    {"FijarImportadorDXF", [] { return Conectado(CBrenzCAD::FijarImportadorDXF); }},
    {"FijarImportadorShape", [] { return Conectado(CBrenzCAD::FijarImportadorShape); }},
    {"FijarDialogoDibujarPuntos", [] { return Conectado(FijarDialogoDibujarPuntos); }},
    {"FijarDialogoCadDesignar", [] { return Conectado(FijarDialogoCadDesignar); }},
    {"FijarAccionModoTrabajo", [] { return Conectado(FijarAccionModoTrabajo); }},
    {"FijarCapturaTeclaRapida", [] { return Conectado(FijarCapturaTeclaRapida); }},
    {"FijarServiciosArranque",
     [] {
         // This setter swaps a whole record, which Conectado cannot compare with null. An empty
         // record takes its place for a moment, the old one goes back, and the row passes when all
         // four services in it are set.
         const ServiciosArranque s = FijarServiciosArranque({});
         FijarServiciosArranque(s);
         return s.ArrancarInstrumento && s.ElegirProyecto && s.ProyectoActual && s.MenuPrincipal;
     }},
};

// The hook setters the sources declare: a setter takes a hook (a function
// pointer type, or the start-up services, a record of them) and answers the
// one it replaces.
std::set<std::string> SettersDeclarados()
{
    // Captures the alias name of a function pointer type: "using Aviso = void (*)(int);" gives
    // Aviso. Stopping at the semicolon keeps a match inside one declaration.
    const std::regex tipoGancho(R"(using\s+(\w+)\s*=[^;]*\(\*\))");
    // Captures the return type, the setter's name and the parameter type, with const and the
    // reference left out of the last. The parameter needs a name in the declaration for the
    // pattern to match.
    const std::regex setter(R"((?:static\s+)?(\w+)\s+(Fijar\w+)\((?:const\s+)?(\w+)&?\s+\w+\);)");
    // Subfolders are searched too, but a hook declared under a folder not listed here is not seen.
    // A listed folder that does not exist makes the iterator throw, which fails the test.
    const char* const carpetas[] = {"app", "data", "calc", "road", "instrument", "cad", "stakeout", "survey",
                                    "datamgmt", "exchange", "roadwork", "alignment", "compartido", "geometria"};
    // All the headers are read before any is searched, because a hook type may be declared in one
    // header and its setter in another.
    std::vector<std::string> cabeceras;
    for (const char* carpeta : carpetas)
        for (const auto& entrada : std::filesystem::recursive_directory_iterator(SourceFolder() + "/" + carpeta))
            if (entrada.path().extension() == ".h") {
                std::ifstream fichero(entrada.path());
                std::stringstream texto;
                texto << fichero.rdbuf();
                cabeceras.push_back(texto.str());
            }
    // The start-up services are a record, not a function pointer alias, so the search for aliases
    // cannot find them and the name is put in by hand.
    std::set<std::string> tipos{"ServiciosArranque"};
    for (const std::string& s : cabeceras)
        for (std::sregex_iterator i(s.begin(), s.end(), tipoGancho), fin; i != fin; ++i)
            tipos.insert((*i)[1]);
    std::set<std::string> nombres;
    // A setter counts when it returns the type it takes and that type is a known hook. An ordinary
    // "void FijarAncho(int a);" drops out, since void is not int.
    for (const std::string& s : cabeceras)
        for (std::sregex_iterator i(s.begin(), s.end(), setter), fin; i != fin; ++i)
            if ((*i)[1] == (*i)[3] && tipos.count((*i)[1]))
                nombres.insert((*i)[2]);
    return nombres;
}

// No test here connects a hook itself: they rely on the wiring being in place before the test body
// runs. The dialog scripts and the message box queue are new for each test.
class ConexionesArranqueTest : public EntornoPrograma {
protected:
    ScriptedDialogs dialogos;
    MessageBoxQueue cuadros;
};

TEST_F(ConexionesArranqueTest, EveryHookIsSetAtStartUp)
{
    std::set<std::string> enTabla;
    for (const Gancho& g : GANCHOS) {
        SCOPED_TRACE(g.setter);
        EXPECT_TRUE(g.conectado()) << "start-up leaves it unset: its entry would answer that it is not available";
        enTabla.insert(g.setter);
    }
    // The check in the other direction: each setter declared in the headers needs a row. Without
    // the assertion, an empty search would let the loop below pass having checked nothing.
    const std::set<std::string> declarados = SettersDeclarados();
    ASSERT_FALSE(declarados.empty()) << "the sources were not found";
    for (const std::string& nombre : declarados)
        EXPECT_TRUE(enTabla.count(nombre)) << nombre << " is a hook setter the table does not check";
}

TEST_F(ConexionesArranqueTest, CaptureOfTheDataCollectionSettingsOpensTheKeyDialog)
{
    dialogos.Expect(IDD_CONFIG_TOMAR_DATOS, [&](DialogDriver& d) {
        d.Click(IDC_CT_CAPTURAR);
        d.End(IDCANCEL);
    });
    // The script for the dialog that the click in the first script opens. The key press alone must
    // close it, so the script waits for the modal loop to end instead of ending the dialog itself.
    dialogos.Expect(IDD_TECLA_RAPIDA, [&](DialogDriver& d) {
        d.PressKey('M');
        d.WaitUntil([&] { return !platform::IsModalRunning(d.Dialog()); });
    });
    CConfigTomarDatosDlg ajustes;
    ajustes.DoModal();
    // Read back from the file, because the dialog's own copy says nothing about what was saved
    // before the cancel.
    Configuracion_t leida{};
    ASSERT_EQ(CargarConfiguracion(&leida), 1);
    EXPECT_EQ(leida.TeclaRapida, static_cast<int>('M')) << "the key captured stays though the dialog was cancelled";
    EXPECT_THAT(cuadros.Shown(), IsEmpty());
}

TEST_F(ConexionesArranqueTest, WorkingModeOfTheInstrumentOptionsOpensItsSettings)
{
    CMenuInicioDlg ventana;
    ventana.FijarTitulo("Ostrel - inicio");
    dialogos.Expect(IDD_MENU_INICIO, [&](DialogDriver& d) {
        // The choice is queued first, since the menu opens inside the next call and takes its
        // answer from there.
        dialogos.ChooseMenu(" Modo de trabajo");
        MenuOpcionesEquipo(static_cast<CDialogoBRENZO*>(&ventana), 0);
        // Pending events get a chance to run before the window closes, so a dialog opened by a
        // posted message is still reached.
        platform::ProcessEventsUntil(nullptr, 50);
        d.End(IDOK);
    });
    dialogos.Expect(IDD_CONFIG_MODO, [&](DialogDriver& d) { CancelarTitulo(d); });
    ventana.DoModal();
    // Other boxes are allowed; what must not appear is the answer given for an entry without its
    // hook.
    for (const ShownMessageBox& c : cuadros.Shown())
        EXPECT_NE(c.text, "Esta función todavía no está disponible.");
}

} // namespace
} // namespace ostrel::testing
