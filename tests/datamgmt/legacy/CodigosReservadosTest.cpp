// The reserved codes of the configuration (chosen in the codes library's
// grid, line codes only, cut to 32 characters, written by OK alone) and the
// page of ways to create a base. Screens go to build/screens/.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/Configuracion.h"
#include "app/Mensajes.h"
#include "data/FicheroProyecto.h"
#include "datamgmt/CCrearBaseDlg.h"
#include "datamgmt/CCrearBasePkDistDlg.h"
#include "datamgmt/CMetodosCrearBaseDlg.h"
#include "datamgmt/legacy/CCodigosReservDlg.h"
#include "platform/Encoding.h"
#include "tests/datamgmt/EntornoEditores.h"

namespace ostrel::testing {
namespace {

using Textos = std::vector<std::string>;

// A catalogue text as the controls give it back.
std::string U(int c, int g, int n) { return platform::Cp1252ToUtf8(LeeMensaje(c, g, n)); }

// Each test on this fixture starts from a configuration whose three reserved codes are empty; a
// test that needs others calls FijarReservados again before it opens the dialog.
struct CodigosReservados : EntornoEditores {
    CodigosReservados() { FijarReservados("", "", ""); }

    // Loads the whole configuration and replaces three fields, so the other settings go back as
    // they were read. A failed ASSERT leaves only this function, not the calling test, which goes
    // on.
    static void FijarReservados(const char* eje, const char* tra, const char* lon)
    {
        Configuracion_t c;
        ASSERT_EQ(CargarConfiguracion(&c), 1);
        std::strcpy(c.codReservEje, eje);
        std::strcpy(c.codReservTra, tra);
        std::strcpy(c.codReservLon, lon);
        ASSERT_EQ(GuardarConfiguracion(c), 1);
    }
    // Joins the three codes so that one comparison covers them all: three empty codes give "||". A
    // failed load gives a text without bars, which no expectation here can match.
    static std::string Reservados()
    {
        Configuracion_t c;
        if (!CargarConfiguracion(&c))
            return "no configuration";
        return std::string(c.codReservEje) + "|" + c.codReservTra + "|" + c.codReservLon;
    }
    // The script is queued before DoModal, which returns only once the dialog has closed, so
    // checks on the open dialog have to be made inside guion.
    int Abrir(DialogScript guion)
    {
        dialogos.Expect(IDD_CODIGOS_RESERVADOS, std::move(guion));
        CCodigosReservDlg dialogo;
        return static_cast<int>(dialogo.DoModal());
    }
};

TEST(EsCodigoDeLinea, TheFirstTrimmedMatchDecides)
{
    Vector<def_codigo_t> codigos(8);
    // The code BORDE is defined twice with different types, the line code first, to tell a search
    // that stops at the first match from one that goes on. Only the first element spells out
    // std::pair; the braces after it take that type.
    for (auto [codigo, tipo] : {std::pair{"  BORDE ", 1}, {"ARBOL", 0}, {"borde", 0}, {"EJE\t", 1}}) {
        def_codigo_t d{};
        std::strcpy(d.codigo, codigo);
        d.tipo = tipo;
        codigos.Anadir(d);
    }
    // For "borde" asked with type 0, the first entry already matches once trimmed and compared
    // without case; its type is 1, so the answer is 0 although a later entry has type 0.
    const struct {
        const char* codigo;
        int tipo, esperado;
        const char* por;
    } casos[] = {
        {"BORDE", 1, 1, "blanks around the library's code"},
        {"Borde", 1, 1, "case is ignored"},
        {"borde", 0, 0, "the first equal definition decides, not the second"},
        {"ARBOL", 1, 0, "a point code"},
        {"ARBOL", 0, 1, "asked for points"},
        {"eje", 1, 1, "a trailing tab"},
        {"MURO", 1, 0, "not in the library"},
        {"", 1, 0, "empty"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CCodigosReservDlg::EsCodigoDeLinea(codigos, c.codigo, c.tipo), c.esperado) << c.por;
}

TEST_F(CodigosReservados, EmptyCodesShowAndStoreTheDefaults)
{
    const int r = Abrir([&](DialogDriver& d) {
        // The EJE and TRA controls stay hidden, yet OK stores defaults for their codes too, as the
        // last check of this test shows.
        for (int id : {IDC_CRS_ETIQUETA_EJE, IDC_CRS_EJE, IDC_CRS_ELEGIR_EJE, IDC_CRS_ETIQUETA_TRA, IDC_CRS_TRA,
                       IDC_CRS_ELEGIR_TRA})
            EXPECT_FALSE(d.Visible(id)) << id;
        EXPECT_EQ(d.Text(IDC_CRS_ETIQUETA_LON), U(1, 3, 79));
        EXPECT_EQ(d.Text(IDC_CRS_ELEGIR_LON), U(0, 10, 17));
        EXPECT_EQ(d.Text(IDC_CRS_LON), U(0, 10, 51));
        d.SaveScreen("codigos_reservados", 2);
        AceptarTitulo(d);
    });
    EXPECT_EQ(r, IDOK);
    // Stored codes are compared with the raw catalogue text, whereas the control texts above are
    // compared through U, which converts them to UTF-8.
    EXPECT_EQ(Reservados(), std::string(LeeMensaje(0, 10, 30)) + "|" + LeeMensaje(0, 10, 33) + "|"
                                + LeeMensaje(0, 10, 51));
}

TEST_F(CodigosReservados, OnlyALineCodeOfTheLibraryIsTaken)
{
    // EJE and TRA are not empty here, to show that OK keeps existing codes and puts defaults only
    // in place of empty ones.
    FijarReservados("E", "T", "PERFIL");
    // The library is ARBOL (a point code), BORDE (a line code). Showings:
    // ARBOL chosen, BORDE chosen, the grid left with no row.
    tabvix.Guion("F|0/F|1/");
    const int r = Abrir([&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_CRS_LON), "PERFIL");
        d.Click(IDC_CRS_ELEGIR_LON);
        EXPECT_EQ(cuadros.Texts(), Textos{LeeMensaje(0, 10, 57)});
        EXPECT_EQ(d.Text(IDC_CRS_LON), "PERFIL") << "a point code keeps the former code";
        d.Click(IDC_CRS_ELEGIR_LON);
        EXPECT_EQ(d.Text(IDC_CRS_LON), "BORDE");
        // The field must differ from BORDE before the third showing; otherwise a repeated choice
        // of BORDE would look the same as a field left alone.
        d.SetText(IDC_CRS_LON, "MANUAL");
        d.Click(IDC_CRS_ELEGIR_LON);
        EXPECT_EQ(d.Text(IDC_CRS_LON), "MANUAL") << "no row chosen: the field as it was";
        EXPECT_EQ(cuadros.shown.size(), 1u);
        EXPECT_EQ(Reservados(), "E|T|PERFIL") << "nothing written before OK";
        // 39 characters go in, 32 letters L and the 7 of CORTADO, and only the first 32 reach the
        // configuration.
        d.SetText(IDC_CRS_LON, std::string(32, 'L') + "CORTADO");
        AceptarTitulo(d);
    });
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(Reservados(), "E|T|" + std::string(32, 'L')) << "cut to 32 characters";
}

TEST_F(CodigosReservados, NothingIsWrittenAfterAFailedReadAndAFailedWriteIsTold)
{
    const int r = Abrir([&](DialogDriver& d) {
        d.SetText(IDC_CRS_LON, "NUEVO");
        {
            // The inner block ends the refusal's lifetime right after this one OK, so it does not
            // reach the steps that follow.
            RenombradoRehusado rehusado("config.ini", 1);
            AceptarTitulo(d);
        }
        EXPECT_EQ(cuadros.Texts(), Textos{LeeMensaje(2, 6, 30)});
        CancelarTitulo(d);
    });
    EXPECT_EQ(r, IDCANCEL) << "the failed write kept the dialog open";
    EXPECT_EQ(Reservados(), "||") << "Cancel writes nothing";

    platform::RemoveFile(RutaConfiguracion);
    // The list of messages keeps growing from one dialog to the next; emptying it lets the check
    // below count those of the second dialog alone.
    cuadros.shown.clear();
    const int sinConfiguracion = Abrir([&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_CRS_LON), "");
        AceptarTitulo(d);
    });
    EXPECT_EQ(cuadros.Texts(), Textos{LeeMensaje(2, 8, 97)});
    // The script pressed OK, not Cancel, so this result shows that without a configuration OK does
    // not count as accepted.
    EXPECT_EQ(sinConfiguracion, IDCANCEL);
    EXPECT_FALSE(platform::FileExists(RutaConfiguracion)) << "no configuration of empty fields written";
}

