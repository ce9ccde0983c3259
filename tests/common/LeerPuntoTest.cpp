// The point input dialog run headless: the point it opens on, by name,
// stepped, from the bases file, typed, measured with the recording driver,
// and the views it hands over to. Each case checks what the caller reads
// back (point, description, name) and what the user was told.
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Unidades.h"
#include "app/dialogs/CDatoDlg.h"
#include "common/CReplanteoLeerPuntoDlg.h"
#include "common/VistasLeerPunto.h"
#include "instrument/CLectManualDlg.h"
#include "instrument/InicioEquipo.h"
#include "instrument/LecturaManual.h"
#include "platform/Encoding.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/TextoUtf8.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/instrument/EntornoEquipo.h"
#include "tests/stakeout/ProyectoPrueba.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const char* const PUNTOS_LEER_PUNTO = "17 100.000 200.000 10.000 BORDE,ARBOL \n"
                           "A12 110.500 210.250 11.000 POZO \n"
                           "18 120.000 220.000 12.000  \n"
                           "a12 130.000 230.000 13.000 FAROLA \n"
                           "19 140.000 240.000 14.000 BORDE \n";
const char* const BASES = "B2 500.000 600.000 50.000 1.00000000 torre norte\n"
                          "B1 510.000 610.000 51.000 0.99980000 Clavo de acero en acera\n";

struct Resultado {
    INT_PTR fin;
    double x, y, z;
    std::string descripcion, nombre;
};

class LeerPuntoTest : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        PrepararReduccionSimple();
    }

    void TearDown() override
    {
        FijarListadoPuntos(nullptr);
        FijarListadoBases(nullptr);
        FijarDialogoDibujarPuntos(nullptr);
        FijarDialogoCadDesignar(nullptr);
        FijarDialogoLecturaManual(nullptr);
        EquipoManual = 0;
        EntornoEquipo::TearDown();
    }

    // Runs the dialog preset with `preset` and the script, and what the
    // caller reads back.
    // The script runs once the dialog has put the focus in the name edit.
    Resultado Ejecutar(const Punto3D& preset, const DialogScript& guionDialogo, int ocultar = 0)
    {
        dialogos.Expect(IDD_LEER_PUNTO, [&](DialogDriver& d) {
            EXPECT_TRUE(d.WaitUntil([&] { return CWnd::GetFocus() == d.Dialog().GetDlgItem(IDC_RLP_NUMERO); }))
                << "the name edit has the focus";
            guionDialogo(d);
        });
        CReplanteoLeerPuntoDlg dlg;
        dlg.FijarPuntoInicial(preset, ocultar);
        const INT_PTR fin = dlg.DoModal();
        return {fin, dlg.puntoX, dlg.puntoY, dlg.puntoZ, dlg.descripcion, dlg.nombrePunto};
    }

    static std::string Coordenadas(DialogDriver& d)
    {
        return d.Text(IDC_RLP_X) + " " + d.Text(IDC_RLP_Y) + " " + d.Text(IDC_RLP_Z);
    }

    ScriptedDialogs dialogos;
};

// ---- Opening

TEST_F(LeerPuntoTest, OpensOnThePresetPointOrOnTheFirstPointOfTheFile)
{
    ProyectoPrueba proyecto(PUNTOS_LEER_PUNTO, BASES);
    struct Caso {
        const char* por;
        Punto3D preset;
        const char* coordenadas;
        const char* nombre;
    };
    const Caso casos[] = {
        {"zeros: the first point", {0.0, 0.0, 0.0}, "100.000 200.000 10.000", "17"},
        {"one zero coordinate is enough", {100.0, 0.0, 5.0}, "100.000 200.000 10.000", "17"},
        {"a zero height keeps the preset", {100.0, 200.0, 0.0}, "100.000 200.000 0.000", ""},
        {"the default preset", {-1.0, -1.0, -1.0}, "-1.000 -1.000 -1.000", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        const Resultado r = Ejecutar(c.preset, [&](DialogDriver& d) {
            EXPECT_EQ(Coordenadas(d), c.coordenadas);
            EXPECT_EQ(d.Text(IDC_RLP_NUMERO), c.nombre);
            EXPECT_EQ(d.Text(IDC_RLP_NOMBRE), c.nombre);
            EXPECT_TRUE(d.Checked(IDC_RLP_PUNTOS));
            EXPECT_TRUE(d.Visible(IDC_RLP_MEDIR));
            CancelarTitulo(d);
        });
        EXPECT_EQ(r.fin, IDCANCEL);
    }
}

TEST_F(LeerPuntoTest, AcceptingTheFirstPointAnswersItsNameAndDescription)
{
    ProyectoPrueba proyecto(PUNTOS_LEER_PUNTO, BASES);
    const Resultado r = Ejecutar({0.0, 0.0, 0.0}, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_RLP_CODIGO), "BORDE,ARBOL");
        EXPECT_EQ(d.Text(IDC_RLP_ETIQUETA_NUMERO), U(LeeMensaje(0, 1, 85)));
        d.SaveScreen("leer_punto_scale1", 1);
        d.SaveScreen("leer_punto_scale2", 2);
        AceptarTitulo(d);
    });
    EXPECT_EQ(r.fin, IDOK);
    EXPECT_EQ(r.descripcion, "P_17");
    EXPECT_EQ(r.nombre, "17");
    EXPECT_DOUBLE_EQ(r.x, 100.0);
    EXPECT_DOUBLE_EQ(r.y, 200.0);
    EXPECT_DOUBLE_EQ(r.z, 10.0);
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

