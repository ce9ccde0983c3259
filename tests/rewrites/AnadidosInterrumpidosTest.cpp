// Records appended to the files that grow in the field (points, field book,
// stake-out results), stopped part-way as on a full disk: the file keeps its
// old bytes and nothing after them, a missing file is not left behind empty,
// and the user is told. Without the fault the record lands whole.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/Mensajes.h"
#include "data/FicheroLevantamiento.h"
#include "data/FicheroPuntos.h"
#include "data/FicheroResultados.h"
#include "data/Proyecto.h"
#include "platform/Files.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/data/FicherosPrueba.h"

using namespace ficheros_prueba;
namespace plataforma = ostrel::platform;

namespace {

bool DiscoLleno(const char* paso, const std::string&)
{
    return std::strcmp(paso, "append") != 0;
}

class DiscoLlenoAlAnadir {
public:
    DiscoLlenoAlAnadir() { plataforma::SetFileFaultHook(DiscoLleno); }
    ~DiscoLlenoAlAnadir() { plataforma::SetFileFaultHook(nullptr); }
};

struct Anadido {
    const char* nombre;
    const char* fichero;
    const char* contenido;  // nullptr: the file does not exist yet
    std::function<int(const char* ruta)> anadir;
    int grupo, numero;      // the box of catalogue 0 or 2 shown on a failure
    int catalogo;
};

std::vector<Anadido> Anadidos()
{
    return {
        {"GuardarPuntoFichero", "obra.pun", "1 10.000 20.000 1.000 BORDE\n",
         [](const char* r) {
             Pun_t punto{};
             std::strcpy(punto.nombre, "2");
             std::strcpy(punto.codigo, "EJE");
             return GuardarPuntoFichero(r, punto);
         },
         5, 58, 0},
        {"GuardarPuntoFichero, last line without its end", "obra.pun", "1 10.000 20.000 1.000 BORDE",
         [](const char* r) {
             Pun_t punto{};
             std::strcpy(punto.nombre, "2");
             return GuardarPuntoFichero(r, punto);
         },
         5, 58, 0},
        {"GuardarPuntoFichero, new file", "obra.pun", nullptr,
         [](const char* r) {
             Pun_t punto{};
             std::strcpy(punto.nombre, "1");
             return GuardarPuntoFichero(r, punto);
         },
         5, 58, 0},
        {"AnadirRegistroLevantamiento", "obra.lea", "* libreta\nS B1 1.550 12.3456\n",
         [](const char* r) {
             Lev_t registro;
             InicializarLevantamiento(registro);
             registro.tipo = LEV_PUNTO;
             std::strcpy(registro.nombre, "12");
             return AnadirRegistroLevantamiento(r, registro);
         },
         8, 98, 2},
        {"GrabarResultadoReplanteo", "obra.res", "10:00:00 14/12/2026\t1.000\t2.000\t3.000\tP1\t\t"
                                                 "1.000\t2.000\t3.000\t0.000\t0.000\t0.000\t\n",
         [](const char* r) {
             std::snprintf(RutaResultados, sizeof RutaResultados, "%s", r);
             PuntoRes_t resultado{};
             std::strcpy(resultado.descripcion, "P2");
             return GrabarResultadoReplanteo(resultado);
         },
         8, 269, 2},
    };
}

} // namespace

TEST(AnadidosInterrumpidos, AFullDiskLeavesTheFileAsItWasAndTellsTheUser)
{
    ostrel::testing::CatalogosDelPrograma catalogos;
    for (const Anadido& caso : Anadidos()) {
        SCOPED_TRACE(caso.nombre);
        const std::string ruta = caso.contenido ? Crear(caso.fichero, caso.contenido) : Fichero(caso.fichero);
        const std::string carpeta = ruta.substr(0, ruta.rfind('/') + 1);
        ostrel::testing::MessageBoxRecorder cajas;
        int resultado;
        {
            DiscoLlenoAlAnadir lleno;
            resultado = caso.anadir(ruta.c_str());
        }
        EXPECT_EQ(resultado, 0);
        if (caso.contenido) {
            EXPECT_EQ(Contenido(ruta), caso.contenido);
            EXPECT_EQ(plataforma::ListFolder(carpeta, "*.*"), std::vector<std::string>{caso.fichero});
        } else {
            EXPECT_FALSE(plataforma::FileExists(ruta)) << "no empty file left behind";
        }
        EXPECT_EQ(cajas.Texts(), std::vector<std::string>{LeeMensaje(caso.catalogo, caso.grupo, caso.numero)});
    }
}

TEST(AnadidosInterrumpidos, WithoutFaultTheRecordIsAddedAfterTheOldBytes)
{
    ostrel::testing::CatalogosDelPrograma catalogos;
    for (const Anadido& caso : Anadidos()) {
        SCOPED_TRACE(caso.nombre);
        const std::string antes = caso.contenido ? caso.contenido : "";
        const std::string ruta = caso.contenido ? Crear(caso.fichero, caso.contenido) : Fichero(caso.fichero);
        ostrel::testing::MessageBoxRecorder cajas;
        EXPECT_EQ(caso.anadir(ruta.c_str()), 1);
        const std::string despues = Contenido(ruta);
        ASSERT_GT(despues.size(), antes.size());
        EXPECT_EQ(despues.substr(0, antes.size()), antes);
        EXPECT_EQ(despues.back(), '\n') << "the record whole, with its line end";
        EXPECT_TRUE(cajas.Texts().empty());
    }
}
