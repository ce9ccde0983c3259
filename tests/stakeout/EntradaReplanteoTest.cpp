// The point stake-out's target entry run headless: the mode a project opens
// in, the controls each mode enables, the checks before a stake-out starts
// and the target list it hands over, the first point of a code, and the
// "Pedir Código" check carried between openings.
#include <cstring>
#include <string>
#include <vector>

#include "app/CarpetasPrograma.h"
#include "app/CuadrosMensaje.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "platform/testing/ScriptedDialogs.h"
#include "stakeout/CRepPuntosEntDtDlg.h"
#include "stakeout/CReplanteoPuntosEtDlg.h"
#include "tests/instrument/EntornoEquipo.h"
#include "tests/stakeout/ProyectoPrueba.h"

namespace ostrel::testing {
namespace {

const char* const PUNTOS_ENTRADA_REPLANTEO = "17 100.000 200.000 10.000 BORDE,ARBOL \n"
                           "A12 110.500 210.250 11.000 POZO \n"
                           "18 120.000 220.000 12.000 borde \n"
                           "A12 130.000 230.000 13.000 FAROLA \n"
                           "19 140.000 240.000 14.000 BORDE \n";
const char* const BIBLIOTECA_OBRA = "POZO\t  3\tP\tPOZOS\t  5\t\tpozo\n";

class EntradaReplanteoTest : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        // The stake-out's map loads the project through the loader, which
        // closes by itself; the projects have a codes library, so that it
        // loads without the reader's message about a missing one.
        dialogos.Allow(IDD_LEYENDO, nullptr);
        PrepararReduccionSimple();
        PedirCodigoReplanteo = 0;
    }

    // The check lives for the whole program: the next test starts afresh.
    void TearDown() override
    {
        PedirCodigoReplanteo = 0;
        EntornoEquipo::TearDown();
    }

    // The target list the stake-out was started with: mode, first, last,
    // step and the target's name.
    struct Objetivos {
        int indice;
        std::string nombre;
    };

    void EsperarReplanteo(std::vector<Objetivos>& vistos)
    {
        dialogos.Expect(IDD_REPLANTEO_PUNTOS, [&vistos](DialogDriver& d) {
            auto& dlg = dynamic_cast<CReplanteoPuntosEtDlg&>(d.Dialog());
            vistos.push_back({dlg.IndiceActual(), dlg.NombreObjetivo()});
            d.End(IDOK);
        });
    }

    std::vector<std::string> Cuadros()
    {
        std::vector<std::string> t = cuadros.Texts();
        cuadros.shown.clear();
        return t;
    }

    // Chooses `radio`, types `textos` and accepts the entry: the boxes it
    // showed. Where the stake-out is to start it is noted in `vistos`.
    std::vector<std::string> Aceptar(DialogDriver& d, int radio, const std::vector<std::pair<int, std::string>>& textos,
                                     bool replantea, std::vector<Objetivos>& vistos)
    {
        d.Click(radio);
        for (const auto& [id, texto] : textos)
            d.SetText(id, texto);
        if (replantea)
            EsperarReplanteo(vistos);
        cuadros.answers.assign(1, IDOK);
        d.ClickCaptionButton(0);
        return Cuadros();
    }

    ScriptedDialogs dialogos;
};

TEST_F(EntradaReplanteoTest, FirstPointOfACode)
{
    ProyectoPrueba proyecto(PUNTOS_ENTRADA_REPLANTEO, nullptr, BIBLIOTECA_OBRA);
    struct Caso {
        const char* codigo;
        int resultado, indice;
    } casos[] = {
        {"BORDE", 1, 2},       // the whole code list, without regard to case
        {"POZO", 1, 1},
        {"ARBOL", 0, -10},     // one code of a list is not the list
        {"", 0, -10},
    };
    for (const Caso& c : casos) {
        int indice = 99;
        EXPECT_EQ(BuscarPuntoPorCodigo(&indice, proyecto.puntos.c_str(), c.codigo), c.resultado) << c.codigo;
        EXPECT_EQ(indice, c.indice) << c.codigo;
    }
    int indice = 0;
    EXPECT_EQ(BuscarPuntoPorCodigo(&indice, (proyecto.carpeta + "no.pun").c_str(), "BORDE"), 0);
}