TEST_F(LeerPuntoTest, ProjectWithoutFilesLeavesTypingAndMeasuringOnly)
{
    ProyectoPrueba proyecto(nullptr, nullptr);
    Ejecutar({0.0, 0.0, 0.0}, [](DialogDriver& d) {
        for (int id : {IDC_RLP_LISTA, IDC_RLP_BUSCAR, IDC_RLP_NOMBRE, IDC_RLP_BASES, IDC_RLP_PUNTOS})
            EXPECT_FALSE(d.Enabled(id)) << id;
        for (int id : {IDC_RLP_X, IDC_RLP_MEDIR, IDC_RLP_CAD, IDC_RLP_VER_PUNTOS})
            EXPECT_TRUE(d.Enabled(id)) << id;
        EXPECT_EQ(Coordenadas(d), "  ");
        CancelarTitulo(d);
    });
}

// ---- By name

TEST_F(LeerPuntoTest, SearchFindsTheLastPointOfThatNameWhateverItsCase)
{
    ProyectoPrueba proyecto(PUNTOS_LEER_PUNTO, BASES);
    const Resultado r = Ejecutar({0.0, 0.0, 0.0}, [](DialogDriver& d) {
        d.SetText(IDC_RLP_NUMERO, "A12");
        d.Click(IDC_RLP_BUSCAR);
        EXPECT_EQ(Coordenadas(d), "130.000 230.000 13.000");
        EXPECT_EQ(d.Text(IDC_RLP_NOMBRE), "a12");
        EXPECT_EQ(d.Text(IDC_RLP_CODIGO), "FAROLA");
        AceptarTitulo(d);
    });
    EXPECT_EQ(r.descripcion, "P_a12");
    EXPECT_EQ(r.nombre, "a12");
    EXPECT_DOUBLE_EQ(r.x, 130.0);
}

TEST_F(LeerPuntoTest, SearchForANameNotInTheFileWarnsAndChangesNothing)
{
    ProyectoPrueba proyecto(PUNTOS_LEER_PUNTO, BASES);
    const Resultado r = Ejecutar({0.0, 0.0, 0.0}, [](DialogDriver& d) {
        d.SetText(IDC_RLP_NUMERO, "99");
        d.Click(IDC_RLP_BUSCAR);
        EXPECT_EQ(Coordenadas(d), "100.000 200.000 10.000");
        EXPECT_EQ(d.Text(IDC_RLP_NOMBRE), "17");
        d.SetText(IDC_RLP_NUMERO, "");
        d.Click(IDC_RLP_BUSCAR);
        EXPECT_EQ(Coordenadas(d), "100.000 200.000 10.000");
        d.SetText(IDC_RLP_NUMERO, "17");
        AceptarTitulo(d);
    });
    ASSERT_EQ(cuadros.shown.size(), 2u);
    EXPECT_EQ(cuadros.shown[0].text, LeeMensaje(2, 8, 46));
    EXPECT_EQ(cuadros.shown[1].text, LeeMensaje(2, 7, 61));
    EXPECT_EQ(r.descripcion, "P_17");
    EXPECT_DOUBLE_EQ(r.x, 100.0);
}

// A name on a line the reader passed over (a NUL byte in its code): the
// line is named instead of "no point of that name", and nothing changes.
TEST_F(LeerPuntoTest, SearchForAPointOnALineThatCouldNotBeReadNamesTheLine)
{
    using namespace std::string_literals;
    ProyectoPrueba proyecto(PUNTOS_LEER_PUNTO, BASES);
    platform::ReplaceFileContents(proyecto.puntos, "17 100.000 200.000 10.000 BORDE \n"
                                                   "7 110.000 210.000 11.000 BO\0RDE \n"s);
    Ejecutar({0.0, 0.0, 0.0}, [](DialogDriver& d) {
        d.SetText(IDC_RLP_NUMERO, "7");
        d.Click(IDC_RLP_BUSCAR);
        EXPECT_EQ(Coordenadas(d), "100.000 200.000 10.000");
        EXPECT_EQ(d.Text(IDC_RLP_NOMBRE), "17");
        CancelarTitulo(d);
    });
    EXPECT_THAT(cuadros.Texts(), ElementsAre(FormatearMensaje(2, 8, 227, 2, proyecto.puntos, "7")));
}

