// The vertical-alignment record editor: the curve fields of the end
// vertices, the curve values derived from the one typed (parabolic and
// circular) and stored at once, a curve reaching past a neighbouring vertex
// as it is typed or as its vertex or a neighbour moves or is deleted,
// a failed store after a derivation, the start on a given vertex, a vertex
// of more decimals than the fields show kept as it is unless changed, and the
// older menu's entry that opens it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/Configuracion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/menus/AccionesAnteriores.h"
#include "data/FicheroProyecto.h"
#include "datamgmt/CEditarRasDLG.h"
#include "platform/Encoding.h"
#include "tests/FocoTeclado.h"
#include "tests/datamgmt/EntornoEditores.h"

using ostrel::testing::AceptarTitulo;
using ostrel::testing::CancelarTitulo;
using ostrel::testing::DialogDriver;
using ostrel::testing::RenombradoRehusado;
using Filas = std::vector<std::string>;

namespace {

// Grades +2 % into the middle vertex and -1 % out of it.
const char* const RASANTE = "0.000 100.000 0.000 0.000 0.000\n"
                            "100.000 102.000 0.000 0.000 0.000\n"
                            "200.000 101.000 0.000 0.000 0.000\n";

struct EditorRasanteDlg : ostrel::testing::EntornoEditores {
    void TipoAcuerdo(int tipo)
    {
        Configuracion_t configuracion;
        ASSERT_TRUE(CargarConfiguracion(&configuracion));
        configuracion.TipoAcuerdo = tipo;
        ASSERT_TRUE(GuardarConfiguracion(configuracion));
    }
    int EditarRasante(int registro, int modo, ostrel::testing::DialogScript guion)
    {
        CEditarRasDLG editor;
        return Editar(editor, IDD_EDITAR_RASANTE, "obra.ras", registro, modo, std::move(guion));
    }
    // Record 1 of the file as it is now.
    std::string Vertice1()
    {
        const std::string texto = Contenido("obra.ras");
        const std::size_t inicio = texto.find('\n') + 1;
        return texto.substr(inicio, texto.find('\n', inicio) - inicio + 1);
    }
};

using ostrel::testing::SalirDeCampo;

bool CurvaHabilitada(DialogDriver& d)
{
    return d.Enabled(IDC_ERA_PARAMETRO) && d.Enabled(IDC_ERA_TANGENTE) && d.Enabled(IDC_ERA_FLECHA);
}

TEST_F(EditorRasanteDlg, KvOnAParabolicCurveGivesTangentAndMidOrdinateAndIsStoredAtOnce)
{
    TipoAcuerdo(1);
    Fichero("obra.ras", RASANTE);
    EditarRasante(-1, 2, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_ERA_ETIQUETA_PARAMETRO), ostrel::platform::Cp1252ToUtf8(LeeMensaje(0, 4, 130)));
        EXPECT_EQ(d.Text(IDC_ERA_PK), "200.000");
        EXPECT_FALSE(d.Enabled(IDC_ERA_PARAMETRO)) << "last vertex";
        d.Click(IDC_EDR_PRIMERO);
        EXPECT_FALSE(d.Enabled(IDC_ERA_TANGENTE)) << "first vertex";
        d.Click(IDC_EDR_SIGUIENTE);
        EXPECT_TRUE(CurvaHabilitada(d));
        d.SetText(IDC_ERA_PARAMETRO, "2000");
        SalirDeCampo(d, IDC_ERA_PARAMETRO);
        // T = |Kv·Δg/2| = 2000·0.03/2, f = |T·Δg/4| = 30·0.03/4.
        EXPECT_EQ(d.Text(IDC_ERA_TANGENTE), "30.000");
        EXPECT_EQ(d.Text(IDC_ERA_FLECHA), "0.225");
        EXPECT_EQ(Vertice1(), "100.000 102.000 2000.000 30.000 0.225\n") << "stored before the vertex is left";
        d.SaveScreen("editar_rasante");
        CancelarTitulo(d);
    });
    EXPECT_EQ(Vertice1(), "100.000 102.000 2000.000 30.000 0.225\n");
    EXPECT_TRUE(cuadros.Texts().empty());
}

