// End to end: points measured from the cartography map. The point readings
// stand on E1 of the project of tests/fixtures/estacion/ with the Topcon GTS
// driver library ET_Pelmar against the instrument simulator; an opener shows
// the map in its measuring purpose over the readings, and each press of the
// map's measure button measures the prism aimed at, stores it in the points
// file and field book as the readings do, and draws it on the map.
#include <cmath>
#include <cstdio>
#include <string>

#include "BotonesTitulo.h"
#include "EquipoSimulado.h"
#include "ProyectoOrientacion.h"
#include "app/Formato.h"
#include "data/UltimaOrientacion.h"
#include "datamgmt/CapasCartografia.h"
#include "platform/testing/ScriptedDialogs.h"
#include "survey/CDibujarCartoDlg.h"
#include "survey/CLeaLeerPtDlg.h"
#include "tests/TestFolders.h"

namespace ostrel::testing {
namespace {

const sim::PuntoPrisma E1_MAPA_MEDICION_SIMULADA{"E1", 445120.350, 4480210.720, 652.318};
constexpr double ALTURA_APARATO_MAPA_MEDICION_SIMULADA = 1.55;
constexpr double ALTURA_JALON_MAPA_MEDICION_SIMULADA = 1.8;
constexpr double GON_MAPA_MEDICION_SIMULADA = M_PI / 200.0;

// A well cover inside the map, then a pole far to the east, off the map.
const sim::PuntoPrisma PRISMAS_MAPA_MEDICION_SIMULADA[] = {
    {"A1", 445135.000, 4480225.000, 652.900 + ALTURA_JALON_MAPA_MEDICION_SIMULADA},
    {"A2", 445420.000, 4480230.000, 653.100 + ALTURA_JALON_MAPA_MEDICION_SIMULADA},
};

// The point the readings give, at the instrument's resolution (0.1 mgon, mm),
// reduced from E1 by hand: X, Y, Z.
Punto3D PuntoEsperado(const sim::PuntoPrisma& p)
{
    const double dx = p.x - E1_MAPA_MEDICION_SIMULADA.x, dy = p.y - E1_MAPA_MEDICION_SIMULADA.y, dz = p.z - (E1_MAPA_MEDICION_SIMULADA.z + ALTURA_APARATO_MAPA_MEDICION_SIMULADA);
    double az = std::atan2(dx, dy) / GON_MAPA_MEDICION_SIMULADA;
    if (az < 0)
        az += 400.0;
    const double plano = std::hypot(dx, dy);
    const double h = std::round(az * 1e4) / 1e4;
    const double v = std::round((100.0 - std::atan2(dz, plano) / GON_MAPA_MEDICION_SIMULADA) * 1e4) / 1e4;
    const double d = std::round(plano * 1e3) / 1e3;
    return Punto3D{E1_MAPA_MEDICION_SIMULADA.x + d * std::sin(h * GON_MAPA_MEDICION_SIMULADA), E1_MAPA_MEDICION_SIMULADA.y + d * std::cos(h * GON_MAPA_MEDICION_SIMULADA),
                   E1_MAPA_MEDICION_SIMULADA.z + ALTURA_APARATO_MAPA_MEDICION_SIMULADA + d / std::tan(v * GON_MAPA_MEDICION_SIMULADA) - ALTURA_JALON_MAPA_MEDICION_SIMULADA};
}

class MapaMedicionSimulada : public EquipoSimulado {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        std::snprintf(CarpetaMslIdioma, sizeof CarpetaMslIdioma, "%s",
                      (SourceFolder() + "/resources/Msl/es/").c_str());
        Arrancar(E1_MAPA_MEDICION_SIMULADA, ALTURA_APARATO_MAPA_MEDICION_SIMULADA, 0.0);
        {
            auto bloqueo = simulador.Bloquear();
            simulador.Modelo().sitio.assign(std::begin(PRISMAS_MAPA_MEDICION_SIMULADA), std::end(PRISMAS_MAPA_MEDICION_SIMULADA));
        }
        ConfiguracionActual.mostrarCoordAbsolutas = 1;
        GuardarConfiguracion(ConfiguracionActual);
        std::snprintf(BaseActual, sizeof BaseActual, "E1");
        EstacionX = E1_MAPA_MEDICION_SIMULADA.x;
        EstacionY = E1_MAPA_MEDICION_SIMULADA.y;
        EstacionZ = E1_MAPA_MEDICION_SIMULADA.z;
        AlturaAparato = ALTURA_APARATO_MAPA_MEDICION_SIMULADA;
        AlturaPrisma = ALTURA_JALON_MAPA_MEDICION_SIMULADA;
        EstacionEstablecida = 1;
        EstacionOrientada = 1;
        std::snprintf(BaseUltimaOrientacion, sizeof BaseUltimaOrientacion, "E1");
        PuntoUltimaOrientacion = Punto3D{E1_MAPA_MEDICION_SIMULADA.x, E1_MAPA_MEDICION_SIMULADA.y, E1_MAPA_MEDICION_SIMULADA.z};
        AlturaAparatoUltimaOrientacion = ALTURA_APARATO_MAPA_MEDICION_SIMULADA;
        CorreccionUltimaOrientacion = 0.0;
        UltimaOrientacionValida = 1;
        VisibilidadCapasCarto = VisibilidadCapas_t{};
        VistaCartoRecordada = VistaRecordada_t{};
    }

