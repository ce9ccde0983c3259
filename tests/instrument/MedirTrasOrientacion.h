#pragma once
// The project and instrument of the end-to-end tests of orientations that
// did not stand or did not complete, with the Topcon GTS driver library
// ET_Pelmar against the instrument simulator: station E1 of
// tests/fixtures/estacion/ oriented earlier towards R1 at an instrument
// height of 1.552 m with the correction 55.0869 (the instrument refusing to
// set its circle but reading it back, the circle 344.9131 gon off the
// azimuths), the design point 1, a results file and an alignment.
#include <gmock/gmock.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BotonesTitulo.h"
#include "EquipoSimulado.h"
#include "ProyectoOrientacion.h"
#include "app/dialogs/CDatoDlg.h"
#include "app/menus/CMenuInicioDlg.h"
#include "app/menus/MenusPrincipales.h"
#include "data/UltimaOrientacion.h"
#include "data/FicheroResultados.h"
#include "instrument/COrientaInformeDlg.h"
#include "instrument/COrientarAngularDlg.h"
#include "instrument/EstacionLibreta.h"
#include "stakeout/CReplanteoPuntosEtDlg.h"
#include "tests/stakeout/CargaMapas.h"

namespace ostrel::testing {

inline const sim::PuntoPrisma E1_MEDIR {"E1", 445120.350, 4480210.720, 652.318};
inline const sim::PuntoPrisma R1_MEDIR {"R1", 445250.120, 4480412.480, 658.045};
constexpr double DESFASE_MEDIR = 344.9131;  // circle reading minus azimuth, gon
constexpr double CORRECCION_MEDIR = 400.0 - DESFASE_MEDIR;
constexpr double JALON_MEDIR = 1.8;

// The design point 1: 40.000 m from E1 at 40.966553 gon.
inline const Punto3D PUNTO_1 {445144.350, 4480242.720, 653.500};

class MedirTrasOrientacion : public EquipoSimulado {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        cargaMapas = std::make_unique<CargaMapas>(dialogos);
        ASSERT_NO_FATAL_FAILURE(Arrancar(E1_MEDIR, 1.552, DESFASE_MEDIR));
        // No status line: the only requests are the features' own, so a lost
        // reading meets the one it is meant for.
        ConfiguracionActual.mostrarBarraEstado = 0;
        ConfiguracionActual.TolTransversal = 0.01;
        ConfiguracionActual.TolLongitudinal = 0.01;
        ConfiguracionActual.RepAvisoOrientacion = 1;
        GuardarConfiguracion(ConfiguracionActual);
        AlturaPrisma = JALON_MEDIR;
        ApuntarAR1();

        proyecto = std::make_unique<ProyectoOrientacion>();
        proyecto->puntos = proyecto->carpeta + "obra.pun";
        platform::ReplaceFileContents(proyecto->puntos, "1 445144.350 4480242.720 653.500 ESTACA\n");
        AsignarRutaProyecto(proyecto->puntos.c_str(), TIPO_PUNTOS);
        resultados = proyecto->carpeta + "obra.res";
        platform::ReplaceFileContents(resultados, "");
        AsignarRutaProyecto(resultados.c_str(), TIPO_RESULTADOS);
        std::snprintf(RutaResultados, sizeof RutaResultados, "%s", resultados.c_str());
        eje = proyecto->carpeta + "obra.eje";
        platform::ReplaceFileContents(eje, "0.000 445100.000 4480200.000 50.0000 0.000 0.000\n"
                                           "100.000 445170.711 4480270.711 50.0000 0.000 0.000\n");
        AsignarRutaProyecto(eje.c_str(), TIPO_EJE);
        FijarDialogoOrientacionAngular(MostrarOrientacionAngular);
        dialogos.SetTimeout(60000);
    }

    void TearDown() override
    {
        FijarDialogoOrientacionAngular(nullptr);
        cargaMapas.reset();
        RutaResultados[0] = '\0';
        EquipoSimulado::TearDown();
    }

    // The prism on R1, or the rod on `p`, aimed at.
    void ApuntarAR1()
    {
        auto bloqueo = simulador.Bloquear();
        sim::ModeloInstrumento& m = simulador.Modelo();
        m.sitio = {{"R1", R1_MEDIR.x, R1_MEDIR.y, R1_MEDIR.z + JALON_MEDIR}};
        m.ApuntarA(m.sitio[0]);
    }
    void PonerJalon(const Punto3D& p)
    {
        auto bloqueo = simulador.Bloquear();
        sim::ModeloInstrumento& m = simulador.Modelo();
        m.sitio = {{"J", p.x, p.y, p.z + JALON_MEDIR}};
        m.ApuntarA(m.sitio[0]);
    }
    void AlturaInstrumento(double altura)
    {
        auto bloqueo = simulador.Bloquear();
        simulador.Modelo().alturaAparato = altura;
    }

