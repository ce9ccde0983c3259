// The orientation check and the reference check run headless against the
// recording drivers: the live angle against the one sent, sending it again,
// closing that always accepts; the reference stored in "ref.dat", checked
// and restored, and what each does when the instrument gives no reading.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "BotonesTitulo.h"
#include "EntornoEquipo.h"
#include "ProyectoOrientacion.h"
#include "app/CuadrosMensaje.h"
#include "app/Unidades.h"
#include "instrument/CCompruebaOrientacionDlg.h"
#include "instrument/CLeaReferenciaDlg.h"
#include "platform/Encoding.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/TextoUtf8.h"
#include "tests/drivers/RelojPrueba.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The harness speaks UTF-8; this file's literals are the system's Windows-1252.

class CompruebaOrientacionTest : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        // The closing waits of the status line take real time here, so that
        // a poller always finishes within them.
        relojReal->cesionMs = 20;
        platform::InstallClock(relojReal);
        ConfiguracionActual.mostrarBarraEstado = 1;
        GuardarConfiguracion(ConfiguracionActual);
        UnidadAngulos = 1;
        CorreccionOrientacion = 0.0;
    }
    void TearDown() override
    {
        if (linea)
            while (linea->hiloTerminado.load() == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EntornoEquipo::TearDown();
    }

    std::shared_ptr<RelojPrueba> relojReal = std::make_shared<RelojPrueba>();
    std::shared_ptr<EstadoLinea> linea;
    ScriptedDialogs dialogos;
};

TEST_F(CompruebaOrientacionTest, WithoutAnAngleItClosesAtOnceAsCancelled)
{
    // Without a status line to stop it closes before it shows.
    ConfiguracionActual.mostrarBarraEstado = 0;
    GuardarConfiguracion(ConfiguracionActual);
    Conectar();
    CCompruebaOrientacionDlg dlg;
    linea = dlg.Linea();
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_THAT(dialogos.Opened(), IsEmpty());
}

TEST_F(CompruebaOrientacionTest, LiveAngleAgainstTheAngleSentAndSendingAgainKeepsTheReadBack)
{
    Conectar();
    guion.ResponderSiempre("LecturaAngular", Lectura(123.4571, 98.0, 0));
    CCompruebaOrientacionDlg dlg;
    linea = dlg.Linea();
    dlg.AnguloEnviado = 123.4567;
    dialogos.Expect(IDD_COMPRUEBA_ORIENTACION, [](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), U("Comprueba Orientación"));
        EXPECT_EQ(d.Text(IDC_CO_ENVIADO), U("Ángulo enviado: 123.4567"));
        ASSERT_TRUE(d.WaitUntil([&] { return d.Enabled(IDC_CO_ORIENTAR_DE_NUEVO); }));
        EXPECT_EQ(d.Text(IDC_CO_ACTUAL), U("Ángulo actual: 123.4571"));
        EXPECT_EQ(d.Text(IDC_CO_DIFERENCIA), "Diferencia: 0.0004");
        EXPECT_FALSE(d.Visible(IDC_CO_ACEPTAR));
        d.SaveScreen("comprueba_orientacion");
        d.Click(IDC_CO_ORIENTAR_DE_NUEVO);
        EXPECT_TRUE(platform::IsModalRunning(d.Dialog())) << "it stays open after sending again";
        d.PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK) << "the cancel key accepts";
    EXPECT_EQ(Argumentos("OrientaAparato"), (std::vector<std::vector<std::string>>{{"123.4567"}}));
    // Read back 0.0004 above the angle sent: kept whatever it is, no box.
    EXPECT_NEAR(CorreccionOrientacion, 399.9996, 1e-9);
    EXPECT_EQ(EstacionOrientada, 1);
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

