// End to end: a crew takes a longitudinal profile on the drawing window from
// the station pop-up's " Toma gráfica de perfiles", measuring with the Topcon
// GTS driver library ET_Pelmar against the instrument simulator. The project
// has no profile file yet: one is created on the way. Five points are taken
// (the last two after the number was changed to 500), the last one is undone,
// a second undo does nothing, and the profile is closed on its fourth point.
// Both files are read back against the ground points the prisms stood on.
#include <cmath>
#include <string>
#include <vector>

#include "BotonesTitulo.h"
#include "EleccionFichero.h"
#include "EquipoSimulado.h"
#include "app/Formato.h"
#include "app/dialogs/CDatoDlg.h"
#include "app/menus/CMenuInicioDlg.h"
#include "app/menus/MenusPrincipales.h"
#include "cad/BitmapsMenuCAD.h"
#include "cad/MenuCAD.h"
#include "data/FicheroPerfil.h"
#include "data/FicheroPuntos.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "platform/Encoding.h"
#include "platform/UiThread.h"
#include "survey/CTomaEjeGraDLG.h"
#include "survey/TomaGraficaEje.h"
#include "tests/TextoUtf8.h"
#include "tests/stakeout/ProyectoPrueba.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;

const sim::PuntoPrisma E1{"E1", 1000.0, 2000.0, 100.0};
constexpr double ALTURA_APARATO = 1.5;
constexpr double ALTURA_JALON = 1.8;

// The ground points along the kerb, 5 m apart (a 3-4-5 step), rising 0.1 m each.
Punto3D Suelo(int i) { return {1010.0 + 3.0 * i, 2010.0 + 4.0 * i, 100.0 + 0.1 * i}; }

const char* const PUNTOS_ANTES = "1 990.000 1990.000 99.000 EJE\n120 995.000 1995.000 99.500 EJE\n"
                                 "A7 998.000 1998.000 99.800 ARBOL\n";

class TomaPerfilSimulada : public EquipoSimulado {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        ASSERT_NO_FATAL_FAILURE(ArrancarEstacionado(E1, ALTURA_APARATO, ALTURA_JALON));
        // The codes library the program offers by default.
        std::snprintf(CarpetaMslIdioma, sizeof CarpetaMslIdioma, "%s", (SourceFolder() + "/resources/Msl/es/").c_str());
        FijarDialogoFichero(ElegirFicheroPrueba);
        auto bloqueo = simulador.Bloquear();
        for (int i = 0; i < 5; i++) {
            const Punto3D s = Suelo(i);
            simulador.Modelo().sitio.push_back({FormatearTexto("K%d", i), s.x, s.y, s.z + ALTURA_JALON});
        }
    }

    void TearDown() override
    {
        FijarDialogoFichero(nullptr);
        CarpetaMslIdioma[0] = '\0';
        EquipoSimulado::TearDown();
    }

    void Apuntar(int i)
    {
        auto bloqueo = simulador.Bloquear();
        simulador.Modelo().ApuntarA(simulador.Modelo().sitio[i]);
    }

    // A touch on an option of the drawing window's menu.
    static void Pulsar(DialogDriver& d, int bitmap)
    {
        auto& dlg = dynamic_cast<CTomaEjeGraDLG&>(d.Dialog());
        CBrenzCAD& cad = dlg.Dibujo();
        CRect rect;
        cad.GetWindowRect(&rect);
        dlg.ScreenToClient(&rect);
        const int opcion = cad.MenuActual()->BuscarOpcion(bitmap);
        ASSERT_GE(opcion, 0) << "no option " << bitmap;
        d.ClickAt(rect.left + 24 * opcion + 12, rect.top + 12);
    }

    void Tomar(DialogDriver& d, int i)
    {
        Apuntar(i);
        Pulsar(d, 473);
    }

    void Deshacer(DialogDriver& d) { Pulsar(d, 879); }
};