    // In the point stake-out: the rod on the design point 1, measured.
    void MedirEnPunto1(DialogDriver& d)
    {
        PonerJalon(PUNTO_1);
        d.Click(IDC_RP_MEDIR);
    }
    // The reading recorded, and noted in the field book as REP7.
    void GrabarComoRep7(DialogDriver& d)
    {
        dialogos.Expect(IDD_DATO, [](DialogDriver& dato) {
            dato.SetText(IDC_DATO_VALOR, "7");
            AceptarTitulo(dato);
        });
        cuadros.answers = {IDYES};
        d.Click(IDC_RP_GRABAR);
    }

    // The angular orientation on E1 towards R1 at `altura`, with the check
    // measurement answered "SI"; `averiar` runs just before OK. A setting the
    // instrument did not confirm leaves the dialog open, and it is cancelled.
    void GuionOrientacion(const char* altura, std::function<void()> averiar)
    {
        dialogos.Expect(IDD_ORIENTA_INFORME, [](DialogDriver& d) { d.Click(IDC_OI_SI); });
        dialogos.Expect(IDD_ORIENTAR_ANGULAR, [altura, averiar](DialogDriver& d) {
            d.Select(IDC_OA_ESTACION, "E1");
            d.Select(IDC_OA_REFERENCIA, "R1");
            d.SetText(IDC_OA_ALTURA_APARATO, altura);
            d.SetText(IDC_OA_ALTURA_PRISMA, "1.800");
            averiar();
            AceptarTitulo(d);
            if (platform::IsModalRunning(d.Dialog()))
                CancelarTitulo(d);
        });
    }

    // Runs `accion` inside the main window, as its buttons do.
    void EnMenuPrincipal(const std::function<void(CMenuInicioDlg&)>& accion)
    {
        CMenuInicioDlg menu;
        menu.FijarTitulo("Ostrel");
        dialogos.Expect(IDD_MENU_INICIO, [&](DialogDriver& d) {
            accion(menu);
            d.End(IDOK);
        });
        menu.DoModal();
    }

    // Station and measurement > Estacionamiento y orientación.
    void Orientar(const char* altura, std::function<void()> averiar)
    {
        GuionOrientacion(altura, std::move(averiar));
        EnMenuPrincipal([](CMenuInicioDlg& menu) { OrientarEstacion(&menu, 0); });
    }

    // The good orientation at 1.552, then the one the instrument does not
    // confirm at 1.600.
    void OrientarYFallar()
    {
        Orientar("1.552", [this] { simulador.Inyectar(sim::Fallo::CirculoRechazado); });
        ASSERT_EQ(EstacionOrientada, 1);
        ASSERT_NEAR(CorreccionOrientacion, CORRECCION_MEDIR, 0.0002);
        ASSERT_THAT(proyecto->LineasNuevasLibreta(), ::testing::HasSubstr("\nS E1 1.552 55.0869\nE R1 "));
        AlturaInstrumento(1.600);
        ApuntarAR1();
        Orientar("1.600", [this] {
            simulador.Inyectar(sim::Fallo::CirculoRechazado);
            // The check measurement's first half, then the read-back lost.
            simulador.Inyectar(sim::Fallo::AnguloPerdido, 1, 1);
        });
        ASSERT_EQ(EstacionOrientada, 0);
        ASSERT_STREQ(BaseActual, "E1");
        ASSERT_EQ(AlturaAparato, 1.6);
        ASSERT_NEAR(CorreccionOrientacion, CORRECCION_MEDIR, 0.0002) << "the old correction is still there";
        cuadros.shown.clear();
    }

    // The station state of a new process, before its project is opened.
    static void EstadoDeProcesoNuevo()
    {
        EstadoEstacion = EstadoEstacion_t{};
        FactorEscala = 1.0;
        BaseUltimaOrientacion[0] = '\0';
        PuntoUltimaOrientacion = Punto3D{};
        AlturaAparatoUltimaOrientacion = CorreccionUltimaOrientacion = 0.0;
        UltimaOrientacionValida = 0;
    }

    // The project's files a measurement could write, by name.
    using Ficheros = std::vector<std::pair<std::string, std::string>>;
    Ficheros Leer() const
    {
        return {{"field book", proyecto->Libreta()},
                {"points", ProyectoPrueba::Leer(proyecto->puntos)},
                {"results", ProyectoPrueba::Leer(resultados)},
                {"bases", ProyectoPrueba::Leer(proyecto->bases)},
                {"last station", proyecto->UltBase()}};
    }
    void ComoEstaban(const Ficheros& antes) const
    {
        const Ficheros ahora = Leer();
        for (std::size_t i = 0; i < antes.size(); ++i)
            EXPECT_EQ(ahora[i].second, antes[i].second) << "the " << antes[i].first << " file changed";
    }

    std::unique_ptr<CargaMapas> cargaMapas;
    std::unique_ptr<ProyectoOrientacion> proyecto;
    std::string resultados, eje;
};

} // namespace ostrel::testing
