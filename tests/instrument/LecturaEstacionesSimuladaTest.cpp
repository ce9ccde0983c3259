// End to end: the station readings with the Topcon GTS driver library
// ET_Pelmar against the instrument simulator. The station stands on B1 of the
// demo project, oriented as its field book says (55.0869 gon); the crew reads
// base B2 on both faces and a new point N1, which becomes a base; N1 had been
// occupied before and read B1 back, so "Calcular" stores N1 from the forward
// and reciprocal pair. Lines and coordinates are checked against the site.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "BotonesTitulo.h"
#include "EquipoSimulado.h"
#include "app/CarpetasPrograma.h"
#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "data/FicheroBases.h"
#include "data/UltimaOrientacion.h"
#include "survey/CCalEstDobleDlg.h"
#include "survey/CComboSufCodigos.h"
#include "survey/CLeaLeerEstDlg.h"
#include "survey/CLeaPtDespDlg.h"
#include "tests/TestFolders.h"
#include "tests/stakeout/ProyectoPrueba.h"
#include "tests/EstacionPrueba.h"
#include "tests/TextoUtf8.h"

namespace ostrel::testing {
namespace {

using ::testing::HasSubstr;

constexpr double GON = M_PI / 200.0;
constexpr double CORRECCION = 55.0869;
constexpr double ALTURA_APARATO = 1.552;
constexpr double ALTURA_JALON = 1.8;
constexpr double ALTURA_APARATO_N1 = 1.5;

const sim::PuntoPrisma B1{"B1", 356188.089, 4613523.557, 714.750};
const sim::PuntoPrisma B2{"B2", 356325.405, 4613640.512, 716.320};
const sim::PuntoPrisma N1{"N1", 356262.480, 4613455.170, 715.215};

// Azimuth (gon), zenith (gon) and horizontal distance (m) from an instrument
// `altura` over `desde` to a prism on the pole over `hacia`, at the
// instrument's resolution.
struct Visual {
    double az, v, d;
};

Visual Visar(const sim::PuntoPrisma& desde, double altura, const sim::PuntoPrisma& hacia)
{
    const double dx = hacia.x - desde.x, dy = hacia.y - desde.y;
    const double dz = hacia.z + ALTURA_JALON - (desde.z + altura);
    double az = std::atan2(dx, dy) / GON;
    if (az < 0)
        az += 400.0;
    const double plano = std::hypot(dx, dy);
    const double v = 100.0 - std::atan2(dz, plano) / GON;
    return {std::round(az * 1e4) / 1e4, std::round(v * 1e4) / 1e4, std::round(plano * 1e3) / 1e3};
}

double Circulo(double azimut)
{
    const double h = std::fmod(azimut - CORRECCION + 400.0, 400.0);
    return std::round(h * 1e4) / 1e4;
}

class LecturaEstacionesSimulada : public EquipoSimulado {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        std::snprintf(CarpetaMslIdioma, sizeof CarpetaMslIdioma, "%s",
                      (SourceFolder() + "/resources/Msl/es/").c_str());
        Arrancar(B1, ALTURA_APARATO, -CORRECCION);
        {
            auto bloqueo = simulador.Bloquear();
            sim::PuntoPrisma b2 = B2, n1 = N1;
            b2.z += ALTURA_JALON;
            n1.z += ALTURA_JALON;
            simulador.Modelo().sitio = {b2, n1};
        }
        ConfiguracionActual.calcCoordEstaciones = 1;
        ConfiguracionActual.mostrarCoordAbsolutas = 1;
        GuardarConfiguracion(ConfiguracionActual);
        EstacionarYOrientarConLibreta({"B1", Punto3D{B1.x, B1.y, B1.z}, ALTURA_APARATO, ALTURA_JALON, CORRECCION});
        DireccionOrientacionAuto = -1.0;
        OrientacionAutoConCorreccion = 0;
    }

    void TearDown() override
    {
        CarpetaMslIdioma[0] = '\0';
        EquipoSimulado::TearDown();
    }

    // The dialog just opened, base `p` as the target with no code, the
    // telescope on it on face I.
    void VisarBase(DialogDriver& d, const sim::PuntoPrisma& p)
    {
        RecordarLinea(d);
        d.SetText(IDC_CSC_CODIGOS, "");
        d.SetText(IDC_LE_OBJETIVO, p.nombre);
        Apuntar(p, false);
    }

