// The code entry and its dialog, and the data-collection settings: the list
// of codes (recent first), validation against the library with automatic
// addition, the code dialog's result, and the settings' checks and storage.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/CarpetasPrograma.h"
#include "app/Formato.h"
#include "app/Configuracion.h"
#include "app/Mensajes.h"
#include "data/FicheroProyecto.h"
#include "platform/Files.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/TestEnvironment.h"
#include "survey/CCodigosDlg.h"
#include "survey/CComboSufCodigos.h"
#include "survey/CConfigTomarDatosDlg.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/stakeout/ProyectoPrueba.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;

const char* const BIBLIOTECA = "ARBOL\t  1\tP\tARBOL\t  3\t\t0.000\n"
                               "BORDE\t  1\tL\tBORDE\t  1\t\t0.000\n"
                               "POZO\t  1\tP\tPOZO\t  5\t\t0.000\n"
                               "TALUD\t  1\tL\tTALUD\t 30\t\t0.000\n";

class EntradaCodigos : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::strcpy(RutaConfiguracion, (std::string(PrivateFolder()) + "config.ini").c_str());
        CrearConfiguracionPorDefecto();
        CargarConfiguracion(&ConfiguracionActual);
        ConfiguracionActual.mostrarBarraEstado = 0;
        Guardar();
        biblioteca = proyecto.carpeta + "obra.bdc";
        platform::ReplaceFileContents(biblioteca, BIBLIOTECA);
        AsignarRutaProyecto(biblioteca.c_str(), TIPO_CODIGOS);
    }

    void TearDown() override { RutaConfiguracion[0] = '\0'; }

    void Guardar() { GuardarConfiguracion(ConfiguracionActual); }

    CatalogosDelPrograma catalogos;
    MessageBoxRecorder cuadros;
    ScriptedDialogs dialogos;
    ProyectoPrueba proyecto {"1 0 0 0 BORDE I\n2 1 1 0 TALUD,ARBOL\n", nullptr};
    std::string biblioteca;
};

TEST_F(EntradaCodigos, ListsCodesAlphabeticallyOrMostRecentFirst)
{
    struct Caso {
        int orden;
        std::vector<std::string> lista;
    };
    const Caso casos[] = {
        {0, {"ARBOL", "BORDE", "POZO", "TALUD"}},
        {1, {"TALUD", "ARBOL", "BORDE", "POZO"}},
    };
    for (const Caso& c : casos) {
        ConfiguracionActual.OrdenCod = c.orden;
        Guardar();
        dialogos.Expect(IDD_CODIGOS, [&](DialogDriver& d) {
            EXPECT_EQ(d.Items(IDC_CSC_CODIGOS), c.lista) << "order " << c.orden;
            d.SaveScreen(c.orden ? "codigos_recientes" : "codigos_alfabetico");
            CancelarTitulo(d);
        });
        CCodigosDlg dialogo;
        dialogo.DoModal();
    }
}

TEST_F(EntradaCodigos, SuffixListFollowsTheCodeAndMarksItsText)
{
    dialogos.Expect(IDD_CODIGOS, [&](DialogDriver& d) {
        d.Select(IDC_CSC_CODIGOS, "TALUD");
        EXPECT_THAT(d.Items(IDC_CSC_SUFIJO), ElementsAre(LeeMensaje(0, 10, 27), LeeMensaje(0, 1, 15),
                                                          LeeMensaje(0, 10, 28), LeeMensaje(0, 10, 29)));
        EXPECT_EQ(d.Text(IDC_CSC_SUFIJO), LeeMensaje(0, 1, 15));
        d.Select(IDC_CSC_SUFIJO, std::string(LeeMensaje(0, 10, 29)));
        EXPECT_EQ(d.Text(IDC_CSC_CODIGOS), "TALUD C");
        d.Select(IDC_CSC_CODIGOS, "POZO");
        EXPECT_THAT(d.Items(IDC_CSC_SUFIJO), ElementsAre(LeeMensaje(0, 1, 7)));
        d.SaveScreen("codigos_punto");
        AceptarTitulo(d);
    });
    CCodigosDlg dialogo;
    ASSERT_EQ(dialogo.DoModal(), IDOK);
    EXPECT_STREQ(dialogo.codigo, "POZO");
    EXPECT_EQ(dialogo.estadoSufijo, 0);
}

