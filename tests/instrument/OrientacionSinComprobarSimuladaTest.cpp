// End to end with the Topcon GTS driver library ET_Pelmar against the
// instrument simulator: every way of orienting the station meets an
// instrument that refuses the circle and whose read-back is then lost, or
// one that hangs, the link kept open, when it is sent the circle. The
// orientation could not be checked: the user is told, the station is left
// not oriented, the instrument's circle is as it was, the field book gains
// nothing, and the last-station file keeps the station it held and says
// that it was left not oriented. A
// refused circle that is read back still orients with the real correction,
// and a lost reading towards the reference is told. An orientation that
// stops part-way and is cancelled puts the set-up before it back, or, once
// it sent an angle, leaves the station not oriented. Every way of orienting
// says in the last-station file that the station is not oriented before it
// sends the instrument anything, and writes the orientation once it stands.
// The project is
// tests/fixtures/estacion/; the instrument stands on E1 with its circle
// 123.4567 gon off the azimuths.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "BotonesTitulo.h"
#include "EquipoSimulado.h"
#include "PosicionamientoAnterior.h"
#include "ProyectoOrientacion.h"
#include "app/CarpetasPrograma.h"
#include "app/Formato.h"
#include "app/Unidades.h"
#include "app/dialogs/CDatoDlg.h"
#include "data/FicheroBases.h"
#include "data/ListadosSeleccion.h"
#include "data/UltimaOrientacion.h"
#include "instrument/CBiseccionInversaDlg.h"
#include "instrument/CIntInversaResDlg.h"
#include "instrument/CInterInvDlg.h"
#include "instrument/CInterInvProyeccDlg.h"
#include "instrument/CLeaReferenciaDlg.h"
#include "instrument/CNombreBaseDlg.h"
#include "instrument/COrientaInformeDlg.h"
#include "instrument/COrientarAngularDlg.h"
#include "instrument/COrientarDlg.h"
#include "instrument/COrientarManualDlg.h"
#include "instrument/EstacionLibreta.h"
#include "instrument/ProyeccionInversa.h"
#include "platform/testing/ScriptedDialogs.h"
#include "survey/CComboSufCodigos.h"
#include "survey/CLeaLeerEstDlg.h"
#include "tests/FalloLectura.h"
#include "tools/instrument-sim/FamiliaGsi.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

const sim::PuntoPrisma E1_SIN_COMPROBAR {"E1", 445120.350, 4480210.720, 652.318};
const sim::PuntoPrisma E2_SIN_COMPROBAR {"E2", 445318.905, 4480335.164, 655.902};
const sim::PuntoPrisma R1_SIN_COMPROBAR {"R1", 445250.120, 4480412.480, 658.045};
constexpr double AZIMUT_E1_R1_SIN_COMPROBAR = 36.387462;  // gon
constexpr double DESFASE_SIN_COMPROBAR = 123.4567;        // circle reading minus azimuth, gon
constexpr double ALTURA_APARATO_SIN_COMPROBAR = 1.62;
constexpr double ALTURA_JALON_SIN_COMPROBAR = 1.8;

// A resected station EN and exact readings from it to the fixture's bases,
// the circle set to the azimuths: the field book the resections work on.
const sim::PuntoPrisma EN_SIN_COMPROBAR {"EN", 445180.000, 4480300.000, 653.000};
constexpr double ALTURA_APARATO_EN = 1.5;

std::string LineaDesdeEn(const sim::PuntoPrisma& b)
{
    const double ro = 200.0 / M_PI;
    const double dx = b.x - EN_SIN_COMPROBAR.x, dy = b.y - EN_SIN_COMPROBAR.y;
    const double d = std::hypot(dx, dy);
    const double az = std::fmod(std::atan2(dx, dy) * ro + 400.0, 400.0);
    const double dh = (b.z + ALTURA_JALON_SIN_COMPROBAR) - (EN_SIN_COMPROBAR.z + ALTURA_APARATO_EN);
    return FormatearTexto("E %s %0.4lf %0.4lf %0.4lf %0.3lf\n", b.nombre.c_str(), az, 100.0 - std::atan(dh / d) * ro,
                          d, ALTURA_JALON_SIN_COMPROBAR);
}

class OrientacionSimuladaBase : public EquipoSimulado {
protected:
    explicit OrientacionSimuladaBase(std::unique_ptr<sim::Familia> familia = std::make_unique<sim::FamiliaGts>(),
                                     const char* libreria = "ET_Pelmar.dll")
        : EquipoSimulado(std::move(familia), libreria)
    {
    }

