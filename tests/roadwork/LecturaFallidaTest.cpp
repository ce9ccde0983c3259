// Every measuring screen after a reading that fails, with the recording test
// driver ET_Prueba on the straight test road of ProyectoCarretera.h: a good
// reading of the rod guides; the next Medir gets no reading from the
// instrument. From the moment that reading starts nothing of the good one
// is left: the screen shows what it showed before any reading, a map's rod
// marker is gone, a Grabar that waits for a reading is disabled, and a
// Grabar that still arrives records nothing, the project's files staying as
// the good reading left them. The same holds of a reading the status line's
// worker polled, once the cycles have lost the rod or a prism search starts.
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/Cadenas.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/dialogs/CDialogoConEstado.h"
#include "common/CTomarBaseDLG.h"
#include "data/FicheroProyecto.h"
#include "data/TiposFicheroDatos.h"
#include "roadwork/CReplanteoCabPiesEtDlg.h"
#include "roadwork/CReplanteoControlEtDlg.h"
#include "roadwork/CReplanteoLibreEtDlg.h"
#include "roadwork/CReplanteoPkdEtDlg.h"
#include "roadwork/CReplanteoVerticeEtDlg.h"
#include "roadwork/CTomarPer2Dlg.h"
#include "roadwork/CTomarTransversalesDLG.h"
#include "roadwork/legacy/CRepControl2Dlg.h"
#include "roadwork/legacy/CRepCyP2Dlg.h"
#include "roadwork/legacy/CRepLibreDlg.h"
#include "roadwork/legacy/CRepPuntosDlg.h"
#include "roadwork/legacy/CRepVerticeDlg.h"
#include "roadwork/legacy/CReplanteoPLinea2Dlg.h"
#include "stakeout/CReplanteoInterseccionLineasEtDlg.h"
#include "stakeout/CReplanteoPuntosEtDlg.h"
#include "stakeout/CReplanteoPuntosLineaEtDlg.h"
#include "stakeout/CReplanteoPuntosNormalesEtDlg.h"
#include "stakeout/MenuOpcionesEquipo.h"
#include "survey/CComboSufCodigos.h"
#include "survey/CLeaLeerEstDlg.h"
#include "survey/CLeaLeerPtDlg.h"
#include "tests/EstacionPrueba.h"
#include "tests/TextoUtf8.h"
#include "tests/instrument/EntornoEquipo.h"
#include "tests/roadwork/ProyectoCarretera.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/stakeout/CargaMapas.h"
#include "tests/stakeout/MapaEnDialogo.h"

namespace ostrel::testing {
namespace {
namespace lectura_fallida {

using ::testing::Contains;
using ::testing::HasSubstr;

const Punto3D ESTACION{990.0, 2010.0, 100.0};
constexpr double ALTURA = 1.5;  // instrument and prism alike

// A design point beside the road, where the stake-outs of one point aim.
const Punto3D OBJETIVO = PuntoCarretera(30.0, 3.0, 100.2);

struct Pantalla {
    const char* nombre;
    int plantilla;
    std::function<void()> abrir;              // runs the screen modally
    std::function<void(DialogDriver&)> medir;  // Medir, as the user starts it
    int grabar;                                // 0: each reading is recorded as it is taken
    bool grabarEspera;                         // Grabar is disabled until a reading is taken
    bool marcador;                             // the map's rod marker follows the readings
    std::vector<int> guia;                     // where the reading's guidance shows
    // Where the good reading finds the rod (the screen's target, say).
    std::function<Punto3D(CDialog&)> jalon;
    // What the guidance controls show with no reading; empty: as they
    // showed when the screen opened.
    std::function<std::vector<std::string>()> sinLectura = nullptr;
};

std::function<void(DialogDriver&)> Pulsar(int id)
{
    return [id](DialogDriver& d) { d.Click(id); };
}

std::function<Punto3D(CDialog&)> En(const Punto3D& p)
{
    return [p](CDialog&) { return p; };
}

// The target of a stake-out whose target the dialog worked out.
template <class D>
std::function<Punto3D(CDialog&)> EnSuObjetivo()
{
    return [](CDialog& d) { return dynamic_cast<D&>(d).Objetivo(); };
}

template <class D>
void Abrir()
{
    D dlg(nullptr);
    dlg.DoModal();
}

// The simple section of the default values.
template <class D>
void AbrirSeccionSencilla()
{
    D dlg(nullptr);
    dlg.FijarSeccion(SeccionReplanteo_t{});
    ASSERT_EQ(dlg.CargarDatos(), 1);
    dlg.DoModal();
}

// The road stake-outs that step from target to target, each on its first
// one: chainage 20 every 20 m, and the heads and feet of section 20.
void AbrirPkDesplazamiento()
{
    CReplanteoPkdEtDlg dlg;
    dlg.FijarDatos(0, 20.0, 100.0, 20.0, 0.0, 0.0, 0, 0, 1);
    dlg.DoModal();
}

template <class D>
void AbrirCabezasPies()
{
    D dlg(nullptr);
    DatosCabezasPies_t datos;
    datos.pk = 20.0;
    dlg.FijarDatos(datos);
    dlg.DoModal();
}

class LecturaFallida : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        PrepararReduccionSimple();
        ConfiguracionActual.lecturaConPrisma = 1;
        ConfiguracionActual.TolTransversal = 0.01;
        ConfiguracionActual.TolLongitudinal = 0.01;
        ConfiguracionActual.ModoReplanteo = MODO_VISTA_MAPA;
        ConfiguracionActual.RepAvisoOrientacion = 0;
        GuardarConfiguracion(ConfiguracionActual);
        UnidadAngulos = 1;
        Conectar();
        EstacionarYOrientarConLibreta({"B1", ESTACION, ALTURA, ALTURA});
        dialogos.SetTimeout(30000);
    }
    void TearDown() override
    {
        RutaResultados[0] = '\0';
        EntornoEquipo::TearDown();
    }