TEST_F(EntradaCodigos, CodeDialogTrimsBlanksAndCancellingKeepsTheCallersCode)
{
    dialogos.Expect(IDD_CODIGOS, [&](DialogDriver& d) {
        d.SetText(IDC_CSC_CODIGOS, "   ");
        AceptarTitulo(d);
    });
    CCodigosDlg aceptado;
    std::strcpy(aceptado.codigo, "BORDE");
    ASSERT_EQ(aceptado.DoModal(), IDOK);
    EXPECT_STREQ(aceptado.codigo, "");

    dialogos.Expect(IDD_CODIGOS, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_CSC_CODIGOS), "BORDE");
        d.SetText(IDC_CSC_CODIGOS, "POZO");
        CancelarTitulo(d);
    });
    CCodigosDlg cancelado;
    std::strcpy(cancelado.codigo, "BORDE");
    EXPECT_EQ(cancelado.DoModal(), IDCANCEL);
    EXPECT_STREQ(cancelado.codigo, "BORDE");
    EXPECT_EQ(cancelado.estadoSufijo, -1);
}

TEST_F(EntradaCodigos, ValidationAddsUnknownCodesOnlyWhenAskedAndRefusesBadOnes)
{
    struct Caso {
        const char* etiqueta;
        int anadir;
        const char* lista;
        int resultado;
        const char* queda;
        const char* mensaje;  // the box shown, or empty
        bool anadido;
    };
    const std::string prohibido = LeeMensaje(1, 5, 137);
    const std::string tipo = FormatearTexto(LeeMensaje(0, 10, 49), "BORDE", LeeMensaje(0, 10, 48));
    const Caso casos[] = {
        {"known code keeps its suffix out of the result", 1, "BORDE I,ARBOL", 1, "BORDE", "", false},
        {"unknown code, not added", 0, "FAROLA", 1, "FAROLA", "", false},
        {"unknown code added as a point code", 1, "FAROLA", 1, "FAROLA", "", true},
        {"forbidden character", 1, "A:B", 0, "A:B", prohibido.c_str(), false},
        {"line code given as a point", 1, "BORDE", 0, "BORDE", tipo.c_str(), false},
    };
    for (const Caso& c : casos) {
        platform::ReplaceFileContents(biblioteca, BIBLIOTECA);
        ConfiguracionActual.CheckCod = c.anadir;
        Guardar();
        MessageBoxRecorder vistos;
        CComboSufCodigos validador(MODO_CODIGOS_TODOS);
        char texto[256];
        std::strcpy(texto, c.lista);
        EXPECT_EQ(validador.ValidarListaCodigos(texto), c.resultado) << c.etiqueta;
        EXPECT_STREQ(texto, c.queda) << c.etiqueta;
        if (c.mensaje[0] != '\0')
            EXPECT_THAT(vistos.Texts(), ElementsAre(c.mensaje)) << c.etiqueta;
        else
            EXPECT_TRUE(vistos.Texts().empty()) << c.etiqueta;
        const std::string leida = ProyectoPrueba::Leer(biblioteca);
        EXPECT_EQ(leida.find("FAROLA\t  0\tP\tFAROLA\t  0\t\t0.000\n") != std::string::npos, c.anadido)
            << c.etiqueta << "\n" << leida;
    }
}

// Another program adds a code to the library while a data-collection
// dialog holds it: the codes the crew's readings add join the library as it
// is now, and the other program's code stays.
TEST_F(EntradaCodigos, CodesLearntJoinALibraryChangedFromOutside)
{
    const std::string deFuera = "ZANJA\t  1\tL\tZANJA\t  2\t\t0.000\n";
    ConfiguracionActual.CheckCod = 1;
    Guardar();
    MessageBoxRecorder vistos;
    CComboSufCodigos validador(MODO_CODIGOS_TODOS);
    platform::AppendFileContents(biblioteca, deFuera);
    char texto[256];
    std::strcpy(texto, "FAROLA");
    EXPECT_EQ(validador.ValidarListaCodigos(texto), 1);
    platform::AppendFileContents(biblioteca, "CUNETA\t  1\tL\tCUNETA\t  4\t\t0.000\n");
    std::strcpy(texto, "FUENTE");
    EXPECT_EQ(validador.ValidarCodigo(texto), 1);
    EXPECT_TRUE(vistos.Texts().empty());
    const std::string leida = ProyectoPrueba::Leer(biblioteca);
    for (const char* codigo : {"ARBOL\t", "ZANJA\t", "CUNETA\t", "FAROLA\t", "FUENTE\t"})
        EXPECT_NE(leida.find(codigo), std::string::npos) << codigo << "\n" << leida;
}