    void SetUp() override
    {
        EntornoEquipo::SetUp();
        std::snprintf(CarpetaMslIdioma, sizeof CarpetaMslIdioma, "%s", (SourceFolder() + "/resources/Msl/es/").c_str());
        ASSERT_NO_FATAL_FAILURE(
            Arrancar(E1_SIN_COMPROBAR, ALTURA_APARATO_SIN_COMPROBAR, DESFASE_SIN_COMPROBAR));
        // No status line: the only angle requests are the features' own, so
        // a lost reading meets the one it is meant for.
        ConfiguracionActual.mostrarBarraEstado = 0;
        GuardarConfiguracion(ConfiguracionActual);
        {
            auto bloqueo = simulador.Bloquear();
            sim::ModeloInstrumento& m = simulador.Modelo();
            for (sim::PuntoPrisma p : {R1_SIN_COMPROBAR, E2_SIN_COMPROBAR}) {
                p.z += ALTURA_JALON_SIN_COMPROBAR;
                m.sitio.push_back(p);
            }
            m.ApuntarA(m.sitio[0]);
        }
        AlturaPrisma = ALTURA_JALON_SIN_COMPROBAR;
        proyecto = std::make_unique<ProyectoOrientacion>();
        FijarDialogoOrientacionAngular(MostrarOrientacionAngular);
        dialogos.SetTimeout(60000);
    }

    void TearDown() override
    {
        FijarDialogoOrientacionAngular(nullptr);
        FijarListadoCompleto(nullptr);
        FijarListadoBases(nullptr);
        CarpetaMslIdioma[0] = '\0';
        EquipoSimulado::TearDown();
    }

    double CirculoActual()
    {
        simulador.EsperarReposo();
        auto bloqueo = simulador.Bloquear();
        return simulador.Modelo().LecturaHorizontal();
    }

    // The angular orientation on E1 towards R1 as a measuring feature opens
    // it, with the check measurement answered "SI"; `antesDeAceptar` runs
    // just before OK, `trasAceptar` after it. 1 when the feature may measure.
    int OrientarSobreE1(const std::function<void()>& antesDeAceptar, const std::function<void(DialogDriver&)>& trasAceptar)
    {
        dialogos.Expect(IDD_ORIENTA_INFORME, [](DialogDriver& d) { d.Click(IDC_OI_SI); });
        dialogos.Expect(IDD_ORIENTAR_ANGULAR, [&](DialogDriver& d) {
            d.Select(IDC_OA_ESTACION, "E1");
            d.Select(IDC_OA_REFERENCIA, "R1");
            EXPECT_TRUE(d.Checked(IDC_OA_COMPROBAR));
            d.SetText(IDC_OA_ALTURA_APARATO, "1.620");
            d.SetText(IDC_OA_ALTURA_PRISMA, "1.800");
            antesDeAceptar();
            AceptarTitulo(d);
            trasAceptar(d);
        });
        BaseActual[0] = '\0';
        char ruta[256] = {};
        return ComprobarAntesDeMedir(ruta, 1);
    }

    // The other ways of orienting, each with `antes` run just before the
    // step that sets the circle and `despues` after it, where the path's
    // dialog may still be open.
    using Antes = std::function<void()>;
    using Despues = std::function<void(DialogDriver&)>;

    // By coordinates on E1 towards R1, both picked from the listing; the
    // dialog's result.
    INT_PTR PorCoordenadas(const Antes& antes, const Despues& despues)
    {
        static int llamada = 0;
        llamada = 0;
        FijarListadoCompleto([](const char*, int, char* nombre) {
            std::strcpy(nombre, llamada++ == 0 ? "R1" : "E1");
            return 1;
        });
        dialogos.Expect(IDD_ORIENTAR_COORDENADAS, [&](DialogDriver& d) {
            d.Click(IDC_OC_BUSCAR_ORIENTACION);
            d.Click(IDC_OC_BUSCAR_ESTACION);
            d.SetText(IDC_OC_ALTURA_APARATO, "1.620");
            antes();
            d.ClickCaptionButton(0);
            despues(d);
        });
        COrientarDlg dlg;
        return dlg.DoModal();
    }

    // The readings from EN to E1, E2 and R1 in the field book.
    void LibretaDesdeEn()
    {
        platform::AppendFileContents(proyecto->libreta, "\nS EN 1.500 0.0000\n" + LineaDesdeEn(E1_SIN_COMPROBAR) +
                                                            LineaDesdeEn(E2_SIN_COMPROBAR) +
                                                            LineaDesdeEn(R1_SIN_COMPROBAR));
        std::strcpy(BaseActual, "EN");
        AlturaAparato = ALTURA_APARATO_EN;
    }

    // The resection on EN with the field book's readings.
    void Interseccion(const Antes& antes, const Despues& despues)
    {
        LibretaDesdeEn();
        ProyeccionUTMInversa = 0;
        EscalaInversa = 1.0;
        HusoInversa = 30;
        // Take the field book's readings.
        cuadros.answers.push_back(IDYES);
        dialogos.Expect(IDD_INTER_INV_PROYECCION, [](DialogDriver& d) { AceptarTitulo(d); });
        dialogos.Expect(IDD_INTER_INVERSA, [&](DialogDriver& d) {
            d.Click(IDC_II_PASAR_TODAS);
            EXPECT_NE(d.Text(IDC_II_X), "");
            antes();
            AceptarTitulo(d);
            despues(d);
        });
        AbrirInterseccionInversa();
    }

