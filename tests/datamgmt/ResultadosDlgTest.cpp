// The stake-out results browser: the records of the current results file one
// at a time, the navigation at both ends, and the file that cannot be shown.
#include <gtest/gtest.h>

#include <string>

#include "data/Proyecto.h"
#include "datamgmt/CEditarResultadosDlg.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/datamgmt/EntornoListados.h"

using ostrel::testing::DialogDriver;

namespace {

// The tests write small tab-separated files, point the global path RutaResultados at them and
// check what CEditarResultadosDlg reads, shows and reports. Usar has to come before the dialog
// reads, because the path reaches it only through that global. Abrir then runs the dialog modally
// under a script, and the script must close it with End. The destructor empties the global path so
// that the next test does not start on this one's file.
struct Resultados : ostrel::testing::EntornoListados {
    ostrel::testing::ScriptedDialogs dialogos;

    void Usar(const std::string& ruta) { std::snprintf(RutaResultados, sizeof RutaResultados, "%s", ruta.c_str()); }
    ~Resultados() override { RutaResultados[0] = '\0'; }

    // The script is queued before DoModal, which returns only once the dialog has ended; the
    // result is the code given to End.
    int Abrir(ostrel::testing::DialogScript guion)
    {
        CEditarResultadosDlg dialogo;
        dialogos.Expect(IDD_EDITAR_RESULTADOS, std::move(guion));
        return static_cast<int>(dialogo.DoModal());
    }
};

const char* const DOS =
    "12:00:00 1/ 1/2024\t100.0\t200.0\t30.0\tBORDE\tP 7\t100.010\t199.980\t30.005\t0.010\t-0.020\t0.005\n"
    "12:05:30 1/ 1/2024\t110.0\t210.0\t31.0\tARBOL\tB B1\t110.000\t210.000\t31.000\t0.000\t0.000\t0.000\n";

TEST_F(Resultados, ReadingAloneFillsTheVector)
{
    Usar(Fichero("obra.res", DOS));
    CEditarResultadosDlg dialogo;
    ASSERT_EQ(dialogo.LeerResultados(), 1);
    ASSERT_EQ(dialogo.Resultados.NumElementos(), 2);
    EXPECT_STREQ(dialogo.Resultados[1].notas, "B B1");
    EXPECT_TRUE(cuadros.Texts().empty());
}

TEST_F(Resultados, BrowsesEveryRecordAndStopsAtBothEnds)
{
    Usar(Fichero("obra.res", DOS));
    EXPECT_EQ(Abrir([](DialogDriver& d) {
                  EXPECT_STREQ(dynamic_cast<CDialogoBRENZO&>(d.Dialog()).Titulo(), LeeMensaje(0, 2, 28));
                  EXPECT_FALSE(d.Visible(IDC_ER_BOTON_OCULTO));
                  // The file has one space between time and date, the control shows two.
                  EXPECT_EQ(d.Text(IDC_ER_FECHA), "12:00:00  1/ 1/2024");
                  EXPECT_EQ(d.Text(IDC_ER_OBJETIVO), "P 7");
                  EXPECT_EQ(d.Text(IDC_ER_DESCRIPCION), "BORDE");
                  EXPECT_EQ(d.Text(IDC_ER_X), "100.000");
                  EXPECT_EQ(d.Text(IDC_ER_DY), "-0.020");
                  EXPECT_EQ(d.Text(IDC_ER_DZ), "0.005");
                  d.SaveScreen("resultados_replanteo");
                  d.Click(IDC_ER_ANTERIOR);  // already on the first
                  EXPECT_EQ(d.Text(IDC_ER_OBJETIVO), "P 7");
                  d.Click(IDC_ER_SIGUIENTE);
                  EXPECT_EQ(d.Text(IDC_ER_OBJETIVO), "B B1");
                  EXPECT_EQ(d.Text(IDC_ER_Y), "210.000");
                  d.Click(IDC_ER_SIGUIENTE);  // stays on the last
                  EXPECT_EQ(d.Text(IDC_ER_OBJETIVO), "B B1");
                  d.Click(IDC_ER_PRIMERO);
                  EXPECT_EQ(d.Text(IDC_ER_OBJETIVO), "P 7");
                  d.Click(IDC_ER_ULTIMO);
                  EXPECT_EQ(d.Text(IDC_ER_FECHA), "12:05:30  1/ 1/2024");
                  d.End(IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(Contenido("obra.res"), DOS);
}

TEST_F(Resultados, OneRecordShownByEveryButton)
{
    // Cutting just after the first newline keeps that record's line complete.
    Usar(Fichero("obra.res", std::string(DOS).substr(0, std::string(DOS).find('\n') + 1)));
    Abrir([](DialogDriver& d) {
        for (int boton : {IDC_ER_SIGUIENTE, IDC_ER_ANTERIOR, IDC_ER_ULTIMO, IDC_ER_PRIMERO}) {
            d.Click(boton);
            EXPECT_EQ(d.Text(IDC_ER_OBJETIVO), "P 7");
        }
        d.End(IDCANCEL);
    });
}

// A staked point whose target had no design height: its dZ is none, shown
// "-", not the mark's number.
TEST_F(Resultados, ADifferenceToNoDesignHeightShowsNone)
{
    // The mark stands in the ninth field and again in the twelfth, the difference made from it.
    // The height of the first triple, 713.440, is still shown as a number.
    Usar(Fichero("obra.res", "12:00:00 1/ 1/2024\t100.0\t200.0\t713.440\t-\tP.K. 40.000 Desp. 10.000\t100.010\t"
                             "199.980\t-99999999.000\t0.010\t-0.020\t-99999999.000\t\n"));
    Abrir([](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_ER_Z), "713.440");
        EXPECT_EQ(d.Text(IDC_ER_DY), "-0.020");
        EXPECT_EQ(d.Text(IDC_ER_DZ), "-");
        d.End(IDCANCEL);
    });
}

TEST_F(Resultados, EmptyOrUnreadableFileEndsTheDialog)
{
    struct Caso {
        const char* etiqueta;
        bool existe;
        std::vector<std::string> mensajes;
    };
    // Both cases end with the same message; the missing file puts one more before it.
    const Caso casos[] = {
        {"empty file", true, {LeeMensaje(0, 3, 78)}},
        {"missing file", false, {LeeMensaje(0, 8, 83), LeeMensaje(0, 3, 78)}},
    };
    for (const Caso& c : casos) {
        // The message list is shared by the cases, so without this the second would also see the
        // first one's text.
        cuadros.shown.clear();
        Usar(c.existe ? Fichero("vacio.res", "") : Ruta("no_hay.res"));
        CEditarResultadosDlg dialogo;
        // No script is queued, since the dialog has to end by itself.
        EXPECT_EQ(dialogo.DoModal(), IDCANCEL) << c.etiqueta;
        EXPECT_EQ(cuadros.Texts(), c.mensajes) << c.etiqueta;
    }
}

} // namespace