TEST_F(LeerPuntoTest, StepsThroughThePointsFileAndStopsAtBothEnds)
{
    ProyectoPrueba proyecto(PUNTOS_LEER_PUNTO, BASES);
    const Resultado r = Ejecutar({0.0, 0.0, 0.0}, [](DialogDriver& d) {
        d.Click(IDC_RLP_ANTERIOR);
        EXPECT_EQ(d.Text(IDC_RLP_NUMERO), "17") << "before the first point";
        std::vector<std::string> vistos;
        for (int i = 0; i < 3; ++i) {
            d.Click(IDC_RLP_SIGUIENTE);
            vistos.push_back(d.Text(IDC_RLP_NUMERO) + " " + d.Text(IDC_RLP_X));
        }
        // A12 and a12 are one name: stepping on from it goes on from its last point.
        EXPECT_THAT(vistos, ElementsAre("A12 110.500", "19 140.000", "19 140.000"));
        d.Click(IDC_RLP_ANTERIOR);
        EXPECT_EQ(d.Text(IDC_RLP_NUMERO), "a12");
        d.SetText(IDC_RLP_NUMERO, "99");
        d.Click(IDC_RLP_SIGUIENTE);
        EXPECT_EQ(d.Text(IDC_RLP_X), "130.000") << "a name not in the file";
        d.SetText(IDC_RLP_NUMERO, "18");
        d.Click(IDC_RLP_SIGUIENTE);
        AceptarTitulo(d);
    });
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
    EXPECT_EQ(r.descripcion, "P_a12");
    EXPECT_EQ(r.nombre, "a12");
    EXPECT_DOUBLE_EQ(r.z, 13.0);
}

TEST_F(LeerPuntoTest, BasesAreChosenSteppedAndSearched)
{
    ProyectoPrueba proyecto(PUNTOS_LEER_PUNTO, BASES);
    const std::string prefijo = LeeMensaje(2, 9, 52);
    const Resultado r = Ejecutar({0.0, 0.0, 0.0}, [&](DialogDriver& d) {
        d.Click(IDC_RLP_BASES);
        EXPECT_EQ(d.Text(IDC_RLP_ETIQUETA_NUMERO), U(LeeMensaje(0, 6, 48)));
        EXPECT_EQ(d.Text(IDC_RLP_NUMERO), "B2") << "the file's first base, not the first by name";
        EXPECT_EQ(d.Text(IDC_RLP_CODIGO), "torre norte");
        d.Click(IDC_RLP_SIGUIENTE);
        EXPECT_EQ(d.Text(IDC_RLP_NUMERO), "B1");
        EXPECT_EQ(Coordenadas(d), "510.000 610.000 51.000");
        d.SetText(IDC_RLP_NUMERO, "b2");
        d.Click(IDC_RLP_BUSCAR);
        EXPECT_EQ(d.Text(IDC_RLP_NUMERO), "b2") << "the name stays as typed";
        EXPECT_EQ(d.Text(IDC_RLP_NOMBRE), "B2");
        d.SetText(IDC_RLP_NUMERO, "B9");
        d.Click(IDC_RLP_BUSCAR);
        EXPECT_EQ(d.Text(IDC_RLP_NOMBRE), "B2");
        d.SaveScreen("leer_punto_bases", 2);
        d.SetText(IDC_RLP_NUMERO, "b2");
        AceptarTitulo(d);
    });
    ASSERT_EQ(cuadros.shown.size(), 1u) << "the bases reader's own box";
    EXPECT_EQ(cuadros.shown[0].text, std::string(LeeMensaje(0, 4, 86)) + " : B9");
    EXPECT_EQ(r.descripcion, prefijo + "b2");
    EXPECT_EQ(r.nombre, "b2");
    EXPECT_DOUBLE_EQ(r.x, 500.0);
}

// A base's text and a point's code list show whole: in the room of their
// lines, or through the field's scroll bar when they need more.
TEST_F(LeerPuntoTest, ABasesTextAndAPointsCodesShowWhole)
{
    const std::string codigos = "BORDE,ARBOL,FAROLA,ARQUETA,POZO,SUMIDERO,BORDILLO,ACERA,ARQUETA TELEFONO,"
                                "SEÑAL,HITO,VALLA,MURO,ESCALERA,REJILLA,BOCA RIEGO,PAPELERA";
    ProyectoPrueba proyecto((std::string(PUNTOS_LEER_PUNTO) + "L 1.000 2.000 3.000 " + codigos + " \n").c_str(),
                            BASES);
    Ejecutar({0.0, 0.0, 0.0}, [&](DialogDriver& d) {
        d.Click(IDC_RLP_BASES);
        d.Click(IDC_RLP_SIGUIENTE);
        EXPECT_EQ(d.Text(IDC_RLP_CODIGO), "Clavo de acero en acera");
        d.SaveScreen("leer_punto_texto_base", 2);
        d.Click(IDC_RLP_PUNTOS);
        d.SetText(IDC_RLP_NUMERO, "L");
        d.Click(IDC_RLP_BUSCAR);
        EXPECT_EQ(d.Text(IDC_RLP_CODIGO), U(codigos));
        d.WaitUntil([] { return false; }, 200);
        d.SaveScreen("leer_punto_codigos_largos", 2);
        CancelarTitulo(d);
    });
}