    // The result dialog's station EN stored and oriented; its result.
    INT_PTR ResultadoInterseccion(const Antes& antes, const Despues& despues)
    {
        std::strcpy(BaseActual, "EN");
        dialogos.Expect(IDD_INT_INVERSA_RESULTADO, [&](DialogDriver& d) {
            antes();
            d.ClickCaptionButton(0);
            despues(d);
        });
        CIntInversaResDlg resultado;
        resultado.FijarDatos(Punto3D{EN_SIN_COMPROBAR.x, EN_SIN_COMPROBAR.y, EN_SIN_COMPROBAR.z}, 1.0, 1.0,
                             AZIMUT_E1_R1_SIN_COMPROBAR, ALTURA_APARATO_EN);
        return resultado.DoModal();
    }

    // The reference check on E1 sets the circle back to its stored reading.
    void Referencia(const Antes& antes)
    {
        platform::ReplaceFileContents(proyecto->carpeta + "ref.dat", "E1\n36.3875\n");
        dialogos.Expect(IDD_LEA_REFERENCIA, [&](DialogDriver& d) {
            d.Click(IDC_LR_COMPROBACION);
            ASSERT_TRUE(d.Enabled(IDC_LR_ORIENTAR));
            antes();
            d.Click(IDC_LR_ORIENTAR);
            AceptarTitulo(d);
        });
        CLeaReferenciaDlg dlg;
        dlg.DoModal();
    }

    // The bisection computes EN from the field book and orients it on E1.
    void Biseccion(const Antes& antes)
    {
        LibretaDesdeEn();
        // Set up on E1 as its last-station file has it.
        std::strcpy(BaseActual, "E1");
        AlturaAparato = 1.55;
        dialogos.Expect(IDD_NOMBRE_BASE, [](DialogDriver& d) {
            d.SetText(IDC_NB_NOMBRE, "EN");
            d.ClickCaptionButton(0);
        });
        dialogos.Expect(IDD_NOMBRE_BASE, [](DialogDriver& d) {
            d.SetText(IDC_NB_NOMBRE, "E1");
            d.ClickCaptionButton(0);
        });
        dialogos.Expect(IDD_BISECCION_INVERSA, [&](DialogDriver& d) {
            d.Select(IDC_BI_ESTACION, "EN 1.500");
            d.Click(IDC_BI_CALCULAR);
            antes();
            d.Click(IDC_BI_ORIENTAR);
            d.End(IDOK);
        });
        CBiseccionInversaDlg dlg;
        dlg.DoModal();
    }

    // The station readings on E1 read R1, both bases: the automatic
    // orientation offers to set the circle, and the user agrees; `antes`
    // runs just before the measurement, and `luego` answers the boxes after
    // the circle was set.
    void LecturaEstaciones(const Antes& antes, std::initializer_list<int> luego)
    {
        std::strcpy(BaseActual, "E1");
        EstacionarYOrientarConLibreta({"E1", Punto3D{E1_SIN_COMPROBAR.x, E1_SIN_COMPROBAR.y, E1_SIN_COMPROBAR.z},
                                       1.550, ALTURA_JALON_SIN_COMPROBAR, 0.0});
        DireccionOrientacionAuto = -1.0;
        OrientacionAutoConCorreccion = 0;
        // The field book's set-up on E1 read R1 already: go on, keep the
        // name, set the circle.
        cuadros.answers = {IDYES, IDNO, IDYES};
        cuadros.answers.insert(cuadros.answers.end(), luego);
        dialogos.Expect(IDD_LEER_ESTACIONES, [&](DialogDriver& d) {
            d.SetText(IDC_CSC_CODIGOS, "");
            d.SetText(IDC_LE_OBJETIVO, "R1");
            d.SetText(IDC_LE_JALON, "1.800");
            antes();
            d.Click(IDC_LE_MEDIR);
            AceptarTitulo(d);
        });
        LeerEstaciones();
    }

    std::unique_ptr<ProyectoOrientacion> proyecto;
};

// ---- Every way of orienting, with either fault.

enum class Averia {
    RechazadoSinLectura,  // the circle refused and the read-back lost
    Colgado,              // the instrument hangs when sent the circle
};

class OrientacionSinComprobar;

struct Camino {
    const char* nombre;
    // Angle requests between the fault and the read-back (the first half of
    // a full reading is one).
    int lecturasAntes;
    // Runs the path; it calls Averiar() right before the step that sets the
    // circle and leaves the path's dialog as the user would after the box.
    void (OrientacionSinComprobar::*recorrer)();
};

