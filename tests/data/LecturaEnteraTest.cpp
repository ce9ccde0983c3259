// Whether a data file read into memory may be written back: every reader a
// dialog writes back from answers a read that failed half-way (the disk, no
// memory for the next record) as failed, and gives nothing of a file the disk
// stopped giving; the guard then says not whole and tells the user once. A
// missing file and a file without records read whole, silently. The records' storage comes
// from the nothrow array allocation, which this test program replaces with
// one that can be made to refuse.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "app/CarpetasPrograma.h"
#include "app/CuadrosMensaje.h"
#include "calc/ReduccionObservaciones.h"
#include "data/BibliotecaCodigos.h"
#include "data/FicheroBases.h"
#include "data/FicheroLevantamiento.h"
#include "data/FicheroPerfil.h"
#include "data/FicheroPuntos.h"
#include "data/LecturaEntera.h"
#include "road/TablaEje.h"
#include "road/Transversal.h"
#include "tests/FalloLectura.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/data/FicherosPrueba.h"

namespace {

// Array allocations still granted; -1 grants all.
int asignacionesPermitidas = -1;

} // namespace

// Only the refusal is ours: a granted block comes from the usual operator,
// so that the usual delete[] (and a sanitizer's) matches it.
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept
{
    if (asignacionesPermitidas == 0)
        return nullptr;
    if (asignacionesPermitidas > 0)
        --asignacionesPermitidas;
    try {
        return ::operator new[](n);
    } catch (...) {
        return nullptr;
    }
}

namespace lectura_entera {

using ostrel::testing::FalloLectura;

// One reader of the whole file: its answer (positive: read) and the records
// it left in memory, from a fresh container.
struct Lector {
    const char* nombre;
    const char* fichero;
    std::string linea;  // one record of the kind
    std::function<std::pair<int, int>(const char* ruta)> leer;
    int (*contar)(const char*) = ContarRegistros;
};

template <class T>
std::pair<int, int> Vectorial(int (*leer)(Vector<T>&, const char*), const char* ruta)
{
    Vector<T> registros;
    const int leido = leer(registros, ruta);
    return {leido, registros.NumElementos()};
}
template <class T, class Notas>
std::pair<int, int> Vectorial(int (*leer)(Vector<T>&, const char*, Notas*), const char* ruta)
{
    Vector<T> registros;
    const int leido = leer(registros, ruta, nullptr);
    return {leido, registros.NumElementos()};
}

std::vector<Lector> Lectores()
{
    return {
        {"field book", "obra.lea", "P 12 10.0000 98.0000 25.000 1.500 BORDE\n",
         [](const char* r) { return Vectorial<Lev_t>(LeerFicheroLevantamiento, r); }, ContarRegistrosLevantamiento},
        {"points", "obra.pun", "12 10.000 20.000 1.000 BORDE\n",
         [](const char* r) { return Vectorial<Pun_t>(LeerFicheroPuntos, r); }},
        {"bases", "obra.bse", "B1 100.000 200.000 10.000 1.00000000 uno\n",
         [](const char* r) { return Vectorial<Bse_t>(LeerFicheroBases, r); }},
        {"longitudinal profile", "obra.lon", "0.000 100.000 inicio\n",
         [](const char* r) { return Vectorial<Lon_t>(LeerFicheroPerfil, r); }},
        {"alignment table", "obra.eje", "0.000 1000.000 2000.000 50.0000 0.000 0.000\n",
         [](const char* r) { return Vectorial<Eje_t>(LeerFicheroEje, r); }},
        {"codes library", "obra.bdc", "BORDE 1 L BORDES 3 x\n",
         [](const char* r) {
             Vector<def_codigo_t> codigos;
             int cuantos = 0;
             const int leido = LeerBibliotecaCodigos(cuantos, codigos, r);
             return std::pair<int, int>{leido, codigos.NumElementos()};
         }},
        {"symbols", "obra.smb", "BORDE, A, Simbolos 1\n",
         [](const char* r) { return Vectorial<Simbolo_t>(LeerFicheroSimbolos, r); }},
        {"pole heights", "jalon.dat", "1.500\n",
         [](const char*) {
             Vector<double> alturas;
             const int leido = LeerFicheroJalones(alturas);
             return std::pair<int, int>{leido, alturas.NumElementos()};
         }},
        {"cross sections", "obra.tra", "  10.000   -5.000  100.000 BD\n",
         [](const char* r) {
             Transversal seccion;
             const int leido = seccion.Leer(r);
             return std::pair<int, int>{leido, seccion.puntos.NumElementos()};
         }},
    };
}

struct LecturaEnteraTest : ::testing::Test {
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cuadros;
    char carpetaPrograma[sizeof CarpetaPrograma];