TEST_F(LeerPuntoTest, FileChoiceFollowsWhatTheProjectHas)
{
    {
        SCOPED_TRACE("an empty bases file");
        ProyectoPrueba proyecto(PUNTOS_LEER_PUNTO, "");
        Ejecutar({0.0, 0.0, 0.0}, [](DialogDriver& d) {
            d.Click(IDC_RLP_BASES);
            EXPECT_EQ(Coordenadas(d), "0.000 0.000 0.000");
            EXPECT_EQ(d.Text(IDC_RLP_NUMERO), "");
            EXPECT_EQ(d.Text(IDC_RLP_NOMBRE), "");
            d.Click(IDC_RLP_PUNTOS);
            EXPECT_EQ(d.Text(IDC_RLP_NUMERO), "17");
            CancelarTitulo(d);
        });
        // Nothing of the point shown before stays with the zeros.
        const Resultado r = Ejecutar({0.0, 0.0, 0.0}, [](DialogDriver& d) {
            d.Click(IDC_RLP_BASES);
            EXPECT_EQ(d.Text(IDC_RLP_CODIGO), "");
            AceptarTitulo(d);
        });
        EXPECT_EQ(r.descripcion, LeeMensaje(2, 9, 176));
        EXPECT_EQ(r.nombre, LeeMensaje(2, 9, 176));
    }
    {
        SCOPED_TRACE("no bases file");
        ProyectoPrueba proyecto(PUNTOS_LEER_PUNTO, nullptr);
        Ejecutar({0.0, 0.0, 0.0}, [](DialogDriver& d) {
            EXPECT_FALSE(d.Enabled(IDC_RLP_BASES));
            EXPECT_TRUE(d.Checked(IDC_RLP_PUNTOS));
            CancelarTitulo(d);
        });
    }
    {
        SCOPED_TRACE("no points file");
        ProyectoPrueba proyecto(nullptr, BASES);
        Ejecutar({5.0, 6.0, 7.0}, [](DialogDriver& d) {
            EXPECT_FALSE(d.Enabled(IDC_RLP_PUNTOS));
            EXPECT_TRUE(d.Checked(IDC_RLP_BASES));
            EXPECT_EQ(Coordenadas(d), "5.000 6.000 7.000");
            CancelarTitulo(d);
        });
    }
}

// ---- A name typed without "Buscar"

// What the user did before accepting, and what the caller reads back.
struct CasoNombreTecleado {
    const char* por;
    Punto3D preset;
    int numero;  // the caller's preset point number; -1 none
    std::function<void(DialogDriver&)> guion;
    std::string descripcion, nombre;
    double x;
};

TEST_F(LeerPuntoTest, ANameTypedOverAPointIsThePointAnswered)
{
    ProyectoPrueba proyecto(PUNTOS_LEER_PUNTO, BASES);
    const std::string tecleado = LeeMensaje(2, 9, 176);
    const std::string base = LeeMensaje(2, 9, 52);
    const auto nombre = [](const char* n) { return [n](DialogDriver& d) { d.SetText(IDC_RLP_NUMERO, n); }; };
    const auto coordenadas = [](DialogDriver& d) {
        d.Focus(IDC_RLP_X);
        d.SetText(IDC_RLP_X, "1.5");
        d.SetText(IDC_RLP_Y, "2.5");
        d.SetText(IDC_RLP_Z, "3.5");
    };
    const CasoNombreTecleado casos[] = {
        {"over the file's first point", {0, 0, 0}, -1, nombre("19"), "P_19", "19", 140.0},
        {"another case of the name shown", {0, 0, 0}, -1, nombre("a12"), "P_a12", "a12", 130.0},
        {"over the caller's point", {500, 600, 7}, -1, nombre("18"), "P_18", "18", 120.0},
        {"over the caller's point and number", {500, 600, 7}, 17, nombre("18"), "P_18", "18", 120.0},
        {"the caller's number left as it was", {500, 600, 7}, 17, nombre("17"), tecleado, tecleado, 500.0},
        {"over a base",
         {0, 0, 0},
         -1,
         [](DialogDriver& d) {
             d.Click(IDC_RLP_BASES);
             d.SetText(IDC_RLP_NUMERO, "b1");
         },
         base + "b1", "b1", 510.0},
        {"the X edit clicked, nothing typed in it",
         {0, 0, 0},
         -1,
         [](DialogDriver& d) {
             d.Focus(IDC_RLP_X);
             d.SetText(IDC_RLP_NUMERO, "19");
         },
         "P_19", "19", 140.0},
        {"a name after a step that found nothing",
         {0, 0, 0},
         -1,
         [](DialogDriver& d) {
             d.SetText(IDC_RLP_NUMERO, "99");
             d.Click(IDC_RLP_SIGUIENTE);
             d.SetText(IDC_RLP_NUMERO, "18");
         },
         "P_18", "18", 120.0},
        // A point typed in needs no name of the file, typed before or after.
        {"coordinates typed, then a new name",
         {0, 0, 0},
         -1,
         [&](DialogDriver& d) {
             coordenadas(d);
             d.SetText(IDC_RLP_NUMERO, "500");
         },
         tecleado, tecleado, 1.5},
        {"a new name, then coordinates typed",
         {0, 0, 0},
         -1,
         [&](DialogDriver& d) {
             d.SetText(IDC_RLP_NUMERO, "500");
             coordenadas(d);
         },
         tecleado, tecleado, 1.5},
        {"the name emptied: the point shown", {0, 0, 0}, -1, nombre(""), "P_17", "", 100.0},
    };
    for (const CasoNombreTecleado& c : casos) {
        SCOPED_TRACE(c.por);
        cuadros.shown.clear();
        dialogos.Expect(IDD_LEER_PUNTO, [&](DialogDriver& d) {
            d.WaitUntil([&] { return CWnd::GetFocus() == d.Dialog().GetDlgItem(IDC_RLP_NUMERO); });
            c.guion(d);
            AceptarTitulo(d);
        });
        CReplanteoLeerPuntoDlg dlg;
        if (c.numero >= 0)
            dlg.FijarPuntoInicialNumero(c.preset, c.numero, 0);
        else
            dlg.FijarPuntoInicial(c.preset, 0);
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.descripcion, c.descripcion);
        EXPECT_EQ(dlg.nombrePunto, c.nombre);
        EXPECT_DOUBLE_EQ(dlg.puntoX, c.x);
        EXPECT_THAT(cuadros.Texts(), IsEmpty());
    }
}

