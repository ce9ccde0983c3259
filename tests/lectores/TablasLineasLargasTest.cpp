// Readers into a caller's table, which callers size by the record count plus
// one: a file whose lines are too long to count as records (found by the
// fuzz targets) is read by the one rule the count uses, so the readers store
// no more than the count and never write past the table's end.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/FicheroBases.h"
#include "data/FicheroLevantamiento.h"
#include "data/FicheroPeraltes.h"
#include "data/FicheroPerfil.h"
#include "data/FicheroPuntos.h"
#include "data/FicheroRasante.h"
#include "data/RegistrosFichero.h"
#include "road/TablaEje.h"
#include "tests/TestFolders.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"

namespace {

std::string Regresion(const char* carpeta, const char* nombre)
{
    return ostrel::testing::SourceFolder() + "/tests/fixtures/fuzz/" + carpeta + "/" + nombre;
}

constexpr unsigned char CENTINELA = 0xA5;
constexpr int GUARDA = 8;

// Reads the file into a table of the record count plus one (less `faltan`)
// followed by a guard of records that must stay untouched; answers the
// reader's result.
template <typename T>
int LeerEnTablaConGuarda(int (*leer)(T*, const char*, int), const std::string& ruta, bool& guardaIntacta,
                         int faltan = 0)
{
    const int n = ContarRegistros(ruta.c_str());
    EXPECT_GE(n, 0) << ruta;
    const int capacidad = n + 1 - faltan;
    std::vector<T> tabla(static_cast<std::size_t>(capacidad + GUARDA));
    std::memset(static_cast<void*>(tabla.data()), CENTINELA, tabla.size() * sizeof(T));
    const int resultado = leer(tabla.data(), ruta.c_str(), capacidad);
    const unsigned char* guarda = reinterpret_cast<const unsigned char*>(tabla.data() + capacidad);
    guardaIntacta = true;
    for (std::size_t i = 0; i < GUARDA * sizeof(T); ++i)
        guardaIntacta = guardaIntacta && guarda[i] == CENTINELA;
    return resultado;
}

} // namespace

TEST(TablasLineasLargas, LongLinesAreNoRecordsForTheCountNorForTheReaders)
{
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cajas;
    const struct {
        const char* carpeta;
        const char* fichero;
        int (*leer)(const std::string& ruta, bool& guardaIntacta);
        int resultado = 1;
    } casos[] = {
        {"fuzz_bases", "bases_dos_lineas_largas.bse",
         [](const std::string& r, bool& g) { return LeerEnTablaConGuarda<Bse_t>(LeerFicheroBasesTabla, r, g); }},
        {"fuzz_puntos_pun", "puntos_dos_lineas_largas.pun",
         [](const std::string& r, bool& g) { return LeerEnTablaConGuarda<Pun_t>(LeerFicheroPuntosTabla, r, g); }},
        {"fuzz_levantamiento", "libreta_dos_lineas_largas.lea",
         [](const std::string& r, bool& g) {
             return LeerEnTablaConGuarda<Lev_t>(LeerFicheroLevantamientoTabla, r, g);
         }},
        {"fuzz_rasante", "rasante_dos_lineas_largas.ras",
         [](const std::string& r, bool& g) { return LeerEnTablaConGuarda<Ras_t>(LeerFicheroRasante, r, g); }},
        // The fuzzer's own input: blanks and tabs making lines over 255
        // characters, and lines that hold no vertex, which refuse the table.
        {"fuzz_rasante", "desborde_tabla_lineas_largas.ras",
         [](const std::string& r, bool& g) { return LeerEnTablaConGuarda<Ras_t>(LeerFicheroRasante, r, g); }, 0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.fichero);
        bool guardaIntacta = false;
        EXPECT_EQ(caso.leer(Regresion(caso.carpeta, caso.fichero), guardaIntacta), caso.resultado);
        EXPECT_TRUE(guardaIntacta);
    }
}

// A last record without a line break is a record like any other, for the
// count and for the readers alike.
TEST(TablasLineasLargas, ALastLineWithoutBreakStillFitsTheExtraRow)
{
    const std::string ruta = ostrel::testing::SourceFolder() + "/tests/fixtures/data/puntos_marca_comentarios_ultima_sin_salto.pun";
    bool guardaIntacta = false;
    EXPECT_EQ(LeerEnTablaConGuarda<Pun_t>(LeerFicheroPuntosTabla, ruta, guardaIntacta), 1);
    EXPECT_TRUE(guardaIntacta);
}

// A file that grew after the caller counted it (another program appending
// while a view opens) holds more records than the caller's table: the
// readers refuse it and write nothing past the table.
TEST(TablasLineasLargas, AFileThatGrewSinceItWasCountedIsRefused)
{
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cajas;
    const std::string demo = ostrel::testing::SourceFolder() + "/resources/demo/";
    const std::string datos = ostrel::testing::SourceFolder() + "/tests/fixtures/data/";
    const struct {
        std::string fichero;
        int (*leer)(const std::string& ruta, bool& guardaIntacta);
    } casos[] = {
        {demo + "demo.pun",
         [](const std::string& r, bool& g) { return LeerEnTablaConGuarda<Pun_t>(LeerFicheroPuntosTabla, r, g, 2); }},
        {demo + "demo.bse",
         [](const std::string& r, bool& g) { return LeerEnTablaConGuarda<Bse_t>(LeerFicheroBasesTabla, r, g, 2); }},
        {demo + "demo.lea",
         [](const std::string& r, bool& g) {
             return LeerEnTablaConGuarda<Lev_t>(LeerFicheroLevantamientoTabla, r, g, 2);
         }},
        {demo + "demo.ras",
         [](const std::string& r, bool& g) { return LeerEnTablaConGuarda<Ras_t>(LeerFicheroRasante, r, g, 2); }},
        {demo + "demo.eje",
         [](const std::string& r, bool& g) { return LeerEnTablaConGuarda<Eje_t>(LeerEjeTabla, r, g, 2); }},
        {demo + "demo.eje",
         [](const std::string& r, bool& g) { return LeerEnTablaConGuarda<Eje_t>(CargarFicheroEje, r, g, 2); }},
        {datos + "peraltes_marca_bombeo_y_comentario.per",
         [](const std::string& r, bool& g) { return LeerEnTablaConGuarda<Per_t>(LeerPeraltesTabla, r, g, 2); }},
        {datos + "perfil_linea_blanca_y_etiquetas.lon",
         [](const std::string& r, bool& g) { return LeerEnTablaConGuarda<Lon_t>(LeerPerfilTabla, r, g, 2); }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.fichero);
        bool guardaIntacta = false;
        EXPECT_EQ(caso.leer(caso.fichero, guardaIntacta), 0);
        EXPECT_TRUE(guardaIntacta);
    }
}