    void SetUp() override
    {
        std::strcpy(carpetaPrograma, CarpetaPrograma);
        // The pole heights lie beside the program: a folder of the test's own.
        std::strcpy(CarpetaPrograma, ostrel::testing::PrivateFolder());
    }
    void TearDown() override
    {
        asignacionesPermitidas = -1;
        std::strcpy(CarpetaPrograma, carpetaPrograma);
    }

    static std::string Ruta(const Lector& l)
    {
        return std::string(l.fichero) == "jalon.dat" ? std::string(CarpetaPrograma) + l.fichero
                                                     : ficheros_prueba::Fichero(l.fichero);
    }
};

std::string Repetida(const std::string& linea, int veces)
{
    std::string texto;
    for (int i = 0; i < veces; ++i)
        texto += linea;
    return texto;
}

TEST_F(LecturaEnteraTest, AReadThatFailedHalfWayAnswersFailedAndIsNotWhole)
{
    // Enough records for several blocks of memory and for the half a failing
    // disk gives to hold many of them.
    constexpr int REGISTROS = 1200;
    const std::string aviso = "Creando nuevo bloque";
    for (const Lector& l : Lectores()) {
        SCOPED_TRACE(l.nombre);
        const std::string ruta = Ruta(l);
        ficheros_prueba::Escribir(ruta, Repetida(l.linea, REGISTROS));
        const auto entero = l.leer(ruta.c_str());
        ASSERT_GT(entero.first, 0);
        ASSERT_EQ(entero.second, REGISTROS);

        // The disk stops answering half-way.
        {
            cuadros.shown.clear();
            LecturaEntera guardia;
            FalloLectura fallo(ruta);
            const auto leido = l.leer(ruta.c_str());
            EXPECT_EQ(leido, (std::pair<int, int>{0, 0}));
            EXPECT_EQ(guardia.Anotar(leido.first, ruta.c_str(), l.contar), 0);
            EXPECT_EQ(guardia.Anotar(leido.first, ruta.c_str(), l.contar), 0);
            EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{FormatearMensaje(2, 8, 113, ruta.c_str())})
                << "told once";
        }
        // Memory for the first records only: the storage of the first block
        // and its table is granted, the next block refused.
        {
            cuadros.shown.clear();
            asignacionesPermitidas = 2;
            const auto leido = l.leer(ruta.c_str());
            asignacionesPermitidas = -1;
            EXPECT_EQ(leido.first, 0);
            EXPECT_LT(leido.second, REGISTROS);
            EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{aviso});
        }
    }
}

TEST_F(LecturaEnteraTest, AMissingFileAndOneWithoutRecordsReadWhole)
{
    for (const Lector& l : Lectores()) {
        SCOPED_TRACE(l.nombre);
        const std::string ruta = Ruta(l);
        for (const char* contenido : {static_cast<const char*>(nullptr), "", "* solo un comentario\n"}) {
            if (contenido)
                ficheros_prueba::Escribir(ruta, contenido);
            else
                ostrel::platform::RemoveFile(ruta);
            LecturaEntera guardia;
            EXPECT_EQ(guardia.Anotar(l.leer(ruta.c_str()).first, ruta.c_str(), l.contar), 1)
                << (contenido ? contenido : "no file");
        }
    }
    EXPECT_TRUE(cuadros.Texts().empty());
}

} // namespace lectura_entera