TEST_F(LeerPuntoTest, ANameNoRecordHasIsRefusedOnAcceptingAndTheDialogStays)
{
    ProyectoPrueba proyecto(PUNTOS_LEER_PUNTO, BASES);
    const struct {
        const char* por;
        int fichero;
        std::string mensaje;
    } casos[] = {
        {"a point", IDC_RLP_PUNTOS, LeeMensaje(2, 8, 46)},
        {"a base: the bases reader's own box", IDC_RLP_BASES, LeeMensaje(0, 4, 86) + std::string(" : 99")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        cuadros.shown.clear();
        const Resultado r = Ejecutar({0.0, 0.0, 0.0}, [&](DialogDriver& d) {
            d.Click(c.fichero);
            const std::string antes = Coordenadas(d);
            d.SetText(IDC_RLP_NUMERO, "99");
            AceptarTitulo(d);
            EXPECT_TRUE(platform::IsModalRunning(d.Dialog())) << "the dialog stays open";
            EXPECT_EQ(CWnd::GetFocus(), d.Dialog().GetDlgItem(IDC_RLP_NUMERO));
            EXPECT_EQ(Coordenadas(d), antes);
            d.SaveScreen("leer_punto_nombre_rechazado", 2);
            CancelarTitulo(d);
        });
        EXPECT_EQ(r.fin, IDCANCEL);
        EXPECT_EQ(r.nombre, "") << "nothing taken";
        EXPECT_THAT(cuadros.Texts(), ElementsAre(c.mensaje));
    }
}

// ---- Typed

TEST_F(LeerPuntoTest, TypedPointAnswersTheTypedNameWhateverTheNameEditHolds)
{
    ProyectoPrueba proyecto(PUNTOS_LEER_PUNTO, BASES);
    const Resultado r = Ejecutar({0.0, 0.0, 0.0}, [](DialogDriver& d) {
        d.Focus(IDC_RLP_X);
        d.SetText(IDC_RLP_X, "-1234.5");
        d.SetText(IDC_RLP_Y, "4321.125");
        d.SetText(IDC_RLP_Z, "0");
        AceptarTitulo(d);
    });
    EXPECT_EQ(r.fin, IDOK);
    EXPECT_EQ(r.descripcion, LeeMensaje(2, 9, 176));
    EXPECT_EQ(r.nombre, LeeMensaje(2, 9, 176));
    EXPECT_DOUBLE_EQ(r.x, -1234.5);
    EXPECT_DOUBLE_EQ(r.y, 4321.125);
    EXPECT_DOUBLE_EQ(r.z, 0.0);
}

TEST_F(LeerPuntoTest, ACoordinateThatIsNoNumberIsRefusedAndNothingIsTaken)
{
    ProyectoPrueba proyecto(PUNTOS_LEER_PUNTO, BASES);
    struct Caso {
        const char* por;
        int campo;
        const char* texto;
        int mensaje;  // EST 9,n
    };
    const Caso casos[] = {
        {"decimal comma in X", IDC_RLP_X, "100,5", 20},
        {"letters in Y", IDC_RLP_Y, "20O.5", 20},
        {"a unit after Z", IDC_RLP_Z, "10m", 20},
        {"X left empty", IDC_RLP_X, "", 19},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        cuadros.shown.clear();
        const Resultado r = Ejecutar({-1.0, -1.0, -1.0}, [&](DialogDriver& d) {
            d.Focus(IDC_RLP_X);
            d.SetText(IDC_RLP_X, "1.5");
            d.SetText(IDC_RLP_Y, "2.5");
            d.SetText(IDC_RLP_Z, "3.5");
            d.SetText(c.campo, c.texto);
            AceptarTitulo(d);
            EXPECT_TRUE(platform::IsModalRunning(d.Dialog())) << "the dialog stays open";
            EXPECT_EQ(CWnd::GetFocus(), d.Dialog().GetDlgItem(c.campo));
            CancelarTitulo(d);
        });
        EXPECT_EQ(r.fin, IDCANCEL);
        ASSERT_EQ(cuadros.shown.size(), 1u);
        EXPECT_EQ(cuadros.shown[0].text, LeeMensaje(2, 9, c.mensaje));
        EXPECT_EQ(cuadros.shown[0].type & MB_ICONMASK, MB_ICONWARNING);
        EXPECT_DOUBLE_EQ(r.x, -1.0) << "nothing stored";
        EXPECT_DOUBLE_EQ(r.y, -1.0);
        EXPECT_DOUBLE_EQ(r.z, -1.0);
        EXPECT_EQ(r.nombre, "");
    }
}

// ---- Measured

class MedirPuntoTest : public LeerPuntoTest {
protected:
    void SetUp() override
    {
        LeerPuntoTest::SetUp();
        Conectar();
        EstacionX = 1000.0;
        EstacionY = 2000.0;
        EstacionZ = 100.0;
        AlturaAparato = 1.5;
        AlturaPrisma = 1.2;
        std::strcpy(BaseActual, "B1");
        // 50 m at 50 gon (north-east), 95 gon zenith: 50 tan(5 gon) = 3.935085 m up.
        guion.Responder("LecturaCompleta", Lectura(50.0, 95.0, 50.0));
    }
};

TEST_F(MedirPuntoTest, MeasuredPointAsksTheTargetHeightAndReducesTheReading)
{
    ProyectoPrueba proyecto(PUNTOS_LEER_PUNTO, BASES);
    dialogos.Expect(IDD_DATO, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_DATO_VALOR), "1.200");
        EXPECT_EQ(d.Text(IDC_DATO_ETIQUETA), U(LeeMensaje(2, 2, 42)));
        d.SaveScreen("dato_altura_scale1", 1);
        d.SaveScreen("dato_altura_scale2", 2);
        d.SetText(IDC_DATO_VALOR, "1.800");
        AceptarTitulo(d);
    });
    const Resultado r = Ejecutar({0.0, 0.0, 0.0}, [](DialogDriver& d) {
        d.Click(IDC_RLP_MEDIR);
        EXPECT_EQ(Coordenadas(d), "1035.355 2035.355 103.635");
        EXPECT_EQ(d.Text(IDC_RLP_NUMERO), "") << "no longer point 17";
        AceptarTitulo(d);
    });
    EXPECT_EQ(r.fin, IDOK);
    EXPECT_DOUBLE_EQ(AlturaPrisma, 1.8);
    EXPECT_NEAR(r.x, 1035.355, 0.0005);
    EXPECT_NEAR(r.y, 2035.355, 0.0005);
    EXPECT_NEAR(r.z, 100.0 + 1.5 + 3.935085 - 1.8, 0.0005);
    EXPECT_EQ(r.descripcion, LeeMensaje(2, 9, 176));
    EXPECT_EQ(r.nombre, LeeMensaje(2, 9, 176));
    EXPECT_THAT(guion.Entradas(), ::testing::Contains("LecturaCompleta"));
}