TEST_F(EditorRasanteDlg, ATangentPastTheNextVertexIsRefused)
{
    TipoAcuerdo(1);
    Fichero("obra.ras", RASANTE);
    EditarRasante(1, 3, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_ERA_PK), "100.000") << "mode 3 starts on the given vertex";
        // Half of 201 m reaches 200.5, past the next vertex at 200.
        d.SetText(IDC_ERA_TANGENTE, "201");
        SalirDeCampo(d, IDC_ERA_TANGENTE);
        EXPECT_EQ(d.Text(IDC_ERA_TANGENTE), "0.000");
        CancelarTitulo(d);
    });
    EXPECT_EQ(cuadros.Texts(), Filas{LeeMensaje(0, 3, 77)});
    EXPECT_EQ(Contenido("obra.ras"), RASANTE);
}

TEST_F(EditorRasanteDlg, CircularCurveFromTheRadius)
{
    TipoAcuerdo(0);
    Fichero("obra.ras", RASANTE);
    // Δ = atan(0.02) - atan(-0.01); T = |R·tan(Δ/2)|, f = |R·Δ|.
    const double delta = std::atan(0.02) - std::atan(-0.01);
    const std::string tangente = FormatearTexto("%0.3lf", 1000.0 * std::tan(delta / 2));
    const std::string flecha = FormatearTexto("%0.3lf", 1000.0 * delta);
    EditarRasante(0, 3, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_ERA_PK), "0.000") << "mode 3 on row 0 stays on the first vertex";
        EXPECT_EQ(d.Text(IDC_ERA_ETIQUETA_PARAMETRO), ostrel::platform::Cp1252ToUtf8(LeeMensaje(0, 1, 59)));
        d.Click(IDC_EDR_SIGUIENTE);
        d.SetText(IDC_ERA_PARAMETRO, "1000");
        SalirDeCampo(d, IDC_ERA_PARAMETRO);
        EXPECT_EQ(d.Text(IDC_ERA_TANGENTE), tangente);
        EXPECT_EQ(d.Text(IDC_ERA_FLECHA), flecha);
        CancelarTitulo(d);
    });
    EXPECT_EQ(Vertice1(), "100.000 102.000 1000.000 " + tangente + " " + flecha + "\n");
}

TEST_F(EditorRasanteDlg, AFailedStoreAfterADerivationIsReportedAndChangesNothing)
{
    TipoAcuerdo(1);
    Fichero("obra.ras", RASANTE);
    {
        RenombradoRehusado rehusado("$$$obra.ras", 3);
        EditarRasante(1, 3, [](DialogDriver& d) {
            d.SetText(IDC_ERA_PARAMETRO, "2000");
            SalirDeCampo(d, IDC_ERA_PARAMETRO);
            EXPECT_EQ(d.Text(IDC_ERA_PARAMETRO), "0.000");
            EXPECT_EQ(d.Text(IDC_ERA_TANGENTE), "0.000");
            CancelarTitulo(d);
        });
    }
    EXPECT_EQ(Contenido("obra.ras"), RASANTE);
    ASSERT_FALSE(cuadros.Texts().empty());
    EXPECT_EQ(cuadros.Texts().back(), LeeMensaje(0, 3, 74));
}

TEST_F(EditorRasanteDlg, ChainageMovedPastANeighbourIsStoredInOrder)
{
    TipoAcuerdo(1);
    Fichero("obra.ras", RASANTE);
    EditarRasante(1, 3, [](DialogDriver& d) {
        d.SetText(IDC_ERA_PK, "250");
        d.Click(IDC_EDR_ANTERIOR);
        EXPECT_EQ(d.Text(IDC_ERA_PK), "0.000");
        d.Click(IDC_EDR_NUEVO);
        EXPECT_FALSE(CurvaHabilitada(d));
        EXPECT_EQ(d.Text(IDC_ERA_PARAMETRO), "0.000");
        CancelarTitulo(d);
        CancelarTitulo(d);
    });
    EXPECT_EQ(Contenido("obra.ras"), "0.000 100.000 0.000 0.000 0.000\n200.000 101.000 0.000 0.000 0.000\n"
                                     "250.000 102.000 0.000 0.000 0.000\n");
}