TEST_F(CompruebaOrientacionTest, RemoteControlledInstrumentShowsTheAngleOfItsFullReadings)
{
    Conectar("ET_PruebaRC2.dll");
    // The radio link answers angles without a distance: the reading fails
    // but its angles are there.
    guion.ResponderSiempre("LecturaCompleta", Lectura(0.0010, 101.5, 0));
    CCompruebaOrientacionDlg dlg;
    linea = dlg.Linea();
    dlg.AnguloEnviado = 399.9990;
    dialogos.Expect(IDD_COMPRUEBA_ORIENTACION, [](DialogDriver& d) {
        ASSERT_TRUE(d.WaitUntil([&] { return d.Text(IDC_CO_ACTUAL) != ""; }));
        EXPECT_EQ(d.Text(IDC_CO_ACTUAL), U("Ángulo actual: 0.0010"));
        EXPECT_EQ(d.Text(IDC_CO_DIFERENCIA), "Diferencia: 399.9980") << "a plain difference";
        d.ClickCaptionButton(0);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

// By remote control nothing is read back: a sending again that the
// instrument refuses leaves the circle unknown, and closing the check then
// does not accept the orientation, until a sending is taken.
TEST_F(CompruebaOrientacionTest, RefusedSendingAgainIsToldAndClosingThenDoesNotAccept)
{
    struct Caso {
        const char* por;
        std::vector<int> tomados;  // OrientaAparato's answers, one per sending again
        INT_PTR resultado;
        int orientada;
    };
    const Caso casos[] = {
        {"refused", {0}, IDCANCEL, 0},
        {"refused, then taken", {0, 1}, IDOK, 1},
    };
    Conectar("ET_PruebaRC2.dll");
    guion.ResponderSiempre("LecturaCompleta", Lectura(100.0, 99.0, 0));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        cuadros.shown.clear();
        for (int tomado : c.tomados) {
            RespuestaDriver r;
            r.resultado = tomado;
            guion.Responder("OrientaAparato", r);
        }
        EstacionOrientada = 1;
        CCompruebaOrientacionDlg dlg;
        linea = dlg.Linea();
        dlg.AnguloEnviado = 100.0;
        dialogos.Expect(IDD_COMPRUEBA_ORIENTACION, [&](DialogDriver& d) {
            ASSERT_TRUE(d.WaitUntil([&] { return d.Enabled(IDC_CO_ORIENTAR_DE_NUEVO); }));
            for (std::size_t i = 0; i < c.tomados.size(); ++i)
                d.Click(IDC_CO_ORIENTAR_DE_NUEVO);
            d.PressKey(VK_ESCAPE);
        });
        EXPECT_EQ(dlg.DoModal(), c.resultado);
        EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 6, 13)));
        EXPECT_EQ(EstacionOrientada, c.orientada);
        if (linea)
            while (linea->hiloTerminado.load() == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

class LeaReferenciaTest : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        PrepararReduccionSimple();
        UnidadAngulos = 1;
        std::strcpy(BaseActual, "B1");
        CorreccionOrientacion = 1.5;
        Conectar();
    }
    void TearDown() override
    {
        UnidadAngulos = 1;
        EntornoEquipo::TearDown();
    }

    static void Textos(DialogDriver& d, const char* origen, const char* comprobacion, const char* diferencia)
    {
        EXPECT_EQ(d.Text(IDC_LR_TEXTO_ORIGEN), origen);
        EXPECT_EQ(d.Text(IDC_LR_TEXTO_COMPROBACION), comprobacion);
        EXPECT_EQ(d.Text(IDC_LR_TEXTO_DIFERENCIA), diferencia);
    }

    ScriptedDialogs dialogos;
};

