// A reading without distance on every screen that turns readings into
// coordinates and stores them, on the straight test road of
// ProyectoCarretera.h with the station on B1: the angles-only reading of the
// point readings (the recording test driver ET_Prueba answers the angles),
// and a reading typed with a distance of 0 on the manual-entry instrument.
// The angles are an observation: the point and station readings note it in
// the field book. No point is worked out from it: none is shown, drawn or
// stored in the points or bases file; the screens that keep no field book
// say the reading has no distance.
#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Formato.h"
#include "app/Mensajes.h"
#include "cad/CBrenzCAD.h"
#include "cad/CCadDlg.h"
#include "common/CTomarBaseDLG.h"
#include "data/FicheroProyecto.h"
#include "data/TiposFicheroDatos.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "instrument/Equipo.h"
#include "instrument/LecturaManual.h"
#include "roadwork/CTomarPer2Dlg.h"
#include "roadwork/CTomarTransversalesDLG.h"
#include "survey/CComboSufCodigos.h"
#include "survey/CEscanearDlg.h"
#include "survey/CLeaLeerEstDlg.h"
#include "survey/CLeaLeerPtDlg.h"
#include "tests/EstacionPrueba.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/instrument/EntornoEquipo.h"
#include "tests/roadwork/ProyectoCarretera.h"
#include "tests/stakeout/CargaMapas.h"

namespace ostrel::testing {
namespace {
namespace lectura_sin_distancia {

const Punto3D ESTACION{990.0, 2010.0, 100.0};
constexpr double ALTURA = 1.5;  // instrument and prism alike

// What the crew types on the manual-entry instrument: no distance, the
// angles of a sight; a scan's second corner is another direction.
std::atomic<int> tecleadas{0};
int TecleaSinDistancia(LecturaTecleada* textos)
{
    *textos = tecleadas++ == 1 ? LecturaTecleada{"0", "60.0000", "100.0000"}
                               : LecturaTecleada{"0", "50.0000", "95.0000"};
    return 1;
}

class LecturaSinDistancia : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        PrepararReduccionSimple();
        ConfiguracionActual.lecturaConPrisma = 1;
        ConfiguracionActual.mostrarCoordAbsolutas = 1;
        ConfiguracionActual.calcCoordEstaciones = 1;
        GuardarConfiguracion(ConfiguracionActual);
        UnidadAngulos = 1;
        Conectar();
        EstacionarYOrientarConLibreta({"B1", ESTACION, ALTURA, ALTURA});
        dialogos.SetTimeout(30000);
        AbrirObra();
    }
    void TearDown() override
    {
        FijarDialogoLecturaManual(nullptr);
        EquipoManual = 0;
        proyecto.reset();
        EntornoEquipo::TearDown();
    }

    void AbrirObra()
    {
        // One project at a time: the one going forgets the current project.
        proyecto.reset();
        proyecto = std::make_unique<ProyectoCarretera>();
        libreta = proyecto->AnadirFichero("via.lea", TIPO_LEVANTAMIENTO, "S B1 1.500 0.0000\n");
        puntos = proyecto->AnadirFichero("via.pun", TIPO_PUNTOS, "7 1000.000 2000.000 100.000 EJE\n");
        bases = proyecto->AnadirFichero("via.bse", TIPO_BASES, "B1 990.000 2010.000 100.000 1.00000000 clavo\n");
        toma = proyecto->carpeta + "toma.tra";
        platform::ReplaceFileContents(toma, "");
    }

    // The manual-entry instrument, the crew typing no distance.
    static void Manual()
    {
        tecleadas = 0;
        DriverEstacionActual.Descargar();
        EquipoManual = 1;
        FijarDialogoLecturaManual(TecleaSinDistancia);
    }

    std::string Leer(const std::string& ruta) const { return ProyectoCarretera::Leer(ruta); }

