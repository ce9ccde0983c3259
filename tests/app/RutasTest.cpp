/*
 * Checks the helpers that split, cut and rebuild paths, those that trim and slice text, and the
 * setting of the program's folder names. The helpers hand back their text, so most calls are
 * compared directly. The folder names are global buffers that ConstruirRutasPrograma fills from a
 * root and a language.
 */
#include "app/Rutas.h"

#include <gtest/gtest.h>

#include "app/Cadenas.h"
#include "app/CarpetasPrograma.h"

namespace {

TEST(Rutas, FolderAndNameParts)
{
    // A slash or a backslash ends the folder, which keeps its last separator; a bare name leaves
    // the folder empty.
    struct Caso {
        const char *ruta, *carpeta, *nombre;
    } casos[] = {
        {"fichero.pun", "", "fichero.pun"},
        {"/obras/norte/", "/obras/norte/", ""},
        {"C:\\obras\\b.txt", "C:\\obras\\", "b.txt"},
        {"", "", ""},
    };
    char carpeta[256], nombre[256];
    for (const auto& c : casos) {
        SepararRuta(carpeta, nombre, c.ruta);
        EXPECT_STREQ(carpeta, c.carpeta) << c.ruta;
        EXPECT_STREQ(nombre, c.nombre) << c.ruta;
    }

    EXPECT_STREQ(NombreSinCarpeta(nombre, "C:\\a\\b.txt"), "b.txt");
    EXPECT_STREQ(NombreSinCarpeta(nombre, "/a/b/"), "");
    EXPECT_STREQ(NombreSinCarpeta(nombre, "b.txt"), "b.txt");
    EXPECT_STREQ(CarpetaFichero(carpeta, "/a/b.txt"), "/a/");
    EXPECT_STREQ(CarpetaFichero(carpeta, "b.txt"), "");
}

TEST(Rutas, Extensions)
{
    char nombre[64] = "archive.tar.gz";
    // The result is the index of the last dot, 11 here, which is also the length left. Without a
    // dot it is negative and the text stays.
    EXPECT_EQ(QuitarExtension(nombre), 11);
    EXPECT_STREQ(nombre, "archive.tar");
    char sin[16] = "leeme";
    EXPECT_LT(QuitarExtension(sin), 0);
    EXPECT_STREQ(sin, "leeme");
    char ext[16];
    EXPECT_STREQ(ExtensionFichero(ext, "plano.DWG"), "DWG");
    EXPECT_STREQ(ExtensionFichero(ext, "plano"), "plano");
    char ruta[32] = "/obra/tramo.tra";
    EXPECT_STREQ(SustituirFinal(ruta, "bin"), "/obra/tramo.bin");
}

TEST(Rutas, TextHelpers)
{
    char a[32] = "  Punto  base \t\n";
    // These calls edit the same buffer, so the expectations build on one another.
    EXPECT_STREQ(QuitarBlancosFinales(a), "  Punto  base");
    EXPECT_STREQ(QuitarBlancosIniciales(a), "Punto  base");
    EXPECT_STREQ(EspaciosASubrayado(a), "Punto__base");
    char b[32] = " a b\tc\n";
    EXPECT_STREQ(QuitarBlancos(b), "abc");
    // The column counts from 1 and the last argument is a length: column 3, length 4 takes indexes
    // 2 to 5.
    EXPECT_STREQ(SubcadenaColumnas("0123456789", 3, 4), "2345");
    EXPECT_STREQ(SubcadenaColumnas("0123456789", 8, 10), "789");
    EXPECT_STREQ(SubcadenaColumnas("0123", 9, 2), "");
}

TEST(Rutas, ProgramSubFolders)
{
    ConstruirRutasPrograma("/opt/ostrel/", "es");
    EXPECT_STREQ(CarpetaMensajes, "/opt/ostrel/Msg/es/");
    EXPECT_STREQ(CarpetaSonidos, "/opt/ostrel/Snd/es/");
    EXPECT_STREQ(CarpetaMsl, "/opt/ostrel/Msl/");
    EXPECT_STREQ(CarpetaMslIdioma, "/opt/ostrel/Msl/es/");
    EXPECT_STREQ(CarpetaDispositivos, "/opt/ostrel/Dvc/");
    EXPECT_STREQ(CarpetaFormatos, "/opt/ostrel/Fmt/");
    EXPECT_STREQ(CarpetaGeo, "/opt/ostrel/Geo/");
    // An empty language drops that folder level without doubling the slash.
    ConstruirRutasPrograma("/opt/ostrel/", "");
    EXPECT_STREQ(CarpetaMensajes, "/opt/ostrel/Msg/");
    EXPECT_STREQ(CarpetaSonidos, "/opt/ostrel/Snd/");
    CarpetaMensajes[0] = '\0';
}

} // namespace
