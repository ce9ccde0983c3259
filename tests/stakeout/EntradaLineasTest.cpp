// The entries of the line stake-outs run headless: the chosen point's number,
// the vertices of a designated element, and what the two entry dialogs refuse
// before a stake-out or a calculation starts, with the message the user sees.
#include <algorithm>
#include <string>
#include <vector>

#include "common/CReplanteoLeerPuntoDlg.h"
#include "platform/testing/ScriptedDialogs.h"
#include "stakeout/CReplanteoInterEntDatos.h"
#include "stakeout/CReplanteoPNormalesDLG.h"
#include "stakeout/CReplanteoPuntosEtDlg.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/instrument/EntornoEquipo.h"
#include "tests/stakeout/CargaMapas.h"
#include "tests/stakeout/ProyectoPrueba.h"

namespace ostrel::testing {
namespace {

// Two parallel lines east-west, and a point twice.
const char* const PUNTOS_ENTRADA_LINEAS = "1 100.000 200.000 10.000 A\n"
                           "2 120.000 200.000 11.000 A\n"
                           "3 100.000 210.000 12.000 B\n"
                           "4 120.000 210.000 13.000 B\n";

// Each test queues a handler in dialogos before it calls DoModal; the handler then plays the user
// while the dialog runs, and the boxes shown on the way are read through Cuadros.
class EntradaLineasTest : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        PrepararReduccionSimple();
        dialogos.SetTimeout(20000);
    }

    // The chooser opens from within the click, so its script has to be queued first. The name is
    // looked up before the chooser is accepted, and the click comes back once the chooser has
    // closed, so callers can check the result on the next line.
    void Elegir(DialogDriver& d, int boton, const char* nombre)
    {
        dialogos.Expect(IDD_LEER_PUNTO, [nombre](DialogDriver& l) {
            l.SetText(IDC_RLP_NUMERO, nombre);
            l.Click(IDC_RLP_BUSCAR);
            AceptarTitulo(l);
        });
        d.Click(boton);
    }

    // Reading also empties the list, so each check sees just the boxes shown since the previous
    // one; a box left unread would turn up in the next comparison.
    std::vector<std::string> Cuadros()
    {
        std::vector<std::string> t = cuadros.Texts();
        cuadros.shown.clear();
        return t;
    }

    ScriptedDialogs dialogos;
    // Built from dialogos, so it must stay declared after it: members are constructed in
    // declaration order and destroyed in reverse.
    CargaMapas cargaMapas{dialogos};
};

TEST_F(EntradaLineasTest, NumberOfAChosenPointAndVerticesOfADesignatedElement)
{
    // The text after the underscore must be digits to its very end: P_12B gives -1, not 12. The
    // letter before it may vary, as B_5 shows.
    const struct {
        const char* texto;
        int numero;
    } casos[] = {{"P_17", 17}, {"B_5", 5}, {"P_", -1}, {"P", -1}, {"P_A12", -1}, {"P_12B", -1}};
    for (const auto& c : casos)
        EXPECT_EQ(NumeroPuntoElegido(c.texto), c.numero) << c.texto;

    InfoElementoCAD info;
    // The sevens match no coordinate added below, so an output left unwritten can be told from one
    // that was filled in.
    Punto3D a{7, 7, 7}, b{7, 7, 7};
    info.AnadirDetalle("Punto", 1, 2, 3, "");
    EXPECT_EQ(ExtraerVerticesLinea(info, &a, &b), 1);
    EXPECT_EQ(a.x, 7) << "a single point leaves the line as it was";
    for (int i = 1; i < 5; ++i)
        info.AnadirDetalle("Vertice", 10.0 * i, 20.0 * i, i, "");
    // The result counts all the details, the first point and four vertices, though two are copied
    // out: a is that first point (1, 2, 3) and b the first vertex added, (10, 20, 1).
    EXPECT_EQ(ExtraerVerticesLinea(info, &a, &b), 5);
    EXPECT_EQ(a.x, 1);
    EXPECT_EQ(b.y, 20) << "the first two vertices of a polyline";
}