    void Apuntar(const sim::PuntoPrisma& p, bool circuloInverso)
    {
        auto bloqueo = simulador.Bloquear();
        sim::PuntoPrisma prisma = p;
        prisma.z += ALTURA_JALON;
        sim::ModeloInstrumento& m = simulador.Modelo();
        m.ApuntarA(prisma);
        if (circuloInverso) {
            m.azimut = sim::NormalizarGon(m.azimut + 200.0);
            m.cenital = 400.0 - m.cenital;
        }
    }
};

TEST_F(LecturaEstacionesSimulada, BaseOnBothFacesANewPointAndItsForwardAndReciprocalPair)
{
    const Visual vuelta = Visar(N1, ALTURA_APARATO_N1, B1);
    const std::string libretaAntes =
        FormatearTexto("S N1 1.500 0.0000\nE B1 %0.4lf %0.4lf %0.3lf 1.800\n", vuelta.az, vuelta.v, vuelta.d) +
        "S B1 1.552 55.0869\nE B2 0.0000 99.3584 180.372 1.800\n";
    ProyectoPrueba proyecto(nullptr, ProyectoPrueba::Leer(SourceFolder() + "/resources/demo/demo.bse").c_str());
    const std::string libreta = proyecto.carpeta + "obra.lea";
    platform::ReplaceFileContents(libreta, libretaAntes);
    AsignarRutaProyecto(libreta.c_str(), TIPO_LEVANTAMIENTO);

    const Visual b2 = Visar(B1, ALTURA_APARATO, B2);
    const Visual n1 = Visar(B1, ALTURA_APARATO, N1);
    dialogos.SetTimeout(60000);
    dialogos.Expect(IDD_LEER_ESTACIONES, [&](DialogDriver& d) {
        VisarBase(d, B2);
        d.Click(IDC_LE_MEDIR);
        Apuntar(B2, true);
        d.Click(IDC_LE_MEDIR);
        EXPECT_EQ(d.Text(IDC_LE_HZ_II), FormatearTexto("%0.4lf", std::fmod(Circulo(b2.az) + 200.0, 400.0)));
        d.SetText(IDC_LE_OBJETIVO, "N1");
        Apuntar(N1, false);
        d.Click(IDC_LE_MEDIR);
        EXPECT_TRUE(d.Visible(IDC_LE_INFO)) << "N1 read this station back";
        d.SaveScreen("lectura_estaciones_simulada");
        d.Click(IDC_LE_CALCULAR);
        AceptarTitulo(d);
    });
    dialogos.Expect(IDD_CAL_EST_DOBLE, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_CED_DIST_IDA), FormatearTexto("%0.3lf", n1.d));
        EXPECT_EQ(d.Text(IDC_CED_DIST_VUELTA), FormatearTexto("%0.3lf", vuelta.d));
        d.Click(IDC_CED_GRABAR);
    });
    LeerEstaciones();

    // Both faces of B2 as read, then N1; the circle reads azimuth - correction.
    const std::string libretaDespues = ProyectoPrueba::Leer(libreta);
    EXPECT_THAT(libretaDespues, HasSubstr(FormatearTexto("E B2 %0.4lf %0.4lf %0.3lf 1.800", Circulo(b2.az), b2.v, b2.d)));
    EXPECT_THAT(libretaDespues, HasSubstr(FormatearTexto("E B2 %0.4lf %0.4lf %0.3lf 1.800",
                                                         std::fmod(Circulo(b2.az) + 200.0, 400.0), 400.0 - b2.v, b2.d)));
    EXPECT_THAT(libretaDespues, HasSubstr(FormatearTexto("E N1 %0.4lf %0.4lf %0.3lf 1.800 \n", Circulo(n1.az), n1.v, n1.d)))
        << "no code was given";

    // The questions: orient on B2 (no), replace base B2 (no), orient on N1
    // (no), then the base stored.
    const auto textos = cuadros.Texts();
    ASSERT_EQ(textos.size(), 4u) << (textos.empty() ? "" : textos[0]);
    EXPECT_EQ(textos[0], LeeMensaje(2, 9, 95));
    EXPECT_EQ(textos[2], LeeMensaje(2, 9, 95));
    EXPECT_EQ(textos[3], LeeMensaje(2, 8, 59));

    // N1 from the pair, computed here on the readings: mean distance, mean
    // height difference with the forward sign, azimuth = forward + correction.
    const double zf = ALTURA_APARATO + n1.d / std::tan(n1.v * GON) - ALTURA_JALON;
    const double zb = ALTURA_APARATO_N1 + vuelta.d / std::tan(vuelta.v * GON) - ALTURA_JALON;
    const double m = (n1.d + vuelta.d) / 2.0;
    const double zm = std::copysign((std::fabs(zf) + std::fabs(zb)) / 2.0, zf);
    const double az = (Circulo(n1.az) + CORRECCION) * GON;
    Vector<Bse_t> bases;
    LeerFicheroBases(bases, proyecto.bases.c_str());
    int i = -1;
    ASSERT_TRUE(BuscarBaseEnVector("N1", bases, i));
    EXPECT_NEAR(bases[i].x, B1.x + m * std::sin(az), 0.0005);
    EXPECT_NEAR(bases[i].y, B1.y + m * std::cos(az), 0.0005);
    EXPECT_NEAR(bases[i].z, B1.z + zm, 0.0005);
    // And the site itself, within the readings' resolution.
    EXPECT_NEAR(bases[i].x, N1.x, 0.003);
    EXPECT_NEAR(bases[i].y, N1.y, 0.003);
    EXPECT_NEAR(bases[i].z, N1.z, 0.003);
}