    void TearDown() override
    {
        UltimaOrientacionValida = 0;
        VistaCartoRecordada = VistaRecordada_t{};
        EquipoSimulado::TearDown();
    }

    void Apuntar(int i)
    {
        auto bloqueo = simulador.Bloquear();
        simulador.Modelo().ApuntarA(PRISMAS_MAPA_MEDICION_SIMULADA[i]);
    }
};

bool Cerca(const Pun_t& p, const Punto3D& q)
{
    return std::fabs(p.x - q.x) < 0.0015 && std::fabs(p.y - q.y) < 0.0015 && std::fabs(p.z - q.z) < 0.0015;
}

TEST_F(MapaMedicionSimulada, PointsMeasuredFromTheMapAreStoredAndDrawnAndTheMapFollowsThem)
{
    ProyectoOrientacion proyecto;
    proyecto.puntos = proyecto.carpeta + "obra.pun";
    const std::string antes = "1 445130.000 4480220.000 652.500 BORDE\n2 445140.000 4480230.000 652.600 BORDE\n";
    platform::ReplaceFileContents(proyecto.puntos, antes);
    AsignarRutaProyecto(proyecto.puntos.c_str(), TIPO_PUNTOS);

    int puntosAlAbrir = -1, puntosTrasPrimera = -1, puntosTrasSegunda = -1;
    bool primeraDibujada = false, mapaSigue = false;
    dialogos.SetTimeout(30000);
    dialogos.Expect(IDD_LEER_PUNTOS, [&](DialogDriver& d) {
        RecordarLinea(d);
        CDibujarCartoDlg mapa(&d.Dialog());
        mapa.FijarProposito(PROPOSITO_CARTO_MEDIR_PUNTOS, &d.Dialog());
        dialogos.Expect(IDD_DIBUJAR_CARTO, [&](DialogDriver& m) {
            m.WaitUntil([] { return false; }, 200);
            puntosAlAbrir = mapa.Puntos.NumElementos();
            const int objetos = mapa.Vista.NumObjetos();

            Apuntar(0);
            m.Click(IDC_VISTA_ANTERIOR);
            puntosTrasPrimera = mapa.Puntos.NumElementos();
            primeraDibujada = mapa.Vista.NumObjetos() > objetos;
            m.WaitUntil([] { return false; }, 200);
            m.SaveScreen("cartografia_medir_punto", 2);

            Apuntar(1);
            m.Click(IDC_VISTA_ANTERIOR);
            puntosTrasSegunda = mapa.Puntos.NumElementos();
            const Pun_t& ultimo = mapa.Puntos.Ultimo();
            mapaSigue = mapa.Vista.EsPuntoVisible(Punto3D{ultimo.x, ultimo.y, ultimo.z}, 0) == 1;
            m.WaitUntil([] { return false; }, 200);
            m.SaveScreen("cartografia_medir_fuera", 2);
            mapa.OnOK();
        });
        mapa.DoModal();
        EXPECT_EQ(d.Text(IDC_LP_NUMERO), "5") << "the readings go on after the map's points";
        AceptarTitulo(d);
    });
    LeerPuntos();
    EXPECT_TRUE(cuadros.Texts().empty()) << (cuadros.Texts().empty() ? "" : cuadros.Texts()[0]);

    EXPECT_EQ(puntosAlAbrir, 2);
    EXPECT_EQ(puntosTrasPrimera, 3) << "the points file read again after the measurement";
    EXPECT_TRUE(primeraDibujada);
    EXPECT_EQ(puntosTrasSegunda, 4);
    EXPECT_TRUE(mapaSigue) << "a point off the map brings the map to it";

    Vector<Pun_t> guardados(16);
    ASSERT_EQ(LeerFicheroPuntos(guardados, proyecto.puntos.c_str()), 1);
    ASSERT_EQ(guardados.NumElementos(), 4);
    EXPECT_STREQ(guardados[2].nombre, "3");
    EXPECT_TRUE(Cerca(guardados[2], PuntoEsperado(PRISMAS_MAPA_MEDICION_SIMULADA[0])))
        << guardados[2].x << " " << guardados[2].y << " " << guardados[2].z;
    EXPECT_STREQ(guardados[3].nombre, "4");
    EXPECT_TRUE(Cerca(guardados[3], PuntoEsperado(PRISMAS_MAPA_MEDICION_SIMULADA[1])));
    EXPECT_NE(proyecto.LineasNuevasLibreta().find("P 3 "), std::string::npos) << proyecto.LineasNuevasLibreta();
}

} // namespace
} // namespace ostrel::testing
