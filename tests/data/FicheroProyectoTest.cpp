// The project file: paths, key edits, upgrades of older versions, the
// general-data block and the files that are left alone.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/CuadrosMensaje.h"
#include "data/FicheroProyecto.h"
#include "tests/CarpetaLarga.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/data/FicherosPrueba.h"

using namespace ficheros_prueba;
using ostrel::testing::CatalogosDelPrograma;
using ostrel::testing::MessageBoxRecorder;

namespace {

// The key lines of a version 8 file with the given values filled in.
std::string Claves(const std::vector<std::pair<std::string, std::string>>& valores)
{
    auto valor = [&](const std::string& clave) {
        for (const auto& [c, v] : valores) {
            if (c == clave)
                return v;
        }
        return std::string();
    };
    std::string texto;
    for (const char* clave : {"BSE", "PUN", "EJE", "RAS", "RES", "PER", "LON", "LEA", "DXF", "SUP", "TNL", "BDC"})
        texto += std::string(clave) + "=" + valor(clave) + "\n";
    for (const char* lista : {"TRA", "IMG", "SHP"}) {
        for (int k = 1; k <= 10; ++k) {
            std::string clave = lista + std::to_string(k);
            texto += clave + "=" + valor(clave) + "\n";
        }
    }
    return texto;
}

std::string Cabecera(const char* version = "8", const char* tipo = "ET")
{
    return std::string(LeeMensaje(0, 6, 148)) + version + "\n" + LeeMensaje(0, 6, 149) + tipo + "\n" +
           LeeMensaje(0, 6, 150);
}

const std::string BLOQUE_VACIO = "-,-,0.000,-,0.000,0.000,0.000,-,-\n\n0.000,0.000,0.000\n";

// A project in a fresh folder, made current.
std::string ProyectoActualEn(const std::string& contenido)
{
    std::string ruta = Crear("obra.prj", contenido);
    std::strcpy(ProyectoActual, ruta.c_str());
    std::string carpeta = ruta.substr(0, ruta.rfind('/') + 1);
    std::strcpy(CarpetaProyecto, carpeta.c_str());
    return ruta;
}

class FicheroProyectoTest : public ::testing::Test {
protected:
    CatalogosDelPrograma catalogos;
    MessageBoxRecorder cajas;
};

} // namespace

TEST_F(FicheroProyectoTest, CreatedFileHas47LinesAndItsClosingText)
{
    std::string ruta = Fichero("nuevo.prj");
    ASSERT_EQ(CrearProyecto(ruta.c_str(), 0), 1);
    EXPECT_EQ(Contenido(ruta), Cabecera() + Claves({}) + LeeMensaje(0, 6, 166));
    int tipo = -1;
    ASSERT_EQ(LeerTipoProyecto(tipo, ruta.c_str()), 1);
    EXPECT_EQ(tipo, 0);
}

TEST_F(FicheroProyectoTest, BareNamesLieInTheProjectFolder)
{
    std::string ruta = ProyectoActualEn(Cabecera() + Claves({{"PUN", "puntos.pun"}, {"BSE", "/otra/b.bse"}}));
    std::string carpeta = CarpetaProyecto;
    char valor[256];
    ASSERT_EQ(LeerRutaProyecto(valor, 4, ruta.c_str()), 1);
    EXPECT_EQ(std::string(valor), carpeta + "puntos.pun");
    ASSERT_EQ(LeerRutaProyecto(valor, 0, ruta.c_str()), 1);
    EXPECT_STREQ(valor, "/otra/b.bse");
    for (int lista : {5, 11, -1}) {
        EXPECT_EQ(LeerRutaProyecto(valor, lista, ruta.c_str()), 0);
        EXPECT_STREQ(valor, "");
    }
    EXPECT_EQ(LeerRutaProyecto(valor, 7, ruta.c_str()), 0);

    ASSERT_EQ(AsignarRutaProyecto((carpeta + "campo.lea").c_str(), 7), 1);
    ASSERT_EQ(AsignarRutaProyecto("/fuera/eje.eje", 1), 1);
    EXPECT_NE(Contenido(ruta).find("\nLEA=campo.lea\n"), std::string::npos);
    EXPECT_NE(Contenido(ruta).find("\nEJE=/fuera/eje.eje\n"), std::string::npos);
    ASSERT_EQ(QuitarRutaProyecto("", 1), 1);
    EXPECT_NE(Contenido(ruta).find("\nEJE=\n"), std::string::npos);
}

