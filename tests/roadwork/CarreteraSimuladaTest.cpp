// End to end on the demo project with the Topcon GTS driver library
// ET_Pelmar against the instrument simulator, the instrument on B1 with its
// circle on the azimuths: a crew surveys profiles every 20 m along the
// alignment, and takes a straight alignment from two measured points through
// the alignments menu's action. The files are read back against the ground
// points the prisms stood on, placed by chainage and offset on the first
// straight of the demo's alignment; a reading that fails adds nothing.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "alignment/CTomaEjeDLG.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/dialogs/CDatoDlg.h"
#include "app/menus/AccionesAnteriores.h"
#include "app/menus/CMenuInicioDlg.h"
#include "common/CReplanteoLeerPuntoDlg.h"
#include "roadwork/CTomarPer1Dlg.h"
#include "roadwork/CTomarPer2Dlg.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/instrument/EleccionFichero.h"
#include "tests/instrument/EquipoSimulado.h"
#include "tests/road/dialogs/ProyectoDemo.h"
#include "tests/stakeout/ProyectoPrueba.h"

namespace ostrel::testing {
namespace {

const sim::PuntoPrisma B1_CARRETERA_SIMULADA{"B1", 356188.089, 4613523.557, 714.750};
constexpr double ALTURA_APARATO_CARRETERA_SIMULADA = 1.552;
constexpr double ALTURA_JALON_CARRETERA_SIMULADA = 1.8;
constexpr double GON = M_PI / 200.0;

// A ground point by chainage and offset on the first straight.
struct Suelo {
    double pk, desplazamiento, cota;
    const char* codigo;
};

sim::PuntoPrisma Prisma(const Suelo& s)
{
    const PuntoPlano p = PuntoEnPrimeraRecta(s.pk, s.desplazamiento);
    return {s.codigo, p.x, p.y, s.cota + ALTURA_JALON_CARRETERA_SIMULADA};
}

struct FilaLeida {
    double a, b, c;
    std::string resto;
};

// The file's lines as their first three numbers and the rest.
std::vector<FilaLeida> Filas(const std::string& ruta)
{
    std::vector<FilaLeida> filas;
    const std::string datos = ProyectoPrueba::Leer(ruta);
    std::size_t inicio = 0;
    while (inicio < datos.size()) {
        const std::size_t fin = datos.find('\n', inicio);
        const std::string linea = datos.substr(inicio, fin - inicio);
        FilaLeida f{};
        int leidos = 0;
        if (std::sscanf(linea.c_str(), "%lf %lf %lf %n", &f.a, &f.b, &f.c, &leidos) == 3) {
            f.resto = linea.substr(static_cast<std::size_t>(leidos));
            filas.push_back(f);
        }
        inicio = fin == std::string::npos ? datos.size() : fin + 1;
    }
    return filas;
}

class CarreteraSimulada : public EquipoSimulado {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        ASSERT_NO_FATAL_FAILURE(ArrancarEstacionado(B1_CARRETERA_SIMULADA, ALTURA_APARATO_CARRETERA_SIMULADA, ALTURA_JALON_CARRETERA_SIMULADA));
        demo = AbrirDemo(PrivateFolder());
        FijarDialogoFichero(ElegirFicheroPrueba);
        dialogos.SetTimeout(30000);
    }

    void TearDown() override
    {
        FijarDialogoFichero(nullptr);
        ProyectoActual[0] = '\0';
        EquipoSimulado::TearDown();
    }

    void Poner(const std::vector<Suelo>& suelo)
    {
        auto bloqueo = simulador.Bloquear();
        for (const Suelo& s : suelo)
            simulador.Modelo().sitio.push_back(Prisma(s));
    }

    void Apuntar(const Suelo& s)
    {
        auto bloqueo = simulador.Bloquear();
        simulador.Modelo().ApuntarA(Prisma(s));
    }

