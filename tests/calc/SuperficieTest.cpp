// Surfaces: the text import, the "SUP" file both ways, and the reader's
// refusal of malformed files.
#include <gtest/gtest.h>

#include <dirent.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "calc/Superficie.h"
#include "platform/MessageBox.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/TestFolders.h"
#include "tests/MemoriaMaxima.h"

using ostrel::testing::MemoriaMaxima;
using ostrel::testing::MemoriaTomadaDesde;

namespace {

std::string Fixture(const char* nombre)
{
    return ostrel::testing::SourceFolder() + "/tests/fixtures/calc/" + nombre;
}

std::string Escribir(const std::string& nombre, const std::string& contenido)
{
    const std::string ruta = std::string(ostrel::testing::PrivateFolder()) + nombre;
    std::ofstream(ruta, std::ios::binary) << contenido;
    return ruta;
}

std::string Leer(const std::string& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Records the boxes shown while it lives.
struct Cuadros {
    std::vector<std::string> textos;
    Cuadros()
    {
        ostrel::platform::SetMessageBoxResponder([this](const auto& r) {
            textos.push_back(r.text);
            return IDOK;
        });
    }
    ~Cuadros() { ostrel::platform::SetMessageBoxResponder(nullptr); }
};

// The process's open file descriptors: a reader that returns early and
// leaves its file open shows here.
int DescriptoresAbiertos()
{
    int n = 0;
    if (DIR* d = ::opendir("/proc/self/fd")) {
        while (::readdir(d) != nullptr)
            ++n;
        ::closedir(d);
    }
    return n;
}

double Cota(Superficie& s, double x, double y)
{
    double z = -99999;
    return s.CotaEnPunto(Punto3D{x, y, 0}, &z) ? z : -99999;
}

TEST(Superficie, ImportaTextoYResponde)
{
    Superficie s;
    ASSERT_EQ(s.ImportarTexto(Fixture("dos_triangulos.txt").c_str()), 1);
    EXPECT_EQ(s.NumeroPuntos(), 4);
    EXPECT_EQ(s.Aristas()->NumElementos(), 5);
    for (int p = 0; p < 4; p++)
        EXPECT_EQ(s.PuntoUsado(p), 1);
    EXPECT_EQ(s.Enlaces()->Enlace(1).numAristas, 3);
    struct Caso { const char* porque; double x, y, z; } casos[] = {
        {"on a vertex", 10, 10, 30},
        {"inside the first triangle (0,0,0) (10,0,10) (0,10,20)", 2, 3, 2 + 6},
        {"on the west border edge", 0, 2.5, 5},
        {"on the shared diagonal", 5, 5, 15},
        {"inside the second triangle", 8, 9, 8 + 18},
        {"outside", 12, 5, -99999},
        {"far outside", -500, 7000, -99999},
    };
    for (const auto& c : casos)
        EXPECT_NEAR(Cota(s, c.x, c.y), c.z, 1e-9) << c.porque;

    TArista borde(0, 1);
    const Punto3D puntos[2] = {{0, 0, 10}, {0, 10, 20}};
    double z;
    borde.CotaEnPunto(&z, Punto3D{0, 2.5, 0}, puntos);
    EXPECT_DOUBLE_EQ(z, 12.5);
}

TEST(Superficie, GuardaYLeeElMismoFichero)
{
    Superficie s;
    ASSERT_EQ(s.ImportarTexto(Fixture("dos_triangulos.txt").c_str()), 1);
    s.Capas(0).Anadir(Capa("Terreno", 3));
    s.Capas(0).Anadir(Capa("", 9));
    s.Capas(2).Anadir(Capa("Bordes", 1));
    s.FijarParametro3(77);
    const std::string ruta = std::string(ostrel::testing::PrivateFolder()) + "dos.sup";
    ASSERT_EQ(s.GuardarFichero(ruta.c_str()), 1);
    const std::string datos = Leer(ruta);
    // header, layers 4+7+1+4 | 4 | 4+6+1+4, count, 4 points, edges, links.
    EXPECT_EQ(datos.size(), 208u + 16 + 4 + 15 + 4 + 4 * 24 + 8 + 5 * 46 + 8 + 4 * 12);
    EXPECT_EQ(datos.compare(4, 4, std::string("SUP\0", 4)), 0);

    Superficie leida;
    ASSERT_EQ(leida.LeerFichero(ruta.c_str()), 1);
    EXPECT_EQ(leida.NumeroPuntos(), 4);
    EXPECT_EQ(leida.Parametro3(), 77);
    EXPECT_EQ(leida.Parametro5(), 50.0);
    ASSERT_EQ(leida.Capas(0).NumElementos(), 2);
    EXPECT_STREQ(leida.Capas(0)[1].Nombre(), "");
    EXPECT_EQ(leida.Capas(0)[1].Color(), 3);  // an empty name keeps the colour read before
    EXPECT_STREQ(leida.Capas(2)[0].Nombre(), "Bordes");
    EXPECT_NEAR(Cota(leida, 2, 3), 8.0, 1e-12);
    EXPECT_NEAR(Cota(leida, 8, 9), 26.0, 1e-12);

    Superficie capas;
    ASSERT_EQ(capas.LeerCapas(ruta.c_str()), 1);
    EXPECT_EQ(capas.Capas(0).NumElementos(), 2);
    EXPECT_EQ(capas.NumeroPuntos(), 0);

    Superficie sinNombre;
    EXPECT_EQ(sinNombre.Guardar(), 0);
}

TEST(Superficie, CompactarQuitaPuntosSinUsoYAristasBorradas)
{
    // Point 2 is used by no triangle; point 5 repeats point 1; the third
    // triangle is removed before saving, leaving point 6 unused.
    const std::string texto = "7\n0 0 0\n10 0 0\n99 99 99\n0 10 0\n10 10 0\n10 0 0\n20 0 0\n"
                              "3\n0 1 3\n3 5 4\n5 6 4\n";
    Superficie s;
    ASSERT_EQ(s.ImportarTexto(Escribir("repetido.txt", texto).c_str()), 1);
    s.FijarAvisos(AvisoAristaBorrada, AvisoAristaCreada);
    const int e56 = s.BuscarArista(5, 6);
    ASSERT_EQ(s.Aristas()->EliminarTriangulo(RefTriangulo(s.Aristas(), e56, 0)), 1);
    s.QuitarAvisos();
    EXPECT_EQ(s.PuntoUsado(6), 0);
    const std::string ruta = std::string(ostrel::testing::PrivateFolder()) + "c.sup";
    ASSERT_EQ(s.GuardarFichero(ruta.c_str()), 1);

    Superficie leida;
    ASSERT_EQ(leida.LeerFichero(ruta.c_str()), 1);
    EXPECT_EQ(leida.NumeroPuntos(), 4);
    for (int i = 0; i < 4; i++)
        EXPECT_NE(leida.Punto(i)->x, 99.0);
    ASSERT_EQ(leida.Aristas()->NumElementos(), 6);
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(leida.Aristas()->Elemento(i).EstaBorrada(), 0);
    // Both triangles now stand on the one point at (10, 0).
    const int a = leida.BuscarVertice(Punto3D{10, 0, 0});
    int conA = 0;
    TIteradorTriangulos it(leida);
    for (RefTriangulo t = it.Siguiente(); t.EsValido(); t = it.Siguiente())
        conA += t.TieneVertice(a);
    EXPECT_EQ(conA, 2);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(leida.Enlaces()->Enlace(i).reservado, -1);  // rebuilt
    EXPECT_NEAR(Cota(leida, 9, 9), 0.0, 1e-12);
}

TEST(Superficie, ConsultaNoReordenaLosPuntos)
{
    Superficie s;
    ASSERT_EQ(s.ImportarTexto(Fixture("dos_triangulos.txt").c_str()), 1);
    std::vector<double> antes;
    for (int i = 0; i < 4; i++)
        antes.push_back(s.Punto(i)->x * 100 + s.Punto(i)->y);
    EXPECT_EQ(s.BuscarPunto(Punto3D{0, 0, 0}), 0);
    EXPECT_EQ(s.BuscarPunto(Punto3D{0, 10, 0}), 2);
    Punto3D p{9.9, 9.95, 0};
    EXPECT_EQ(s.AjustarAVertice(&p, 0.5), 3);
    EXPECT_EQ(p.z, 30.0);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(s.Punto(i)->x * 100 + s.Punto(i)->y, antes[i]) << i;
    EXPECT_NEAR(Cota(s, 2, 3), 8.0, 1e-12);
}

// A valid file of the two triangles, to be spoiled by the cases below.
std::string FicheroValido()
{
    Superficie s;
    s.ImportarTexto(Fixture("dos_triangulos.txt").c_str());
    s.Capas(1).Anadir(Capa("Curvas", 4));
    const std::string ruta = std::string(ostrel::testing::PrivateFolder()) + "valido.sup";
    s.GuardarFichero(ruta.c_str());
    return Leer(ruta);
}

void PonerEntero(std::string& datos, size_t posicion, std::int32_t valor)
{
    std::memcpy(&datos[posicion], &valor, 4);
}

TEST(Superficie, RechazaFicherosMalformadosSinTocarLaSuperficie)
{
    const std::string valido = FicheroValido();
    // Offsets in the valid file: layers at 208 (one record of 15 bytes), the
    // point count at 223, points at 227, the edge section at 323, edges at
    // 331, the link section at 561.
    ASSERT_EQ(valido.size(), 561u + 8 + 4 * 12);
    struct Caso {
        const char* porque;
        std::function<void(std::string&)> estropear;
    } casos[] = {
        {"short header", [](std::string& d) { d.resize(100); }},
        {"header size not 208", [](std::string& d) { PonerEntero(d, 0, 200); }},
        {"signature not SUP", [](std::string& d) { d[6] = 'X'; }},
        {"layer count beyond the file", [](std::string& d) { PonerEntero(d, 176, 0x40000000); }},
        {"negative layer count", [](std::string& d) { PonerEntero(d, 172, -1); }},
        {"layer name longer than its field", [](std::string& d) { PonerEntero(d, 208, 200); }},
        {"truncated in the layers", [](std::string& d) { d.resize(215); }},
        {"point count beyond the file", [](std::string& d) { PonerEntero(d, 223, 0x7fffffff); }},
        {"negative point count", [](std::string& d) { PonerEntero(d, 223, -4); }},
        {"truncated in the points", [](std::string& d) { d.resize(300); }},
        {"edge section of version 2", [](std::string& d) { PonerEntero(d, 323, 2); }},
        {"edge count beyond the file", [](std::string& d) { PonerEntero(d, 327, 1000000); }},
        {"negative edge count", [](std::string& d) { PonerEntero(d, 327, -1); }},
        {"edge end beyond the points", [](std::string& d) { PonerEntero(d, 331, 4); }},
        {"negative edge end", [](std::string& d) { PonerEntero(d, 331 + 46, -7); }},
        {"neighbour beyond the edges", [](std::string& d) { PonerEntero(d, 331 + 8, 5); }},
        {"half a side", [](std::string& d) { PonerEntero(d, 331 + 12, -1); }},
        {"truncated in the edges", [](std::string& d) { d.resize(400); }},
        {"link section of version 0", [](std::string& d) { PonerEntero(d, 561, 0); }},
        {"link count other than the points", [](std::string& d) { PonerEntero(d, 565, 3); }},
        {"link count beyond the file", [](std::string& d) { PonerEntero(d, 565, 0x10000000); }},
        {"truncated in the links", [](std::string& d) { d.resize(d.size() - 5); }},
    };
    for (const auto& caso : casos) {
        std::string datos = valido;
        caso.estropear(datos);
        const std::string ruta = Escribir("malo.sup", datos);
        Superficie s;
        ASSERT_EQ(s.ImportarTexto(Fixture("dos_triangulos.txt").c_str()), 1);
        Cuadros cuadros;
        const int abiertos = DescriptoresAbiertos();
        EXPECT_EQ(s.LeerFichero(ruta.c_str()), 0) << caso.porque;
        EXPECT_EQ(DescriptoresAbiertos(), abiertos) << caso.porque << ": the file is left open";
        ASSERT_EQ(cuadros.textos.size(), 1u) << caso.porque;
        EXPECT_NE(cuadros.textos[0].find("no es v"), std::string::npos) << caso.porque;
        // The surface is the one it was before.
        EXPECT_EQ(s.NumeroPuntos(), 4) << caso.porque;
        EXPECT_NEAR(Cota(s, 2, 3), 8.0, 1e-12) << caso.porque;
        EXPECT_EQ(Leer(ruta), datos) << caso.porque;
    }
}

TEST(Superficie, BytesAlAzarNuncaLeenFueraDelFichero)
{
    // Every mutation is either refused or gives a surface whose queries end.
    const std::string valido = FicheroValido();
    std::mt19937 azar(29);
    Cuadros cuadros;
    int aceptados = 0;
    for (int k = 0; k < 400; k++) {
        std::string datos = valido;
        const int cambios = 1 + static_cast<int>(azar() % 4);
        for (int c = 0; c < cambios; c++)
            datos[azar() % datos.size()] = static_cast<char>(azar() % 4 == 0 ? 0xff : azar());
        if (azar() % 5 == 0)
            datos.resize(azar() % datos.size());
        Superficie s;
        if (!s.LeerFichero(Escribir("azar.sup", datos).c_str()))
            continue;
        aceptados++;
        double z;
        for (const Punto3D& p : {Punto3D{2, 3, 0}, Punto3D{5, 5, 0}, Punto3D{50, 5, 0}})
            s.CotaEnPunto(p, &z);
        NubePuntos perfil;
        s.CalcularPerfil(Punto3D{-1, 5, 0}, Punto3D{11, 6, 0}, perfil);
        const int aristas = s.Aristas() ? s.Aristas()->NumElementos() : 0;
        EXPECT_LE(perfil.NumPuntos(), 2 * aristas + 2);
    }
    EXPECT_GT(aceptados, 0);  // changed coordinates and attributes still read
}

TEST(Superficie, EnlacesErroneosSeReconstruyen)
{
    std::string datos = FicheroValido();
    PonerEntero(datos, 569, 999);        // the first link's edge count
    PonerEntero(datos, 569 + 12 + 4, 3); // the second link names an edge not at it
    Superficie s;
    ASSERT_EQ(s.LeerFichero(Escribir("enlaces.sup", datos).c_str()), 1);
    EXPECT_EQ(s.Enlaces()->Enlace(0).numAristas, 2);
    EXPECT_NEAR(Cota(s, 8, 9), 26.0, 1e-12);
}

TEST(Superficie, CabeceraSolaYSinPuntos)
{
    Superficie vacia;
    const std::string ruta = std::string(ostrel::testing::PrivateFolder()) + "vacia.sup";
    ASSERT_EQ(vacia.GuardarFichero(ruta.c_str()), 0 + 1);
    EXPECT_EQ(Leer(ruta).size(), 212u);  // header and a point count of 0
    const std::string soloCabecera = Escribir("cabecera.sup", Leer(ruta).substr(0, 208));
    for (const std::string& r : {ruta, soloCabecera}) {
        Superficie s;
        ASSERT_EQ(s.ImportarTexto(Fixture("dos_triangulos.txt").c_str()), 1);
        ASSERT_EQ(s.LeerFichero(r.c_str()), 1);
        EXPECT_EQ(s.NumeroPuntos(), 0);
        EXPECT_EQ(s.Aristas(), nullptr);
        EXPECT_EQ(Cota(s, 2, 3), -99999);
    }
    Superficie s;
    EXPECT_EQ(s.LeerFichero((ruta + ".no").c_str()), 0);
}

TEST(Superficie, ImportacionRechazaLineasMalas)
{
    struct Caso { const char* porque; const char* texto; } casos[] = {
        {"no point count", ""},
        {"point count 0", "0\n"},
        {"a point line short of z", "3\n0 0 0\n1 0\n0 1 0\n1\n0 1 2\n"},
        {"fewer point lines than counted", "3\n0 0 0\n1 0 0\n"},
        {"no triangle count", "3\n0 0 0\n1 0 0\n0 1 0\n"},
        {"a triangle index beyond the points", "3\n0 0 0\n1 0 0\n0 1 0\n1\n0 1 3\n"},
        {"a negative triangle index", "3\n0 0 0\n1 0 0\n0 1 0\n1\n0 -1 2\n"},
        {"a repeated triangle index", "3\n0 0 0\n1 0 0\n0 1 0\n1\n0 1 1\n"},
        {"a triangle line short of an index", "3\n0 0 0\n1 0 0\n0 1 0\n1\n0 1\n"},
        {"a word for a number", "3\n0 0 0\n1 0 0\n0 1 0\n1\n0 uno 2\n"},
        {"a billion triangles counted, one given", "3\n0 0 0\n1 0 0\n0 1 0\n1000000000\n0 1 2\n"},
    };
    for (const auto& c : casos) {
        Superficie s;
        Cuadros cuadros;
        const long long memoriaAntes = MemoriaMaxima();
        EXPECT_EQ(s.ImportarTexto(Escribir("malo.txt", c.texto).c_str()), 0) << c.porque;
        EXPECT_LT(MemoriaTomadaDesde(memoriaAntes), 16 << 20) << c.porque << ": bytes of peak memory taken";
        EXPECT_EQ(cuadros.textos.size(), 1u) << c.porque;
        EXPECT_EQ(s.Aristas(), nullptr) << c.porque;
        EXPECT_EQ(Cota(s, 0.2, 0.2), -99999) << c.porque;
    }
}

} // namespace