// A measured point goes with the name the edit held when it was measured; a
// name typed after the measurement names a point of the file.
TEST_F(MedirPuntoTest, ANameTypedAfterTheMeasurementIsLookedUp)
{
    ProyectoPrueba proyecto(PUNTOS_LEER_PUNTO, BASES);
    ConfiguracionActual.lecturaConPrisma = 0;
    GuardarConfiguracion(ConfiguracionActual);
    const std::string tecleado = LeeMensaje(2, 9, 176);
    const struct {
        const char* por;
        const char* antes;    // typed before measuring
        const char* despues;  // typed after it; nullptr: nothing
        std::string nombre;
        double x;
    } casos[] = {
        {"a new name, then the measurement", "500", nullptr, tecleado, 1035.355},
        {"the measurement, then a name of the file", "17", "19", "19", 140.0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        guion.Responder("LecturaCompleta", Lectura(50.0, 95.0, 50.0));
        const Resultado r = Ejecutar({0.0, 0.0, 0.0}, [&](DialogDriver& d) {
            d.SetText(IDC_RLP_NUMERO, c.antes);
            d.Click(IDC_RLP_MEDIR);
            if (c.despues != nullptr)
                d.SetText(IDC_RLP_NUMERO, c.despues);
            AceptarTitulo(d);
        });
        EXPECT_EQ(r.fin, IDOK);
        EXPECT_EQ(r.nombre, c.nombre);
        EXPECT_NEAR(r.x, c.x, 0.0005);
    }
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

// Return is the measure key: a name typed and Return measure, and what the
// dialog shows then is the measured point it hands back, not the point the
// file has under the name shown before, nor the one typed.
TEST_F(MedirPuntoTest, ANameTypedThenReturnShowsTheMeasuredPointItHandsBack)
{
    ProyectoPrueba proyecto(PUNTOS_LEER_PUNTO, BASES);
    ConfiguracionActual.lecturaConPrisma = 0;
    ConfiguracionActual.TeclaRapida = VK_RETURN;
    GuardarConfiguracion(ConfiguracionActual);
    const Resultado r = Ejecutar({0.0, 0.0, 0.0}, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_RLP_NOMBRE), "17");
        EXPECT_EQ(d.Text(IDC_RLP_CODIGO), "BORDE,ARBOL");
        d.SetText(IDC_RLP_NUMERO, "19");
        d.PressKey(VK_RETURN);
        EXPECT_EQ(Coordenadas(d), "1035.355 2035.355 105.435");
        EXPECT_EQ(d.Text(IDC_RLP_NUMERO), "");
        EXPECT_EQ(d.Text(IDC_RLP_ETIQUETA_NUMERO), U(LeeMensaje(0, 1, 85)));
        EXPECT_EQ(d.Text(IDC_RLP_NOMBRE), U(LeeMensaje(2, 9, 211)));
        EXPECT_EQ(d.Text(IDC_RLP_CODIGO), "");
        d.SaveScreen("leer_punto_medido", 2);
        AceptarTitulo(d);
    });
    EXPECT_EQ(r.fin, IDOK);
    EXPECT_NEAR(r.x, 1035.355, 0.0005);
    EXPECT_NEAR(r.z, 100.0 + 1.5 + 3.935085, 0.0005);
    EXPECT_EQ(r.nombre, LeeMensaje(2, 9, 176));
    EXPECT_EQ(r.descripcion, LeeMensaje(2, 9, 176));
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