    std::string demo;
};

// Three points across the road at 20 and at 40, one 6 m past 20 that is
// not taken, a kerb missed at 60 and nothing after.
const std::vector<Suelo> PERFILES = {
    {20.0, -6.0, 712.720, "BORDE"}, {20.0, 0.0, 712.910, "EJE"}, {20.0, 6.0, 712.705, "BORDE"},
    {26.0, 0.0, 713.020, "EJE"},    {40.0, -6.0, 713.110, "BORDE"}, {40.0, 0.0, 713.300, "EJE"},
    {40.0, 6.0, 713.090, "BORDE"},
};

TEST_F(CarreteraSimulada, ACrewSurveysProfilesEvery20MetresAlongTheDemoAlignment)
{
    Poner(PERFILES);
    FicheroElegido = demo + "perfiles.tra";
    dialogos.Expect(IDD_TOMAR_PER1, [](DialogDriver& d) {
        d.SaveScreen("toma_perfiles_inicio");
        d.SetText(IDC_TP1_PK, "20");
        d.SetText(IDC_TP1_INTERVALO, "20");
        d.ClickCaptionButton(0);
        d.Click(IDC_TP1_CONTINUAR);
    });
    dialogos.Expect(IDD_TOMAR_PER2, [this](DialogDriver& d) {
        RecordarLinea(d);
        EXPECT_EQ(d.Text(IDC_TP2_PK), "20.000");
        for (const Suelo& s : PERFILES) {
            if (s.pk == 40.0 && d.Text(IDC_TP2_PK) == "20.000") {
                d.Click(IDC_TP2_SIGUIENTE);
                EXPECT_EQ(d.Text(IDC_TP2_PK), "40.000");
            }
            d.SetText(IDC_TP2_CODIGO, s.codigo);
            Apuntar(s);
            d.Click(IDC_TP2_MEDIR);
            const bool dentro = s.pk != 26.0;
            EXPECT_EQ(d.Text(IDC_TP2_RESULTADO), dentro ? "Punto almacenado" : "Punto NO almacenado") << s.pk;
            if (!dentro) {
                EXPECT_EQ(d.Text(IDC_TP2_DIFERENCIA), "6.000");
                d.SaveScreen("toma_perfiles_fuera");
            }
        }
        EXPECT_EQ(d.Text(IDC_TP2_ALMACENADOS), "3");
        EXPECT_TRUE(d.WaitUntil([&d] { return !d.Text(IDC_TP2_LINEA).empty(); })) << "the status line polls";
        d.SaveScreen("toma_perfiles_seccion_40");

        // The rod walks out of the line of sight: the reading fails, and the
        // last point's values go with it; nothing more is stored.
        {
            auto bloqueo = simulador.Bloquear();
            simulador.Modelo().azimut = sim::NormalizarGon(simulador.Modelo().azimut + 100.0);
        }
        d.Click(IDC_TP2_MEDIR);
        EXPECT_THAT(cuadros.Texts(), ::testing::Contains(::testing::HasSubstr(LeeMensaje(2, 8, 71))));
        for (int id : {IDC_TP2_X, IDC_TP2_Y, IDC_TP2_Z, IDC_TP2_DIFERENCIA, IDC_TP2_RESULTADO})
            EXPECT_EQ(d.Text(id), "") << id;
        EXPECT_EQ(d.Text(IDC_TP2_ALMACENADOS), "3");
        d.SaveScreen("toma_perfiles_lectura_fallida");
        cuadros.shown.clear();
        AceptarTitulo(d);
    });
    CTomarPer1Dlg toma;
    EXPECT_EQ(toma.DoModal(), IDCANCEL);
    EXPECT_TRUE(cuadros.Texts().empty()) << (cuadros.Texts().empty() ? "" : cuadros.Texts()[0]);

    const std::vector<FilaLeida> filas = Filas(demo + "perfiles.tra");
    std::vector<Suelo> esperado;
    for (const Suelo& s : PERFILES)
        if (s.pk != 26.0)
            esperado.push_back(s);
    ASSERT_EQ(filas.size(), esperado.size());
    for (std::size_t i = 0; i < filas.size(); ++i) {
        // The section's chainage exactly; offset and height within the readings' resolution.
        EXPECT_EQ(filas[i].a, esperado[i].pk) << i;
        EXPECT_NEAR(filas[i].b, esperado[i].desplazamiento, 0.002) << i;
        EXPECT_NEAR(filas[i].c, esperado[i].cota, 0.002) << i;
        EXPECT_EQ(filas[i].resto, esperado[i].codigo) << i;
    }
}

TEST_F(CarreteraSimulada, AStraightAlignmentFromTwoMeasuredPointsThroughTheAlignmentsMenu)
{
    // Two nails on the demo's first straight, 60 m apart.
    const Suelo a{30.0, 0.0, 712.950, "A"}, b{90.0, 0.0, 714.010, "B"};
    Poner({a, b});
    std::strcpy(BaseActual, "B1");
    EstacionOrientada = 1;
    FicheroElegido = demo + "campo.eje";
    cuadros.answers = {IDYES};

    for (const Suelo* s : {&a, &b}) {
        dialogos.Expect(IDD_LEER_PUNTO, [this, s](DialogDriver& d) {
            Apuntar(*s);
            d.Click(IDC_RLP_MEDIR);
            AceptarTitulo(d);
        });
        dialogos.Expect(IDD_DATO, [](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_DATO_VALOR), "1.800");
            AceptarTitulo(d);
        });
    }
    dialogos.Expect(IDD_TOMA_EJE, [](DialogDriver& d) {
        d.Click(IDC_TE_PUNTO_INICIAL);
        d.Click(IDC_TE_PUNTO_FINAL);
        d.SetText(IDC_TE_PK, "100");
        d.SaveScreen("toma_eje_medido");
        d.Click(IDC_TE_ACEPTAR);
    });
    CMenuInicioDlg principal;
    principal.FijarTitulo("Ostrel - demo");
    std::string titulo;
    dialogos.Expect(IDD_MENU_INICIO, [&](DialogDriver& d) {
        TomarEjeCampo(&principal, 0);
        titulo = principal.Titulo();
        d.End(IDOK);
    });
    principal.DoModal();
    EXPECT_EQ(titulo, FormatearMensaje(2, 10, 55, "demo", "B1"));
    ASSERT_EQ(cuadros.Texts().size(), 1u) << "only the station question";
    EXPECT_FALSE(UltimaPeticionFichero.abrir);
    EXPECT_FALSE(UltimaPeticionFichero.preguntarReemplazo) << "the straight goes after what the file holds";

    const PuntoPlano pa = PuntoEnPrimeraRecta(a.pk, 0.0), pb = PuntoEnPrimeraRecta(b.pk, 0.0);
    const std::vector<FilaLeida> filas = Filas(demo + "campo.eje");
    ASSERT_EQ(filas.size(), 2u);
    // Chainage, X, Y within the readings' resolution; the straight keeps the
    // demo's bearing of 28 gon over its 60 m.
    EXPECT_NEAR(filas[0].a, 100.0, 1e-9);
    EXPECT_NEAR(filas[0].b, pa.x, 0.002);
    EXPECT_NEAR(filas[0].c, pa.y, 0.002);
    EXPECT_NEAR(filas[1].a, 160.0, 0.002);
    EXPECT_NEAR(filas[1].b, pb.x, 0.002);
    EXPECT_NEAR(filas[1].c, pb.y, 0.002);
    for (const FilaLeida& f : filas) {
        double azimut = 0.0, parametro = -1.0, radio = -1.0;
        ASSERT_EQ(std::sscanf(f.resto.c_str(), "%lf %lf %lf", &azimut, &parametro, &radio), 3);
        EXPECT_NEAR(azimut, 28.0, 0.003);
        EXPECT_EQ(parametro, 0.0);
        EXPECT_EQ(radio, 0.0);
    }
}

} // namespace
} // namespace ostrel::testing