    ScriptedDialogs dialogos;
    CargaMapas cargaMapas{dialogos};
    std::unique_ptr<ProyectoCarretera> proyecto;
    std::string libreta, puntos, bases, toma;
};

// The angles-only mode of the point readings, by Medir and from the drawing
// window's menu: each reading is noted, under its number, with a distance of
// 0; neither is shown with coordinates, drawn, or stored as a point.
TEST_F(LecturaSinDistancia, AnAnglesOnlyPointReadingIsNotedAndLocatesNoPoint)
{
    const std::string libretaAntes = Leer(libreta), puntosAntes = Leer(puntos);
    for (int i = 0; i < 2; ++i)
        guion.Responder("LecturaAngular", Lectura(120.0, 98.0, 0.0));
    CBrenzCAD::OlvidarVisibilidadCapas();
    CBrenzCAD::BorrarVistaEstatica(1);
    int dibujados = -1;
    dialogos.Allow(IDD_LEYENDO, [](DialogDriver&) {});
    dialogos.Expect(IDD_LEER_PUNTOS, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_LP_NUMERO), "8");
        d.SetText(IDC_CSC_CODIGOS, "ARBOL");
        d.Select(IDC_LP_MODO, 2);
        d.Click(IDC_LP_MEDIR);
        EXPECT_EQ(d.Text(IDC_LP_NUMERO), "9") << "the number goes on";
        EXPECT_EQ(d.Text(IDC_LP_H), "120.0000");
        for (int id : {IDC_LP_DR, IDC_LP_X, IDC_LP_Y, IDC_LP_Z})
            EXPECT_EQ(d.Text(id), "") << "control " << id;
        d.SaveScreen("lectura_puntos_sin_distancia");
        d.Click(IDC_LP_GRAFICO);
        EXPECT_EQ(d.Text(IDC_LP_NUMERO), "10");
        AceptarTitulo(d);
    });
    dialogos.Expect(IDD_CAD, [&](DialogDriver& d) {
        auto& dlg = dynamic_cast<CCadDlg&>(d.Dialog());
        ASSERT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }, 8000));
        auto puntosCapa = [&] {
            const CListaCapas& capas = dlg.Dibujo().Capas();
            for (int i = 0; i < capas.NumCapas(); i++)
                if (std::string(capas.ElementoConst(i).Nombre()) == LeeMensaje(0, 4, 134))
                    return capas.ElementoConst(i).NumElementos();
            return -1;
        };
        const int antes = puntosCapa();
        dlg.Dibujo().PulsarOpcionMenu(590);
        dibujados = puntosCapa() - antes;
        AceptarTitulo(d);
    });
    LeerPuntos();
    EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{});
    EXPECT_EQ(dibujados, 0) << "nothing drawn";
    EXPECT_EQ(Leer(libreta), libretaAntes + "P 8 120.0000 98.0000 0.000 1.500 ARBOL\n"
                                            "P 9 120.0000 98.0000 0.000 1.500 ARBOL\n");
    EXPECT_EQ(Leer(puntos), puntosAntes);
}

