// End to end with the Topcon GTS driver library ET_Pelmar against the
// instrument simulator, on the station E1 of MedirTrasOrientacion.h: an
// orientation that did not stand is still not oriented after the program is
// started again on its last project, until an orientation stands; a station
// whose orientation stood restores ready to measure; the resection, which
// orients the station itself, is the way back from a failed orientation;
// and the reading test gives no coordinates from a station that is not
// oriented.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "BotonesTitulo.h"
#include "MedirTrasOrientacion.h"
#include "app/menus/CConfigDLG.h"
#include "data/ListadosSeleccion.h"
#include "data/UltimaOrientacion.h"
#include "instrument/CIntInversaNueva.h"
#include "instrument/CInterInvDlg.h"
#include "instrument/CInterInvProyeccDlg.h"
#include "instrument/CLecturaDlg.h"
#include "instrument/ProyeccionInversa.h"
#include "platform/UiThread.h"
#include "stakeout/CRepPuntosEntDtDlg.h"
#include "tests/TextoUtf8.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

const sim::PuntoPrisma E2_REINICIO {"E2", 445318.905, 4480335.164, 655.902};

class OrientacionTrasReinicio : public MedirTrasOrientacion {
protected:
    // The program started again on its last project: the station state as
    // a new process has it, then the project opened as "Último proyecto"
    // does. The crew sets its pole height again.
    void Reiniciar()
    {
        const std::string obra = ProyectoActual;
        EstadoDeProcesoNuevo();
        ASSERT_EQ(AbrirProyecto(obra.c_str()), 1);
        AlturaPrisma = JALON_MEDIR;
        cuadros.shown.clear();
    }

    // Replanteo de puntos on the design point 1, the rod measured on it;
    // `guiaMedida` gets the guidance shown.
    void ReplantearPunto1(std::string* guiaMedida, std::string* cotaMedida)
    {
        dialogos.Expect(IDD_REP_PUNTOS_ENTRADA, [](DialogDriver& d) {
            d.ClickCaptionButton(0);
            d.End(IDCANCEL);
        });
        dialogos.Expect(IDD_REPLANTEO_PUNTOS, [this, guiaMedida, cotaMedida](DialogDriver& d) {
            MedirEnPunto1(d);
            *guiaMedida = d.Text(IDC_RP_GUIA);
            *cotaMedida = d.Text(IDC_RP_COTA);
            AceptarTitulo(d);
        });
        EnMenuPrincipal([](CMenuInicioDlg& menu) { AccionMenuReplanteo(4)(&menu, 0); });
    }

    // The entry `camino` (UTF-8) of the main window's pop-up `menu`, its
    // action run to its end.
    void Elegir(FuncionBoton menu, const std::string& camino)
    {
        EnMenuPrincipal([&](CMenuInicioDlg& inicio) {
            const std::size_t abiertos = dialogos.Opened().size();
            dialogos.ChooseMenu(camino);
            menu(static_cast<CDialogoBRENZO*>(&inicio), 0);
            platform::ProcessEventsUntil([&] { return dialogos.Opened().size() > abiertos; }, 20000);
            platform::ProcessEventsUntil(nullptr, 50);
        });
    }

    int Comprobar()
    {
        char ruta[256] = {};
        return ComprobarAntesDeMedir(ruta, 1);
    }
};

