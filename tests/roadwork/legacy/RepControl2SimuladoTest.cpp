// End to end on the demo road: the older slope control measures a prism on
// a 1.800 m pole held by the instrument simulator's Topcon GTS through the
// driver library ET_Pelmar, from the demo's base B1. Section 40 of
// demo_proyecto.tra is in cut (1:1 from the road edges), section 80 in fill
// on the right (about 1:1.5). The offsets where the design slopes reach a
// rod's elevation are worked out here from the section points of the file
// itself: along the segment of the rod's side that spans the elevation, or
// the outermost one prolonged.
#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/dialogs/CDatoDlg.h"
#include "common/ObjetoDibujo.h"
#include "common/VistaDibujo.h"
#include "data/FicheroProyecto.h"
#include "data/TiposFicheroDatos.h"
#include "platform/Encoding.h"
#include "road/Transversal.h"
#include "roadwork/legacy/CRepControl2Dlg.h"
#include "roadwork/legacy/DibujoSeccionesAnteriores.h"
#include "tests/TextoUtf8.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/roadwork/SeccionSimulada.h"
#include "tests/roadwork/legacy/TextosEnteros.h"

namespace ostrel::testing {
namespace {

struct Punto2 {
    double o, z;
};

// The (offset, elevation) points of the section at `pk` of a cross-section file.
std::vector<Punto2> Seccion(const std::string& ruta, double pk)
{
    Transversal secciones;
    secciones.Leer(ruta.c_str());
    Vector<double> desplazamientos, cotas;
    secciones.PerfilSeccion(desplazamientos, cotas, pk);
    std::vector<Punto2> puntos;
    for (int i = 0; i < desplazamientos.NumElementos(); ++i)
        puntos.push_back({desplazamientos[i], cotas[i]});
    return puntos;
}

// The offset at which the section's slope on the side of `lado` (+1 right,
// -1 left) reaches elevation z: from the axis outwards, the first segment
// that spans z, else the outermost one prolonged.
double CorteTalud(const std::vector<Punto2>& seccion, int lado, double z)
{
    std::vector<Punto2> puntosLado;
    for (const Punto2& p : seccion)
        if (p.o * lado >= 0.0)
            puntosLado.push_back(p);
    if (lado < 0)
        std::reverse(puntosLado.begin(), puntosLado.end());
    const auto corte = [z](const Punto2& a, const Punto2& b) { return a.o + (z - a.z) * (b.o - a.o) / (b.z - a.z); };
    for (std::size_t i = 0; i + 1 < puntosLado.size(); ++i)
        if ((puntosLado[i].z - z) * (puntosLado[i + 1].z - z) <= 0.0)
            return corte(puntosLado[i], puntosLado[i + 1]);
    return corte(puntosLado[puntosLado.size() - 2], puntosLado.back());
}

// The section's elevation at offset o, linear between its points; NAN
// beyond its ends.
double CotaEn(const std::vector<Punto2>& seccion, double o)
{
    for (std::size_t i = 0; i + 1 < seccion.size(); ++i)
        if (seccion[i].o <= o && o <= seccion[i + 1].o)
            return seccion[i].z + (seccion[i + 1].z - seccion[i].z) * (o - seccion[i].o) /
                                      (seccion[i + 1].o - seccion[i].o);
    return NAN;
}

// A text with every number taken out, and the numbers.
std::string Forma(const std::string& texto) { return std::regex_replace(texto, std::regex("-?[0-9]+\\.[0-9]+"), "#"); }
std::vector<double> Numeros(const std::string& texto)
{
    std::vector<double> n;
    const std::regex numero("-?[0-9]+\\.[0-9]+");
    for (auto i = std::sregex_iterator(texto.begin(), texto.end(), numero); i != std::sregex_iterator(); ++i)
        n.push_back(std::stod(i->str()));
    return n;
}

// The guidance as the screen words it: the heading, the rod's offset, and
// the distance to go outwards (226) or inwards (227).
std::string Guia(double s, int numero, double diferencia)
{
    return U(FormatearTexto("%s  %s  %s", LeeMensaje(2, 9, 228), FormatearTexto("%s %0.3lf", LeeMensaje(2, 9, 225), s),
                            FormatearTexto("%s %0.3lf", LeeMensaje(2, 9, numero), diferencia)));
}
// The elevation line: the rod's, and the design's minus it when the
// section reaches the rod's offset.
std::string Cota(double z, double zd)
{
    if (std::isnan(zd))
        return U(FormatearTexto("%s %0.2lf", LeeMensaje(1, 4, 41), z));
    return U(FormatearTexto("%s %0.2lf  %s%s %0.2lf", LeeMensaje(1, 4, 41), z, "dZ", "(A.)", zd - z));
}

void ExpectTextoCercano(const std::string& visto, const std::string& esperado, double tolerancia)
{
    EXPECT_EQ(Forma(visto), Forma(esperado)) << visto;
    const std::vector<double> a = Numeros(visto), b = Numeros(esperado);
    ASSERT_EQ(a.size(), b.size()) << visto;
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_NEAR(a[i], b[i], tolerancia) << visto;
}

class RepControl2Simulado : public SeccionSimulada {};

TEST_F(RepControl2Simulado, RodsInCutAndFillAreGuidedOntoTheDemoSlopesAndTheRecordNamesThePointOnTheSlope)
{
    struct Jalon {
        const char* porque;
        double pk, s, z;
    };
    // Just past sections 40 and 80, so that the sections beyond (60 and 100,
    // in cut and in fill too) are their neighbours whatever the last
    // millimetre of the reading; the rods stand beyond the ends of both, so
    // the outermost slope of section 40 or 80 prolonged is the design.
    const Jalon jalones[] = {
        {"cut, right, outside the slope: move in", 40.002, 5.5, 714.5},
        {"cut, right, on the platform: move out, and below the design", 40.002, 3.0, 714.5},
        {"cut, left, inside the slope's line: move out", 40.002, -4.2, 714.3},
        {"fill, right, outside the slope: move in", 80.002, 6.0, 712.8},
        {"fill, left, on the platform: move out, and above the design", 80.002, -2.0, 713.2},
        {"fill, left, inside the slope's line: move out", 80.002, -4.5, 713.2},
    };
    const auto seccionDe = [this](double pk) { return Seccion(demo + "demo_proyecto.tra", std::round(pk)); };
    double ultimoCorte = 0.0;
    CRepControl2Dlg dlg(nullptr);
    dialogos.SetTimeout(90000);
    linea = dlg.Linea();
    dialogos.Expect(IDD_REP_CONTROL2, [&](DialogDriver& d) {
        EXPECT_TRUE(d.WaitUntil([&] { return d.Text(IDC_MR_LINEA_ESTADO) != "Static"; }, 10000))
            << "the status line shows the instrument";
        for (const Jalon& j : jalones) {
            SCOPED_TRACE(j.porque);
            const std::vector<Punto2> seccion = seccionDe(j.pk);
            const int lado = j.s > 0 ? 1 : -1;
            const double corte = CorteTalud(seccion, lado, j.z);
            const double diferencia = std::fabs(std::fabs(j.s) - std::fabs(corte));
            const int numero = std::fabs(corte) > std::fabs(j.s) ? 226 : 227;
            PonerJalon(PuntoDemo(j.pk, j.s, j.z));
            d.Click(IDC_RC2_MEDIR);
            ExpectTextoCercano(d.Text(IDC_RC2_PK), U(FormatearTexto("%s %0.3lf", LeeMensaje(1, 4, 50), j.pk)), 0.0015);
            ExpectTextoCercano(d.Text(IDC_RC2_GUIA), Guia(j.s, numero, diferencia), 0.003);
            ExpectTextoCercano(d.Text(IDC_RC2_COTA), Cota(j.z, CotaEn(seccion, j.s)), 0.011);
            EXPECT_NEAR(dlg.PkActual(), j.pk, 0.0015);
            ultimoCorte = corte;
            EsperarTextosEnteros(d, {IDC_RC2_PK, IDC_RC2_GUIA, IDC_RC2_COTA});
            if (j.s == 3.0)
                d.SaveScreen("rep_control2_desmonte");
        }
        EXPECT_THAT(TextosCuadros(), ::testing::IsEmpty());
        dialogos.Expect(IDD_DATO, [](DialogDriver& dato) {
            dato.SetText(IDC_DATO_VALOR, "PIE");
            AceptarTitulo(dato);
        });
        d.Click(IDC_RC2_GRABAR);
        EXPECT_EQ(d.Text(IDC_RC2_GUIA), "") << "the lines are cleared once recorded";
        EXPECT_FALSE(HayPuntoMarco(dlg.PuntoMedido()));
        d.End(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);

    // The last rod against the point of the fill slope at its chainage and
    // elevation: the same height, only its offset differs.
    const std::vector<std::string> campos = CamposLineaResultados();
    ASSERT_GE(campos.size(), 12u);
    const Jalon& j = jalones[5];
    const Punto3D medido = PuntoDemo(j.pk, j.s, j.z), enTalud = PuntoDemo(j.pk, ultimoCorte, j.z);
    const double esperados[] = {medido.x, medido.y, medido.z, enTalud.x, enTalud.y, enTalud.z};
    const int columnas[] = {1, 2, 3, 6, 7, 8};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(std::stod(campos[columnas[i]]), esperados[i], 0.003) << "column " << columnas[i];
    EXPECT_EQ(campos[4], "PIE");
    EXPECT_EQ(Forma(campos[5]), Forma(FormatearMensaje(2, 9, 158, 80.0)));
    EXPECT_NEAR(Numeros(campos[5]).at(0), j.pk, 0.0015);
    EXPECT_EQ(campos[11], "0.000") << "the slope's point is at the rod's elevation";
}

// Which of the project's cross-section files is the design and which is
// drawn behind it, as the first section is shown before any measurement.
TEST_F(RepControl2Simulado, TheFirstCrossSectionFileIsTheDesignAndASecondIsDrawnInBlueBehindIt)
{
    struct Caso {
        const char* porque;
        const char* quitado;  // taken out of the demo project
        const char* diseno;
        const char* segundo;  // none: nullptr
    };
    const Caso casos[] = {
        {"both files: the design in green over the ground in blue", nullptr, "demo_proyecto.tra",
         "demo_terreno.tra"},
        {"one file alone is the design, whatever it holds", "demo_proyecto.tra", "demo_terreno.tra", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        if (c.quitado != nullptr) {
            ASSERT_EQ(QuitarRutaProyecto((demo + c.quitado).c_str(), TIPO_TRANSVERSAL), 1);
        }
        CRepControl2Dlg dlg(nullptr);
        linea = dlg.Linea();
        dialogos.Expect(IDD_REP_CONTROL2, [&](DialogDriver& d) {
            const std::vector<Punto2> diseno = Seccion(demo + c.diseno, 0.0);
            EXPECT_EQ(dlg.PkActual(), 0.0) << "the first section";
            VistaDibujo vista;
            ASSERT_EQ(AnadirSeccionesAnteriores(vista, dlg.Secciones(), dlg.SeccionesSegundas(), dlg.PkActual(),
                                               dlg.PuntoMedido(), dlg.DesplazamientoMedido()),
                      1);
            std::vector<int> azules, verdes;
            double minimo = 1e9, maximo = -1e9;
            for (int i = 0; i < vista.NumObjetos(); ++i) {
                auto* r = dynamic_cast<Recta*>(vista.Objeto(i));
                if (r == nullptr)
                    continue;
                if (r->color == static_cast<int>(RGB(0, 0, 255)))
                    azules.push_back(i);
                if (r->color == static_cast<int>(RGB(0, 255, 0))) {
                    verdes.push_back(i);
                    minimo = std::min({minimo, r->p1.x, r->p2.x});
                    maximo = std::max({maximo, r->p1.x, r->p2.x});
                }
            }
            EXPECT_EQ(verdes.size(), diseno.size() - 1);
            EXPECT_DOUBLE_EQ(minimo, diseno.front().o);
            EXPECT_DOUBLE_EQ(maximo, diseno.back().o);
            if (c.segundo == nullptr) {
                EXPECT_TRUE(azules.empty());
            } else {
                EXPECT_EQ(azules.size(), Seccion(demo + c.segundo, 0.0).size() - 1);
                ASSERT_FALSE(azules.empty());
                EXPECT_LT(azules.back(), verdes.front()) << "drawn first, so behind";
                d.SaveScreen("rep_control2_secciones");
            }
            d.End(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_THAT(TextosCuadros(), ::testing::IsEmpty());
    }
}

} // namespace
} // namespace ostrel::testing
