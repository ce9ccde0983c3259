// Saving one section of a cross-section file: the section is spliced into
// the file as it stands. A file the program wrote comes out exactly as a
// rewrite of the whole file would leave it; the other lines of any file keep
// their bytes; the index beside it is the one a reading of the saved file
// builds; a failed write leaves both files as they were; and no writer of
// the file loses its comment lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/Formato.h"
#include "app/Mensajes.h"
#include "compartido/LineasTexto.h"
#include "data/NumeracionTransversales.h"
#include "data/RegistrosFichero.h"
#include "platform/Files.h"
#include "platform/testing/TestEnvironment.h"
#include "road/Transversal.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"

// Named: the test sources of a folder are compiled as one unit.
namespace guardar_seccion {

std::string Leer(const std::string& ruta)
{
    std::string datos;
    ostrel::platform::ReadFileContents(ruta, datos);
    return datos;
}

void Escribir(const std::string& ruta, const std::string& datos)
{
    std::ofstream(ruta, std::ios::binary) << datos;
}

perfilpk_t Punto(double pk, double desplazamiento, double cota, const char* codigo)
{
    perfilpk_t p{pk, desplazamiento, cota, {}};
    std::snprintf(p.codigo, sizeof p.codigo, "%s", codigo);
    return p;
}

std::string Linea(const perfilpk_t& p)
{
    char texto[512];
    std::snprintf(texto, sizeof texto, "%8.3lf %8.3lf %8.3lf %s\n", p.pk, p.desplazamiento, p.cota, p.codigo);
    return texto;
}

// A section as the program writes it: `n` points 1 m apart, left to right.
std::string Seccion(double pk, int n)
{
    std::string texto;
    for (int k = 0; k < n; ++k) {
        const std::string codigo = "P" + std::to_string(k);
        texto += Linea(Punto(pk, k - n / 2, 100 + 0.125 * k + pk / 1000, codigo.c_str()));
    }
    return texto;
}

// The points of a surveyed section, as the survey hands them over (not in
// order of offset).
std::vector<perfilpk_t> Nuevos(double pk, int n)
{
    std::vector<perfilpk_t> puntos;
    for (int k = n - 1; k >= 0; --k) {
        const std::string codigo = "N" + std::to_string(k);
        puntos.push_back(Punto(pk, 2 * k - n, 99.5 + 0.01 * k, codigo.c_str()));
    }
    return puntos;
}

std::vector<perfilpk_t> Unir(std::vector<perfilpk_t> a, const std::vector<perfilpk_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What a rewrite of the whole file leaves: the lines that hold no point
// first, then every point kept and every new one, in order of chainage and
// offset (a kept point before a new one that compares equal); a kept point
// is its own line (with a break), a new one a line formatted.
std::string ReescrituraEntera(const std::string& fichero, double pk, const std::vector<perfilpk_t>& nuevos)
{
    struct Escrito {
        perfilpk_t punto;
        std::string linea;
    };
    std::string otras;
    std::vector<Escrito> puntos;
    LineasTexto lineas(fichero);
    LineaTexto l;
    while (lineas.Siguiente(l)) {
        perfilpk_t p;
        const std::string texto(l.texto);
        if (EsLineaRegistro(l) && ParsearPuntoTransversal(&p, texto.c_str())) {
            const std::size_t inicio = static_cast<std::size_t>(l.texto.data() - l.bytes.data());
            if (!(std::fabs(p.pk - pk) < 0.001))
                puntos.push_back({p, std::string(l.bytes.substr(inicio)) + (l.conSalto ? "" : "\n")});
            continue;
        }
        otras += std::string(l.bytes) + (l.conSalto ? "" : "\n");
    }
    for (const perfilpk_t& p : nuevos)
        puntos.push_back({p, Linea(p)});
    std::stable_sort(puntos.begin(), puntos.end(), [](const Escrito& a, const Escrito& b) {
        return a.punto.pk != b.punto.pk ? a.punto.pk < b.punto.pk : a.punto.desplazamiento < b.punto.desplazamiento;
    });
    for (const Escrito& e : puntos)
        otras += e.linea;
    return otras;
}

std::string Carpeta()
{
    return ostrel::testing::PrivateFolder();
}

// Saves and answers the saved file. Beside the file before the save: the
// index of `indiceDe` (written after the file, so that only its contents can
// betray it), or none. The index beside the saved file must be the one a
// reading of the saved file builds.
std::string Guardar(const std::string& fichero, double pk, const std::vector<perfilpk_t>& nuevos,
                    const std::string* indiceDe)
{
    const std::string ruta = Carpeta() + "guardar.tra";
    const std::string rutaIndice = RutaIndiceTransversal(ruta.c_str());
    std::remove(rutaIndice.c_str());
    std::string bytesIndice;
    if (indiceDe != nullptr) {
        Escribir(ruta, *indiceDe);
        Transversal t;
        t.CrearIndice(ruta.c_str());
        bytesIndice = Leer(rutaIndice);
    }
    Escribir(ruta, fichero);
    if (indiceDe != nullptr)
        Escribir(rutaIndice, bytesIndice);
    Vector<perfilpk_t> v;
    for (const perfilpk_t& p : nuevos)
        v.Anadir(p);
    Transversal t;
    EXPECT_EQ(t.SustituirSeccionEnPk(v, pk, ruta.c_str()), 1);
    const std::string guardado = Leer(ruta);
    const std::string indiceGuardado = Leer(rutaIndice);
    Transversal releido;
    EXPECT_EQ(releido.CrearIndice(ruta.c_str()), 1);
    EXPECT_EQ(Leer(rutaIndice), indiceGuardado) << "the saved index is the saved file's";
    EXPECT_EQ(t.NumeroSecciones(), releido.NumeroSecciones());
    return guardado;
}

struct Caso {
    const char* porque;
    std::string fichero;
    double pk;
    std::vector<perfilpk_t> nuevos;
};

TEST(GuardarSeccion, AFileAsTheProgramWritesItComesOutAsAWholeRewrite)
{
    const std::string cuatro = Seccion(0, 5) + Seccion(20, 7) + Seccion(40, 6) + Seccion(60, 4);
    const std::string sinSaltoFinal = cuatro.substr(0, cuatro.size() - 1);
    const std::string irregular =
        Seccion(0, 3) + Seccion(0.5, 1) + Seccion(20, 4) + Seccion(20.001, 2) + Seccion(137.25, 9) + Seccion(1000, 2);
    const Caso casos[] = {
        {"first section, fewer points", cuatro, 0, Nuevos(0, 3)},
        {"middle section, more points", cuatro, 20, Nuevos(20, 12)},
        {"last section", cuatro, 60, Nuevos(60, 5)},
        {"last section, the file's last line without a break", sinSaltoFinal, 60, Nuevos(60, 2)},
        {"new section before the first", cuatro, -20, Nuevos(-20, 4)},
        {"new section between two", cuatro, 30, Nuevos(30, 4)},
        {"new section after the last", cuatro, 80, Nuevos(80, 4)},
        {"new section after a last line without a break", sinSaltoFinal, 80, Nuevos(80, 3)},
        {"middle section deleted", cuatro, 40, {}},
        {"last section deleted", cuatro, 60, {}},
        {"the only section", Seccion(10, 5), 10, Nuevos(10, 8)},
        {"the only section deleted", Seccion(10, 5), 10, {}},
        {"the only section deleted under a heading", "* eje 1\n" + Seccion(10, 5), 10, {}},
        {"an empty file", "", 10, Nuevos(10, 3)},
        {"a file of comments only", "* eje 1\n* sin secciones", 10, Nuevos(10, 3)},
        {"a heading above the sections, first replaced", "* eje 1\nPK DESPL COTA CODIGO\n" + cuatro, 0, Nuevos(0, 2)},
        {"a heading above the sections, new before them", "* eje 1\n" + cuatro, -5, Nuevos(-5, 2)},
        {"uneven chainages, a one-point section", irregular, 0.5, Nuevos(0.5, 3)},
        {"20.001 is within the tolerance of 20 as the numbers fall", irregular, 20, Nuevos(20, 3)},
        {"a chainage of more decimals takes its section's place", irregular, 137.2504, Nuevos(137.2504, 2)},
        {"points saved at their own chainage between sections", cuatro, 20, Nuevos(30, 3)},
        {"points saved at a chainage that falls on the next section", cuatro, 20, Nuevos(40, 3)},
        {"points saved within the next section's text", cuatro, 20, Nuevos(39.9996, 3)},
        {"points on both sides of a kept section", cuatro, 20, Unir(Nuevos(20, 2), Nuevos(50, 2))},
        {"a new point equal to a kept one goes after it", Seccion(0, 3) + Seccion(20, 3), 30,
         {Punto(20, 1, 1, "IGUAL"), Punto(30, 0, 1, "B")}},
        {"a point on the previous section's last offset", Seccion(0, 3) + Seccion(20, 3), 10,
         {Punto(0, 1, 5, "X"), Punto(10, 0, 1, "C")}},
        {"a point that falls inside the section before", Seccion(0, 3) + Seccion(20, 3), 10,
         {Punto(0, 0.5, 5, "X"), Punto(10, 0, 1, "C")}},
    };
    const std::string otro = "* otro\n" + Seccion(5, 3) + Seccion(20, 7) + Seccion(35, 2);
    for (const Caso& c : casos) {
        const std::string esperado = ReescrituraEntera(c.fichero, c.pk, c.nuevos);
        SCOPED_TRACE(c.porque);
        EXPECT_EQ(Guardar(c.fichero, c.pk, c.nuevos, &c.fichero), esperado) << "with its index beside it";
        EXPECT_EQ(Guardar(c.fichero, c.pk, c.nuevos, nullptr), esperado) << "without an index";
        EXPECT_EQ(Guardar(c.fichero, c.pk, c.nuevos, &otro), esperado) << "with another file's index";
    }
}

// Lines of other programs and hands keep their bytes: spacing, tabs,
// decimals, line ends, and comments in their places. Only the replaced
// section's point lines are written anew; the lines among them that hold
// no point stay, ahead of the new points.
TEST(GuardarSeccion, TheRestOfTheFileKeepsItsBytes)
{
    const std::vector<perfilpk_t> dos = {Punto(20, 1, 101, "B"), Punto(20, -1, 100, "A")};
    const std::string nuevas = "  20.000   -1.000  100.000 A\n  20.000    1.000  101.000 B\n";
    const Caso casos[] = {
        {"tabs, blanks and decimals of other lines", "10\t-1\t100 A\n10 1 100.25 B\n20   0   101.5   EJE\n30 0 102 C\n",
         20, dos},
        {"comments between sections and inside the replaced one",
         "* eje 1\n10 0 100 A\n* puente\n20 -1 100 A\n* junta\n20 1 100 B\n* fin\n", 20, dos},
        {"a new section goes after the section before, ahead of the next one's comment",
         "10 0 100 A\n* puente\n30 0 100 B\n", 20, dos},
        {"a deleted section leaves its comments", "10 0 100 A\n* puente\n20 0 100 A\n* junta\n20 1 100 B\n30 0 1 C\n",
         20, {}},
        {"CR LF lines", "10 0 100 A\r\n20 0 100 A\r\n30 0 100 A\r\n", 20, dos},
        {"old Mac lines", "10 0 100 A\r20 0 100 A\r30 0 100 A", 20, dos},
        {"a line that does not parse stays", "10 0 100 A\n20 nan 5 X\n20 0 100 A\n30 0 1 C\n", 20, dos},
    };
    const std::string esperados[] = {
        "10\t-1\t100 A\n10 1 100.25 B\n" + nuevas + "30 0 102 C\n",
        "* eje 1\n10 0 100 A\n* puente\n* junta\n" + nuevas + "* fin\n",
        "10 0 100 A\n" + nuevas + "* puente\n30 0 100 B\n",
        "10 0 100 A\n* puente\n* junta\n30 0 1 C\n",
        "10 0 100 A\r\n" + nuevas + "30 0 100 A\r\n",
        "10 0 100 A\r" + nuevas + "30 0 100 A",
        "10 0 100 A\n20 nan 5 X\n" + nuevas + "30 0 1 C\n",
    };
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(c.porque);
        EXPECT_EQ(Guardar(c.fichero, c.pk, c.nuevos, &c.fichero), esperados[i]) << "with its index beside it";
        EXPECT_EQ(Guardar(c.fichero, c.pk, c.nuevos, nullptr), esperados[i]) << "without an index";
    }
}

// A file the splice cannot keep in order (a chainage in two runs, sections
// out of order, a byte-order mark) is written whole, sorted, as before; its
// comment lines are kept ahead of the points, and the points of the other
// sections keep their own lines, decimals and all.
TEST(GuardarSeccion, AFileOutOfOrderIsRewrittenWhole)
{
    const std::vector<perfilpk_t> uno = {Punto(20, 0, 100, "N")};
    const Caso casos[] = {
        {"sections out of order", "* eje\n30 0 100 A\n10 0 100 A\n20 0 100 A\n", 20, uno},
        {"a chainage in two runs", "10 0 100 A\n20 0 100 B\n10 1 100 C\n", 20, uno},
        {"a byte-order mark", "\xEF\xBB\xBF* eje\n10 0 100 A\n20 0 100 B\n", 20, uno},
        {"points of more decimals than the format's", "30 0.12345 100.0001 A\r\n10 -2.5 99.98765 A", 20, uno},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        EXPECT_EQ(Guardar(c.fichero, c.pk, c.nuevos, &c.fichero), ReescrituraEntera(c.fichero, c.pk, c.nuevos));
    }
}

// An index no older than the file that no longer describes it (the file
// changed within one tick of the file system's clock after the index was
// written) is not trusted: the save finds the sections in the file.
TEST(GuardarSeccion, AStaleIndexIsNotTrusted)
{
    const std::string antes = Seccion(0, 3) + Seccion(20, 4) + Seccion(40, 3);
    const std::string masLargo = "   0.000   -1.000  100.000 P0X\n";
    struct Cambio {
        const char* porque;
        std::string despues;
    };
    const Cambio cambios[] = {
        {"a point added to the end of the last section", antes + Linea(Punto(40, 5, 100, "X"))},
        {"a point added to the end of the first section",
         Seccion(0, 3) + Linea(Punto(0, 5, 100, "X")) + Seccion(20, 4) + Seccion(40, 3)},
        {"the first line made longer", masLargo + antes.substr(antes.find('\n') + 1)},
        {"the last section removed", Seccion(0, 3) + Seccion(20, 4)},
        {"a point added before the first section", Linea(Punto(-10, 0, 100, "X")) + antes},
    };
    for (const Cambio& c : cambios) {
        SCOPED_TRACE(c.porque);
        const std::vector<perfilpk_t> nuevos = Nuevos(20, 2);
        EXPECT_EQ(Guardar(c.despues, 20, nuevos, &antes), ReescrituraEntera(c.despues, 20, nuevos));
    }
}

// The points of a text in file order, and its lines that hold no point.
struct Contenido {
    std::vector<std::string> puntos;  // each point as the program would write it
    std::vector<std::string> otras;   // without their line breaks
};

Contenido Separar(const std::string& texto)
{
    Contenido c;
    LineasTexto lineas(texto);
    LineaTexto l;
    while (lineas.Siguiente(l)) {
        perfilpk_t p;
        const std::string linea(l.texto);
        if (EsLineaRegistro(l) && ParsearPuntoTransversal(&p, linea.c_str()))
            c.puntos.push_back(Linea(p));
        else
            c.otras.push_back(linea);
    }
    return c;
}

// Files in chainage order of every shape (spacing, decimals, tabs, comments
// anywhere, three kinds of line end, a last line with or without its break,
// chainages closer than the tolerance) and saves of every kind: the saved
// file holds the points a whole rewrite writes, in the same order, and every
// line that holds no point; the index is the saved file's.
TEST(GuardarSeccion, RandomFilesInOrderKeepTheirPointsAndLines)
{
    std::mt19937 azar(20261216);
    auto uno = [&](int n) { return static_cast<int>(azar() % static_cast<unsigned>(n)); };
    const char* saltos[] = {"\n", "\r\n", "\r"};
    const std::string otro = Seccion(5, 3) + Seccion(25, 2);
    for (int prueba = 0; prueba < 150; ++prueba) {
        const char* salto = saltos[uno(3)];
        std::string fichero;
        std::vector<double> pks;
        double pk = uno(4) * 0.0005;
        for (int s = uno(6); s > 0; --s) {
            pk += (1 + uno(3)) * 0.0005 + uno(2) * uno(40);
            // Each section in one style, its chainage as written above the
            // section before.
            char texto[32];
            const bool propio = uno(2);
            for (;; pk += 0.0005) {
                std::snprintf(texto, sizeof texto, propio ? "%8.3lf" : "%.4f", pk);
                if (pks.empty() || std::atof(texto) > pks.back())
                    break;
            }
            pks.push_back(std::atof(texto));
            for (int k = 0, n = 1 + uno(4); k < n; ++k) {
                if (uno(8) == 0)
                    fichero += std::string(uno(2) ? "* nota" : "PK DESPL COTA") + salto;
                char linea[128];
                if (propio)
                    std::snprintf(linea, sizeof linea, "%s %8.3lf %8.3lf C%d", texto, k - 1.5, 100.0 + k, k);
                else
                    std::snprintf(linea, sizeof linea, "%s\t%g  %.4f C%d", texto, k - 1.5, 100.0 + k / 3.0, k);
                fichero += std::string(linea) + salto;
            }
        }
        if (uno(4) == 0)
            fichero += std::string("* fin") + salto;
        if (uno(3) == 0 && !fichero.empty())
            fichero.resize(fichero.size() - std::strlen(salto));
        const double guardado = !pks.empty() && uno(3) ? pks[static_cast<std::size_t>(uno(static_cast<int>(pks.size())))]
                                                       : uno(100) * 0.5 - 2;
        std::vector<perfilpk_t> nuevos;
        for (int k = uno(5); k > 0; --k)
            nuevos.push_back(Punto(guardado + (uno(4) == 0 ? 0.0004 : 0.0), uno(9) - 4.0, 90 + k, "N"));
        const std::string* indice[] = {&fichero, nullptr, &otro};
        SCOPED_TRACE(std::to_string(prueba) + ": " + fichero);
        const std::string escrito = Guardar(fichero, guardado, nuevos, indice[uno(3)]);
        const Contenido esperado = Separar(ReescrituraEntera(fichero, guardado, nuevos));
        const Contenido hallado = Separar(escrito);
        EXPECT_EQ(hallado.puntos, esperado.puntos);
        std::vector<std::string> otras = hallado.otras, otrasAntes = Separar(fichero).otras;
        std::sort(otras.begin(), otras.end());
        std::sort(otrasAntes.begin(), otrasAntes.end());
        EXPECT_EQ(otras, otrasAntes);
    }
}

// Every step of the replacement refused in turn: the cross-section file and
// its index stay byte for byte, nothing is left beside them, the user is told.
const char* pasoRehusado = nullptr;
std::string ficheroRehusado;

bool RehusarPaso(const char* paso, const std::string& ruta)
{
    return !(std::strcmp(paso, pasoRehusado) == 0 && ruta.find(ficheroRehusado) != std::string::npos);
}

// The section at 20 replaced by six new points while the file system refuses
// `paso` for ficheroRehusado; answers what the replacement answers.
int SustituirConPasoRehusado(const std::string& ruta, const char* paso)
{
    Vector<perfilpk_t> nuevos;
    for (const perfilpk_t& p : Nuevos(20, 6))
        nuevos.Anadir(p);
    pasoRehusado = paso;
    ostrel::platform::SetFileFaultHook(RehusarPaso);
    Transversal t;
    const int resultado = t.SustituirSeccionEnPk(nuevos, 20, ruta.c_str());
    ostrel::platform::SetFileFaultHook(nullptr);
    return resultado;
}

TEST(GuardarSeccion, AFailedWriteLeavesTheFileAndItsIndex)
{
    ostrel::testing::CatalogosDelPrograma catalogos;
    const std::string carpeta = Carpeta() + "fallo/";
    ostrel::platform::CreateFolder(carpeta);
    const std::string ruta = carpeta + "obra.tra";
    const std::string rutaIndice = RutaIndiceTransversal(ruta.c_str());
    const std::string fichero = "* eje\n" + Seccion(0, 3) + Seccion(20, 4) + Seccion(40, 3);
    ficheroRehusado = "obra.tra";
    for (const char* paso : {"create", "write", "sync", "rename"}) {
        SCOPED_TRACE(paso);
        Escribir(ruta, fichero);
        Transversal previo;
        ASSERT_EQ(previo.CrearIndice(ruta.c_str()), 1);
        const std::string indice = Leer(rutaIndice);
        ostrel::testing::MessageBoxRecorder cajas;
        const int resultado = SustituirConPasoRehusado(ruta, paso);
        EXPECT_EQ(resultado, 0);
        EXPECT_EQ(Leer(ruta), fichero);
        EXPECT_EQ(Leer(rutaIndice), indice);
        EXPECT_EQ(ostrel::platform::ListFolder(carpeta, "*.*"), (std::vector<std::string>{"obra.bin", "obra.tra"}));
        EXPECT_EQ(cajas.Texts(), std::vector<std::string>{FormatearTexto(LeeMensaje(2, 8, 110), ruta)});
    }
}

// The section is written but its index is refused: the index is only a
// cache, so the section counts as saved, no message, and the file is read
// with its new points, never through the index it had before (spliced into
// a file in order, or the file rewritten whole).
TEST(GuardarSeccion, ARefusedIndexLeavesTheSectionSaved)
{
    ostrel::testing::CatalogosDelPrograma catalogos;
    const std::string carpeta = Carpeta() + "indice/";
    ostrel::platform::CreateFolder(carpeta);
    const std::string ruta = carpeta + "obra.tra";
    const std::string rutaIndice = RutaIndiceTransversal(ruta.c_str());
    ficheroRehusado = "obra.bin";
    const struct {
        const char* porque;
        std::string fichero;
    } casos[] = {{"spliced", "* eje\n" + Seccion(0, 3) + Seccion(20, 4) + Seccion(40, 3)},
                 {"rewritten whole", "* eje\n" + Seccion(40, 3) + Seccion(20, 4) + Seccion(0, 3)}};
    for (const auto& c : casos) {
        for (const char* paso : {"create", "write", "sync", "rename"}) {
            SCOPED_TRACE(std::string(c.porque) + ", " + paso);
            Escribir(ruta, c.fichero);
            Transversal previo;
            ASSERT_EQ(previo.CrearIndice(ruta.c_str()), 1);
            ostrel::testing::MessageBoxRecorder cajas;
            const int resultado = SustituirConPasoRehusado(ruta, paso);
            EXPECT_EQ(resultado, 1);
            EXPECT_TRUE(cajas.Texts().empty());
            EXPECT_NE(Leer(ruta), c.fichero);
            for (double pk : {0.0, 20.0, 40.0}) {
                Transversal leido;
                Vector<perfilpk_t> seccion;
                ASSERT_EQ(leido.LeerIndice(ruta.c_str()), 1);
                EXPECT_EQ(leido.LeerSeccionesEnPk(seccion, ruta.c_str(), pk), 1) << pk;
                EXPECT_EQ(seccion.NumElementos(), pk == 20 ? 6 : 3) << pk;
            }
            std::remove(rutaIndice.c_str());
        }
    }
}

// Every writer of a cross-section file keeps the comment lines and headings
// the reading passes over: the editor's whole write (after reading the file,
// or over a file without points), the section save spliced or whole, the
// record layer's insertion and the code numbering.
TEST(GuardarSeccion, NoWriterLosesACommentLine)
{
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cajas;
    const std::vector<std::string> comentarios = {"* eje 1, subrasante\n", "PK DESPL COTA CODIGO\n", "* puente\n",
                                                  "* fin"};
    const std::string ordenado = comentarios[0] + comentarios[1] + "10 -1 100 A\n10 1 100 B\n" + comentarios[2]
                                 + "20 -1 100 A\n20 1 100 B\n" + comentarios[3];
    // The first section's left side has a code twice, so the numbering writes.
    const std::string desordenado = comentarios[0] + comentarios[1] + "20 -2 100 A\n20 -1 100 A\n" + comentarios[2]
                                    + "10 -1 100 A\n10 1 100 A\n" + comentarios[3];
    const std::string sinPuntos = comentarios[0] + comentarios[1] + comentarios[2] + comentarios[3];
    struct Escritor {
        const char* porque;
        std::string fichero;
        int (*escribir)(const char* ruta);
    };
    const Escritor escritores[] = {
        {"read, edited and written whole", ordenado,
         [](const char* r) {
             Transversal t;
             t.Leer(r);
             t.puntos[0].cota = 99;
             return t.Escribir(r);
         }},
        {"written whole over a file without points", sinPuntos,
         [](const char* r) {
             Transversal t;
             t.puntos.Anadir(Punto(10, 0, 100, "EJE"));
             return t.Escribir(r);
         }},
        {"a section saved into the file", ordenado,
         [](const char* r) {
             Vector<perfilpk_t> nuevos;
             nuevos.Anadir(Punto(20, 0, 101, "EJE"));
             return Transversal().SustituirSeccionEnPk(nuevos, 20, r);
         }},
        {"a section saved into a file out of order", desordenado,
         [](const char* r) {
             Vector<perfilpk_t> nuevos;
             nuevos.Anadir(Punto(20, 0, 101, "EJE"));
             return Transversal().SustituirSeccionEnPk(nuevos, 20, r);
         }},
        {"a point inserted by the record layer", ordenado,
         [](const char* r) {
             const perfilpk_t p = Punto(15, 0, 100, "N");
             return InsertarRegistroOrdenado(r, TIPO_TRANSVERSAL, sizeof p, &p, CompararXY);
         }},
        {"codes numbered", desordenado, [](const char* r) { return NumerarCodigosTransversales(r); }},
    };
    for (const Escritor& e : escritores) {
        SCOPED_TRACE(e.porque);
        const std::string ruta = Carpeta() + "comentarios.tra";
        Escribir(ruta, e.fichero);
        ASSERT_EQ(e.escribir(ruta.c_str()), 1);
        const std::string escrito = Leer(ruta);
        EXPECT_NE(escrito, e.fichero);
        for (const std::string& comentario : comentarios) {
            const std::string linea = comentario.back() == '\n' ? comentario : comentario + "\n";
            EXPECT_NE((escrito + "\n").find(linea), std::string::npos) << comentario;
        }
    }
    EXPECT_TRUE(cajas.Texts().empty());
}

} // namespace guardar_seccion