TEST_F(MedirPuntoTest, CancelledHeightQuestionKeepsTheHeightAndStillMeasures)
{
    ProyectoPrueba proyecto(PUNTOS_LEER_PUNTO, BASES);
    dialogos.Expect(IDD_DATO, [](DialogDriver& d) { CancelarTitulo(d); });
    const Resultado r = Ejecutar({0.0, 0.0, 0.0}, [](DialogDriver& d) {
        d.Click(IDC_RLP_MEDIR);
        AceptarTitulo(d);
    });
    EXPECT_DOUBLE_EQ(AlturaPrisma, 1.2);
    EXPECT_NEAR(r.z, 100.0 + 1.5 + 3.935085 - 1.2, 0.0005);
}

TEST_F(MedirPuntoTest, HeightThatIsNoNumberIsRefusedInItsBox)
{
    ProyectoPrueba proyecto(PUNTOS_LEER_PUNTO, BASES);
    dialogos.Expect(IDD_DATO, [this](DialogDriver& d) {
        d.SetText(IDC_DATO_VALOR, "1,8");
        AceptarTitulo(d);
        EXPECT_TRUE(platform::IsModalRunning(d.Dialog()));
        EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 9, 20)));
        EXPECT_THAT(guion.Entradas(), ::testing::Not(::testing::Contains("LecturaCompleta")));
        // Given up, the height stays and the reading goes on, as after any cancel.
        CancelarTitulo(d);
    });
    const Resultado r = Ejecutar({0.0, 0.0, 0.0}, [](DialogDriver& d) {
        d.Click(IDC_RLP_MEDIR);
        AceptarTitulo(d);
    });
    EXPECT_DOUBLE_EQ(AlturaPrisma, 1.2);
    EXPECT_NEAR(r.z, 100.0 + 1.5 + 3.935085 - 1.2, 0.0005);
}

TEST_F(MedirPuntoTest, MeasureKeyMeasuresEvenWithMeasureHidden)
{
    ProyectoPrueba proyecto(PUNTOS_LEER_PUNTO, BASES);
    ConfiguracionActual.lecturaConPrisma = 0;
    ConfiguracionActual.TeclaRapida = VK_F1;
    GuardarConfiguracion(ConfiguracionActual);
    const Resultado r = Ejecutar(
        {0.0, 0.0, 0.0},
        [](DialogDriver& d) {
            EXPECT_FALSE(d.Visible(IDC_RLP_MEDIR));
            d.Focus(IDC_RLP_NUMERO);
            d.PressKey(VK_F1);
            EXPECT_EQ(CWnd::GetFocus(), d.Dialog().GetDlgItem(IDC_RLP_BUSCAR));
            AceptarTitulo(d);
        },
        1);
    EXPECT_THAT(dialogos.Opened(), ElementsAre(IDD_LEER_PUNTO)) << "reflectorless: no height asked";
    EXPECT_NEAR(r.x, 1035.355, 0.0005);
    // Without a prism the target height counts as 0.
    EXPECT_NEAR(r.z, 100.0 + 1.5 + 3.935085, 0.0005);
}

TEST_F(MedirPuntoTest, FailedReadingChangesNothing)
{
    ProyectoPrueba proyecto(PUNTOS_LEER_PUNTO, BASES);
    guion.Reiniciar();
    guion.Responder("LecturaCompleta", Fallo());
    dialogos.Expect(IDD_DATO, [](DialogDriver& d) { AceptarTitulo(d); });
    const Resultado r = Ejecutar({0.0, 0.0, 0.0}, [](DialogDriver& d) {
        d.Click(IDC_RLP_MEDIR);
        EXPECT_EQ(d.Text(IDC_RLP_X), "100.000");
        AceptarTitulo(d);
    });
    EXPECT_THAT(cuadros.Texts(), ElementsAre(::testing::StartsWith(LeeMensaje(2, 8, 71))));
    EXPECT_EQ(r.descripcion, "P_17");
}

TEST_F(MedirPuntoTest, ManualInstrumentTakesTheReadingTypedInItsDialog)
{
    ProyectoPrueba proyecto(PUNTOS_LEER_PUNTO, BASES);
    DriverEstacionActual.Descargar();
    EquipoManual = 1;
    UnidadAngulos = 1;
    ConfiguracionActual.lecturaConPrisma = 0;
    GuardarConfiguracion(ConfiguracionActual);
    FijarDialogoLecturaManual(MostrarLecturaManual);
    dialogos.Expect(IDD_LECTURA_MANUAL, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_LM_DISTANCIA), "");
        d.SetText(IDC_LM_DISTANCIA, "50");
        d.SetText(IDC_LM_HORIZONTAL, "50");
        d.SetText(IDC_LM_VERTICAL, "95");
        d.SaveScreen("lectura_manual_scale1", 1);
        d.SaveScreen("lectura_manual_scale2", 2);
        d.Click(IDC_LM_ACEPTAR);
    });
    const Resultado r = Ejecutar({0.0, 0.0, 0.0}, [](DialogDriver& d) {
        d.Click(IDC_RLP_MEDIR);
        AceptarTitulo(d);
    });
    EXPECT_NEAR(r.x, 1035.355, 0.0005);
    EXPECT_NEAR(r.z, 100.0 + 1.5 + 3.935085, 0.0005);
}