TEST_F(OrientacionTrasReinicio, AnOrientationThatDidNotStandIsNotOrientedAfterARestartUntilOneStands)
{
    ASSERT_NO_FATAL_FAILURE(OrientarYFallar());
    EXPECT_EQ(proyecto->UltBase(), "E1\n55.0869\n1.552\n1.800\nSIN ORIENTAR\n")
        << "the station that stood, said not oriented";
    ASSERT_NO_FATAL_FAILURE(Reiniciar());
    EXPECT_STREQ(BaseActual, "E1");
    EXPECT_NEAR(CorreccionOrientacion, CORRECCION_MEDIR, 0.0001);
    EXPECT_EQ(OrientacionEnVigor(), 0);

    // The stake-out says so and offers the orientation, which the user
    // leaves: nothing guides, nothing is written.
    const Ficheros antes = Leer();
    dialogos.Expect(IDD_ORIENTAR_ANGULAR, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_OA_ESTACION), "E1");
        EXPECT_EQ(d.Text(IDC_OA_ALTURA_APARATO), "1.552");
        CancelarTitulo(d);
    });
    EnMenuPrincipal([](CMenuInicioDlg& menu) { AccionMenuReplanteo(4)(&menu, 0); });
    EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 7, 6)));
    EXPECT_THAT(dialogos.Opened(), ::testing::Not(::testing::Contains(IDD_REPLANTEO_PUNTOS)));
    ComoEstaban(antes);

    // Still so at the next start; then an orientation stands, and the start
    // after it trusts the station again.
    ASSERT_NO_FATAL_FAILURE(Reiniciar());
    EXPECT_EQ(OrientacionEnVigor(), 0);
    Orientar("1.600", [] {});
    ASSERT_EQ(EstacionOrientada, 1);
    EXPECT_EQ(proyecto->UltBase(), "E1\n0.0000\n1.600\n1.800\n");
    ASSERT_NO_FATAL_FAILURE(Reiniciar());
    EXPECT_EQ(Comprobar(), 1);
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
}

TEST_F(OrientacionTrasReinicio, AStationWhoseOrientationStoodRestoresReadyToMeasure)
{
    Orientar("1.552", [this] { simulador.Inyectar(sim::Fallo::CirculoRechazado); });
    ASSERT_EQ(EstacionOrientada, 1);
    ASSERT_NO_FATAL_FAILURE(Reiniciar());
    const std::size_t abiertos = dialogos.Opened().size();
    EXPECT_EQ(Comprobar(), 1);
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
    std::string guia, cota;
    ReplantearPunto1(&guia, &cota);
    EXPECT_EQ(guia, "Distancia bien 0.000") << "the restored correction";
    EXPECT_EQ(cota, "Zp 653.500  Zm 653.500\nCota bien 0.000");
    const std::vector<int> despues(dialogos.Opened().begin() + abiertos, dialogos.Opened().end());
    EXPECT_THAT(despues, ::testing::Not(::testing::Contains(IDD_ORIENTAR_ANGULAR)));
}

// The failed orientation, then the resection from the main menu: it opens
// with no word, is measured on E2 and R1, replaces E1's coordinates, sets
// the instrument's circle, and the stake-out then guides from it.
TEST_F(OrientacionTrasReinicio, AResectionAfterAFailedOrientationOrientsTheStation)
{
    ASSERT_NO_FATAL_FAILURE(OrientarYFallar());
    {
        auto bloqueo = simulador.Bloquear();
        sim::ModeloInstrumento& m = simulador.Modelo();
        m.sitio = {{"E2", E2_REINICIO.x, E2_REINICIO.y, E2_REINICIO.z + JALON_MEDIR},
                   {"R1", R1_MEDIR.x, R1_MEDIR.y, R1_MEDIR.z + JALON_MEDIR}};
    }
    static std::string elegida;
    FijarListadoBases([](const char* ruta, Bse_t* base) { return LeerBasePorNombre(*base, ruta, elegida.c_str(), 1); });
    ProyeccionUTMInversa = 0;
    EscalaInversa = 1.0;
    HusoInversa = 30;
    // The field book's older readings from E1 are not used; E1's
    // coordinates are replaced.
    cuadros.answers = {IDNO, IDYES};
    dialogos.Expect(IDD_INTER_INV_PROYECCION, [](DialogDriver& d) { AceptarTitulo(d); });
    for (const char* base : {"E2", "R1"}) {
        dialogos.Expect(IDD_INT_INVERSA_NUEVA, [this, base](DialogDriver& d) {
            elegida = base;
            d.Click(IDC_IIN_ELEGIR_BASE);
            {
                auto bloqueo = simulador.Bloquear();
                sim::ModeloInstrumento& m = simulador.Modelo();
                m.ApuntarA(*std::find_if(m.sitio.begin(), m.sitio.end(),
                                         [base](const sim::PuntoPrisma& p) { return p.nombre == base; }));
            }
            d.SetText(IDC_IIN_JALON, "1.800");
            d.Click(IDC_IIN_MEDIR);
            EXPECT_NE(d.Text(IDC_IIN_DISTANCIA), "");
            AceptarTitulo(d);
        });
    }
    dialogos.Expect(IDD_INTER_INVERSA, [](DialogDriver& d) {
        d.Click(IDC_II_LECTURA);
        d.Click(IDC_II_LECTURA);
        d.Click(IDC_II_PASAR_TODAS);
        EXPECT_NEAR(std::atof(d.Text(IDC_II_X).c_str()), E1_MEDIR.x, 0.002);
        AceptarTitulo(d);
    });
    Elegir(MenuLevantamiento, U("Intersección inversa"));
    FijarListadoBases(nullptr);
    EXPECT_EQ(cuadros.Texts().size(), 2u) << "the two questions, nothing else";
    EXPECT_EQ(OrientacionEnVigor(), 1);
    EXPECT_EQ(proyecto->UltBase(), "E1\n0.0000\n1.600\n") << "the mark gone";
    EXPECT_THAT(proyecto->Libreta(), HasSubstr("\nS E1 1.600 0.0000\n"));
    Bse_t e1;
    ASSERT_EQ(LeerBasePorNombre(e1, proyecto->bases.c_str(), "E1", 1), 1);
    EXPECT_NEAR(e1.x, E1_MEDIR.x, 0.002);
    EXPECT_STREQ(e1.texto, "clavo en bordillo") << "its coordinates replaced, its description kept";

    cuadros.shown.clear();
    std::string guia, cota;
    ReplantearPunto1(&guia, &cota);
    EXPECT_THAT(cuadros.Texts(), IsEmpty());
    EXPECT_THAT(guia, HasSubstr("Distancia bien")) << guia;
    EXPECT_THAT(cota, HasSubstr("Cota bien")) << cota;
}