struct Fila {
    Camino camino;
    Averia averia;
    int grupo, numero;   // the box shown (EST)
    int orientadaDespues;  // EstacionOrientada, 1 before
};

class OrientacionSinComprobar : public OrientacionSimuladaBase, public ::testing::WithParamInterface<Fila> {
public:
    void Averiar()
    {
        circuloAntes = CirculoActual();
        if (GetParam().averia == Averia::Colgado) {
            simulador.Inyectar(sim::Fallo::CirculoIgnorado);
        } else {
            simulador.Inyectar(sim::Fallo::CirculoRechazado);
            simulador.Inyectar(sim::Fallo::AnguloPerdido, 1, GetParam().camino.lecturasAntes);
        }
    }

    void Angular()
    {
        EXPECT_EQ(OrientarSobreE1([this] { Averiar(); },
                                  [](DialogDriver& d) {
                                      EXPECT_TRUE(platform::IsModalRunning(d.Dialog())) << "the dialog stays open";
                                      CancelarTitulo(d);
                                  }),
                  0);
    }

    // The orientation's dialog stays open after the box, and is left.
    static void Dejar(DialogDriver& d, const std::function<void(DialogDriver&)>& salir)
    {
        EXPECT_TRUE(platform::IsModalRunning(d.Dialog())) << "the dialog stays open";
        salir(d);
    }

    void PorCoordenadas()
    {
        EXPECT_EQ(OrientacionSimuladaBase::PorCoordenadas([this] { Averiar(); },
                                                          [](DialogDriver& d) {
                                                              Dejar(d, [](DialogDriver& e) { e.PressKey(VK_ESCAPE); });
                                                          }),
                  CANCELADO_COORDENADAS);
    }

    // The field book as it was once the readings from EN were in it.
    void AveriarTrasLibreta()
    {
        libretaAntes = proyecto->Libreta();
        Averiar();
    }

    void Interseccion()
    {
        OrientacionSimuladaBase::Interseccion([this] { AveriarTrasLibreta(); },
                                              [](DialogDriver& d) { Dejar(d, CancelarTitulo); });
    }

    void ResultadoInterseccion()
    {
        EXPECT_EQ(OrientacionSimuladaBase::ResultadoInterseccion(
                      [this] { Averiar(); },
                      [](DialogDriver& d) { Dejar(d, [](DialogDriver& e) { e.PressKey(VK_ESCAPE); }); }),
                  IDCANCEL);
    }

    void Referencia()
    {
        std::strcpy(BaseActual, "E1");
        OrientacionSimuladaBase::Referencia([this] { Averiar(); });
    }

    void Biseccion()
    {
        OrientacionSimuladaBase::Biseccion([this] { AveriarTrasLibreta(); });
        EXPECT_STREQ(BaseActual, "E1") << "no new station";
    }

    void LecturaEstaciones()
    {
        // Leave the base R1 as it is.
        OrientacionSimuladaBase::LecturaEstaciones([this] { Averiar(); }, {IDNO});
        // The reading was taken before the circle was to be set: it keeps the
        // direction the instrument gave it, not the azimuth.
        const std::string nuevas = proyecto->Libreta().substr(libretaAntes.size());
        EXPECT_THAT(nuevas, HasSubstr(FormatearTexto("E R1 %0.4lf ", circuloAntes))) << nuevas;
        libretaAntes = proyecto->Libreta();
        // Closing the readings records the set-up they measured from, its
        // correction untouched, not oriented.
        EXPECT_EQ(proyecto->UltBase(), "E1\n0.0000\n1.550\n1.800\nSIN ORIENTAR\n");
    }

    double circuloAntes = 0.0;
    std::string libretaAntes;
    std::string ultBaseAntes;
};

TEST_P(OrientacionSinComprobar, IsToldAndLeavesNoOrientationBehind)
{
    const Fila& f = GetParam();
    libretaAntes = proyecto->Libreta();
    // The station an earlier orientation left.
    platform::ReplaceFileContents(proyecto->carpeta + "ultBase.txt", "E1\n0.0000\n1.550\n1.800\n");
    ultBaseAntes = proyecto->UltBase();
    EstacionOrientada = 1;
    (this->*f.camino.recorrer)();

    const std::string esperado = LeeMensaje(2, f.grupo, f.numero);
    int veces = 0;
    for (const std::string& t : cuadros.Texts()) {
        veces += t == esperado;
        EXPECT_EQ(t.find(LeeMensaje(2, 8, 67)), std::string::npos) << "no correction: " << t;
        EXPECT_EQ(t.find(LeeMensaje(2, 9, 32)), std::string::npos) << "no correction: " << t;
    }
    EXPECT_EQ(veces, 1) << esperado;
    EXPECT_EQ(EstacionOrientada, f.orientadaDespues);
    EXPECT_NEAR(CirculoActual(), circuloAntes, 1e-9) << "the instrument's circle as it was";
    EXPECT_EQ(proyecto->Libreta(), libretaAntes) << "no station line";
    EXPECT_EQ(proyecto->UltBase(), ultBaseAntes + (f.orientadaDespues ? "" : "SIN ORIENTAR\n"))
        << "the last station kept, said not oriented";
}