TEST_F(FicheroProyectoTest, ANameGivenWithoutAFolderIsTheProjectsFile)
{
    ProyectoActualEn(Cabecera() + Claves({}));
    const std::string carpeta = CarpetaProyecto;
    const struct {
        const char* dado;
        std::string ruta;
    } casos[] = {
        {"nuevo.pun", carpeta + "nuevo.pun"},
        {"", ""},  // nothing given is no file, not the folder
        {"/otra/nuevo.pun", "/otra/nuevo.pun"},
        {"obra\\nuevo.pun", "obra\\nuevo.pun"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(RutaEnProyecto(c.dado), c.ruta) << c.dado;
}

TEST_F(FicheroProyectoTest, CrossSectionListHoldsTenAndClearsByFullPath)
{
    std::string ruta = ProyectoActualEn(Cabecera() + Claves({}) + LeeMensaje(0, 6, 166));
    std::string carpeta = CarpetaProyecto;
    for (int k = 1; k <= 11; ++k)
        ASSERT_EQ(AsignarRutaProyecto((carpeta + "t" + std::to_string(k) + ".tra").c_str(), 5), 1) << k;
    Vector<Cadena_t> lista;
    ASSERT_EQ(LeerTransversalesProyecto(lista), 1);
    ASSERT_EQ(lista.NumElementos(), 10);  // the eleventh is not entered
    EXPECT_EQ(std::string(lista[0].Texto()), carpeta + "t1.tra");
    ASSERT_EQ(QuitarRutaProyecto((carpeta + "T2.TRA").c_str(), 5), 1);
    EXPECT_NE(Contenido(ruta).find("\nTRA1=t1.tra\nTRA2=\nTRA3=t3.tra\n"), std::string::npos);
    RutasProyecto_t rutas;
    ASSERT_EQ(LeerRutasProyecto(rutas, ruta.c_str()), 1);
    EXPECT_STREQ(rutas.rutas[5], "t1,t3,t4,t5,t6,t7,t8,t9,t10");
    EXPECT_STREQ(rutas.rutas[13], "obra");
}

TEST_F(FicheroProyectoTest, Version4IsUpgradedOnRead)
{
    std::string ruta = ProyectoActualEn(Contenido(Fixture("proyecto_version4.prj")));
    ASSERT_EQ(ComprobarFicherosProyecto(ruta.c_str()), 1);
    std::string esperado = "* Fichero de proyecto\n8\n* tipo\nET\n* ficheros\n" +
                           Claves({{"BSE", "bases.bse"}, {"EJE", "eje.eje"}, {"RAS", "ras.ras"}, {"PER", "per.per"},
                                   {"PUN", "puntos.pun"}, {"TRA1", "t1.tra"}, {"TRA2", "t2.tra"},
                                   {"LEA", "campo.lea"}, {"LON", "lon.lon"}, {"RES", "res.res"},
                                   {"SUP", "sup.sup"}, {"TNL", "tnl.tnl"}}) +
                           LeeMensaje(0, 6, 147) + BLOQUE_VACIO;
    EXPECT_EQ(Contenido(ruta), esperado);
    EXPECT_TRUE(cajas.shown.empty());
}

TEST_F(FicheroProyectoTest, Version6LosesWhatLines38To47Held)
{
    std::string claves = Claves({{"PUN", "p.pun"}});
    for (int k = 1; k <= 10; ++k) {
        std::string vieja = "SHP" + std::to_string(k) + "=\n";
        claves.replace(claves.find(vieja), vieja.size(), "VIEJA" + std::to_string(k) + "\n");
    }
    std::string ruta = ProyectoActualEn(Cabecera("6") + claves);
    ASSERT_EQ(ComprobarFicherosProyecto(ruta.c_str()), 1);
    EXPECT_EQ(Contenido(ruta), Cabecera() + Claves({{"PUN", "p.pun"}}) + LeeMensaje(0, 6, 147) + BLOQUE_VACIO);
}

TEST_F(FicheroProyectoTest, ANewerVersionIsRefusedAndLeftAlone)
{
    std::string original = Cabecera("9") + Claves({{"PUN", "p.pun"}});
    std::string ruta = ProyectoActualEn(original);
    EXPECT_EQ(ComprobarVersionProyecto(ruta.c_str()), 0);
    EXPECT_EQ(AsignarRutaProyecto("x.lea", 7), 0);
    EXPECT_EQ(ComprobarFicherosProyecto(ruta.c_str()), 0);
    EXPECT_EQ(Contenido(ruta), original);
    ASSERT_FALSE(cajas.shown.empty());
    EXPECT_EQ(cajas.shown[0].text, LeeMensaje(0, 10, 58));
}

TEST_F(FicheroProyectoTest, OpeningLeavesACurrentFileAndMissingFilesAlone)
{
    std::string original = Cabecera("8", "GPS") + Claves({{"LEA", "borrada.lea"}}) + LeeMensaje(0, 6, 166);
    std::string ruta = ProyectoActualEn(original);
    ASSERT_EQ(ComprobarFicherosProyecto(ruta.c_str()), 1);
    EXPECT_EQ(Contenido(ruta), original);
    ASSERT_EQ(AsignarRutaProyecto("p.pun", 4), 1);
    int tipo = -1;
    ASSERT_EQ(LeerTipoProyecto(tipo, ruta.c_str()), 1);
    EXPECT_EQ(tipo, 1);  // a "GPS" project stays one
    EXPECT_NE(Contenido(ruta).find("\nLEA=borrada.lea\n"), std::string::npos);
}

TEST_F(FicheroProyectoTest, TypeLine)
{
    const struct {
        const char* linea;
        int resultado;
        int tipo;
    } casos[] = {{"ET", 1, 0}, {"gps", 1, 1}, {"Tunel", 1, 2}, {"PROYECTO-ET-2", 1, 0}, {"", 0, 0}, {"XYZ", 0, 0}};
    for (const auto& c : casos) {
        std::string ruta = Crear("tipo.prj", Cabecera("8", c.linea) + Claves({}));
        int tipo = -1;
        EXPECT_EQ(LeerTipoProyecto(tipo, ruta.c_str()), c.resultado) << c.linea;
        if (c.resultado) {
            EXPECT_EQ(tipo, c.tipo) << c.linea;
        }
    }
}

TEST_F(FicheroProyectoTest, GeneralDataAreCarriedFromReadingToWriting)
{
    std::string datos = std::string(LeeMensaje(0, 6, 147)) + "Obra,NINGUNO,1.5,none,2,3,4,x,y\n\n0.000,0.000,0.000\n";
    std::string ruta = ProyectoActualEn(Cabecera() + Claves({}) + datos);
    ASSERT_EQ(AsignarRutaProyecto("p.pun", 4), 1);
    EXPECT_EQ(Contenido(ruta), Cabecera() + Claves({{"PUN", "p.pun"}}) + LeeMensaje(0, 6, 147) +
                                   "Obra,-,1.500,-,2.000,3.000,4.000,x,y\n\n0.000,0.000,0.000\n");

    std::string marcaAlFinal = Cabecera() + Claves({}) + LeeMensaje(0, 6, 147);
    ruta = ProyectoActualEn(marcaAlFinal);
    EXPECT_EQ(TieneDatosGeneralesProyecto(ruta.c_str()), 0);
    ASSERT_EQ(AsignarRutaProyecto("p.pun", 4), 1);
    EXPECT_EQ(Contenido(ruta), Cabecera() + Claves({{"PUN", "p.pun"}}) + LeeMensaje(0, 6, 147));

    ruta = ProyectoActualEn(Cabecera() + Claves({}) + LeeMensaje(0, 6, 147) + "solo,dos\n");
    EXPECT_EQ(AsignarRutaProyecto("p.pun", 4), 0);
    EXPECT_EQ(cajas.Texts().back(), LeeMensaje(0, 5, 28));
}

TEST_F(FicheroProyectoTest, ShortcutsComplainWhenTheProjectNamesNoFile)
{
    ProyectoActualEn(Cabecera() + Claves({{"PUN", "p.pun"}}));
    char ruta[256];
    EXPECT_EQ(RutaPuntos(ruta), 1);
    EXPECT_EQ(RutaBases(ruta), 0);
    EXPECT_EQ(RutaEje(ruta, 0), 0);
    EXPECT_EQ(HayEje(), 0);
    EXPECT_EQ(cajas.Texts(), (std::vector<std::string>{LeeMensaje(0, 5, 39)}));

    std::string defecto = std::string(ostrel::testing::PrivateFolder());
    std::strcpy(CarpetaMslIdioma, defecto.c_str());
    EXPECT_EQ(RutaCodigos(ruta), 0);
    EXPECT_EQ(cajas.Texts().back(), LeeMensaje(0, 10, 11));
    Escribir(defecto + "tesk.bdc", "");
    ASSERT_EQ(RutaCodigos(ruta), 1);
    EXPECT_EQ(std::string(ruta), defecto + "tesk.bdc");
    CarpetaMslIdioma[0] = '\0';
}

// The message that refuses a path, with the most it may have.
std::string Demasiado(const std::string& ruta, int maximo)
{
    return FormatearMensaje(0, 5, 106, ruta, static_cast<int>(ruta.size()), maximo);
}

// A path outside the project's folder of `largo` characters.
std::string Fuera(std::size_t largo)
{
    return "/fuera/" + std::string(largo - 11, 'a') + ".pun";
}

// A key line holds its key, '=', the path and the line break in the 255
// characters of a line: a path that does not fit is refused whole, the file
// left as it was, rather than cut into another file's name.
TEST_F(FicheroProyectoTest, APathTooLongForItsLineIsRefusedAndTheFileKept)
{
    const struct {
        const char* por;
        int tipo;
        std::size_t largo;
        int maximo;  // in the message; 0: taken
        const char* clave;
        const char* siguiente;  // the key of the next line
    } casos[] = {
        {"a points file that fills its line", 4, 250, 0, "PUN", "EJE"},
        {"one character more", 4, 251, 250, "PUN", "EJE"},
        {"longer than any path the program keeps", 4, 300, 255, "PUN", "EJE"},
        {"a cross-section file that fills the first slot's line", 5, 249, 0, "TRA1", "TRA2"},
        {"one character more", 5, 250, 249, "TRA1", "TRA2"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        const std::string original = Cabecera() + Claves({{"PUN", "obra.pun"}}) + LeeMensaje(0, 6, 166);
        const std::string ruta = ProyectoActualEn(original);
        const std::string larga = Fuera(c.largo);
        cajas.shown.clear();
        EXPECT_EQ(AsignarRutaProyecto(larga.c_str(), c.tipo), c.maximo ? 0 : 1);
        if (!c.maximo) {
            EXPECT_TRUE(cajas.shown.empty());
            const std::string linea = "\n" + std::string(c.clave) + "=" + larga + "\n" + c.siguiente + "=\n";
            EXPECT_EQ(std::strlen(c.clave) + larga.size() + 2, 255u) << "the line fills its 255 characters";
            EXPECT_NE(Contenido(ruta).find(linea), std::string::npos) << "whole, and the next line its own";
            continue;
        }
        EXPECT_EQ(cajas.Texts(), (std::vector<std::string>{Demasiado(larga, c.maximo)}));
        EXPECT_EQ(Contenido(ruta), original);
        // Nor does a replacement take the old file out.
        cajas.shown.clear();
        EXPECT_EQ(ReemplazarRutaProyecto((CarpetaProyecto + std::string("obra.pun")).c_str(), larga.c_str(),
                                         c.tipo),
                  0);
        EXPECT_EQ(Contenido(ruta), original);
    }
}

// A project file that names a path longer than a line holds, or a bare name
// that its folder makes longer than a path the program keeps, is refused
// where it is read, with the path named, and is never saved cut.
TEST_F(FicheroProyectoTest, ALongerPathInTheProjectFileIsRefusedWhereItIsRead)
{
    const std::string larga = Fuera(260);
    const std::string original = Cabecera() + Claves({{"PUN", larga}}) + LeeMensaje(0, 6, 166);
    const std::string ruta = ProyectoActualEn(original);
    char valor[256] = "previo";
    EXPECT_EQ(AsignarRutaProyecto("campo.lea", 7), 0);
    EXPECT_EQ(ComprobarFicherosProyecto(ruta.c_str()), 0);
    EXPECT_EQ(LeerRutaProyecto(valor, 4, ruta.c_str()), -1);
    EXPECT_STREQ(valor, "");
    EXPECT_EQ(cajas.Texts(), (std::vector<std::string>{Demasiado(larga, 250), Demasiado(larga, 250),
                                                       Demasiado(larga, 255)}));
    EXPECT_EQ(Contenido(ruta), original);

    // In a folder of 240 characters, "obra.prj" fits; its points file's
    // bare name does not once completed, and "c.lea" just does.
    const std::string carpeta = ostrel::testing::CarpetaLarga(240);
    const std::string nombre = std::string(16, 'p') + ".pun";
    const std::string enCarpeta =
        Cabecera() + Claves({{"PUN", nombre}, {"LEA", "c.lea"}, {"TRA1", nombre}}) + LeeMensaje(0, 6, 166);
    Escribir(carpeta + "obra.prj", enCarpeta);
    std::strcpy(ProyectoActual, (carpeta + "obra.prj").c_str());
    std::strcpy(CarpetaProyecto, carpeta.c_str());
    cajas.shown.clear();
    ASSERT_EQ(LeerRutaProyecto(valor, 7, ProyectoActual), 1);
    EXPECT_EQ(std::string(valor), carpeta + "c.lea");
    EXPECT_EQ(LeerRutaProyecto(valor, 4, ProyectoActual), -1);
    EXPECT_EQ(RutaPuntos(valor), 0);
    Vector<Cadena_t> lista;
    EXPECT_EQ(LeerTransversalesProyecto(lista), 0);
    EXPECT_EQ(ComprobarFicherosProyecto(ProyectoActual), 0);
    EXPECT_EQ(cajas.Texts(), std::vector<std::string>(4, Demasiado(carpeta + nombre, 255)));
    EXPECT_EQ(Contenido(carpeta + "obra.prj"), enCarpeta);
}