TEST_F(EntradaReplanteoTest, AProjectWithoutPointsOpensInManualMode)
{
    ProyectoPrueba proyecto(nullptr, nullptr);
    dialogos.Expect(IDD_REP_PUNTOS_ENTRADA, [](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Replanteo de Puntos");
        EXPECT_TRUE(d.Checked(IDC_RE_MANUAL));
        for (int id : {IDC_RE_INTERVALO, IDC_RE_CODIGO, IDC_RE_INDIVIDUAL})
            EXPECT_FALSE(d.Enabled(id)) << id;
        EXPECT_TRUE(d.Enabled(IDC_RE_COORDENADAS));
        d.SaveScreen("replanteo_entrada_sin_puntos");
        d.End(IDCANCEL);
    });
    CRepPuntosEntDtDlg dlg;
    dlg.DoModal();
    EXPECT_TRUE(Cuadros().empty());
}

TEST_F(EntradaReplanteoTest, TheCodeListOffersTheDefaultLibrary)
{
    // The default library is in the language's folder, away from the program.
    ProyectoPrueba proyecto(PUNTOS_ENTRADA_REPLANTEO, nullptr, BIBLIOTECA_OBRA);
    const std::string idiomaAntes = CarpetaMslIdioma;
    const std::string msl = proyecto.carpeta + "Msl/es/";
    ASSERT_TRUE(platform::CreateFolder(proyecto.carpeta + "Msl") && platform::CreateFolder(msl));
    platform::ReplaceFileContents(msl + "tesk.bdc", "BORDE 1 L BORDES 3 x\nARBOL 2 P VEGETACION 0 x\n");
    std::strcpy(CarpetaMslIdioma, msl.c_str());
    ASSERT_STRNE(CarpetaPrograma, CarpetaMslIdioma);
    std::vector<std::string> codigos;
    dialogos.Expect(IDD_REP_PUNTOS_ENTRADA, [&](DialogDriver& d) {
        codigos = d.Items(IDC_RE_CODIGOS);
        d.End(IDCANCEL);
    });
    CRepPuntosEntDtDlg dlg;
    dlg.DoModal();
    std::strcpy(CarpetaMslIdioma, idiomaAntes.c_str());
    EXPECT_EQ(codigos, (std::vector<std::string>{"ARBOL", "BORDE"}));
}

TEST_F(EntradaReplanteoTest, EachModeEnablesItsOwnFields)
{
    ProyectoPrueba proyecto(PUNTOS_ENTRADA_REPLANTEO, nullptr, BIBLIOTECA_OBRA);
    dialogos.Expect(IDD_REP_PUNTOS_ENTRADA, [](DialogDriver& d) {
        EXPECT_TRUE(d.Checked(IDC_RE_INDIVIDUAL)) << "a project with points opens on one point";
        EXPECT_EQ(d.Text(IDC_RE_NOMBRE), "17");
        EXPECT_EQ(d.Text(IDC_RE_PRIMERO), "17");
        EXPECT_EQ(d.Text(IDC_RE_ULTIMO), "19");
        EXPECT_EQ(d.Text(IDC_RE_INTERVALO_TEXTO), "1");
        EXPECT_EQ(d.Text(IDC_RE_NOMBRE_FICHERO), "Fichero: obra.pun");
        d.SaveScreen("replanteo_entrada");
        // Gráfico is left out: it opens the drawing at once.
        const int radios[] = {IDC_RE_MANUAL, IDC_RE_INTERVALO, IDC_RE_CODIGO, -1, IDC_RE_INDIVIDUAL, IDC_RE_BASE};
        for (int modo = 0; modo < 6; ++modo) {
            if (radios[modo] < 0)
                continue;
            d.Click(radios[modo]);
            for (int i = 0; i < 8; ++i)
                EXPECT_EQ(d.Enabled(CONTROLES_MODO[i]), HABILITADOS_MODO[modo][i] != 0)
                    << "mode " << modo << ", control " << CONTROLES_MODO[i];
        }
        d.End(IDCANCEL);
    });
    CRepPuntosEntDtDlg dlg;
    dlg.DoModal();
}