const Camino ANGULAR {"angular", 1, &OrientacionSinComprobar::Angular};
const Camino COORDENADAS {"by_coordinates", 0, &OrientacionSinComprobar::PorCoordenadas};
const Camino INTERSECCION {"resection", 1, &OrientacionSinComprobar::Interseccion};
const Camino RESULTADO {"resection_result", 0, &OrientacionSinComprobar::ResultadoInterseccion};
const Camino REFERENCIA {"reference_check", 0, &OrientacionSinComprobar::Referencia};
const Camino BISECCION {"bisection", 0, &OrientacionSinComprobar::Biseccion};
const Camino LECTURAS {"station_readings", 2, &OrientacionSinComprobar::LecturaEstaciones};

INSTANTIATE_TEST_SUITE_P(
    Caminos, OrientacionSinComprobar,
    ::testing::Values(
        Fila{ANGULAR, Averia::RechazadoSinLectura, 6, 13, 0}, Fila{ANGULAR, Averia::Colgado, 6, 13, 0},
        Fila{COORDENADAS, Averia::RechazadoSinLectura, 6, 13, 0}, Fila{COORDENADAS, Averia::Colgado, 6, 13, 0},
        Fila{INTERSECCION, Averia::RechazadoSinLectura, 6, 13, 0}, Fila{INTERSECCION, Averia::Colgado, 6, 13, 0},
        Fila{RESULTADO, Averia::RechazadoSinLectura, 6, 13, 0}, Fila{RESULTADO, Averia::Colgado, 6, 13, 0},
        Fila{REFERENCIA, Averia::RechazadoSinLectura, 6, 13, 0}, Fila{REFERENCIA, Averia::Colgado, 6, 13, 0},
        // A refusal may be an answer lost after the circle was set: without
        // a read-back the bisection leaves the station not oriented too.
        Fila{BISECCION, Averia::RechazadoSinLectura, 6, 13, 0}, Fila{BISECCION, Averia::Colgado, 6, 13, 0},
        Fila{LECTURAS, Averia::RechazadoSinLectura, 6, 13, 0}, Fila{LECTURAS, Averia::Colgado, 6, 13, 0}),
    [](const ::testing::TestParamInfo<Fila>& i) {
        return std::string(i.param.camino.nombre) +
               (i.param.averia == Averia::Colgado ? "_hung" : "_refused_not_read_back");
    });

// ---- An orientation that stopped part-way and was then cancelled.

// E1 set up at 1.620 m and oriented, its station line in the field book;
// then the orientation again, which stops part-way and is cancelled.
class OrientacionCancelada : public OrientacionSimuladaBase {
protected:
    void SetUp() override
    {
        OrientacionSimuladaBase::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(OrientarSobreE1([] {}, [](DialogDriver&) {}), 1);
        cuadros.shown.clear();
        libreta = proyecto->Libreta();
        ultBase = proyecto->UltBase();
        circulo = CirculoActual();
    }

    // The station state and the last-orientation block, as one text.
    static std::string Puesta()
    {
        return FormatearTexto("%s %0.3lf %0.6lf %0.3lf %0.3lf %0.3lf %0.3lf %0.3lf est %d ori %d nc %d | %s %0.3lf "
                              "%0.6lf %0.3lf %0.3lf %d",
                              BaseActual, AlturaAparato, CorreccionOrientacion, AlturaPrisma, EstacionX, EstacionY,
                              EstacionZ, FactorEscala, EstacionEstablecida, EstacionOrientada, OrientacionNoConfirmada,
                              BaseUltimaOrientacion, AlturaAparatoUltimaOrientacion, CorreccionUltimaOrientacion,
                              PuntoUltimaOrientacion.x, PuntoUltimaOrientacion.y, UltimaOrientacionValida);
    }

    std::string libreta, ultBase;
    double circulo = 0.0;
};

