// A surveyor played into the real program. Loaded with LD_PRELOAD into the
// unmodified Ostrel of a program folder, it takes the platform's test hooks
// before main() runs and answers the program's dialogs, pop-up menus and
// message boxes as a crew member would on the demo project: the splash, the
// last project, the main window's stake-out button, the point stake-out of
// the demo's points one after another, moved from point 1 to point 2 with
// the map's "next target" option, a measurement of the rod on point 2,
// the point recorded in the results and the field book, and the way out.
//
// It does nothing unless OSTREL_GUION_INFORME names the file where it writes
// what happened, when the program ends: "ok" on the first line when every
// step went as a user expects and the way out was reached, "fallo" and the
// failures otherwise, then the dialogs opened and the boxes shown. The
// program's own exit status is left alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QToolButton>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "platform/Registry.h"
#include "platform/Wnd.h"
#include "platform/qt/Internal.h"
#include "platform/testing/MessageBoxQueue.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/programa/ControlesPrograma.h"

namespace {

using namespace programa;
using ostrel::testing::DialogDriver;
using ostrel::testing::MessageBoxQueue;
using ostrel::testing::ScriptedDialogs;

// The demo point staked out and the number it gets in the field book.
const char* const PUNTO_REPLANTEADO = "2";
const char* const NUMERO_EN_LIBRETA = "22";
// Its aiming data from the demo's station B1 (oriented, correction
// 55.0869 gon): distance and circle reading worked out from the coordinates.
const char* const DATOS_PUNTO = "Dist. 57.064\nHz 140.9020\nZ 712.830";

// Everything the script keeps lives here, on the heap: it must outlive the
// program's own statics and be there before them, whatever order the
// loader runs this library's initialisers in.
struct Guion {
    std::string rutaInforme;
    std::unique_ptr<ScriptedDialogs> dialogos = std::make_unique<ScriptedDialogs>();
    MessageBoxQueue cuadros;
    std::vector<std::string> fallos;
    // Steps that a pop-up menu's choice starts once the tap that showed it
    // is over: the script waits for them.
    bool alturaDada = false;
    bool replanteoAcabado = false;
    bool salidaAlcanzada = false;
};

Guion* guion = nullptr;

// Every failure of the harness, and of the steps below, is kept for the report.
class Fallos : public ::testing::EmptyTestEventListener {
    void OnTestPartResult(const ::testing::TestPartResult& r) override
    {
        if (guion && r.failed())
            guion->fallos.push_back(std::string(r.file_name() ? r.file_name() : "") + ":" +
                                    std::to_string(r.line_number()) + ": " + r.summary());
    }
};

// The title bar of a full-screen dialog: its accept button at the right
// end, its cancel button at the left end or, in its place, the button of
// the dialog's options, where a user taps them.
enum class Titulo { Aceptar, Cancelar, Opciones };

void TocarTitulo(DialogDriver& d, Titulo boton)
{
    RECT cliente{};
    d.Dialog().GetClientRect(&cliente);
    const int x = boton == Titulo::Aceptar ? cliente.right - 6 : boton == Titulo::Cancelar ? 6 : 12;
    d.ClickAt(x, ALTO_BARRA_TITULO / 2);
}

// The close box of a dialog's frame, right of its caption buttons.
void TocarCerrar(DialogDriver& d)
{
    QWidget* marco = ostrel::platform::Outer(d.Dialog().Data());
    for (QToolButton* b : marco ? marco->findChildren<QToolButton*>() : QList<QToolButton*>())
        if (b->isVisible() && b->text() == QStringLiteral("×")) {
            b->click();
            return;
        }
    ADD_FAILURE() << "dialog " << d.TemplateId() << " shows no close box";
}

// A window takes typing once the window system has made it the active one,
// a moment after it shows.
void EsperarActiva(DialogDriver& d)
{
    QWidget* marco = ostrel::platform::Outer(d.Dialog().Data());
    EXPECT_TRUE(d.WaitUntil([&] { return marco && QApplication::activeWindow() == marco; }, 10000))
        << "dialog " << d.TemplateId() << " never became the active window";
}

// The next target: the map's on-screen option, the eighth cell of the
// strip of options along the top of the map.
void ElegirSiguienteObjetivo(DialogDriver& d)
{
    EsperarActiva(d);
    d.ClickAt(MAPA_X + OPCION_SIGUIENTE * LADO_OPCION + LADO_OPCION / 2, MAPA_Y + LADO_OPCION / 2);
}

// The stake-out itself: the demo's points from the first, the next target
// chosen, the rod height given, one reading of the rod held there, the
// point recorded.
void Replantear(DialogDriver& d)
{
    EXPECT_EQ(d.Text(RP_NOMBRE), "1") << "the list starts at its first point";
    ElegirSiguienteObjetivo(d);
    EXPECT_TRUE(d.WaitUntil([&] { return d.Text(RP_GUIA) == DATOS_PUNTO; }, 10000))
        << "the aiming data of point " << PUNTO_REPLANTEADO << ": " << d.Text(RP_GUIA);
    EXPECT_EQ(d.Text(RP_NOMBRE), PUNTO_REPLANTEADO);
    d.SaveScreen("programa_replanteo_objetivo");

    // The rod's height, from the options of the title bar.
    guion->dialogos->ChooseMenu("Altura de jalón");
    guion->dialogos->Expect(DLG_JALON, [](DialogDriver& jalon) {
        EXPECT_EQ(jalon.Text(JA_ALTURA), "1.800") << "the height the demo's last station was left with";
        jalon.SetText(JA_ALTURA, "1.800");
        jalon.SaveScreen("programa_altura_jalon");
        jalon.ClickCaptionButton(0);
        EXPECT_FALSE(ostrel::platform::IsModalRunning(jalon.Dialog())) << "the height was taken";
        guion->alturaDada = true;
    });
    TocarTitulo(d, Titulo::Opciones);
    EXPECT_TRUE(d.WaitUntil([] { return guion->alturaDada; }, 30000)) << "the rod height was not asked for";

    d.Click(RP_MEDIR);
    EXPECT_TRUE(d.WaitUntil([&] { return d.Enabled(RP_GRABAR); }, 20000)) << "a reading was taken";
    EXPECT_EQ(d.Text(RP_GUIA).rfind("Distancia bien", 0), 0u)
        << "the rod stands on the point: " << d.Text(RP_GUIA);
    d.SaveScreen("programa_replanteo_medido");

    // Recorded, then noted in the field book under the number typed.
    guion->dialogos->Expect(DLG_DATO, [](DialogDriver& dato) {
        dato.SetText(DATO_VALOR, NUMERO_EN_LIBRETA);
        TocarTitulo(dato, Titulo::Aceptar);
    });
    guion->cuadros.Answer(IDYES);
    d.Click(RP_GRABAR);
    TocarTitulo(d, Titulo::Aceptar);
}

void Escribir(const std::string& ruta, const std::string& texto)
{
    if (std::FILE* f = std::fopen(ruta.c_str(), "w")) {
        std::fputs(texto.c_str(), f);
        std::fclose(f);
    }
}

// The report, once the program has left its main window and its dialogs.
void Terminar()
{
    if (!guion)
        return;
    // Its end checks that every dialog expected did open.
    const std::vector<int> abiertos = guion->dialogos->Opened();
    guion->dialogos.reset();
    // The only boxes a user met: recording in the field book, and leaving.
    std::vector<std::string> textos;
    for (const auto& c : guion->cuadros.Shown())
        textos.push_back(c.Utf8());
    EXPECT_EQ(textos, (std::vector<std::string>{"¿Anotar el punto replanteado en la libreta de campo?",
                                                "¿Desea salir del programa?"}));
    const bool bien = guion->fallos.empty() && guion->salidaAlcanzada;
    std::string texto = bien ? "ok\n" : "fallo\n";
    if (!guion->salidaAlcanzada)
        texto += "the way out was not reached\n";
    for (const std::string& f : guion->fallos)
        texto += f + "\n";
    texto += "dialogs:";
    for (int id : abiertos)
        texto += " " + std::to_string(id);
    texto += "\nboxes:\n";
    for (const std::string& t : textos)
        texto += "  " + t + "\n";
    Escribir(guion->rutaInforme, texto);
    if (!bien)
        std::fputs(texto.c_str(), stderr);
    delete guion;
    guion = nullptr;
}

void Preparar()
{
    // The main window stays open through the whole stake-out: on a loaded
    // machine or in the sanitized build that may take a good minute.
    guion->dialogos->SetTimeout(120000);
    guion->dialogos->Allow(DLG_LEYENDO, nullptr);
    guion->dialogos->Expect(DLG_INICIO, [](DialogDriver& d) {
        d.SaveScreen("programa_inicio");
        d.PressKey(VK_RETURN);
    });
    guion->dialogos->Expect(DLG_PROYECTO, [](DialogDriver& d) {
        const std::string ultimo = d.Text(PRO_RUTA_ULTIMO);
        EXPECT_EQ(ultimo.substr(ultimo.size() < 14 ? 0 : ultimo.size() - 14), "/demo/demo.prj")
            << "the demo is the last project: " << ultimo;
        d.Click(PRO_ULTIMO);
    });
    guion->dialogos->Expect(DLG_MENU_INICIO, [](DialogDriver& d) {
        d.SaveScreen("programa_menu");
        // The third of the six buttons, the stake-out, chosen from the keyboard.
        guion->dialogos->ChooseMenu("Replanteo de puntos");
        d.PressKey(VK_TAB);
        d.PressKey(VK_TAB);
        d.PressKey(VK_RETURN);
        EXPECT_TRUE(d.WaitUntil([] { return guion->replanteoAcabado; }, 120000)) << "the stake-out did not end";
        // Back in the main window: leaving it asks first.
        guion->cuadros.Answer(IDYES);
        TocarTitulo(d, Titulo::Cancelar);
        guion->salidaAlcanzada = !ostrel::platform::IsModalRunning(d.Dialog());
    });
    guion->dialogos->Expect(DLG_REP_PUNTOS_ENTRADA, [](DialogDriver& d) {
        d.Click(RE_INTERVALO);
        EXPECT_EQ(d.Text(RE_PRIMERO), "1");
        EXPECT_EQ(d.Text(RE_ULTIMO), "21");
        EXPECT_EQ(d.Text(RE_INTERVALO_TEXTO), "1");
        d.SaveScreen("programa_replanteo_entrada");
        d.ClickCaptionButton(0);
        // Back here when the stake-out ends: nothing more to stake out.
        TocarCerrar(d);
        EXPECT_FALSE(ostrel::platform::IsModalRunning(d.Dialog()));
        guion->replanteoAcabado = true;
    });
    guion->dialogos->Expect(DLG_REPLANTEO_PUNTOS, Replantear);
}

__attribute__((constructor)) void Empezar()
{
    const char* informe = std::getenv("OSTREL_GUION_INFORME");
    if (!informe || !*informe)
        return;
    // The machine-wide settings stay in the run's own folder, never in /etc.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"))
        ostrel::platform::SetMachineRegistryFile(std::string(config) + "/maquina/Quenor/Gelvor.conf");
    ::testing::UnitTest::GetInstance()->listeners().Append(new Fallos);
    guion = new Guion;
    guion->rutaInforme = informe;
    Preparar();
    std::atexit(Terminar);
}

} // namespace