// ---- The reading test, from the tools menu and from the older tools page.

struct CaminoLectura {
    const char* nombre;
    bool pagina;  // through the older tools page's "Lectura"
};

const CaminoLectura CAMINOS[] = {{"tools_reading_test", false}, {"older_tools_page", true}};

TEST_F(OrientacionTrasReinicio, TheReadingTestGivesNoCoordinatesFromAStationNotOriented)
{
    // Two readings with the rod on the design point 1 through `c`; what the
    // dialog showed after each, as "distance|X|Y|Z|height difference".
    auto dosLecturas = [this](const CaminoLectura& c) {
        std::vector<std::string> vistas;
        cuadros.shown.clear();
        PonerJalon(PUNTO_1);
        if (c.pagina)
            dialogos.Expect(IDD_CONFIG_UTILIDADES, [](DialogDriver& d) {
                d.Click(IDC_CU_LECTURA);
                d.End(IDOK);
            });
        dialogos.Expect(IDD_LECTURA, [&vistas](DialogDriver& d) {
            for (int i = 0; i < 2; ++i) {
                d.Click(IDC_LEC_MEDIR);
                vistas.push_back(d.Text(IDC_LEC_DISTANCIA) + "|" + d.Text(IDC_LEC_X) + "|" + d.Text(IDC_LEC_Y) +
                                 "|" + d.Text(IDC_LEC_Z) + "|" + d.Text(IDC_LEC_DESNIVEL));
            }
            d.SaveScreen(EstacionOrientada ? "lectura_orientada" : "lectura_sin_orientar");
            AceptarTitulo(d);
        });
        Elegir(MenuUtilidades, c.pagina ? U("Menús anteriores > ") + U(" Página de utilidades")
                                        : U(LeeMensaje(2, 0, 112)));
        return vistas;
    };

    ASSERT_NO_FATAL_FAILURE(OrientarYFallar());
    for (const CaminoLectura& c : CAMINOS) {
        SCOPED_TRACE(c.nombre);
        // The instrument's own reading, no point, and the message once.
        EXPECT_THAT(dosLecturas(c), ElementsAre("40.000||||", "40.000||||"));
        EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 7, 6)));
    }

    // Oriented again on R1: the point where the rod is.
    ApuntarAR1();
    Orientar("1.600", [] {});
    ASSERT_EQ(EstacionOrientada, 1);
    for (const CaminoLectura& c : CAMINOS) {
        SCOPED_TRACE(c.nombre);
        EXPECT_THAT(dosLecturas(c), ElementsAre("40.000|445144.350|4480242.720|653.500|1.182",
                                                "40.000|445144.350|4480242.720|653.500|1.182"));
        EXPECT_THAT(cuadros.Texts(), IsEmpty());
    }
}

} // namespace
} // namespace ostrel::testing