// Vertices at 0, 200, 380 and 460: grades +2 %, -2 %, +1 %. The curve at 200
// has T 50 (it ends at 250) or T 120 (it ends at 320); the one at 380 has
// room up to the last vertex at 460 (80 m) and back to the end of the curve
// at 200 (130 m, or 60 m into the longer one). A curve runs T either side of
// its vertex: a circular one along the grades, T·cos(atan g) in chainage.
std::string RasanteCuatroVertices(double tangente200)
{
    const double kv = 2.0 * tangente200 / 0.04;
    return FormatearTexto("0.000 100.000 0.000 0.000 0.000\n"
                          "200.000 104.000 %0.3lf %0.3lf %0.3lf\n"
                          "380.000 100.400 0.000 0.000 0.000\n"
                          "460.000 101.200 0.000 0.000 0.000\n",
                          kv, tangente200, tangente200 * 0.04 / 4.0);
}

TEST_F(EditorRasanteDlg, ACurveStaysBetweenItsNeighbours)
{
    const struct {
        const char* caso;
        int tipoAcuerdo;
        double tangente200;
        int campo;
        const char* texto;
        bool aceptado;
    } casos[] = {
        {"T at the room to the last vertex", 1, 50.0, IDC_ERA_TANGENTE, "80", true},
        {"T just under it", 1, 50.0, IDC_ERA_TANGENTE, "79.999", true},
        {"T just over it", 1, 50.0, IDC_ERA_TANGENTE, "80.001", false},
        {"T 100: from 280 to 480, past the vertex at 460", 1, 50.0, IDC_ERA_TANGENTE, "100", false},
        {"Kv giving T 100", 1, 50.0, IDC_ERA_PARAMETRO, "6666.667", false},
        {"T at the room to the curve before", 1, 120.0, IDC_ERA_TANGENTE, "60", true},
        {"T just into the curve before", 1, 120.0, IDC_ERA_TANGENTE, "60.001", false},
        {"circular: T 80.003 along a grade of 1 % reaches 79.999", 0, 50.0, IDC_ERA_TANGENTE, "80.003", true},
        {"circular: T 80.005 reaches 80.001", 0, 50.0, IDC_ERA_TANGENTE, "80.005", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TipoAcuerdo(c.tipoAcuerdo);
        const std::string rasante = RasanteCuatroVertices(c.tangente200);
        Fichero("obra.ras", rasante);
        cuadros.shown.clear();
        std::string tangente;
        EditarRasante(2, 3, [&](DialogDriver& d) {
            ASSERT_EQ(d.Text(IDC_ERA_PK), "380.000");
            // Tab took the cursor to the next field; a message box then
            // takes it from there.
            const int siguiente = c.campo == IDC_ERA_TANGENTE ? IDC_ERA_FLECHA : IDC_ERA_TANGENTE;
            cuadros.alMostrar = [&] { SalirDeCampo(d, siguiente); };
            d.SetText(c.campo, c.texto);
            SalirDeCampo(d, c.campo);
            cuadros.alMostrar = nullptr;
            tangente = d.Text(IDC_ERA_TANGENTE);
            d.Click(IDC_EDR_ANTERIOR);  // the vertex left as it shows
            CancelarTitulo(d);
        });
        if (c.aceptado) {
            // Parabolic: Kv = 2T/dg, f = T·dg/4; circular: R = T/tan(D/2), f = R·D.
            const double t = std::atof(c.texto);
            const double desvio = std::atan(0.01) - std::atan(-0.02);
            const double parametro = c.tipoAcuerdo != 0 ? 2.0 * t / 0.03 : t / std::tan(desvio / 2.0);
            const double flecha = c.tipoAcuerdo != 0 ? t * 0.03 / 4.0 : parametro * desvio;
            EXPECT_EQ(tangente, c.texto) << "the tangent as typed";
            const std::string vertice = FormatearTexto("380.000 100.400 %0.3lf %0.3lf %0.3lf\n", parametro, t, flecha);
            EXPECT_NE(Contenido("obra.ras").find(vertice), std::string::npos) << "stored at once: " << vertice;
            EXPECT_EQ(cuadros.Texts(), Filas{});
        } else {
            EXPECT_EQ(tangente, "0.000") << "the stored tangent shown again";
            EXPECT_EQ(Contenido("obra.ras"), rasante) << "nor stored as the vertex is left";
            EXPECT_EQ(cuadros.Texts(), Filas{LeeMensaje(0, 3, 77)});
        }
    }
}

// Curves at 200 (T 50, to 250) and at 380 (T 20, from 360 to 400), between
// plain vertices at 0 and 460.
const char* const RASANTE_DOS_ACUERDOS = "0.000 100.000 0.000 0.000 0.000\n"
                                         "200.000 104.000 2500.000 50.000 0.500\n"
                                         "380.000 100.400 1333.333 20.000 0.150\n"
                                         "460.000 101.200 0.000 0.000 0.000\n";

// A vertex moved along the chainage or raised, or one added, changes the
// grades and the neighbours of the curves about it: each is worked out again
// from its Kv and stored with the vertex in the same rewrite. One that would
// then reach past a neighbouring vertex or into its curve is told, the
// cursor goes back to the chainage and the file is left as it was.
TEST_F(EditorRasanteDlg, AVertexMovedOrAddedKeepsEveryCurveBetweenItsNeighbours)
{
    const struct {
        const char* caso;
        bool anadido;  // a new vertex (Cota 101), else the one at 380 changed
        int campo;
        const char* texto;
        std::vector<std::string> lineas;  // lines stored; none: refused
    } casos[] = {
        {"380 raised to 100.8: both curves follow the new grades", false, IDC_ERA_COTA, "100.8",
         {"200.000 104.000 2500.000 47.222 0.446\n", "380.000 100.800 1333.333 15.185 0.086\n"}},
        {"380 moved to 420: both curves follow", false, IDC_ERA_PK, "420",
         {"200.000 104.000 2500.000 45.455 0.413\n", "420.000 100.400 1333.333 24.242 0.220\n"}},
        {"380 moved to 440: its curve, steeper there, passes the last vertex", false, IDC_ERA_PK, "440", {}},
        {"380 moved to 270: into the curve at 200", false, IDC_ERA_PK, "270", {}},
        {"380 lowered to 90: the two curves overlap", false, IDC_ERA_COTA, "90", {}},
        {"380 moved past the last vertex, where no curve is", false, IDC_ERA_PK, "500",
         {"200.000 104.000 2500.000 38.462 0.296\n", "500.000 100.400 1333.333 20.000 0.150\n"}},
        {"a vertex added at 400: the curve at 380, steeper, passes it", true, IDC_ERA_PK, "400", {}},
        {"a vertex added at 430", true, IDC_ERA_PK, "430",
         {"380.000 100.400 1333.333 21.333 0.171\n", "430.000 101.000 0.000 0.000 0.000\n"}},
    };
    TipoAcuerdo(1);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Fichero("obra.ras", RASANTE_DOS_ACUERDOS);
        cuadros.shown.clear();
        const bool aceptado = !c.lineas.empty();
        EditarRasante(c.anadido ? 0 : 2, 3, [&](DialogDriver& d) {
            if (c.anadido) {
                d.Click(IDC_EDR_NUEVO);
                d.SetText(IDC_ERA_PK, c.texto);
                d.SetText(IDC_ERA_COTA, "101");
                AceptarTitulo(d);
            } else {
                d.SetText(c.campo, c.texto);
                d.Click(IDC_EDR_ANTERIOR);
            }
            if (!aceptado) {
                EXPECT_TRUE(ostrel::testing::EsperarFoco(d, IDC_ERA_PK)) << "the cursor back in the chainage";
                EXPECT_EQ(d.Text(c.campo), c.texto) << "the value as typed, to mend";
                if (c.anadido)
                    CancelarTitulo(d);
            }
            CancelarTitulo(d);
        });
        const std::string despues = Contenido("obra.ras");
        if (aceptado) {
            for (const std::string& linea : c.lineas)
                EXPECT_NE(despues.find(linea), std::string::npos) << linea << despues;
            EXPECT_EQ(cuadros.Texts(), Filas{});
        } else {
            EXPECT_EQ(despues, RASANTE_DOS_ACUERDOS) << "byte for byte";
            EXPECT_EQ(cuadros.Texts(), Filas{LeeMensaje(0, 3, 77)});
        }
    }
}

