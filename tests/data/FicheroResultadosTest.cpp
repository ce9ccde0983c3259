// The stake-out results file: the appended line and its reader.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/FicheroResultados.h"
#include "data/Proyecto.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/data/FicherosPrueba.h"

using namespace ficheros_prueba;

namespace {

// Shared by the reading test and the reference test, so a change in the fixture's records has to
// suit both.
const char* const RESULTADOS = "resultados_descripcion_vacia_ultima_sin_salto.res";

// Expected messages are looked up with LeeMensaje instead of being typed in, hence the catalogues.
// The recorder keeps the text of the message boxes, so that the writer's complaint can be
// compared.
class FicheroResultadosTest : public ::testing::Test {
protected:
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cajas;
    char nota[256] = "";
    char mensaje[256] = "";
};

} // namespace

// Covers both answers of the reader: 1 with the records filled in, and 0 with the two texts set.
TEST_F(FicheroResultadosTest, ALineReadsBackWithAllItsFields)
{
    Vector<PuntoRes_t> r;
    ASSERT_EQ(LeerFicheroResultados(r, Fixture(RESULTADOS).c_str(), nota, mensaje), 1);
    ASSERT_EQ(r.NumElementos(), 3);  // an empty description and a last line without break are read
    EXPECT_STREQ(r[0].hora, "09:05:07");
    // Day and month are two columns wide and padded with a blank. The leading blank is part of the
    // field: only the one between time and date is dropped.
    EXPECT_STREQ(r[0].fecha, " 5/ 3/2011");
    EXPECT_DOUBLE_EQ(r[0].xMedido, 100.0);
    EXPECT_DOUBLE_EQ(r[0].zMedido, 10.0);
    EXPECT_STREQ(r[0].descripcion, "TALUD");
    EXPECT_STREQ(r[0].notas, "PUNTO 27");
    EXPECT_DOUBLE_EQ(r[0].yProyecto, 199.99);
    EXPECT_DOUBLE_EQ(r[0].dx, 0.01);
    EXPECT_DOUBLE_EQ(r[0].dz, 0.05);
    EXPECT_STREQ(r[1].descripcion, "");
    EXPECT_STREQ(r[1].notas, "BASE B1");
    // A missing file answers 0 and explains itself through the caller's two buffers.
    EXPECT_EQ(LeerFicheroResultados(r, Fichero("falta.res").c_str(), nota, mensaje), 0);
    EXPECT_STREQ(nota, LeeMensaje(0, 8, 84));
    EXPECT_STREQ(mensaje, LeeMensaje(0, 8, 83));
}

// The listing gives 27 and 31 but not B1, which the notes of the second record name as a base. A
// base is looked up through ExisteCodigoEnLista instead.
TEST_F(FicheroResultadosTest, ReferencesInTheNotes)
{
    std::string ruta = Fixture(RESULTADOS);
    Vector<Cadena_t> nombres;
    ASSERT_EQ(ListarReferenciasResultados(nombres, ruta.c_str(), nota, mensaje), 1);
    ASSERT_EQ(nombres.NumElementos(), 2);
    EXPECT_STREQ(nombres[0].Texto(), "27");
    EXPECT_STREQ(nombres[1].Texto(), "31");
    int encontrado = 0;
    // The return value says that the file could be read; encontrado carries the finding. "b1"
    // matches "BASE B1", so case does not count.
    ASSERT_EQ(ExisteCodigoEnLista(encontrado, "b1", ruta.c_str(), nota, mensaje), 1);
    EXPECT_EQ(encontrado, 1);
    // A point nobody refers to is still a successful call: it answers 1 and sets encontrado, left
    // at 1 by the call before, back to 0.
    ASSERT_EQ(PuntoReferenciadoEnResultados(encontrado, "28", ruta.c_str(), nota, mensaje), 1);
    EXPECT_EQ(encontrado, 0);
}

// No bytes at all or a lone line break count as empty. Any of the two texts makes the file not
// empty, even without a line break or without the measured columns.
TEST_F(FicheroResultadosTest, EmptyResultsFile)
{
    const struct {
        const char* contenido;
        int vacio;
    } casos[] = {{"\n", 1}, {"", 1}, {"09:00:00 sin salto", 0}, {"09:00:00  1/ 1/2012\t\n", 0}};
    for (const auto& c : casos) {
        // Starting from -1 shows that the function itself stores the 0 or 1.
        int vacio = -1;
        ASSERT_EQ(EsFicheroResultadosVacio(vacio, Crear("vacio.res", c.contenido).c_str(), nota, mensaje), 1);
        EXPECT_EQ(vacio, c.vacio) << c.contenido;
    }
    int vacio = -1;
    EXPECT_EQ(EsFicheroResultadosVacio(vacio, Fichero("falta.res").c_str(), nota, mensaje), 0);
    EXPECT_STREQ(mensaje, LeeMensaje(0, 8, 85));
}