    // The road, with a field book on B1, an empty points file and the
    // results file the stake-outs record in.
    void AbrirObra()
    {
        // One project at a time: the one going forgets the current project.
        proyecto.reset();
        proyecto = std::make_unique<ProyectoCarretera>();
        libreta = proyecto->AnadirFichero("via.lea", TIPO_LEVANTAMIENTO, "S B1 1.500 0.0000\n");
        puntos = proyecto->AnadirFichero("via.pun", TIPO_PUNTOS, "");
        bases = proyecto->AnadirFichero("via.bse", TIPO_BASES, "");
        // The cross sections a survey takes.
        toma = proyecto->carpeta + "toma.tra";
        platform::ReplaceFileContents(toma, "");
        std::snprintf(RutaResultados, sizeof RutaResultados, "%s", proyecto->resultados.c_str());
        std::snprintf(FicheroTransversalActual, sizeof FicheroTransversalActual, "%s", proyecto->secciones.c_str());
    }

    std::vector<std::pair<std::string, std::string>> Ficheros() const
    {
        std::vector<std::pair<std::string, std::string>> f;
        for (const std::string& ruta : {libreta, puntos, bases, toma, proyecto->resultados, proyecto->secciones})
            f.emplace_back(ruta, ProyectoCarretera::Leer(ruta));
        return f;
    }

    std::vector<Pantalla> Pantallas();

    // The screen of Pantallas() named `nombre`.
    static const Pantalla& PantallaLlamada(const std::vector<Pantalla>& pantallas, const std::string& nombre)
    {
        const auto p = std::find_if(pantallas.begin(), pantallas.end(),
                                    [&](const Pantalla& q) { return q.nombre == nombre; });
        EXPECT_NE(p, pantallas.end()) << nombre;
        return p != pantallas.end() ? *p : pantallas.front();
    }
    // The road, with the test driver `driver` connected in place of the last.
    void AbrirObraCon(const char* driver)
    {
        AbrirObra();
        DriverEstacionActual.Descargar();
        Conectar(driver);
    }
    // The screen's status line. On a screen that can track, tracking
    // started as the user starts it from the options pop-up: the test
    // drivers track, and readings are taken only then.
    static std::shared_ptr<EstadoLinea> LineaSiguiendo(CDialog& dialogo)
    {
        auto* dlg = dynamic_cast<CDialogoBRENZO*>(&dialogo);
        if (dlg == nullptr)
            return dynamic_cast<CDialogoConEstado&>(dialogo).Linea();
        dlg->IniciarTracking();
        return dlg->Linea();
    }
    // What the screen's guidance controls show.
    static std::vector<std::string> TextosGuia(DialogDriver& d, const Pantalla& p)
    {
        std::vector<std::string> textos;
        for (int id : p.guia)
            textos.push_back(d.Text(id));
        return textos;
    }

    using Contenidos = std::vector<std::pair<std::string, std::string>>;
    // Whether any of the screen's guidance differs from what it showed on opening.
    static bool Guia(DialogDriver& d, const Pantalla& p, const std::vector<std::string>& alAbrir)
    {
        bool guia = false;
        for (std::size_t i = 0; i < p.guia.size(); ++i)
            guia = guia || d.Text(p.guia[i]) != alAbrir[i];
        return guia;
    }
    // The screen once its reading has gone: its guidance as with no reading,
    // no rod on the map, a Grabar that waits for a reading disabled, and a
    // tap that reaches Grabar all the same records nothing; saved as
    // `nombre`, unless it is empty.
    void ComprobarSinLectura(DialogDriver& d, const Pantalla& p, const std::vector<std::string>& alAbrir,
                             const Contenidos& ficheros, std::string nombre)
    {
        const std::vector<std::string> sinLectura = p.sinLectura ? p.sinLectura() : alAbrir;
        for (std::size_t i = 0; i < p.guia.size(); ++i)
            EXPECT_EQ(d.Text(p.guia[i]), p.sinLectura ? U(sinLectura[i].c_str()) : sinLectura[i])
                << "control " << p.guia[i];
        if (p.marcador) {
            Punto3D medido, objetivo;
            PuntosReplanteo(&medido, &objetivo);
            EXPECT_EQ(medido.x, SIN_VALOR_REPLANTEO) << "no rod on the map";
        }
        if (p.grabar != 0) {
            if (p.grabarEspera) {
                EXPECT_FALSE(d.Enabled(p.grabar));
            }
            // A tap that reaches Grabar all the same.
            d.Dialog().SendMessage(WM_COMMAND, MAKEWPARAM(p.grabar, BN_CLICKED), 0);
        }
        EXPECT_EQ(Ficheros(), ficheros) << "nothing recorded";
        std::replace(nombre.begin(), nombre.end(), ' ', '_');
        if (!nombre.empty())
            d.SaveScreen(nombre);
    }