// A vertex taken out joins the grades on either side of it: the curves of
// its two neighbours are worked out again from their Kv and stored in the
// same rewrite. One that would then reach past a neighbouring vertex or
// into its curve keeps the vertex, told, the file byte for byte.
TEST_F(EditorRasanteDlg, AVertexDeletedKeepsEveryCurveBetweenItsNeighbours)
{
    const struct {
        const char* caso;
        const char* rasante;
        int borrado;
        const char* despues;  // nullptr: refused
    } casos[] = {
        // 200: grades +2 % and -1.8 %, T = 2500·0.038/2; 380: -2.25 % and +1 %.
        // Without 300 the grades are +2 %, -2 % and +1 % again.
        {"300 between the two curves: both follow the grade that joins them",
         "0.000 100.000 0.000 0.000 0.000\n"
         "200.000 104.000 2500.000 47.500 0.451\n"
         "300.000 102.200 0.000 0.000 0.000\n"
         "380.000 100.400 1333.333 21.667 0.176\n"
         "460.000 101.200 0.000 0.000 0.000\n",
         2, RASANTE_DOS_ACUERDOS},
        // 200: +2 % into it, then 2.8 m down over 260 m.
        {"380 with its curve: the curve at 200 follows the grade to 460", RASANTE_DOS_ACUERDOS, 2,
         "0.000 100.000 0.000 0.000 0.000\n"
         "200.000 104.000 2500.000 38.462 0.296\n"
         "460.000 101.200 0.000 0.000 0.000\n"},
        {"the last vertex: the curves keep their grades", RASANTE_DOS_ACUERDOS, 3,
         "0.000 100.000 0.000 0.000 0.000\n"
         "200.000 104.000 2500.000 50.000 0.500\n"
         "380.000 100.400 1333.333 20.000 0.150\n"},
        // Without 340: T 6000·0.04/2 = 120 at 200 reaches 320, where the
        // curve at 380, T 5000·0.03/2 = 75, already starts at 305.
        {"340 between two long curves, which would then overlap",
         "0.000 100.000 0.000 0.000 0.000\n"
         "200.000 104.000 6000.000 135.000 1.519\n"
         "340.000 100.500 0.000 0.000 0.000\n"
         "380.000 100.400 5000.000 31.250 0.098\n"
         "460.000 101.200 0.000 0.000 0.000\n",
         2, nullptr},
    };
    TipoAcuerdo(1);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Fichero("obra.ras", c.rasante);
        cuadros.shown.clear();
        cuadros.answers = {IDYES};
        EditarRasante(c.borrado, 3, [&](DialogDriver& d) {
            d.Click(IDC_EDR_BORRAR);
            CancelarTitulo(d);
        });
        const std::string pregunta = LeeMensaje(0, 4, 127);
        if (c.despues) {
            EXPECT_EQ(Contenido("obra.ras"), c.despues);
            EXPECT_EQ(cuadros.Texts(), Filas{pregunta});
        } else {
            EXPECT_EQ(Contenido("obra.ras"), c.rasante) << "byte for byte";
            EXPECT_EQ(cuadros.Texts(), (Filas{pregunta, LeeMensaje(0, 3, 77)}));
        }
    }

    // The rewrite refused by the disk: told once, the vertex kept.
    Fichero("obra.ras", casos[0].rasante);
    cuadros.shown.clear();
    cuadros.answers = {IDYES};
    {
        RenombradoRehusado rehusado("obra.ras", 1);
        EditarRasante(2, 3, [&](DialogDriver& d) {
            d.Click(IDC_EDR_BORRAR);
            EXPECT_EQ(d.Text(IDC_ERA_PK), "300.000");
            CancelarTitulo(d);
        });
    }
    EXPECT_EQ(Contenido("obra.ras"), casos[0].rasante);
    EXPECT_EQ(cuadros.Texts(), (Filas{LeeMensaje(0, 4, 127), FormatearMensaje(2, 8, 110, Ruta("obra.ras"))}));
}