// The writer takes its path from the global RutaResultados, appends one line and stores the
// differences in the record passed to it. Each difference is design minus measured: 199.995 -
// 200.000 = -0.005.
TEST_F(FicheroResultadosTest, WriterStampsUniversalTimeAndKeepsTheColumns)
{
    // This record ends without a line break. The writer has to add one first, or the new stamp
    // would run on from the old last column; the search for the first break below relies on it.
    std::string ruta = Crear("obra.res", "09:05:07  5/ 3/2011\t1.000\t2.000\t3.000\tA\tB\t1.000\t2.000\t3.000\t0.000\t0.000\t0.000\t");
    std::strcpy(RutaResultados, ruta.c_str());
    PuntoRes_t r;
    // Zeroing also makes the text fields empty strings. The time and date stay blank here, so the
    // stamp checked below does not come from the caller.
    std::memset(&r, 0, sizeof r);
    r.xMedido = 100.0;
    r.yMedido = 200.0;
    r.zMedido = 10.0;
    // A tab separates columns, so one inside the description would shift all the fields after it.
    // It is expected back as a blank.
    std::strcpy(r.descripcion, "BORDE\tDE TALUD");
    std::strcpy(r.notas, "PUNTO 27");
    r.xProyecto = 100.012;
    r.yProyecto = 199.995;
    r.zProyecto = 10.1;
    ASSERT_EQ(GrabarResultadoReplanteo(r), 1);
    // 100.012 - 100.0 is not exactly 0.012 in binary, hence a tolerance here and exact comparison
    // for values read back from text.
    EXPECT_NEAR(r.dx, 0.012, 1e-9);
    EXPECT_NEAR(r.dz, 0.1, 1e-9);
    std::string texto = Contenido(ruta);
    std::string linea = texto.substr(texto.find("\n") + 1);
    // The stamp "hh:mm:ss dd/mm/yyyy" (9 a digit, _ a digit or the padding space), then the columns.
    const std::string sello = "99:99:99 _9/_9/9999";
    ASSERT_GT(linea.size(), sello.size()) << linea;
    // The clock is not fixed, so the 19 characters of the stamp are checked by shape and not by
    // value.
    for (size_t i = 0; i < sello.size(); ++i) {
        const bool digito = linea[i] >= '0' && linea[i] <= '9';
        const bool vale = sello[i] == '9' ? digito : sello[i] == '_' ? digito || linea[i] == ' ' : linea[i] == sello[i];
        EXPECT_TRUE(vale) << linea << " at " << i;
    }
    // Numbers carry three decimals, and the last column too is followed by a tab before the line
    // break.
    EXPECT_EQ(linea.substr(sello.size()), "\t100.000\t200.000\t10.000\tBORDE DE TALUD\tPUNTO 27\t100.012\t"
                                          "199.995\t10.100\t0.012\t-0.005\t0.100\t\n");
    Vector<PuntoRes_t> leidos;
    ASSERT_EQ(LeerFicheroResultados(leidos, ruta.c_str(), nota, mensaje), 1);
    ASSERT_EQ(leidos.NumElementos(), 2);
    EXPECT_STREQ(leidos[1].descripcion, "BORDE DE TALUD");
    EXPECT_DOUBLE_EQ(leidos[1].dy, -0.005);

    // With no path set, the writer answers 0 and shows one box. The list compared holds that box
    // alone, so the successful write above showed none.
    RutaResultados[0] = '\0';
    EXPECT_EQ(GrabarResultadoReplanteo(r), 0);
    EXPECT_EQ(cajas.Texts(), (std::vector<std::string>{LeeMensaje(2, 8, 93)}));
}

// A target without a design height: its Z and dZ are written as the mark of
// a value not known, never as 0 or a difference to it, and read back so.
TEST_F(FicheroResultadosTest, ADesignPointWithoutHeightHasNoneWrittenOrRead)
{
    // In an empty file no line break is put first, so the stamp starts at offset 0 and the columns
    // at 19.
    std::string ruta = Crear("sin_cota.res", "");
    std::strcpy(RutaResultados, ruta.c_str());
    PuntoRes_t r;
    std::memset(&r, 0, sizeof r);
    r.xMedido = 100.0;
    r.yMedido = 200.0;
    r.zMedido = 713.44;
    std::strcpy(r.descripcion, "-");
    std::strcpy(r.notas, "P.K. 40.000 Desp. 10.000");
    r.xProyecto = 100.012;
    r.yProyecto = 199.995;
    r.zProyecto = COTA_PROYECTO_SIN_VALOR;
    ASSERT_EQ(GrabarResultadoReplanteo(r), 1);
    // A plain subtraction would give -99999999 - 713.44 = -100000712.44, which no reader would
    // recognise as the mark.
    EXPECT_EQ(r.dz, COTA_PROYECTO_SIN_VALOR);
    const std::string texto = Contenido(ruta);
    ASSERT_GT(texto.size(), 19u);
    EXPECT_EQ(texto.substr(19), "\t100.000\t200.000\t713.440\t-\tP.K. 40.000 Desp. 10.000\t100.012\t199.995\t-99999999.000\t"
                                "0.012\t-0.005\t-99999999.000\t\n");
    Vector<PuntoRes_t> leidos;
    ASSERT_EQ(LeerFicheroResultados(leidos, ruta.c_str(), nota, mensaje), 1);
    ASSERT_EQ(leidos.NumElementos(), 1);
    EXPECT_EQ(leidos[0].zProyecto, COTA_PROYECTO_SIN_VALOR);
    EXPECT_EQ(leidos[0].dz, COTA_PROYECTO_SIN_VALOR);
    EXPECT_DOUBLE_EQ(leidos[0].zMedido, 713.44);

    // The path is global and outlives the fixture, so it is cleared for the tests that follow.
    RutaResultados[0] = '\0';
}