    ScriptedDialogs dialogos;
    CargaMapas cargaMapas{dialogos};
    std::unique_ptr<ProyectoCarretera> proyecto;
    std::string libreta, puntos, bases, toma;
};

std::vector<Pantalla> LecturaFallida::Pantallas()
{
    const Punto3D p1 = PuntoCarretera(0.0, 3.0, 100.0), p2 = PuntoCarretera(60.0, 3.0, 100.6);
    return {
        // The stake-outs of the main menu.
        {"points", IDD_REPLANTEO_PUNTOS,
         [] {
             CReplanteoPuntosEtDlg dlg;
             dlg.FijarObjetivoCoordenadas(OBJETIVO_COORDENADAS, OBJETIVO.x, OBJETIVO.y, OBJETIVO.z, 0);
             dlg.DoModal();
         },
         Pulsar(IDC_RP_MEDIR), IDC_RP_GRABAR, true, true, {IDC_RP_GUIA, IDC_RP_COTA}, En(OBJETIVO)},
        {"points normal to a line", IDD_REPLANTEO_PUNTOS,
         [p1, p2] {
             CReplanteoPuntosNormalesEtDlg dlg;
             dlg.FijarDatos(p1, p2, 30.0, 2.0, 0.0, 0);
             dlg.DoModal();
         },
         Pulsar(IDC_RP_MEDIR), IDC_RP_GRABAR, true, true, {IDC_RP_GUIA, IDC_RL_DIFERENCIAS, IDC_RP_COTA},
         EnSuObjetivo<CReplanteoPuntosNormalesEtDlg>()},
        {"crossing of two lines", IDD_REPLANTEO_PUNTOS,
         [p1, p2] {
             CReplanteoInterseccionLineasEtDlg dlg;
             dlg.FijarLineas(p1, p2, PuntoCarretera(30.0, -5.0, 100.0), PuntoCarretera(30.0, 10.0, 100.0), 0);
             dlg.DoModal();
         },
         Pulsar(IDC_RP_MEDIR), IDC_RP_GRABAR, true, true, {IDC_RP_GUIA, IDC_RL_DIFERENCIAS, IDC_RP_COTA},
         EnSuObjetivo<CReplanteoInterseccionLineasEtDlg>()},
        {"points on a line", IDD_REPLANTEO_PUNTOS,
         [p1, p2] {
             CReplanteoPuntosLineaEtDlg dlg;
             dlg.FijarLinea(p1, p2, 0);
             dlg.DoModal();
         },
         // The target follows the readings: its aim shows in 1807 whatever they do.
         Pulsar(IDC_RP_MEDIR), IDC_RP_GRABAR, true, true, {IDC_RL_DIFERENCIAS, IDC_RP_COTA},
         En(PuntoCarretera(30.0, 3.2, 100.3))},
        // The road stake-outs of the older menus.
        {"chainage and offset", IDD_REPLANTEO_PK,
         AbrirPkDesplazamiento,
         Pulsar(IDC_RK_MEDIR), IDC_RK_GRABAR, false, true, {IDC_RK_COTA, IDC_RK_DIRECCION, IDC_RK_DIFERENCIA},
         En(PuntoCarretera(20.3, 0.1, 100.1))},
        {"heads and feet", IDD_CABEZAS_PIES,
         AbrirCabezasPies<CReplanteoCabPiesEtDlg>,
         Pulsar(IDC_CP_MEDIR), IDC_CP_GRABAR, false, false, {IDC_CP_PK_MEDIDO, IDC_CP_GUIA, IDC_CP_COTA},
         En(PuntoCarretera(20.0, 4.5, 100.3))},
        {"slope control", IDD_REPLANTEO_CONTROL,
         Abrir<CReplanteoControlEtDlg>,
         Pulsar(IDC_RC_MEDIR), IDC_RC_GRABAR, false, false, {IDC_RC_PK, IDC_RC_GUIA, IDC_RC_COTA},
         En(PuntoCarretera(40.0, 4.5, 100.5))},
        {"simple section", IDD_REPLANTEO_LIBRE,
         AbrirSeccionSencilla<CReplanteoLibreEtDlg>,
         Pulsar(IDC_RS_MEDIR), IDC_RS_GRABAR, false, false, {IDC_RS_PK, IDC_RS_GUIA, IDC_RS_COTA},
         En(PuntoCarretera(40.0, 2.0, 100.5))},
        {"section points", IDD_REPLANTEO_VERTICE,
         Abrir<CReplanteoVerticeEtDlg>,
         Pulsar(IDC_VS_MEDIR), IDC_VS_GRABAR, false, false, {IDC_VS_PK, IDC_VS_COTA, IDC_VS_MENSAJE},
         En(PuntoCarretera(40.0, 2.0, 100.5))},
        // The older stake-out screens.
        {"older points", IDD_REP_PUNTOS,
         [] {
             CRepPuntosDlg dlg;
             dlg.FijarObjetivoCoordenadas(OBJETIVO_COORDENADAS, OBJETIVO.x, OBJETIVO.y, OBJETIVO.z);
             dlg.DoModal();
         },
         Pulsar(IDC_RPU_MEDIR), IDC_RPU_GRABAR, true, false, {IDC_RPU_AVANCE, IDC_RPU_LADO, IDC_RPU_ALTURA},
         En(PuntoCarretera(30.0, 3.0, 100.5))},
        {"older points on lines", IDD_PUNTOS_EN_LINEAS,
         [p1, p2] {
             CReplanteoPLinea2Dlg dlg;
             dlg.FijarPuntoObjetivo(OBJETIVO);
             dlg.FijarLinea(p1, p2, 60.0);
             dlg.DoModal();
         },
         Pulsar(IDC_PL2_MEDIR), IDC_PL2_GRABAR, true, false,
         {IDC_PL2_ETIQUETA_ADELANTE, IDC_PL2_ADELANTE, IDC_PL2_ZT, IDC_PL2_DZ}, En(PuntoCarretera(30.0, 3.0, 100.5))},
        {"older heads and feet", IDD_CABEZAS_PIES_ANTERIOR,
         AbrirCabezasPies<CRepCyP2Dlg>,
         Pulsar(IDC_CYP_MEDIR), IDC_CYP_GRABAR, false, false, {IDC_CYP_PK_MEDIDO, IDC_CYP_GUIA, IDC_CYP_COTA},
         En(PuntoCarretera(20.0, 4.5, 100.3))},
        {"older slope control", IDD_REP_CONTROL2,
         Abrir<CRepControl2Dlg>,
         Pulsar(IDC_RC2_MEDIR), IDC_RC2_GRABAR, false, false, {IDC_RC2_PK, IDC_RC2_GUIA, IDC_RC2_COTA},
         En(PuntoCarretera(40.0, 4.5, 100.5))},
        {"older simple section", IDD_REP_LIBRE,
         AbrirSeccionSencilla<CRepLibreDlg>,
         Pulsar(IDC_RSL_MEDIR), IDC_RSL_GRABAR, false, false, {IDC_RSL_PK, IDC_RSL_GUIA, IDC_RSL_COTA},
         En(PuntoCarretera(40.0, 2.0, 100.5))},
        {"older section points", IDD_REP_VERTICE,
         Abrir<CRepVerticeDlg>,
         Pulsar(IDC_RV_MEDIR), IDC_RV_GRABAR, false, false, {IDC_RV_PK, IDC_RV_COTA, IDC_RV_MENSAJE},
         En(PuntoCarretera(40.0, 2.0, 100.5))},
        // The readings, recorded as they are taken.
        {"point readings", IDD_LEER_PUNTOS,
         [this] {
             CLeaLeerPtDlg dlg;
             CopiarTexto(dlg.rutaLevantamiento, libreta.c_str(), sizeof dlg.rutaLevantamiento - 1);
             dlg.DoModal();
         },
         Pulsar(IDC_LP_MEDIR), 0, false, false,
         {IDC_LP_H, IDC_LP_V, IDC_LP_DR, IDC_LP_X, IDC_LP_Y, IDC_LP_Z}, En(OBJETIVO)},
        {"station readings", IDD_LEER_ESTACIONES,
         [this] {
             CLeaLeerEstDlg dlg;
             CopiarTexto(dlg.rutaLevantamiento, libreta.c_str(), sizeof dlg.rutaLevantamiento - 1);
             dlg.DoModal();
         },
         // The failed reading is of the next target: a face-left reading
         // stays on screen while its own face-right one is taken.
         [objetivos = std::make_shared<std::vector<const char*>>(std::vector<const char*>{"R9", "R8"})](
             DialogDriver& d) {
             d.SetText(IDC_LE_OBJETIVO, objetivos->front());
             objetivos->erase(objetivos->begin());
             d.Click(IDC_LE_MEDIR);
         },
         0, false, false, {IDC_LE_HZ_I, IDC_LE_V_I, IDC_LE_DIST_I, IDC_LE_DESN_I}, En(OBJETIVO)},
        {"cross sections", IDD_TOMAR_TRANSVERSALES,
         [this] {
             Vector<DatosTra_t> secciones(8);
             secciones.Anadir(DatosTra_t{20.0, -20, 20});
             CTomarTransversalesDLG dlg;
             ASSERT_EQ(dlg.Preparar(proyecto->eje.c_str(), toma.c_str(), puntos.c_str(), secciones, 0.5, 0, "", 10, 10),
                       1);
             dlg.DoModal();
         },
         [](DialogDriver& d) {
             auto& dlg = dynamic_cast<CTomarTransversalesDLG&>(d.Dialog());
             ASSERT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }, 20000));
             dlg.MedirYDibujar();
         },
         0, false, false, {IDC_TT_ESTADO}, En(PuntoCarretera(20.0, 3.0, 100.4)),
         [] {
             // The section and its points, without the last one's situation.
             return std::vector<std::string>{FormatearTexto("%s 20.000\n%s", LeeMensaje(1, 1, 76),
                                                            FormatearTexto(LeeMensaje(1, 8, 88), 1).c_str())};
         }},
        {"profile survey", IDD_TOMAR_PER2,
         [this] {
             CTomarPer2Dlg dlg;
             CopiarTexto(dlg.FicheroEje, proyecto->eje.c_str(), sizeof dlg.FicheroEje - 1);
             CopiarTexto(dlg.FicheroSalida, toma.c_str(), sizeof dlg.FicheroSalida - 1);
             dlg.PkActual = dlg.Intervalo = 20.0;
             dlg.PkUltimo = 100.0;
             dlg.DoModal();
         },
         Pulsar(IDC_TP2_MEDIR), 0, false, false,
         {IDC_TP2_X, IDC_TP2_Y, IDC_TP2_Z, IDC_TP2_DIFERENCIA, IDC_TP2_RESULTADO},
         En(PuntoCarretera(20.0, 3.0, 100.4))},
        // A new base, stored by Grabar.
        {"new base", IDD_TOMAR_BASE,
         [] {
             CTomarBaseDLG dlg;
             dlg.DoModal();
         },
         [](DialogDriver& d) {
             d.SetText(IDC_TB_NOMBRE, "B9");
             d.Click(IDC_TB_MEDIR);
         },
         IDC_TB_GRABAR, true, false, {IDC_TB_X, IDC_TB_Y, IDC_TB_Z}, En(OBJETIVO)},
    };
}