// Nothing was sent to the instrument: the set-up before the dialog comes
// back whole, and the features measure from it as before.
TEST_F(OrientacionCancelada, BeforeAnyAngleWasSentTheSetUpComesBackWhole)
{
    struct Caso {
        const char* porque;
        const char* estacion;
        bool perderLectura;  // the check measurement's reading lost
        int informe;         // the report's answer; 0: no report
    };
    const Caso casos[] = {
        {"check measurement lost", "E1", true, 0},
        {"report answered NO", "E1", false, IDC_OI_NO},
        {"another station, report answered NO", "E2", false, IDC_OI_NO},
    };
    const std::string antes = Puesta();
    ASSERT_THAT(antes, HasSubstr("E1 1.620 0.000000 1.800")) << antes;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        cuadros.shown.clear();
        if (c.informe != 0)
            dialogos.Expect(IDD_ORIENTA_INFORME, [&c](DialogDriver& d) { d.Click(c.informe); });
        std::string durante;
        dialogos.Expect(IDD_ORIENTAR_ANGULAR, [&](DialogDriver& d) {
            d.Select(IDC_OA_ESTACION, c.estacion);
            d.Select(IDC_OA_REFERENCIA, "R1");
            d.SetText(IDC_OA_ALTURA_APARATO, "1.700");
            d.SetText(IDC_OA_ALTURA_PRISMA, "1.500");
            if (c.perderLectura)
                simulador.Inyectar(sim::Fallo::DatosPerdidos);
            AceptarTitulo(d);
            EXPECT_TRUE(platform::IsModalRunning(d.Dialog())) << "the dialog stays open";
            durante = Puesta();
            CancelarTitulo(d);
        });
        COrientarAngularDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_THAT(durante, HasSubstr(std::string(c.estacion) + " 1.700 ")) << "the new station was stored";
        EXPECT_EQ(Puesta(), antes);
        EXPECT_EQ(cuadros.Texts().size(), c.perderLectura ? 1u : 0u) << "only the lost reading's box";
        EXPECT_NEAR(CirculoActual(), circulo, 1e-9);
        EXPECT_EQ(proyecto->Libreta(), libreta);
        EXPECT_EQ(proyecto->UltBase(), ultBase);
        // The check before measuring finds the set-up the field book holds.
        cuadros.shown.clear();
        char ruta[256] = {};
        EXPECT_EQ(ComprobarAntesDeMedir(ruta, 1), 1);
        EXPECT_THAT(cuadros.Texts(), ::testing::IsEmpty());
        EXPECT_EQ(proyecto->Libreta(), libreta);
    }
}

// The angle went to the instrument (the form's own send button) before the
// cancel: its circle no longer matches the set-up, which stands not
// oriented until the user orients again.
TEST_F(OrientacionCancelada, AfterAnAngleWasSentTheStationIsLeftNotOriented)
{
    dialogos.Expect(IDD_DATO, [](DialogDriver& d) {
        d.SetText(IDC_DATO_VALOR, "100.0000");
        AceptarTitulo(d);
    });
    dialogos.Expect(IDD_ORIENTAR_ANGULAR, [](DialogDriver& d) {
        d.Dialog().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_OA_ENVIAR_ANGULO, BN_CLICKED), 0);
        CancelarTitulo(d);
    });
    COrientarAngularDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_NEAR(CirculoActual(), 100.0, 1e-6) << "the instrument took it";
    EXPECT_EQ(EstacionOrientada, 0);
    EXPECT_EQ(OrientacionEnVigor(), 0);
    // The check offers the orientation again, which the user leaves.
    cuadros.shown.clear();
    dialogos.Expect(IDD_ORIENTAR_ANGULAR, [](DialogDriver& d) { CancelarTitulo(d); });
    char ruta[256] = {};
    EXPECT_EQ(ComprobarAntesDeMedir(ruta, 1), 0);
    EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 7, 6)));
    EXPECT_EQ(proyecto->Libreta(), libreta);
    EXPECT_EQ(proyecto->UltBase(), ultBase + "SIN ORIENTAR\n");
}

// The resection sent its azimuth, which the instrument took, but its
// station line could not be written and the user cancelled: the station
// it left is not the one the instrument's circle now holds.
TEST_F(OrientacionCancelada, AResectionThatSentItsAzimuthButWasNotRecordedLeavesNoOrientation)
{
    platform::AppendFileContents(proyecto->libreta, "\nS EN 1.500 0.0000\n" + LineaDesdeEn(E1_SIN_COMPROBAR) +
                                                        LineaDesdeEn(E2_SIN_COMPROBAR) + LineaDesdeEn(R1_SIN_COMPROBAR));
    std::strcpy(BaseActual, "EN");
    AlturaAparato = ALTURA_APARATO_EN;
    libreta = proyecto->Libreta();
    ProyeccionUTMInversa = 0;
    EscalaInversa = 1.0;
    HusoInversa = 30;
    cuadros.answers.push_back(IDYES);  // the field book's readings
    dialogos.Expect(IDD_INTER_INV_PROYECCION, [](DialogDriver& d) {
        // The instrument's height measured again meanwhile: the resected
        // station needs a station line of its own.
        AlturaAparato = 1.55;
        AceptarTitulo(d);
    });
    dialogos.Expect(IDD_INTER_INVERSA, [this](DialogDriver& d) {
        d.Click(IDC_II_PASAR_TODAS);
        EXPECT_NE(d.Text(IDC_II_X), "");
        {
            FalloAnadido rehusado(proyecto->libreta);
            AceptarTitulo(d);
        }
        EXPECT_TRUE(platform::IsModalRunning(d.Dialog())) << "the dialog stays open";
        EXPECT_EQ(EstacionOrientada, 1) << "not yet: the user may try again";
        CancelarTitulo(d);
    });
    AbrirInterseccionInversa();
    ASSERT_EQ(cuadros.Texts().size(), 2u) << "the question about the readings, then";
    EXPECT_EQ(cuadros.Texts().back(), LeeMensaje(2, 6, 53));
    EXPECT_EQ(EstacionOrientada, 0);
    EXPECT_EQ(OrientacionEnVigor(), 0);
    EXPECT_EQ(proyecto->Libreta(), libreta);
}