TEST_F(EntradaCodigos, SettingsAreCheckedBeforeTheyAreStored)
{
    struct Caso {
        const char* multiples;
        const char* intervalo;
        int resultado;
        std::string aviso;  // the refusal
    };
    const std::string numeroInvalido = "Número inválido";
    const Caso casos[] = {
        {"5", "5", 1, ""},
        {"1", "30", 1, ""},
        {"6", "5", 0, LeeMensaje(2, 10, 66)},
        {"0", "5", 0, LeeMensaje(2, 10, 66)},
        {"5", "4", 0, LeeMensaje(2, 11, 21)},
        {"5", "2147483", 1, ""},
        {"5", "2147484", 0, "Máximo 2147483"},  // the longest the reading timer counts
        {"x", "x", 0, numeroInvalido},         // the interval is checked first
        {"x", "10", 0, numeroInvalido},
        {"5", "10s", 0, numeroInvalido},       // not read as its leading digits
    };
    for (const Caso& c : casos) {
        MessageBoxRecorder vistos;
        AjustesTomaDatos a;
        a.multiples = c.multiples;
        a.intervalo = c.intervalo;
        a.reducida = 1;
        a.desnivel = 0;
        a.absolutas = 1;
        Configuracion_t configuracion{};
        EXPECT_EQ(AplicarAjustesTomaDatos(a, configuracion), c.resultado) << c.multiples << " " << c.intervalo;
        if (c.resultado) {
            EXPECT_TRUE(vistos.Texts().empty());
            EXPECT_EQ(configuracion.comprobarRepeticiones, 1);
            EXPECT_EQ(configuracion.mostrarReducida, 0);
            EXPECT_EQ(configuracion.mostrarDesnivel, 1);
            EXPECT_EQ(configuracion.mostrarCoordAbsolutas, 0);
        } else {
            EXPECT_THAT(vistos.Texts(), ElementsAre(c.aviso));
        }
    }
}

TEST_F(EntradaCodigos, SettingsDialogStoresWhatItEditsAndKeepsTheRest)
{
    ConfiguracionActual.NumLecturaMultiple = 2;
    ConfiguracionActual.IntervaloLecturaCinematico = 10;
    ConfiguracionActual.mostrarReducida = 1;
    Guardar();
    dialogos.Expect(IDD_CONFIG_TOMAR_DATOS, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_CT_MULTIPLES), "2");
        EXPECT_EQ(d.Text(IDC_CT_INTERVALO), "10");
        EXPECT_TRUE(d.Checked(IDC_CT_REDUCIDA));
        // Another dialog changes a setting of its own meanwhile.
        Configuracion_t otra{};
        CargarConfiguracion(&otra);
        otra.Huso = 31;
        GuardarConfiguracion(otra);
        d.SetText(IDC_CT_MULTIPLES, "3");
        d.SetText(IDC_CT_INTERVALO, "4");
        d.SetText(IDC_CT_SUFIJO, "#");
        d.Click(IDC_CT_RECIENTES);
        d.Click(IDC_CT_GEOMETRICA);
        d.SaveScreen("toma_datos");
        AceptarTitulo(d);
        EXPECT_TRUE(platform::IsModalRunning(d.Dialog())) << "an interval of 4 s is refused";
        d.SetText(IDC_CT_INTERVALO, "5");
        AceptarTitulo(d);
    });
    CConfigTomarDatosDlg dialogo;
    ASSERT_EQ(dialogo.DoModal(), IDOK);
    EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 11, 21)));
    Configuracion_t guardada{};
    ASSERT_EQ(CargarConfiguracion(&guardada), 1);
    EXPECT_EQ(guardada.NumLecturaMultiple, 3);
    EXPECT_EQ(guardada.IntervaloLecturaCinematico, 5);
    EXPECT_STREQ(guardada.SufCodigo, "#");
    EXPECT_EQ(guardada.OrdenCod, 1);
    EXPECT_EQ(guardada.mostrarReducida, 0);
    EXPECT_EQ(guardada.Huso, 31);
    EXPECT_EQ(ConfiguracionActual.IntervaloLecturaCinematico, 5) << "the live record is read again";
}

} // namespace
} // namespace ostrel::testing