TEST_F(LecturaFallida, AFailedReadingLeavesNoGuidanceAndNothingToRecord)
{
    for (const Pantalla& p : Pantallas()) {
        SCOPED_TRACE(p.nombre);
        AbrirObra();
        cuadros.shown.clear();
        dialogos.Expect(p.plantilla, [&](DialogDriver& d) {
            const std::vector<std::string> alAbrir = TextosGuia(d, p);
            const LecturaCarretera l = LecturaDesde(ESTACION, p.jalon(d.Dialog()));
            guion.Responder("LecturaCompleta", Lectura(l.hz, l.v, l.d));
            p.medir(d);
            EXPECT_TRUE(Guia(d, p, alAbrir)) << "the good reading guides";
            if (p.grabarEspera) {
                EXPECT_TRUE(d.Enabled(p.grabar));
            }
            const auto ficheros = Ficheros();

            cuadros.shown.clear();
            guion.Responder("LecturaCompleta", Fallo());
            p.medir(d);
            EXPECT_THAT(cuadros.Texts(), Contains(HasSubstr(LeeMensaje(2, 8, 71))));
            ComprobarSinLectura(d, p, alAbrir, ficheros, std::string("lectura_fallida_") + p.nombre);
            d.End(IDOK);
        });
        p.abrir();
    }
}