TEST_F(EntradaReplanteoTest, ChecksBeforeAStakeOutAndTheListItStartsWith)
{
    ProyectoPrueba proyecto(PUNTOS_ENTRADA_REPLANTEO, nullptr, BIBLIOTECA_OBRA);
    std::vector<Objetivos> vistos;
    dialogos.SetTimeout(20000);
    dialogos.Expect(IDD_REP_PUNTOS_ENTRADA, [&](DialogDriver& d) {
        struct Paso {
            const char* porque;
            int radio;
            std::vector<std::pair<int, std::string>> textos;
            std::string cuadro;  // empty: the stake-out starts
        } pasos[] = {
            {"typed coordinates start from their button", IDC_RE_MANUAL, {}, LeeMensaje(1, 7, 124)},
            {"an unknown single point", IDC_RE_INDIVIDUAL, {{IDC_RE_NOMBRE, "99"}}, LeeMensaje(1, 7, 128)},
            {"a single point: the last of that name", IDC_RE_INDIVIDUAL, {{IDC_RE_NOMBRE, "a12"}}, ""},
            {"an interval to a point not in the file", IDC_RE_INTERVALO,
             {{IDC_RE_PRIMERO, "17"}, {IDC_RE_ULTIMO, "77"}}, LeeMensaje(1, 7, 125)},
            {"a name a file could not hold", IDC_RE_INTERVALO, {{IDC_RE_ULTIMO, "1/9"}},
             "El nombre no puede contener ninguno de estos caracteres: \\ / : * ? < > |"},
            {"every second point from 18", IDC_RE_INTERVALO,
             {{IDC_RE_PRIMERO, "18"}, {IDC_RE_ULTIMO, "19"}, {IDC_RE_INTERVALO_TEXTO, "2"}}, ""},
            {"no code", IDC_RE_CODIGO, {}, LeeMensaje(1, 7, 126)},
            {"a code no point has alone", IDC_RE_CODIGO, {{IDC_RE_CODIGOS, "ARBOL"}}, LeeMensaje(1, 7, 127)},
            {"the points of a code", IDC_RE_CODIGO, {{IDC_RE_CODIGOS, "borde"}}, ""},
        };
        for (const Paso& p : pasos) {
            SCOPED_TRACE(p.porque);
            const std::size_t antes = vistos.size();
            const std::vector<std::string> mostrados = Aceptar(d, p.radio, p.textos, p.cuadro.empty(), vistos);
            if (p.cuadro.empty()) {
                EXPECT_TRUE(mostrados.empty());
                EXPECT_EQ(vistos.size(), antes + 1) << "the stake-out started";
            } else {
                EXPECT_EQ(mostrados, std::vector<std::string>{p.cuadro});
                EXPECT_EQ(vistos.size(), antes);
            }
        }
        d.End(IDCANCEL);
    });
    CRepPuntosEntDtDlg dlg;
    dlg.DoModal();
    ASSERT_EQ(vistos.size(), 3u);
    EXPECT_EQ(vistos[0].indice, 3);
    EXPECT_EQ(vistos[0].nombre, "A12");
    EXPECT_EQ(vistos[1].indice, 2);
    EXPECT_EQ(vistos[1].nombre, "18");
    EXPECT_EQ(vistos[2].indice, 2) << "the first point whose code list is the code";
    EXPECT_EQ(dlg.ultimoIndice, 4) << "to the end of the file";
    EXPECT_EQ(dlg.paso, 0);
}