// A reading typed with no distance on each screen that stores what it
// measures.
TEST_F(LecturaSinDistancia, ATypedReadingWithoutDistanceLocatesNoPointAnywhere)
{
    const std::string sinDistancia = LeeMensaje(2, 6, 100);
    const struct {
        const char* nombre;
        int plantilla;
        std::function<void()> abrir;
        std::function<void(DialogDriver&)> medir;
        std::vector<int> coordenadas;       // the controls that would show the point, left empty
        std::string libreta;                // the field book's new lines
        std::vector<std::string> avisos;
    } pantallas[] = {
        {"point readings", IDD_LEER_PUNTOS,
         [this] {
             CLeaLeerPtDlg dlg;
             CopiarTexto(dlg.rutaLevantamiento, libreta.c_str(), sizeof dlg.rutaLevantamiento - 1);
             dlg.DoModal();
         },
         [](DialogDriver& d) {
             d.SetText(IDC_CSC_CODIGOS, "ARBOL");
             d.Click(IDC_LP_MEDIR);
         },
         {IDC_LP_X, IDC_LP_Y, IDC_LP_Z, IDC_LP_DR}, "P 8 50.0000 95.0000 0.000 1.500 ARBOL\n", {}},
        {"station readings, coordinates stored as bases", IDD_LEER_ESTACIONES,
         [this] {
             CLeaLeerEstDlg dlg;
             CopiarTexto(dlg.rutaLevantamiento, libreta.c_str(), sizeof dlg.rutaLevantamiento - 1);
             dlg.DoModal();
         },
         [](DialogDriver& d) {
             d.SetText(IDC_LE_OBJETIVO, "R9");
             d.SetText(IDC_CSC_CODIGOS, "ARBOL");
             d.Click(IDC_LE_MEDIR);
         },
         {IDC_LE_X, IDC_LE_Y, IDC_LE_Z, IDC_LE_DIST_I, IDC_LE_DESN_I}, "E R9 50.0000 95.0000 0.000 1.500 ARBOL\n",
         {}},
        {"new base", IDD_TOMAR_BASE,
         [] {
             CTomarBaseDLG dlg;
             dlg.DoModal();
         },
         [](DialogDriver& d) {
             d.SetText(IDC_TB_NOMBRE, "B9");
             d.Click(IDC_TB_MEDIR);
             EXPECT_FALSE(d.Enabled(IDC_TB_GRABAR));
             d.Dialog().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TB_GRABAR, BN_CLICKED), 0);
         },
         {IDC_TB_X, IDC_TB_Y, IDC_TB_Z}, "", {sinDistancia}},
        {"cross sections", IDD_TOMAR_TRANSVERSALES,
         [this] {
             Vector<DatosTra_t> secciones(8);
             secciones.Anadir(DatosTra_t{20.0, -20, 20});
             CTomarTransversalesDLG dlg;
             ASSERT_EQ(dlg.Preparar(proyecto->eje.c_str(), toma.c_str(), puntos.c_str(), secciones, 0.5, 0,
                                    "", 10, 10),
                       1);
             dlg.DoModal();
         },
         [](DialogDriver& d) {
             auto& dlg = dynamic_cast<CTomarTransversalesDLG&>(d.Dialog());
             ASSERT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }, 20000));
             dlg.MedirYDibujar();
         },
         {}, "", {sinDistancia}},
    };
    for (const auto& p : pantallas) {
        SCOPED_TRACE(p.nombre);
        AbrirObra();
        Manual();
        cuadros.shown.clear();
        const std::string libretaAntes = Leer(libreta), puntosAntes = Leer(puntos), basesAntes = Leer(bases);
        bool abierta = false;
        dialogos.Expect(p.plantilla, [&](DialogDriver& d) {
            abierta = true;
            p.medir(d);
            for (int id : p.coordenadas)
                EXPECT_EQ(d.Text(id), "") << "control " << id;
            EXPECT_EQ(cuadros.Texts(), p.avisos);
            AceptarTitulo(d);
        });
        p.abrir();
        EXPECT_TRUE(abierta);
        EXPECT_EQ(Leer(libreta), libretaAntes + p.libreta);
        EXPECT_EQ(Leer(puntos), puntosAntes);
        EXPECT_EQ(Leer(bases), basesAntes);
        EXPECT_EQ(Leer(toma), "");
    }
}

// The scan of a manual-entry instrument: each direction typed with no
// distance stores nothing.
TEST_F(LecturaSinDistancia, AScanOfReadingsWithoutDistanceStoresNoPoint)
{
    Manual();
    const std::string puntosAntes = Leer(puntos);
    dialogos.Expect(IDD_ESCANEAR, [&](DialogDriver& d) {
        d.Click(IDC_ES_PUNTO1);
        d.Click(IDC_ES_PUNTO2);
        d.SetText(IDC_ES_PASO_H, "5");
        d.SetText(IDC_ES_PASO_V, "5");
        auto& dlg = dynamic_cast<CEscanearDlg&>(d.Dialog());
        const std::string leidosAntes = d.Text(IDC_ES_LEIDOS);
        d.Click(IDC_ES_INICIAR);
        ASSERT_TRUE(d.WaitUntil([&] { return dlg.HiloTerminado(); }, 20000));
        EXPECT_GT(tecleadas.load(), 2) << "the scan read its directions";
        EXPECT_EQ(d.Text(IDC_ES_LEIDOS), leidosAntes);
        d.Click(IDC_ES_INICIAR);
        d.ClickCaptionButton(0);
    });
    CEscanearDlg dlg;
    dlg.DoModal();
    EXPECT_EQ(Leer(puntos), puntosAntes);
}

} // namespace lectura_sin_distancia
} // namespace
} // namespace ostrel::testing