// ---- What still orients, and the reading towards the reference.

using OrientacionAngularSimulada = OrientacionSimuladaBase;

TEST_F(OrientacionAngularSimulada, RefusedCircleReadBackOrientsWithTheRealCorrection)
{
    const std::string ultBaseAntes = proyecto->UltBase();
    const int resultado = OrientarSobreE1([this] { simulador.Inyectar(sim::Fallo::CirculoRechazado); },
                                          [](DialogDriver&) {});
    EXPECT_EQ(resultado, 1);
    // The circle still reads azimuth + 123.4567: the correction is the rest of the turn.
    const double correccion = 400.0 - DESFASE_SIN_COMPROBAR;
    EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 7, 7), FormatearTexto("%s%0.3lf", LeeMensaje(2, 8, 67), correccion)));
    EXPECT_NEAR(CorreccionOrientacion, correccion, 0.0002);
    EXPECT_EQ(EstacionOrientada, 1);
    EXPECT_NEAR(CirculoActual(), AZIMUT_E1_R1_SIN_COMPROBAR + DESFASE_SIN_COMPROBAR, 1e-6);
    EXPECT_THAT(proyecto->LineasNuevasLibreta(), HasSubstr(FormatearTexto("S E1 1.620 %0.4lf\nE R1 ", correccion)));
    EXPECT_NE(proyecto->UltBase(), ultBaseAntes);
}

TEST_F(OrientacionAngularSimulada, LostReadingTowardsTheReferenceIsToldAndTheSetUpStands)
{
    // The check measurement's first half, the read-back, then the reading lost.
    const int resultado = OrientarSobreE1([this] { simulador.Inyectar(sim::Fallo::AnguloPerdido, 1, 2); },
                                          [](DialogDriver&) {});
    EXPECT_EQ(resultado, 1);
    EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 7, 7), LeeMensaje(2, 6, 14)));
    EXPECT_EQ(EstacionOrientada, 1);
    EXPECT_EQ(CorreccionOrientacion, 0.0) << "the instrument took the circle";
    EXPECT_EQ(proyecto->LineasNuevasLibreta(), "\nS E1 1.620 0.0000\n") << "the station line without the reading";
    EXPECT_EQ(proyecto->UltBase(), "E1\n0.0000\n1.620\n1.800\n");
}

// The Leica GSI instrument that stops answering when it is sent the circle:
// its driver takes the missing reply as before and answers 1, and the
// read-back finds no instrument.
class OrientacionGsiSimulada : public OrientacionSimuladaBase {
protected:
    OrientacionGsiSimulada() : OrientacionSimuladaBase(std::make_unique<sim::FamiliaGsi>(), "ET_Corvik.dll") {}
};

TEST_F(OrientacionGsiSimulada, InstrumentHungByTheCircleLeavesTheStationNotOriented)
{
    const std::string libreta = proyecto->Libreta();
    const int resultado = OrientarSobreE1([this] { simulador.Inyectar(sim::Fallo::CirculoIgnorado); },
                                          [](DialogDriver& d) {
                                              EXPECT_TRUE(platform::IsModalRunning(d.Dialog()));
                                              d.SaveScreen("orientacion_sin_comprobar");
                                              CancelarTitulo(d);
                                          });
    EXPECT_EQ(resultado, 0) << "the feature does not measure";
    EXPECT_THAT(cuadros.Texts(), ElementsAre(LeeMensaje(2, 7, 7), LeeMensaje(2, 6, 13)));
    EXPECT_STREQ(BaseActual, "E1");
    EXPECT_EQ(EstacionOrientada, 0);
    EXPECT_EQ(proyecto->Libreta(), libreta);
    EXPECT_EQ(proyecto->UltBase(), "");
}

// ---- Every way of orienting, with an instrument that takes the circle.

// The last-station file as the instrument is sent the circle, and once the
// orientation stands.
class OrientacionAnotada;

struct CaminoAnotado {
    const char* nombre;
    void (OrientacionAnotada::*recorrer)();
    const char* estacion;  // the station the file holds afterwards
    bool envia;            // the path sends the instrument a circle
};