// A point on a line the reader passed over (a NUL byte in its code) is not
// "not found": the line is named, whichever name asks for it; a name no such
// line may hold keeps the screen's own message. A stake-out that starts on
// such a file names every line its list of targets leaves out, in one box.
TEST_F(EntradaReplanteoTest, ALineThatCouldNotBeReadIsNamedForThePointItMayHold)
{
    using namespace std::string_literals;
    ProyectoPrueba proyecto(PUNTOS_ENTRADA_REPLANTEO, nullptr, BIBLIOTECA_OBRA);
    platform::ReplaceFileContents(proyecto.puntos, "17 100.000 200.000 10.000 BORDE \n"
                                                   "18 " + std::string(10000, '1') + "\n"
                                                   "7 110.000 210.000 11.000 BO\0RDE \n"s
                                                   "esto no es un punto\n"
                                                   "19 140.000 240.000 14.000 BORDE \n");
    const std::string linea3 = FormatearMensaje(2, 8, 227, 3, proyecto.puntos, "7");
    std::vector<Objetivos> vistos;
    dialogos.SetTimeout(20000);
    dialogos.Expect(IDD_REP_PUNTOS_ENTRADA, [&](DialogDriver& d) {
        struct Paso {
            const char* porque;
            int radio;
            std::vector<std::pair<int, std::string>> textos;
            std::string cuadro;
            bool replantea;
        } pasos[] = {
            {"a single point", IDC_RE_INDIVIDUAL, {{IDC_RE_NOMBRE, "7"}}, linea3, false},
            {"the first point of an interval", IDC_RE_INTERVALO, {{IDC_RE_PRIMERO, "7"}, {IDC_RE_ULTIMO, "19"}},
             linea3, false},
            {"the last point of an interval", IDC_RE_INTERVALO, {{IDC_RE_PRIMERO, "17"}, {IDC_RE_ULTIMO, "7"}},
             linea3, false},
            {"a point on the line too long", IDC_RE_INDIVIDUAL, {{IDC_RE_NOMBRE, "18"}},
             FormatearMensaje(2, 8, 227, 2, proyecto.puntos, "18"), false},
            {"a name no line may hold", IDC_RE_INDIVIDUAL, {{IDC_RE_NOMBRE, "99"}}, LeeMensaje(1, 7, 128), false},
            {"an interval to such a name", IDC_RE_INTERVALO, {{IDC_RE_PRIMERO, "17"}, {IDC_RE_ULTIMO, "99"}},
             LeeMensaje(1, 7, 125), false},
            {"an interval the file holds: the stake-out names every line it leaves out", IDC_RE_INTERVALO,
             {{IDC_RE_PRIMERO, "17"}, {IDC_RE_ULTIMO, "19"}},
             FormatearMensaje(2, 8, 302, "2, 3 y 4", proyecto.puntos), true},
        };
        for (const Paso& p : pasos) {
            SCOPED_TRACE(p.porque);
            const std::size_t antes = vistos.size();
            EXPECT_EQ(Aceptar(d, p.radio, p.textos, p.replantea, vistos), std::vector<std::string>{p.cuadro});
            EXPECT_EQ(vistos.size(), antes + (p.replantea ? 1 : 0));
        }
        d.End(IDCANCEL);
    });
    CRepPuntosEntDtDlg dlg;
    dlg.DoModal();
}

TEST_F(EntradaReplanteoTest, TheDescriptionCheckIsKeptBetweenOpenings)
{
    ProyectoPrueba proyecto(PUNTOS_ENTRADA_REPLANTEO, nullptr, BIBLIOTECA_OBRA);
    dialogos.SetTimeout(20000);
    std::vector<Objetivos> vistos;
    EsperarReplanteo(vistos);
    dialogos.Expect(IDD_REP_PUNTOS_ENTRADA, [](DialogDriver& d) {
        EXPECT_FALSE(d.Checked(IDC_RE_PEDIR_CODIGO));
        d.Click(IDC_RE_PEDIR_CODIGO);
        d.ClickCaptionButton(0);
        d.End(IDCANCEL);
    });
    dialogos.Expect(IDD_REP_PUNTOS_ENTRADA, [](DialogDriver& d) {
        EXPECT_TRUE(d.Checked(IDC_RE_PEDIR_CODIGO));
        d.End(IDCANCEL);
    });
    for (int i = 0; i < 2; ++i) {
        CRepPuntosEntDtDlg dlg;
        dlg.DoModal();
    }
    EXPECT_EQ(PedirCodigoReplanteo, 1);
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].nombre, "17");
}

} // namespace
} // namespace ostrel::testing