// The screens whose readings the status line's worker polls, with an
// instrument that tracks (ET_Prueba) or one under remote control
// (ET_PruebaRC2): a polled reading of the rod guides; then no cycle reads
// the rod any more. The rod counts as lost after CICLOS_SIN_LECTURA such
// cycles, or a prism search (Medir under remote control, the options' search
// of an instrument that tracks) finds nothing; the search takes the guidance
// off as it starts, before any cycle is worked out. Either way the screen
// ends as after a Medir that failed.
TEST_F(LecturaFallida, APolledReadingThatEndsLeavesNoGuidanceAndNothingToRecord)
{
    const std::string TRACKING = "ET_Prueba.dll", REMOTO = "ET_PruebaRC2.dll";
    enum Fin { JALON_PERDIDO, BUSQUEDA, BUSQUEDA_OPCIONES };
    struct Caso {
        const char* pantalla;  // as named in Pantallas()
        std::string driver;
        Fin fin;
    };
    const Caso casos[] = {
        // The rod lost, in the screens that counted no cycles of their own.
        {"points", TRACKING, JALON_PERDIDO},
        {"points normal to a line", TRACKING, JALON_PERDIDO},
        {"crossing of two lines", TRACKING, JALON_PERDIDO},
        {"points on a line", TRACKING, JALON_PERDIDO},
        {"chainage and offset", TRACKING, JALON_PERDIDO},
        {"points", REMOTO, JALON_PERDIDO},
        {"points normal to a line", REMOTO, JALON_PERDIDO},
        {"crossing of two lines", REMOTO, JALON_PERDIDO},
        {"points on a line", REMOTO, JALON_PERDIDO},
        {"chainage and offset", REMOTO, JALON_PERDIDO},
        // Medir's prism search, in every screen whose Medir starts one.
        {"points", REMOTO, BUSQUEDA},
        {"points on a line", REMOTO, BUSQUEDA},
        {"chainage and offset", REMOTO, BUSQUEDA},
        {"heads and feet", REMOTO, BUSQUEDA},
        {"slope control", REMOTO, BUSQUEDA},
        {"simple section", REMOTO, BUSQUEDA},
        {"section points", REMOTO, BUSQUEDA},
        {"older points", REMOTO, BUSQUEDA},
        {"older points on lines", REMOTO, BUSQUEDA},
        {"older heads and feet", REMOTO, BUSQUEDA},
        {"older slope control", REMOTO, BUSQUEDA},
        {"older simple section", REMOTO, BUSQUEDA},
        {"older section points", REMOTO, BUSQUEDA},
        // The options' prism search of an instrument that tracks.
        {"points", TRACKING, BUSQUEDA_OPCIONES},
        {"chainage and offset", TRACKING, BUSQUEDA_OPCIONES},
    };
    ConfiguracionActual.mostrarBarraEstado = 1;
    GuardarConfiguracion(ConfiguracionActual);
    const std::vector<Pantalla> pantallas = Pantallas();
    for (const Caso& c : casos) {
        const Pantalla& p = PantallaLlamada(pantallas, c.pantalla);
        const bool remoto = c.driver == REMOTO;
        const std::string nombre = std::string(c.pantalla) + (remoto ? " remote" : " tracking") +
                                   (c.fin == JALON_PERDIDO ? " rod lost" : " prism search");
        SCOPED_TRACE(nombre);
        AbrirObraCon(c.driver.c_str());
        // The remote worker polls full readings (horizontal, zenith,
        // distance); tracking, distance first. Each poll takes a moment, as
        // on a link: on the test's clock the worker would hand the older
        // screens more cycles than the window thread can work out.
        const char* sondeo = remoto ? "LecturaCompleta" : "LecturaTracking";
        RespuestaDriver nada;
        nada.retardoMs = 2;
        guion.ResponderSiempre(sondeo, nada);
        cuadros.shown.clear();
        std::shared_ptr<EstadoLinea> linea;
        dialogos.Expect(p.plantilla, [&](DialogDriver& d) {
            linea = LineaSiguiendo(d.Dialog());
            const std::vector<std::string> alAbrir = TextosGuia(d, p);
            const LecturaCarretera l = LecturaDesde(ESTACION, p.jalon(d.Dialog()));
            RespuestaDriver jalon = nada;
            jalon.reales = remoto ? std::vector<double>{l.hz, l.v, l.d} : std::vector<double>{l.d, l.hz, l.v};
            guion.ResponderSiempre(sondeo, jalon);
            EXPECT_TRUE(d.WaitUntil([&] { return Guia(d, p, alAbrir); })) << "the polled reading guides";
            const auto ficheros = Ficheros();

            // Started while the rod is still read: nothing read before the
            // search, or while it starts, guides after it.
            if (c.fin == BUSQUEDA) {
                p.medir(d);
                EXPECT_GT(LlamadasA("Enviar"), 0) << "the search started";
                ComprobarSinLectura(d, p, alAbrir, ficheros, "");
            } else if (c.fin == BUSQUEDA_OPCIONES) {
                // The menu's entry runs once the window thread is free: the
                // instrument holds the search, while the rod is looked for
                // on the map.
                RespuestaDriver retenida;
                retenida.retenida = true;
                guion.Responder("LocalizarPrismaTracking", retenida);
                bool sinJalon = false;
                std::thread instrumento([&] {
                    for (int i = 0; i < 20000 && LlamadasA("LocalizarPrismaTracking") == 0; ++i)
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    Punto3D medido, objetivo;
                    PuntosReplanteo(&medido, &objetivo);
                    sinJalon = medido.x == SIN_VALOR_REPLANTEO;
                    guion.Soltar();
                });
                dialogos.ChooseMenu(U(LeeMensaje(2, 10, 53)));
                MenuOpcionesEquipo(static_cast<CDialogoBRENZO*>(&d.Dialog()), 0);
                EXPECT_TRUE(d.WaitUntil([&] { return LlamadasA("LocalizarPrismaTracking") > 0; }));
                instrumento.join();
                EXPECT_TRUE(sinJalon) << "no rod on the map while the instrument searches";
            }
            // No cycle reads the rod any more: the rod lost, or the search
            // found nothing. The older points screen forgets the rod last, at
            // its 10th cycle without it.
            guion.ResponderSiempre(sondeo, nada);
            const int desde = LlamadasA(sondeo);
            EXPECT_TRUE(d.WaitUntil([&] { return LlamadasA(sondeo) >= desde + 12; }));
            // What the last cycles handed over, worked out.
            d.WaitUntil([] { return false; }, 0);
            ComprobarSinLectura(d, p, alAbrir, ficheros, "sin_jalon_" + nombre);
            d.End(IDOK);
        });
        p.abrir();
        EsperarFinLinea(linea);
    }
}