TEST_F(TomaPerfilSimulada, FivePointsTakenOneUndoneAndTheProfileClosedInBothFiles)
{
    ProyectoPrueba proyecto(PUNTOS_ANTES, nullptr);
    const std::string perfil = proyecto.carpeta + "perfil.lon";
    FicheroElegido = perfil;
    cuadros.answers = {IDYES};  // a new profile file
    dialogos.SetTimeout(30000);
    dialogos.Expect(IDD_LEYENDO, [](DialogDriver&) {});
    dialogos.Expect(IDD_TOMA_EJE_GRAFICA, [&](DialogDriver& d) {
        auto& dlg = dynamic_cast<CTomaEjeGraDLG&>(d.Dialog());
        ASSERT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }, 10000));
        EXPECT_EQ(U(static_cast<CDialogoBRENZO&>(dlg).Titulo()), U(LeeMensaje(1, 4, 186)));
        EXPECT_EQ(dlg.PuntoNumero, 121) << "after the points file's 120";
        for (int i = 0; i < 3; i++)
            Tomar(d, i);
        Pulsar(d, BMP_ZOOM_EXTENSION);
        d.WaitUntil([] { return false; }, 150);
        const Punto3D s2 = Suelo(2);
        EXPECT_EQ(d.Text(IDC_TG_TEXTO), FormatearTexto("%0.2lf,%0.2lf,%0.2lf\n", s2.x, s2.y, s2.z));
        d.SaveScreen("toma_perfil_tres_puntos", 1);

        // The number changed in the title-bar pop-up.
        dialogos.ChooseMenu(U(LeeMensaje(0, 9, 3)));
        dialogos.Expect(IDD_DATO, [](DialogDriver& dato) {
            EXPECT_EQ(dato.Text(IDC_DATO_VALOR), "124");
            dato.SetText(IDC_DATO_VALOR, "500");
            AceptarTitulo(dato);
        });
        PulsarBotonTitulo(d, IdBotonTitulo);
        ASSERT_TRUE(d.WaitUntil([&] { return dlg.PuntoNumero == 500; }));
        Tomar(d, 3);
        Tomar(d, 4);
        // The crew brings the new points into view.
        Pulsar(d, BMP_ZOOM_EXTENSION);
        d.WaitUntil([] { return false; }, 150);
        d.SaveScreen("toma_perfil_cinco_puntos", 1);

        // The fifth was wrong: undone; undone again, nothing more goes.
        Deshacer(d);
        Deshacer(d);
        d.WaitUntil([] { return false; }, 150);
        d.SaveScreen("toma_perfil_deshecho", 1);
        cuadros.answers = {IDYES};  // close the profile on its last point
        AceptarTitulo(d);
    });

    CMenuInicioDlg menu;
    menu.FijarTitulo("Ostrel");
    dialogos.Expect(IDD_MENU_INICIO, [&](DialogDriver& d) {
        dialogos.ChooseMenu(U(" Toma gráfica de perfiles"));
        MenuLevantamiento(&menu, 0);
        platform::ProcessEventsUntil(nullptr, 50);
        d.End(IDOK);
    });
    menu.DoModal();

    EXPECT_THAT(cuadros.Texts(), ElementsAre(std::string(LeeMensaje(1, 8, 59)), std::string(LeeMensaje(0, 10, 38))));
    char enProyecto[256];
    ASSERT_EQ(LeerRutaProyecto(enProyecto, TIPO_LONGITUDINAL, ProyectoActual), 1);
    EXPECT_EQ(std::string(enProyecto), perfil);

    // The points file: the three points before, then the profile's four, the
    // first opening it by the file's name, the last closing it.
    Vector<Pun_t> puntos;
    ASSERT_TRUE(LeerFicheroPuntos(puntos, proyecto.puntos.c_str()));
    ASSERT_EQ(puntos.NumElementos(), 7);
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos).substr(0, std::strlen(PUNTOS_ANTES)), PUNTOS_ANTES);
    const struct {
        const char* nombre;
        const char* codigo;
    } esperados[] = {{"121", "LON I,perfil"}, {"122", "LON"}, {"123", "LON"}, {"500", "LON F"}};
    for (int i = 0; i < 4; i++) {
        const Pun_t& p = puntos[3 + i];
        EXPECT_STREQ(p.nombre, esperados[i].nombre);
        EXPECT_STREQ(p.codigo, esperados[i].codigo) << p.nombre;
        EXPECT_NEAR(p.x, Suelo(i).x, 0.002) << p.nombre;
        EXPECT_NEAR(p.y, Suelo(i).y, 0.002) << p.nombre;
        EXPECT_NEAR(p.z, Suelo(i).z, 0.002) << p.nombre;
    }

    // The profile file: chainages along the points taken, with their heights.
    Vector<Lon_t> registros;
    ASSERT_TRUE(LeerFicheroPerfil(registros, perfil.c_str()));
    ASSERT_EQ(registros.NumElementos(), 4);
    for (int i = 0; i < 4; i++) {
        EXPECT_NEAR(registros[i].pk, 5.0 * i, 0.002);
        EXPECT_NEAR(registros[i].cota, Suelo(i).z, 0.002);
        EXPECT_STREQ(registros[i].texto, "");
    }
}

} // namespace
} // namespace ostrel::testing