TEST_F(CodigosReservados, TheWaysToCreateABaseOpenTheirDialogs)
{
    dialogos.Expect(IDD_METODOS_CREAR_BASE, [&](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), U(0, 1, 28));
        EXPECT_EQ(d.Text(IDC_MCB_PUNTOS), U(0, 1, 76));
        EXPECT_EQ(d.Text(IDC_MCB_PK_DESPLAZAMIENTO), U(0, 1, 77));
        EXPECT_FALSE(d.Visible(IDC_MCB_LATITUD_LONGITUD));
        d.SaveScreen("metodos_crear_base", 2);
        d.Click(IDC_MCB_PK_DESPLAZAMIENTO);
        // The two requirements are met one at a time, bases file first and alignment second, so
        // each refusal can be told by its own message.
        EXPECT_EQ(cuadros.Texts(), Textos{LeeMensaje(0, 5, 39)}) << "no bases file: not opened";
        AsignarRutaProyecto(Fichero("obra.bse", "B1 1.000 2.000 3.000 1.00000000 \n").c_str(), 0);
        d.Click(IDC_MCB_PK_DESPLAZAMIENTO);
        EXPECT_EQ(cuadros.Texts().back(), LeeMensaje(0, 5, 40)) << "no alignment: not opened";
        AsignarRutaProyecto(Fichero("obra.eje", "0 1000 2000 100 0 0\n100 1100 2000 100 0 0\n").c_str(), 1);
        // Each inner dialog is queued just before the click that opens it, while the outer script
        // is still running.
        dialogos.Expect(IDD_CREAR_BASE, [](DialogDriver& c) { c.End(IDCANCEL); });
        d.Click(IDC_MCB_PUNTOS);
        dialogos.Expect(IDD_CREAR_BASE_PK, [](DialogDriver& c) { c.End(IDCANCEL); });
        d.Click(IDC_MCB_PK_DESPLAZAMIENTO);
        EXPECT_EQ(cuadros.shown.size(), 2u);
        d.End(IDOK);
    });
    CMetodosCrearBaseDlg dialogo;
    dialogo.DoModal();
    // The two refused clicks leave no entry here: the PK dialog appears once, for the click made
    // with both files assigned.
    EXPECT_EQ(dialogos.Opened(), (std::vector<int>{IDD_METODOS_CREAR_BASE, IDD_CREAR_BASE, IDD_CREAR_BASE_PK}));
}

} // namespace
} // namespace ostrel::testing