// A polled reading of the rod handed to the window thread, and not yet
// worked out there, when Medir starts a prism search (remote control): it
// is of the rod the instrument turns from, and guides nothing after the
// search. The cycle is run by hand, off the window thread, with no worker.
TEST_F(LecturaFallida, AReadingHandedOverBeforeAPrismSearchGuidesNothingAfterIt)
{
    // One screen of each way a reading is handed over: through the follower
    // of the newer screens, and each cycle on its own in the older frame.
    const char* const casos[] = {"chainage and offset", "older points"};
    const std::vector<Pantalla> pantallas = Pantallas();
    for (const char* nombre : casos) {
        const Pantalla& p = PantallaLlamada(pantallas, nombre);
        SCOPED_TRACE(nombre);
        AbrirObraCon("ET_PruebaRC2.dll");
        dialogos.Expect(p.plantilla, [&](DialogDriver& d) {
            const std::shared_ptr<EstadoLinea> linea = LineaSiguiendo(d.Dialog());
            const std::vector<std::string> alAbrir = TextosGuia(d, p);
            const LecturaCarretera l = LecturaDesde(ESTACION, p.jalon(d.Dialog()));
            const auto ciclo = [&] {
                linea->ultimaDistancia = l.d;
                linea->ultimoHorizontal = l.hz;
                linea->ultimoVertical = l.v;
                std::thread([&] { LlamarFuncionLectura(*linea); }).join();
            };
            ciclo();
            EXPECT_TRUE(d.WaitUntil([&] { return Guia(d, p, alAbrir); })) << "the polled reading guides";
            const auto ficheros = Ficheros();
            ciclo();
            p.medir(d);
            // What was handed over, worked out.
            d.WaitUntil([] { return false; }, 0);
            ComprobarSinLectura(d, p, alAbrir, ficheros, "");
            d.End(IDOK);
        });
        p.abrir();
    }
}

