// The three field-book reading editors: what each shows, in which unit, the
// checks of the typed values with their exact messages, and the edited copy
// handed back. None of them touches a file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/Unidades.h"
#include "datamgmt/CEditarEstLevDlg.h"
#include "datamgmt/CEditarPosLevDlg.h"
#include "datamgmt/CEditarPunLevDlg.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/datamgmt/EntornoListados.h"
#include "tests/instrument/BotonesTitulo.h"

using ostrel::testing::AceptarTitulo;
using ostrel::testing::DialogDriver;

namespace {

// Runs the reading editors as scripted modal dialogs. A test loads an editor with readings, queues
// its script with Expect and only then calls DoModal, which plays the script. What the user would
// have been told is read from cuadros, and the edited copy from the editor's own members after the
// dialog closes. The angle unit is a global that the editors read, so each test sets it before
// opening one and the fixture puts the earlier value back.
struct EditoresLectura : ostrel::testing::EntornoListados {
    ostrel::testing::ScriptedDialogs dialogos;
    // Taken while the fixture is built, before a test body changes the global. Without it, the
    // radians one test chooses would carry over into the next.
    int unidadAntes = UnidadAngulos;
    ~EditoresLectura() override { UnidadAngulos = unidadAntes; }

    // Angles are given in gon whatever unit is displayed. The texts are copied with strcpy, so
    // each must fit its Lev_t array with the terminator.
    static Lev_t Lectura(const char* nombre, double hz, double v, double d, double alt, const char* codigo)
    {
        Lev_t r;
        InicializarLevantamiento(r);
        r.tipo = LEV_LECTURA;
        std::strcpy(r.nombre, nombre);
        std::strcpy(r.estacion, "B1");
        std::strcpy(r.codigo, codigo);
        r.horizontal = hz;
        r.vertical = v;
        r.distancia = d;
        r.alturaPrisma = alt;
        return r;
    }
};

TEST_F(EditoresLectura, ReadingWithoutReverseFaceKeepsItOutOfTheChecks)
{
    UnidadAngulos = 1;
    CEditarEstLevDlg editor;
    // Negative on purpose: a pair that has a reverse face is refused for such values, so an accept
    // without a message proves these were not checked.
    Lev_t inversa = Lectura("B2", -5, -5, -5, -5, "inv");
    // The last argument tells whether there is a reverse face: 0 disables its four edits, 1
    // enables them.
    editor.FijarLecturas(Lectura("B2", 100, 99.5, 50, 1.5, "x"), inversa, 0);
    dialogos.Expect(IDD_EDITAR_EST_LEV, [](DialogDriver& d) {
        for (int id : {IDC_EEL_HZ_INVERSA, IDC_EEL_V_INVERSA, IDC_EEL_DIST_INVERSA, IDC_EEL_ALTURA_INVERSA})
            EXPECT_FALSE(d.Enabled(id));
        EXPECT_FALSE(d.Visible(IDC_EEL_CIRCULO_INVERSO));
        EXPECT_EQ(d.Text(IDC_EEL_HZ_DIRECTA), "100.0000");
        EXPECT_EQ(d.Text(IDC_EEL_DIST_DIRECTA), "50.000");
        d.SetText(IDC_EEL_CODIGO, "BORDE");
        AceptarTitulo(d);
    });
    EXPECT_EQ(editor.DoModal(), IDOK);
    EXPECT_STREQ(editor.LecturaDirecta.codigo, "BORDE");
    EXPECT_TRUE(cuadros.Texts().empty());
}

// Each row: which edit is typed, what, and the message the user then sees.
TEST_F(EditoresLectura, FacePairChecksInOrder)
{
    UnidadAngulos = 1;
    struct Caso {
        int control;
        const char* texto;
        std::string mensaje;
    };
    // Every row spoils one field of an otherwise valid pair, so the message can only come from
    // that field's check.
    const Caso casos[] = {
        {IDC_EEL_HZ_INVERSA, "-1", LeeMensaje(2, 6, 32)},   // the same text as the direct one
        {IDC_EEL_V_INVERSA, "-0.5", LeeMensaje(2, 6, 37)},
        {IDC_EEL_DIST_INVERSA, "-3", LeeMensaje(2, 6, 38)},
        {IDC_EEL_ALTURA_INVERSA, "-1", LeeMensaje(2, 6, 35)},
        {IDC_EEL_V_DIRECTA, "-1", LeeMensaje(2, 6, 33)},
        {IDC_EEL_DIST_DIRECTA, "", LeeMensaje(2, 9, 19)},  // empty is refused, not stored as 0
    };
    for (const Caso& c : casos) {
        // cuadros outlives the row, and the comparison below expects this row's message alone.
        cuadros.shown.clear();
        CEditarEstLevDlg editor;
        const Lev_t directa = Lectura("B2", 100, 99.5, 50, 1.5, "x");
        editor.FijarLecturas(directa, Lectura("B2", 300, 300.5, 50, 1.5, "y"), 1);
        dialogos.Expect(IDD_EDITAR_EST_LEV, [&](DialogDriver& d) {
            EXPECT_TRUE(d.Enabled(IDC_EEL_HZ_INVERSA));
            d.SetText(c.control, c.texto);
            AceptarTitulo(d);
            // A refused accept leaves the dialog open, so the script has to close it. IDCANCEL
            // from DoModal then also shows that the accept did not end it.
            d.End(IDCANCEL);
        });
        EXPECT_EQ(editor.DoModal(), IDCANCEL) << c.texto;
        EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{c.mensaje}) << c.texto;
        EXPECT_EQ(editor.LecturaDirecta.distancia, 50.0);
    }
}