TEST_F(LeaReferenciaTest, OriginStoredThenCheckedThenRestoredOnTheInstrument)
{
    ProyectoOrientacion proyecto;
    guion.Responder("LecturaAngular", Lectura(100.0, 99.0, 0));
    guion.Responder("LecturaAngular", Lectura(100.003, 99.0, 0));
    // Read back after "Orientar": the reference reads its stored angle again.
    guion.Responder("LecturaAngular", Lectura(100.0, 99.0, 0));
    CLeaReferenciaDlg dlg;
    dialogos.Expect(IDD_LEA_REFERENCIA, [&](DialogDriver& d) {
        Textos(d, "", "", "");
        EXPECT_FALSE(d.Enabled(IDC_LR_ORIENTAR));
        EXPECT_EQ(d.Text(IDC_LR_ORIGEN), "Ref.Origen");
        d.Click(IDC_LR_ORIGEN);
        Textos(d, "100.0000", "", "");
        EXPECT_EQ(ProyectoOrientacion::Leer(proyecto.carpeta + "ref.dat"), "B1\n100.0000\n");
        EXPECT_FALSE(d.Enabled(IDC_LR_ORIENTAR));
        d.Click(IDC_LR_COMPROBACION);
        Textos(d, "100.0000", "100.0030", "0.0030");
        EXPECT_TRUE(d.Enabled(IDC_LR_ORIENTAR));
        d.SaveScreen("lea_referencia");
        d.Click(IDC_LR_ORIENTAR);
        AceptarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(Argumentos("OrientaAparato"), (std::vector<std::vector<std::string>>{{"100.0000"}}));
    EXPECT_EQ(CorreccionOrientacion, 1.5) << "the station state is not touched";
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

TEST_F(LeaReferenciaTest, StoredOriginBelongsToItsStationWithoutRegardToCase)
{
    ProyectoOrientacion proyecto;
    platform::ReplaceFileContents(proyecto.carpeta + "ref.dat", "B1\n100.0000\n");
    struct Caso {
        const char* base;
        const char* origen;
        bool comprueba;
    };
    for (const Caso& c : {Caso{"b1", "100.0000", true}, Caso{"B2", "", false}}) {
        SCOPED_TRACE(c.base);
        guion.Reiniciar();
        std::strcpy(BaseActual, c.base);
        guion.Responder("LecturaAngular", Lectura(100.003, 99.0, 0));
        CLeaReferenciaDlg dlg;
        dialogos.Expect(IDD_LEA_REFERENCIA, [&](DialogDriver& d) {
            Textos(d, c.origen, "", "");
            d.Click(IDC_LR_COMPROBACION);
            if (c.comprueba)
                Textos(d, "100.0000", "100.0030", "0.0030");
            else
                Textos(d, "", "", "");
            EXPECT_EQ(d.Enabled(IDC_LR_ORIENTAR), c.comprueba);
            d.PressKey(VK_ESCAPE);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
}

TEST_F(LeaReferenciaTest, ANewOriginAfterACheckKeepsTheCheckedAngleForOrientar)
{
    ProyectoOrientacion proyecto;
    platform::ReplaceFileContents(proyecto.carpeta + "ref.dat", "B1\n100.0000\n");
    guion.Responder("LecturaAngular", Lectura(100.003, 99.0, 0));
    guion.Responder("LecturaAngular", Lectura(150.0, 99.0, 0));
    guion.Responder("LecturaAngular", Lectura(100.0, 99.0, 0));
    CLeaReferenciaDlg dlg;
    dialogos.Expect(IDD_LEA_REFERENCIA, [&](DialogDriver& d) {
        d.Click(IDC_LR_COMPROBACION);
        d.Click(IDC_LR_ORIGEN);
        Textos(d, "150.0000", "100.0030", "0.0030");
        EXPECT_TRUE(d.Enabled(IDC_LR_ORIENTAR));
        d.Click(IDC_LR_ORIENTAR);
        AceptarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(Argumentos("OrientaAparato"), (std::vector<std::vector<std::string>>{{"100.0000"}}));
    EXPECT_EQ(ProyectoOrientacion::Leer(proyecto.carpeta + "ref.dat"), "B1\n150.0000\n");
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

TEST_F(LeaReferenciaTest, NoReadingOrNoFileLeavesTheStoredReferenceAsItWas)
{
    ProyectoOrientacion proyecto;
    const std::string ruta = proyecto.carpeta + "ref.dat";
    platform::ReplaceFileContents(ruta, "B1\n100.0000\n");
    guion.ResponderSiempre("LecturaAngular", Fallo());
    CLeaReferenciaDlg dlg;
    dialogos.Expect(IDD_LEA_REFERENCIA, [&](DialogDriver& d) {
        d.Click(IDC_LR_ORIGEN);
        EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 6, 96)));
        d.Click(IDC_LR_COMPROBACION);
        EXPECT_EQ(cuadros.Texts().size(), 1u) << "a failed check shows nothing";
        Textos(d, "100.0000", "", "");
        EXPECT_FALSE(d.Enabled(IDC_LR_ORIENTAR));

        // A reference that cannot be stored is not shown as stored.
        guion.Reiniciar();
        guion.Responder("LecturaAngular", Lectura(150.0, 99.0, 0));
        std::strcpy(CarpetaProyecto, (proyecto.carpeta + "no_existe/").c_str());
        d.Click(IDC_LR_ORIGEN);
        Textos(d, "100.0000", "", "");
        AceptarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(ProyectoOrientacion::Leer(ruta), "B1\n100.0000\n");
    ASSERT_EQ(cuadros.Texts().size(), 2u);
    EXPECT_EQ(cuadros.Texts()[1],
              FormatearMensaje(2, 8, 110, (proyecto.carpeta + "no_existe/ref.dat").c_str()));
}

} // namespace
} // namespace ostrel::testing