// The point stake-out as the crew met it: point 22 measured, then the
// instrument gives nothing while the rod has moved. From the moment the
// reading starts, and after it failed, neither the guidance nor the rod on
// the map is shown and Grabar has nothing to record; the aim at point 22
// stays. Measured again, then point 14 typed in "N.": its aim, and nothing
// of point 22's reading.
TEST_F(LecturaFallida, ThePointStakeOutDuringAndAfterAFailedReadingAndOnAnotherTarget)
{
    AbrirObra();
    const Punto3D p14 = PuntoCarretera(50.0, -2.0, 100.6);
    platform::ReplaceFileContents(puntos, FormatearTexto("22 %0.3lf %0.3lf %0.3lf BORDE\n14 %0.3lf %0.3lf %0.3lf EJE\n",
                                                         OBJETIVO.x, OBJETIVO.y, OBJETIVO.z, p14.x, p14.y, p14.z));
    const Punto3D jalon{OBJETIVO.x, OBJETIVO.y, OBJETIVO.z - 0.12};
    const auto medir = [&](DialogDriver& d) {
        const LecturaCarretera l = LecturaDesde(ESTACION, jalon);
        guion.Responder("LecturaCompleta", Lectura(l.hz, l.v, l.d));
        d.Click(IDC_RP_MEDIR);
        EXPECT_THAT(d.Text(IDC_RP_COTA), HasSubstr("Zm 100.080"));
        EXPECT_TRUE(d.Enabled(IDC_RP_GRABAR));
    };
    dialogos.Expect(IDD_REPLANTEO_PUNTOS, [&](DialogDriver& d) {
        auto& dlg = dynamic_cast<CReplanteoPuntosEtDlg&>(d.Dialog());
        const std::string apunte22 = d.Text(IDC_RP_GUIA);
        EXPECT_THAT(apunte22, HasSubstr("Z 100.200"));
        medir(d);
        EXPECT_GT(PixelesJalon(dlg.Ventana(), jalon), 0) << "the rod on the map";

        // The instrument holds its answer, then fails; meanwhile the
        // stake-out has forgotten the reading before.
        RespuestaDriver retenida = Fallo();
        retenida.retenida = true;
        guion.Responder("LecturaCompleta", retenida);
        cuadros.shown.clear();
        const int antes = LlamadasA("LecturaCompleta");
        bool olvidadaDurante = false;
        std::thread instrumento([&] {
            for (int i = 0; i < 20000 && LlamadasA("LecturaCompleta") == antes; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Punto3D medido, objetivo;
            PuntosReplanteo(&medido, &objetivo);
            olvidadaDurante = medido.x == SIN_VALOR_REPLANTEO;
            guion.Soltar();
        });
        d.Click(IDC_RP_MEDIR);
        instrumento.join();
        EXPECT_TRUE(olvidadaDurante) << "forgotten as the reading started";
        EXPECT_THAT(cuadros.Texts(), Contains(HasSubstr(LeeMensaje(2, 8, 71))));
        EXPECT_EQ(d.Text(IDC_RP_GUIA), apunte22) << "the aim stays";
        EXPECT_EQ(d.Text(IDC_RP_COTA), "");
        EXPECT_FALSE(d.Enabled(IDC_RP_GRABAR));
        EXPECT_EQ(PixelesJalon(dlg.Ventana(), jalon), 0) << "no rod on the map";
        d.SaveScreen("replanteo_lectura_fallida");

        medir(d);
        d.SetText(IDC_RP_NOMBRE, "14");
        d.Dialog().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_RP_NOMBRE, EN_KILLFOCUS), 0);
        EXPECT_STREQ(dlg.NombreObjetivo(), "14");
        EXPECT_THAT(d.Text(IDC_RP_GUIA), HasSubstr("Z 100.600")) << "point 14's aim";
        EXPECT_EQ(d.Text(IDC_RP_COTA), "") << "nothing of point 22's reading";
        EXPECT_FALSE(d.Enabled(IDC_RP_GRABAR));
        EXPECT_EQ(PixelesJalon(dlg.Ventana(), jalon), 0);
        d.SaveScreen("replanteo_otro_objetivo");
        AceptarTitulo(d);
    });
    CReplanteoPuntosEtDlg dlg;
    dlg.FijarObjetivosLista(OBJETIVO_INDIVIDUAL, 0, 0, 0, "", 0);
    dlg.DoModal();
    EXPECT_EQ(ProyectoCarretera::Leer(proyecto->resultados), "") << "nothing recorded";
}