TEST_F(EntradaLineasTest, WhatTheLineEntryRefuses)
{
    ProyectoPrueba proyecto(PUNTOS_ENTRADA_LINEAS, nullptr);
    // One dialog stays open through all the refusals, so the steps build on each other: a point
    // chosen or a distance typed in one step is still there in the next.
    dialogos.Expect(IDD_REPLANTEO_NORMALES, [&](DialogDriver& d) {
        // The caption's OK and the button both accept.
        d.ClickCaptionButton(0);
        d.Click(IDC_PN_ACEPTAR);
        EXPECT_EQ(Cuadros(), std::vector<std::string>(2, "No ha seleccionado el punto 1"));

        // No cartography in the project: the points stay unchosen.
        d.Click(IDC_PN_GRAFICO);
        EXPECT_EQ(Cuadros(), std::vector<std::string>{LeeMensaje(0, 4, 59)});
        EXPECT_EQ(d.Text(IDC_PN_P1), "");
        d.Click(IDC_PN_ACEPTAR);
        EXPECT_EQ(Cuadros(), std::vector<std::string>{"No ha seleccionado el punto 1"});

        Elegir(d, IDC_PN_ELEGIR_P1, "1");
        d.Click(IDC_PN_ACEPTAR);
        EXPECT_EQ(Cuadros(), std::vector<std::string>{"No ha seleccionado el punto 2"});

        // The same point twice: a line with no direction.
        Elegir(d, IDC_PN_ELEGIR_P2, "1");
        // Both distances are filled in so that the repeated point is what remains to be refused;
        // the 5 also stays for the next step, where just the other field is wrong.
        d.SetText(IDC_PN_ORIGEN, "5");
        d.SetText(IDC_PN_RECTA, "1");
        d.Click(IDC_PN_ACEPTAR);
        EXPECT_EQ(Cuadros(), std::vector<std::string>{LeeMensaje(2, 10, 46)});

        // A distance that is no number.
        Elegir(d, IDC_PN_ELEGIR_P2, "2");
        d.SetText(IDC_PN_RECTA, "abc");
        d.Click(IDC_PN_ACEPTAR);
        EXPECT_EQ(Cuadros().size(), 1u) << "the field's own warning";

        // A cancelled chooser empties that display only.
        dialogos.Expect(IDD_LEER_PUNTO, [](DialogDriver& l) { CancelarTitulo(l); });
        d.Click(IDC_PN_ELEGIR_P2);
        EXPECT_EQ(d.Text(IDC_PN_P1), "P_1");
        EXPECT_EQ(d.Text(IDC_PN_P2), "");
        d.SaveScreen("puntos_normales_rechazos");
        d.End(IDCANCEL);
    });
    CReplanteoPNormalesDLG dlg;
    dlg.DoModal();
    // Index 1 is the second point. It was chosen as point 1, then as point 2, then the chooser was
    // cancelled: X is still the 120 of point 2, although the display is empty.
    EXPECT_EQ(dlg.elegido[1], 1) << "the chosen mark never goes back";
    EXPECT_EQ(dlg.punto[1].x, 120.0);
    // The distance from the first match to the end of the list is zero just when there is no
    // match.
    EXPECT_EQ(dialogos.Opened().end() - std::find(dialogos.Opened().begin(), dialogos.Opened().end(),
                                                  IDD_REPLANTEO_PUNTOS),
              0)
        << "no stake-out started";
}

// The caption names the entry; the button that starts the stake-out says so
// (it is no "Cancelar").
TEST_F(EntradaLineasTest, TheCaptionAndTheButtonSayWhatTheEntryDoes)
{
    ProyectoPrueba proyecto(PUNTOS_ENTRADA_LINEAS, nullptr);
    for (bool linea : {false, true}) {
        std::string titulo, boton;
        dialogos.Expect(IDD_REPLANTEO_NORMALES, [&](DialogDriver& d) {
            titulo = d.Caption();
            boton = d.Text(IDC_PN_ACEPTAR);
            d.SaveScreen(linea ? "puntos_linea_boton" : "puntos_normales_boton");
            d.End(IDCANCEL);
        });
        CReplanteoPNormalesDLG dlg;
        if (linea)
            dlg.FijarModoLinea();
        dlg.DoModal();
        // The escapes are the UTF-8 bytes of the accented i. The n after them is no hexadecimal
        // digit, so the second escape ends where it should.
        EXPECT_EQ(titulo, linea ? "Puntos sobre una l\xC3\xADnea" : "Puntos Normales");
        EXPECT_EQ(boton, "Replantear");
    }
}

TEST_F(EntradaLineasTest, ParallelLinesHaveNoIntersection)
{
    ProyectoPrueba proyecto(PUNTOS_ENTRADA_LINEAS, nullptr);
    // Points 1 and 2 lie at Y 200 and points 3 and 4 at Y 210, both pairs running 20 along X: two
    // valid lines with the same direction.
    const auto cuatroPuntos = [this](DialogDriver& d) {
        Elegir(d, IDC_IL_ELEGIR_P1, "1");
        Elegir(d, IDC_IL_ELEGIR_P2, "2");
        Elegir(d, IDC_IL_ELEGIR_P3, "3");
        Elegir(d, IDC_IL_ELEGIR_P4, "4");
    };
    dialogos.Expect(IDD_REPLANTEO_INTERSECCION, [&](DialogDriver& d) {
        cuatroPuntos(d);
        AceptarTitulo(d);
        EXPECT_EQ(Cuadros(), std::vector<std::string>{LeeMensaje(2, 7, 59)});
        // The refusal leaves this dialog open, so the script has to end it or DoModal would not
        // return.
        d.End(IDCANCEL);
    });
    CReplanteoInterEntDatos replanteo;
    EXPECT_EQ(replanteo.DoModal(), IDCANCEL) << "staking out: the dialog stays until cancelled";

    // No End here: accepting closes the dialog by itself when it only computes, and the box is
    // read after DoModal.
    dialogos.Expect(IDD_REPLANTEO_INTERSECCION, [&](DialogDriver& d) { cuatroPuntos(d); AceptarTitulo(d); });
    CReplanteoInterEntDatos calculo;
    calculo.FijarSoloCalculo(1);
    EXPECT_EQ(calculo.DoModal(), IDOK) << "computing only: the dialog closes";
    EXPECT_EQ(Cuadros(), std::vector<std::string>{LeeMensaje(2, 7, 58)});
}

} // namespace
} // namespace ostrel::testing