// "Lectura en dos círculos" from the title bar's pop-up: a motor that
// refuses the turn or answers it without moving leaves both readings on
// face I; nothing is stored and no base is offered. A pair on both faces is
// averaged and stored as one face I reading.
TEST_F(LecturaEstacionesSimulada, AFacePairIsStoredOnlyWhenTheInstrumentTransited)
{
    const Visual b2 = Visar(B1, ALTURA_APARATO, B2);
    const std::string libretaAntes = "S B1 1.552 55.0869\n";
    const std::string parGrabado = FormatearTexto("E B2 %0.4lf %0.4lf %0.3lf 1.800", Circulo(b2.az), b2.v, b2.d);
    const std::string noGiro = LeeMensaje(2, 10, 56);
    const struct {
        const char* caso;
        sim::Fallo fallo;
        bool pares;
    } casos[] = {
        {"the motor refused the turn", sim::Fallo::GiroFallido, false},
        {"the motor answered without turning", sim::Fallo::GiroOmitido, false},
        {"a good pair", sim::Fallo::SinRespuesta, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ProyectoPrueba proyecto(nullptr, ProyectoPrueba::Leer(SourceFolder() + "/resources/demo/demo.bse").c_str());
        const std::string libreta = proyecto.carpeta + "obra.lea";
        platform::ReplaceFileContents(libreta, libretaAntes);
        AsignarRutaProyecto(libreta.c_str(), TIPO_LEVANTAMIENTO);
        const std::string basesAntes = ProyectoPrueba::Leer(proyecto.bases);
        // The one turn of the pair; the next case starts with a motor that turns.
        if (!c.pares)
            simulador.Inyectar(c.fallo, 1);
        cuadros.shown.clear();
        // Not oriented on B2; B2 replaced by the pair's coordinates.
        cuadros.answers = {IDNO, IDYES};
        dialogos.SetTimeout(60000);
        dialogos.Expect(IDD_LEER_ESTACIONES, [&](DialogDriver& d) {
            VisarBase(d, B2);
            dialogos.ChooseMenu(U(LeeMensaje(2, 10, 63)));
            PulsarBotonTitulo(d, IdBotonTitulo);
            AceptarTitulo(d);
        });
        LeerEstaciones();
        const auto textos = cuadros.Texts();
        const std::string libretaDespues = ProyectoPrueba::Leer(libreta);
        if (!c.pares) {
            ASSERT_FALSE(textos.empty());
            EXPECT_EQ(textos.back(), noGiro);
            EXPECT_EQ(libretaDespues, libretaAntes);
            EXPECT_EQ(ProyectoPrueba::Leer(proyecto.bases), basesAntes);
            continue;
        }
        ASSERT_EQ(textos.size(), 2u) << "orient on B2, replace base B2";
        EXPECT_EQ(textos[0], LeeMensaje(2, 9, 95));
        EXPECT_EQ(libretaDespues, libretaAntes + parGrabado + " \n");
        Vector<Bse_t> bases;
        LeerFicheroBases(bases, proyecto.bases.c_str());
        int i = -1;
        ASSERT_TRUE(BuscarBaseEnVector("B2", bases, i));
        EXPECT_NEAR(bases[i].x, B2.x, 0.003);
        EXPECT_NEAR(bases[i].y, B2.y, 0.003);
        EXPECT_NEAR(bases[i].z, B2.z, 0.003);
    }
}

// Another program appends a reading to the field book while the station
// readings are open. The crew's own readings are in the book already: a
// dialog that holds nothing more leaves it as it is, unasked. One that
// holds more (N1 taken again as an offset of its reading, the other
// program's line written between the two, so that the offset could not
// take its reading's line and was appended) asks at the accept whether to
// keep that change: Yes leaves the book as it is, the crew's own readings
// already in it; No rewrites it from the dialog.
TEST_F(LecturaEstacionesSimulada, AFieldBookChangedFromOutsideIsRewrittenOnlyWhenTheCrewSaysSo)
{
    const Visual n1 = Visar(B1, ALTURA_APARATO, N1);
    const std::string libretaAntes = "S B1 1.552 55.0869\n";
    const std::string lecturaPropia = FormatearTexto("E N1 %0.4lf %0.4lf %0.3lf 1.800 \n", Circulo(n1.az), n1.v, n1.d);
    constexpr double DESPLAZAMIENTO = 0.5;
    const std::string desplazada =
        FormatearTexto("E N1 %0.4lf %0.4lf %0.3lf 1.800 \n", Circulo(n1.az), n1.v, n1.d + DESPLAZAMIENTO);
    const std::string lecturaDeFuera = "E B9 10.0000 100.0000 50.000 1.800 FUERA\n";
    const struct {
        const char* caso;
        bool masEnMemoria;
        bool conservar;
        std::string libreta;  // the book after the accept
    } casos[] = {
        {"nothing more in memory: kept unasked", false, true, libretaAntes + lecturaPropia + lecturaDeFuera},
        {"kept", true, true, libretaAntes + lecturaPropia + lecturaDeFuera + desplazada},
        {"rewritten", true, false, libretaAntes + desplazada},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ProyectoPrueba proyecto(nullptr, ProyectoPrueba::Leer(SourceFolder() + "/resources/demo/demo.bse").c_str());
        const std::string libreta = proyecto.carpeta + "obra.lea";
        platform::ReplaceFileContents(libreta, libretaAntes);
        AsignarRutaProyecto(libreta.c_str(), TIPO_LEVANTAMIENTO);
        cuadros.shown.clear();
        // The offset is N1 read again: go on, keep its name, neither orient
        // on it nor replace the base its first reading stored; then the
        // accept's question.
        if (c.masEnMemoria)
            cuadros.answers = {IDYES, IDNO, IDNO, IDNO, c.conservar ? IDYES : IDNO};
        dialogos.SetTimeout(60000);
        dialogos.Expect(IDD_LEER_ESTACIONES, [&](DialogDriver& d) {
            VisarBase(d, N1);
            d.Click(c.masEnMemoria ? IDC_LE_DESPLAZADA : IDC_LE_MEDIR);
            if (!c.masEnMemoria)
                platform::AppendFileContents(libreta, lecturaDeFuera);
            AceptarTitulo(d);
        });
        if (c.masEnMemoria)
            dialogos.Expect(IDD_PUNTO_DESPLAZADO, [&](DialogDriver& d) {
                platform::AppendFileContents(libreta, lecturaDeFuera);
                d.SetText(IDC_PD_DISTANCIA, FormatearTexto("%0.3lf", DESPLAZAMIENTO));
                AceptarTitulo(d);
            });
        LeerEstaciones();

        const std::vector<std::string> textos = cuadros.Texts();
        EXPECT_EQ(std::count(textos.begin(), textos.end(), FormatearMensaje(2, 8, 210, libreta)),
                  c.masEnMemoria ? 1 : 0);
        EXPECT_EQ(textos.size(), c.masEnMemoria ? 5u : 0u);
        EXPECT_EQ(ProyectoPrueba::Leer(libreta), c.libreta);
    }
}

} // namespace
} // namespace ostrel::testing