TEST_F(EditoresLectura, RadiansTypedAreStoredInGonAndTheReverseKeepsItsCode)
{
    UnidadAngulos = 2;
    CEditarEstLevDlg editor;
    editor.FijarLecturas(Lectura("B2", 100, 100, 50, 1.5, "x"), Lectura("B2", 300, 300, 50, 1.5, "y"), 1);
    dialogos.Expect(IDD_EDITAR_EST_LEV, [](DialogDriver& d) {
        // 100 gon / 63.66197723675813 = 1.5708 to the four decimals shown.
        EXPECT_EQ(d.Text(IDC_EEL_HZ_DIRECTA), "1.5708");
        d.SetText(IDC_EEL_HZ_INVERSA, "4.7124");
        d.SetText(IDC_EEL_CODIGO, "NUEVO");
        d.SaveScreen("editar_lectura_estacion");
        AceptarTitulo(d);
    });
    ASSERT_EQ(editor.DoModal(), IDOK);
    // 4.7124 rad gives about 300.0007 gon, so the tolerance of 1e-9 tells the typed value from the
    // 300 loaded.
    EXPECT_NEAR(editor.LecturaInversa.horizontal, 4.7124 * 63.66197723675813, 1e-9);
    // This field was not typed in, yet it is read back from its text: 1.5708 rad becomes about
    // 100.0002 gon, not the 100 loaded.
    EXPECT_NEAR(editor.LecturaDirecta.horizontal, 1.5708 * 63.66197723675813, 1e-9);
    EXPECT_STREQ(editor.LecturaDirecta.codigo, "NUEVO");
    // The single code edit goes to the direct reading only.
    EXPECT_STREQ(editor.LecturaInversa.codigo, "y");
}

TEST_F(EditoresLectura, PointReadingChecksAndCaptions)
{
    UnidadAngulos = 1;
    Lev_t punto = Lectura("17", 120, 99, 20, 1.5, "ARBOL");
    punto.tipo = LEV_PUNTO;
    CEditarPunLevDlg editor;
    editor.FijarLectura(punto);
    dialogos.Expect(IDD_EDITAR_PUN_LEV, [](DialogDriver& d) {
        EXPECT_NE(d.Text(IDC_EPL_PUNTO).find(": 17"), std::string::npos);
        EXPECT_NE(d.Text(IDC_EPL_ESTACION).find(": B1"), std::string::npos);
        // The first accept is refused and the dialog stays open, so the same script corrects the
        // distance and accepts again. A height of 0 passes.
        d.SetText(IDC_EPL_DISTANCIA, "-2");
        AceptarTitulo(d);
        d.SetText(IDC_EPL_DISTANCIA, "22.5");
        d.SetText(IDC_EPL_ALTURA, "0");
        d.SaveScreen("editar_lectura_punto");
        AceptarTitulo(d);
    });
    ASSERT_EQ(editor.DoModal(), IDOK);
    EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{LeeMensaje(2, 6, 34)});
    EXPECT_EQ(editor.Lectura.distancia, 22.5);
    EXPECT_EQ(editor.Lectura.alturaPrisma, 0.0);
}

TEST_F(EditoresLectura, SetUpValuesAsStoredAndANegativeCorrectionRefused)
{
    UnidadAngulos = 2;  // the set-up editor converts nothing
    Lev_t estacion;
    InicializarLevantamiento(estacion);
    estacion.tipo = LEV_ESTACION;
    std::strcpy(estacion.nombre, "B1");
    std::strcpy(estacion.primerPunto, "1");
    std::strcpy(estacion.ultimoPunto, "9");
    // In a set-up record, horizontal carries the height and vertical the correction, as the two
    // edits below show.
    estacion.horizontal = 1.55;
    estacion.vertical = 12.5437;
    {
        // Accepted as shown, the correction keeps its four decimals.
        CEditarPosLevDlg tal;
        tal.FijarRegistro(estacion);
        dialogos.Expect(IDD_EDITAR_POS_LEV, [](DialogDriver& d) { AceptarTitulo(d); });
        ASSERT_EQ(tal.DoModal(), IDOK);
        // The value makes a round trip through the edit's text; at three decimals it would return
        // as 12.544.
        EXPECT_DOUBLE_EQ(tal.Registro.vertical, 12.5437);
    }
    CEditarPosLevDlg editor;
    editor.FijarRegistro(estacion);
    dialogos.Expect(IDD_EDITAR_POS_LEV, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_PSL_ALTURA), "1.550");
        EXPECT_EQ(d.Text(IDC_PSL_CORRECCION), "12.5437");
        EXPECT_NE(d.Text(IDC_PSL_PUNTOS).find(": 1-9"), std::string::npos);
        // Just below the limit: -0.001 is refused, while the 0 typed next is accepted.
        d.SetText(IDC_PSL_CORRECCION, "-0.001");
        AceptarTitulo(d);
        d.SetText(IDC_PSL_CORRECCION, "0");
        d.SetText(IDC_PSL_ALTURA, "1.62");
        d.SaveScreen("editar_posicionamiento");
        AceptarTitulo(d);
    });
    ASSERT_EQ(editor.DoModal(), IDOK);
    // One message for two accepts: only the negative correction was refused.
    EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{LeeMensaje(2, 6, 43)});
    EXPECT_EQ(editor.Registro.vertical, 0.0);
    EXPECT_EQ(editor.Registro.horizontal, 1.62);
}

} // namespace