// A change of target in the stake-outs that step from one to the next: the
// last reading belongs to the target left, so its guidance goes and Grabar
// records nothing of it.
TEST_F(LecturaFallida, ANewTargetTakesTheLastReadingOff)
{
    struct Caso {
        const char* nombre;
        int plantilla;
        std::function<void()> abrir;
        int medir, grabar;
        bool grabarEspera;
        std::vector<int> guia;  // empty once the target changed
        Punto3D jalon;
        std::function<void(DialogDriver&)> cambiar;
    };
    const Punto3D p14 = PuntoCarretera(50.0, -2.0, 100.6);
    const auto dejarCampo = [](int id, const char* texto) {
        return [id, texto](DialogDriver& d) {
            d.SetText(id, texto);
            d.Dialog().SendMessage(WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS), 0);
        };
    };
    const Caso casos[] = {
        {"points, another name", IDD_REPLANTEO_PUNTOS,
         [] {
             CReplanteoPuntosEtDlg dlg;
             dlg.FijarObjetivosLista(OBJETIVO_INDIVIDUAL, 0, 0, 0, "", 0);
             dlg.DoModal();
         },
         IDC_RP_MEDIR, IDC_RP_GRABAR, true, {IDC_RP_COTA}, OBJETIVO, dejarCampo(IDC_RP_NOMBRE, "14")},
        {"chainage and offset, another chainage", IDD_REPLANTEO_PK,
         AbrirPkDesplazamiento,
         IDC_RK_MEDIR, IDC_RK_GRABAR, false, {IDC_RK_COTA, IDC_RK_DIRECCION, IDC_RK_DIFERENCIA},
         PuntoCarretera(20.3, 0.1, 100.1), dejarCampo(IDC_RK_PK, "40")},
        {"heads and feet, the next section", IDD_CABEZAS_PIES,
         AbrirCabezasPies<CReplanteoCabPiesEtDlg>,
         IDC_CP_MEDIR, IDC_CP_GRABAR, false, {IDC_CP_PK_MEDIDO, IDC_CP_GUIA, IDC_CP_COTA},
         PuntoCarretera(20.0, 4.5, 100.3), [](DialogDriver& d) { d.Click(IDC_CP_SIGUIENTE); }},
        {"older points, the next point", IDD_REP_PUNTOS,
         [] {
             CRepPuntosDlg dlg;
             ASSERT_EQ(dlg.FijarObjetivosFichero(OBJETIVO_INTERVALO, 0, 1, 1, ""), 1);
             dlg.DoModal();
         },
         IDC_RPU_MEDIR, IDC_RPU_GRABAR, true, {IDC_RPU_AVANCE, IDC_RPU_ALTURA}, OBJETIVO,
         [](DialogDriver& d) { d.Click(IDC_RPU_SIGUIENTE); }},
        {"older heads and feet, the next section", IDD_CABEZAS_PIES_ANTERIOR,
         AbrirCabezasPies<CRepCyP2Dlg>,
         IDC_CYP_MEDIR, IDC_CYP_GRABAR, false, {IDC_CYP_PK_MEDIDO, IDC_CYP_GUIA, IDC_CYP_COTA},
         PuntoCarretera(20.0, 4.5, 100.3), [](DialogDriver& d) { d.Click(IDC_CYP_SIGUIENTE); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        AbrirObra();
        platform::ReplaceFileContents(puntos,
                                      FormatearTexto("22 %0.3lf %0.3lf %0.3lf BORDE\n14 %0.3lf %0.3lf %0.3lf EJE\n",
                                                     OBJETIVO.x, OBJETIVO.y, OBJETIVO.z, p14.x, p14.y, p14.z));
        cuadros.shown.clear();
        dialogos.Expect(c.plantilla, [&](DialogDriver& d) {
            const LecturaCarretera l = LecturaDesde(ESTACION, c.jalon);
            guion.Responder("LecturaCompleta", Lectura(l.hz, l.v, l.d));
            d.Click(c.medir);
            bool guia = false;
            for (int id : c.guia)
                guia = guia || (d.Text(id) != "" && d.Text(id) != "-");
            EXPECT_TRUE(guia) << "the reading guides";
            c.cambiar(d);
            for (int id : c.guia) {
                const std::string texto = d.Text(id);
                EXPECT_TRUE(texto == "" || texto == "-") << "control " << id << ": " << texto;
            }
            if (c.grabarEspera) {
                EXPECT_FALSE(d.Enabled(c.grabar));
            }
            cuadros.shown.clear();
            d.Dialog().SendMessage(WM_COMMAND, MAKEWPARAM(c.grabar, BN_CLICKED), 0);
            d.End(IDOK);
        });
        c.abrir();
        EXPECT_EQ(ProyectoCarretera::Leer(proyecto->resultados), "") << "nothing recorded";
    }
}

} // namespace lectura_fallida
} // namespace
} // namespace ostrel::testing