// Grades +2 % into 180 and -1.4 % out of it; the curve there as the demo
// holds it, its mid-ordinate rounded (Kv 3000 gives f 0.4335).
const char* const RASANTE_DEMO = "0.000 712.500 0.000 0.000 0.000\n"
                                 "180.000 716.100 3000.000 51.000 0.434\n"
                                 "380.000 713.300 0.000 0.000 0.000\n";

TEST_F(EditorRasanteDlg, ACurveFieldLeftUnchangedOrNoNumberKeepsTheVertex)
{
    const std::string sinValor = LeeMensaje(2, 9, 19);
    const std::string noNumero = LeeMensaje(2, 9, 20);
    const std::string minimo = std::string(LeeMensaje(2, 9, 16)) + "0.000";
    // T = |Kv·Δg/2| = 3500·0.034/2, f = |T·Δg/4| = 59.5·0.034/4.
    const char* const derivado = "180.000 716.100 3500.000 59.500 0.506\n";
    const struct {
        const char* caso;
        int campo;
        const char* texto;  // nullptr: left as shown
        const char* vertice;  // vertex 180 in the file afterwards
        Filas mensajes;
    } casos[] = {
        {"Kv left as shown", IDC_ERA_PARAMETRO, nullptr, nullptr, {}},
        {"tangent left as shown", IDC_ERA_TANGENTE, nullptr, nullptr, {}},
        {"mid-ordinate left as shown: not re-derived from the rounded 0.434", IDC_ERA_FLECHA, nullptr, nullptr, {}},
        {"Kv typed as the same number", IDC_ERA_PARAMETRO, "3000", nullptr, {}},
        {"letters in Kv", IDC_ERA_PARAMETRO, "abc", nullptr, {noNumero}},
        {"an emptied tangent", IDC_ERA_TANGENTE, "", nullptr, {sinValor}},
        {"a negative mid-ordinate", IDC_ERA_FLECHA, "-0.5", nullptr, {minimo}},
        {"a number and letters", IDC_ERA_PARAMETRO, "3500abc", nullptr, {noNumero}},
        {"two minus signs", IDC_ERA_TANGENTE, "--", nullptr, {noNumero}},
        {"a letter o for a zero", IDC_ERA_FLECHA, "0.5o", nullptr, {noNumero}},
        {"a decimal comma", IDC_ERA_PARAMETRO, "3500,5", nullptr, {noNumero}},
        {"a new Kv", IDC_ERA_PARAMETRO, "3500", derivado, {}},
    };
    TipoAcuerdo(1);
    for (const auto& c : casos) {
        Fichero("obra.ras", RASANTE_DEMO);
        cuadros.shown.clear();
        std::string mostrado;
        EditarRasante(1, 3, [&](DialogDriver& d) {
            const std::string antes = d.Text(c.campo);
            if (c.texto)
                d.SetText(c.campo, c.texto);
            SalirDeCampo(d, c.campo);
            mostrado = d.Text(c.campo);
            if (!c.vertice) {
                EXPECT_EQ(Contenido("obra.ras"), RASANTE_DEMO) << c.caso << ": nothing written at once";
                if (!c.mensajes.empty()) {
                    EXPECT_EQ(mostrado, antes) << c.caso << ": the stored value shown again";
                }
            }
            // The other two curve fields left as shown, then the vertex.
            for (int id : {IDC_ERA_PARAMETRO, IDC_ERA_TANGENTE, IDC_ERA_FLECHA})
                SalirDeCampo(d, id);
            d.Click(IDC_EDR_SIGUIENTE);
            CancelarTitulo(d);
        });
        EXPECT_EQ(Vertice1(), c.vertice ? c.vertice : "180.000 716.100 3000.000 51.000 0.434\n") << c.caso;
        EXPECT_EQ(cuadros.Texts(), c.mensajes) << c.caso;
    }
}