// ---- The views handed down

Pun_t PuntoDelListado;
int ListadoPuntosPrueba(const char*, Pun_t* elegido)
{
    *elegido = PuntoDelListado;
    return 1;
}

std::vector<std::string> NombresEnVista;
int VistaPrueba(Pun_t* puntos, int n, Pun_t actual, char* nombre)
{
    for (int i = 0; i < n; ++i)
        NombresEnVista.push_back(puntos[i].nombre);
    NombresEnVista.push_back("centro " + std::to_string(static_cast<int>(actual.x)));
    std::strcpy(nombre, "18");
    return 1;
}

ElementoDesignado_t Designado;
int Designacion = DESIGNACION_HECHA;
int CadPrueba(ElementoDesignado_t* elemento)
{
    *elemento = Designado;
    return Designacion;
}

TEST_F(LeerPuntoTest, ViewsNotYetHandedDownSayTheyAreNotAvailable)
{
    ProyectoPrueba proyecto(PUNTOS_LEER_PUNTO, BASES);
    const Resultado r = Ejecutar({0.0, 0.0, 0.0}, [](DialogDriver& d) {
        d.Click(IDC_RLP_LISTA);
        d.Click(IDC_RLP_VER_PUNTOS);
        d.Click(IDC_RLP_CAD);
        EXPECT_EQ(d.Text(IDC_RLP_NUMERO), "17");
        AceptarTitulo(d);
    });
    EXPECT_THAT(cuadros.Texts(), ElementsAre("Función no disponible", "Función no disponible",
                                             "Función no disponible"));
    EXPECT_EQ(r.descripcion, "P_17");
}

TEST_F(LeerPuntoTest, ListingAndPointViewFillThePointLikeASearch)
{
    ProyectoPrueba proyecto(PUNTOS_LEER_PUNTO, BASES);
    FijarListadoPuntos(ListadoPuntosPrueba);
    FijarDialogoDibujarPuntos(VistaPrueba);
    PuntoDelListado = Pun_t{};
    std::strcpy(PuntoDelListado.nombre, "19");
    PuntoDelListado.x = 140.0;
    std::strcpy(PuntoDelListado.codigo, "BORDE");
    NombresEnVista.clear();
    Resultado r = Ejecutar({0.0, 0.0, 0.0}, [](DialogDriver& d) {
        d.Click(IDC_RLP_LISTA);
        EXPECT_EQ(d.Text(IDC_RLP_NUMERO), "19");
        EXPECT_EQ(d.Text(IDC_RLP_CODIGO), "BORDE");
        AceptarTitulo(d);
    });
    EXPECT_EQ(r.descripcion, "P_19");
    r = Ejecutar({0.0, 0.0, 0.0}, [](DialogDriver& d) {
        d.Click(IDC_RLP_VER_PUNTOS);
        EXPECT_EQ(d.Text(IDC_RLP_NUMERO), "18");
        AceptarTitulo(d);
    });
    EXPECT_THAT(NombresEnVista, ElementsAre("17", "A12", "18", "a12", "19", "centro 100"));
    EXPECT_EQ(r.descripcion, "P_18");
    EXPECT_DOUBLE_EQ(r.x, 120.0);
}

TEST_F(LeerPuntoTest, DesignatedElementTakesItsDescriptionFromItsLayer)
{
    ProyectoPrueba proyecto(PUNTOS_LEER_PUNTO, BASES);
    FijarDialogoCadDesignar(CadPrueba);
    const std::string puntos = LeeMensaje(0, 4, 134);
    const std::string bases = LeeMensaje(0, 4, 135);
    struct Caso {
        std::string informacion;
        int designacion;
        std::string descripcion;
    };
    const Caso casos[] = {
        {puntos + ": 25", DESIGNACION_HECHA, "P_25"},
        {bases + ": 25", DESIGNACION_HECHA, LeeMensaje(2, 9, 52) + std::string("25")},
        {"Cartografia: 25", DESIGNACION_HECHA, "CAD"},
        {puntos + ": 25", DESIGNACION_VACIA, "P_17"},
        {puntos + ": 25", DESIGNACION_CANCELADA, "P_17"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.informacion + " " + std::to_string(c.designacion));
        cuadros.shown.clear();
        Designado = ElementoDesignado_t{};
        std::strcpy(Designado.informacion, c.informacion.c_str());
        std::strcpy(Designado.nombre, "25");
        std::strcpy(Designado.valor, "ARQUETA");
        Designado.x = 7.0;
        Designado.y = 8.0;
        Designado.z = 9.0;
        Designacion = c.designacion;
        const Resultado r = Ejecutar({0.0, 0.0, 0.0}, [](DialogDriver& d) {
            d.Click(IDC_RLP_CAD);
            AceptarTitulo(d);
        });
        EXPECT_EQ(r.descripcion, c.descripcion);
        if (c.designacion == DESIGNACION_HECHA) {
            EXPECT_EQ(r.nombre, "25");
            EXPECT_DOUBLE_EQ(r.z, 9.0);
        }
        if (c.designacion == DESIGNACION_CANCELADA)
            EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 7, 60)));
        else
            EXPECT_THAT(cuadros.Texts(), IsEmpty());
    }
}

} // namespace
} // namespace ostrel::testing