class OrientacionAnotada : public OrientacionSimuladaBase, public ::testing::WithParamInterface<CaminoAnotado> {
public:
    void Angular() { EXPECT_EQ(OrientarSobreE1([] {}, [](DialogDriver&) {}), 1); }

    void PorCoordenadas()
    {
        EXPECT_EQ(OrientacionSimuladaBase::PorCoordenadas([] {}, [](DialogDriver&) {}), ORIENTADO_COORDENADAS);
    }
    void Interseccion() { OrientacionSimuladaBase::Interseccion([] {}, [](DialogDriver&) {}); }
    void ResultadoInterseccion()
    {
        EXPECT_EQ(OrientacionSimuladaBase::ResultadoInterseccion([] {}, [](DialogDriver&) {}), IDOK);
    }
    void Referencia() { OrientacionSimuladaBase::Referencia([] {}); }
    void Biseccion() { OrientacionSimuladaBase::Biseccion([] {}); }

    // The misclosure on R1 seen, the reading stored, R1 left as it is.
    void LecturaEstaciones() { OrientacionSimuladaBase::LecturaEstaciones([] {}, {IDOK, IDYES, IDNO}); }

    // Nothing goes to the instrument: the station typed is written.
    void Manual()
    {
        dialogos.Expect(IDD_ORIENTAR_MANUAL, [](DialogDriver& d) {
            d.SetText(IDC_OM_ESTACION, "E2");
            d.SetText(IDC_OM_CORRECCION, "12.5000");
            d.ClickCaptionButton(0);
        });
        COrientarManualDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDOK);
    }

    // The older set-up typed on E2, as the manual orientation is.
    void Posicionamiento()
    {
        EXPECT_EQ(PosicionarAnterior(dialogos, proyecto->libreta, "E2", "1.500", "12.5000"), IDOK);
        EXPECT_THAT(proyecto->Libreta(), HasSubstr("\nS E2 1.500 12.5000\n"));
    }
};

TEST_P(OrientacionAnotada, TheFileSaysNotOrientedUntilTheOrientationStands)
{
    const CaminoAnotado& c = GetParam();
    platform::ReplaceFileContents(proyecto->carpeta + "ultBase.txt", "E1\n0.0000\n1.620\n1.800\n");
    std::strcpy(BaseActual, "E1");
    AlturaAparato = ALTURA_APARATO_SIN_COMPROBAR;
    EstacionOrientada = 1;
    static std::vector<std::string> alEnviar;
    alEnviar.clear();
    {
        auto bloqueo = simulador.Bloquear();
        simulador.Modelo().alFijarCirculo = [ruta = proyecto->carpeta + "ultBase.txt"](sim::ModeloInstrumento&,
                                                                                         bool tomado) {
            if (!tomado)
                alEnviar.push_back(ProyectoOrientacion::Leer(ruta));
        };
    }
    (this->*c.recorrer)();
    {
        auto bloqueo = simulador.Bloquear();
        simulador.Modelo().alFijarCirculo = nullptr;
    }
    if (c.envia) {
        ASSERT_FALSE(alEnviar.empty()) << "the circle was sent";
    }
    for (const std::string& t : alEnviar)
        EXPECT_EQ(t, "E1\n0.0000\n1.620\n1.800\nSIN ORIENTAR\n") << "as the circle was sent";
    EXPECT_EQ(proyecto->UltBase().rfind(std::string(c.estacion) + "\n", 0), 0u) << proyecto->UltBase();
    EXPECT_EQ(proyecto->UltBase().find("SIN ORIENTAR"), std::string::npos) << proyecto->UltBase();
    EXPECT_EQ(OrientacionEnVigor(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Caminos, OrientacionAnotada,
    ::testing::Values(CaminoAnotado{"angular", &OrientacionAnotada::Angular, "E1", true},
                      CaminoAnotado{"by_coordinates", &OrientacionAnotada::PorCoordenadas, "E1", true},
                      CaminoAnotado{"resection", &OrientacionAnotada::Interseccion, "EN", true},
                      CaminoAnotado{"resection_result", &OrientacionAnotada::ResultadoInterseccion, "EN", true},
                      CaminoAnotado{"reference_check", &OrientacionAnotada::Referencia, "E1", true},
                      CaminoAnotado{"bisection", &OrientacionAnotada::Biseccion, "EN", true},
                      CaminoAnotado{"station_readings", &OrientacionAnotada::LecturaEstaciones, "E1", true},
                      CaminoAnotado{"manual", &OrientacionAnotada::Manual, "E2", false},
                      CaminoAnotado{"road_setup", &OrientacionAnotada::Posicionamiento, "E2", false}),
    [](const ::testing::TestParamInfo<CaminoAnotado>& i) { return std::string(i.param.nombre); });

} // namespace
} // namespace ostrel::testing