// Vertex 180 holds its values to five and six decimals; the fields show three.
const char* const RASANTE_DECIMALES = "0.000 712.500 0.000 0.000 0.000\n"
                                      "180.00045 716.10012 3000.12345 51.00211 0.434123\n"
                                      "380.000 713.300 0.000 0.000 0.000\n";

// The vertex of five and six decimals: fields retyped as the same number or
// curve fields left without a change keep it; a changed field writes it
// (the file keeps three decimals), its curve from the Kv as shown.
TEST_F(EditorRasanteDlg, AVertexOfMoreDecimalsIsWrittenOnlyWhenChanged)
{
    TipoAcuerdo(1);
    const struct {
        const char* caso;
        std::function<void(DialogDriver&)> editar;
        const char* vertice;  // vertex 180 afterwards, nullptr: as it was
    } casos[] = {
        {"the curve fields left one after another",
         [](DialogDriver& d) {
             for (int id : {IDC_ERA_PARAMETRO, IDC_ERA_TANGENTE, IDC_ERA_FLECHA})
                 SalirDeCampo(d, id);
         },
         nullptr},
        {"the elevation typed as it shows", [](DialogDriver& d) { d.SetText(IDC_ERA_COTA, "716.100"); }, nullptr},
        {"the chainage typed as the same number", [](DialogDriver& d) { d.SetText(IDC_ERA_PK, "180"); }, nullptr},
        {"Kv typed as it shows",
         [](DialogDriver& d) {
             d.SetText(IDC_ERA_PARAMETRO, "3000.123");
             SalirDeCampo(d, IDC_ERA_PARAMETRO);
         },
         nullptr},
        // Its curve worked out again for the new grades from the Kv shown.
        {"a new elevation", [](DialogDriver& d) { d.SetText(IDC_ERA_COTA, "716.2"); },
         "180.000 716.200 3000.123 52.585 0.461\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Fichero("obra.ras", RASANTE_DECIMALES);
        cuadros.shown.clear();
        EditarRasante(0, 3, [&](DialogDriver& d) {
            d.Click(IDC_EDR_SIGUIENTE);
            EXPECT_EQ(d.Text(IDC_ERA_PK), "180.000");
            c.editar(d);
            d.Click(IDC_EDR_SIGUIENTE);
            AceptarTitulo(d);
        });
        if (c.vertice)
            EXPECT_EQ(Contenido("obra.ras"),
                      std::string("0.000 712.500 0.000 0.000 0.000\n") + c.vertice + "380.000 713.300 0.000 0.000 0.000\n");
        else
            EXPECT_EQ(Contenido("obra.ras"), RASANTE_DECIMALES);
        EXPECT_EQ(cuadros.Texts(), Filas{});
    }
}

TEST_F(EditorRasanteDlg, TheOlderMenuOpensTheProjectsVerticalAlignment)
{
    TipoAcuerdo(1);
    AsignarRutaProyecto(Fichero("obra.ras", RASANTE).c_str(), 2);
    std::string pk;
    dialogos.Expect(IDD_EDITAR_RASANTE, [&](DialogDriver& d) {
        pk = d.Text(IDC_ERA_PK);
        CancelarTitulo(d);
    });
    EditorRasante(nullptr, 0);
    EXPECT_EQ(pk, "200.000");

    Fichero("obra.ras", "");
    dialogos.Expect(IDD_EDITAR_RASANTE, [&](DialogDriver& d) {
        EXPECT_FALSE(d.Visible(IDC_EDR_SIGUIENTE)) << "a file without vertices starts with a new one";
        CancelarTitulo(d);
    });
    EditorRasante(nullptr, 0);
    EXPECT_TRUE(cuadros.Texts().empty());
}

} // namespace
