// Every rewrite of a data file, stopped at each step of the replacement (the
// temporary file not created, half written as on a full disk, not synced, the
// rename refused): the original file stays byte for byte, no temporary file
// is left beside it, the rewrite answers 0, and where the rewrite is the
// user's own action the user is told.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "app/Configuracion.h"
#include "data/FicheroBases.h"
#include "data/FicheroLevantamiento.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroPuntos.h"
#include "data/FicheroRasante.h"
#include "data/RegistrosFichero.h"
#include "platform/Files.h"
#include "road/TablaEje.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/data/FicherosPrueba.h"

using namespace ficheros_prueba;
namespace plataforma = ostrel::platform;

namespace {

// The step the hook refuses; every other step goes ahead.
const char* pasoFallido = nullptr;

bool RehusarPaso(const char* paso, const std::string&)
{
    return std::strcmp(paso, pasoFallido) != 0;
}

class FalloEnPaso {
public:
    explicit FalloEnPaso(const char* paso)
    {
        pasoFallido = paso;
        plataforma::SetFileFaultHook(RehusarPaso);
    }
    ~FalloEnPaso() { plataforma::SetFileFaultHook(nullptr); }
};

Bse_t Base(const char* nombre)
{
    Bse_t base;
    InicializarBase(base);
    std::strcpy(base.nombre, nombre);
    base.factorEscala = 1.0;
    return base;
}

Pun_t Punto(const char* nombre)
{
    Pun_t punto;
    std::memset(&punto, 0, sizeof punto);
    std::strcpy(punto.nombre, nombre);
    std::strcpy(punto.codigo, "BORDE");
    return punto;
}

int CompararBases(const void* a, const void* b)
{
    return CompararBasesPorNombre(*static_cast<const Bse_t*>(a), *static_cast<const Bse_t*>(b));
}

const std::string BASES = "* bases de la obra\nB1 100.000 200.000 10.000 1.00000000 clavo\n"
                          "B2 110.000 210.000 11.000 1.00000000 estaca\n";
const std::string PUNTOS = "1 10.000 20.000 1.000 BORDE\n2 11.000 21.000 1.100 EJE\n";
const std::string LIBRETA = "* libreta\nS B1 1.550 12.3456\nE B2 100.0030 99.5000 120.250 1.800 REF\n"
                            "P 12 10.0000 98.0000 25.000 1.500 BORDE\n";
const std::string EJE = "0.000 1000.000 2000.000 50.0000 0.000 0.000\n"
                        "100.000 1070.711 2070.711 50.0000 0.000 0.000\n";
const std::string RASANTE = "0.000 100.000 0.000 0.000 0.000\n100.000 101.000 0.000 0.000 0.000\n";

struct Reescritura {
    const char* nombre;     // the rewrite, as the test's label
    const char* fichero;    // name of the file it rewrites
    std::string contenido;  // the file before it
    std::function<int(const char* ruta)> reescribir;
    // The box the rewrite shows itself on a failure, given the file's path;
    // nullptr when it only answers 0 and leaves the telling to its caller.
    std::function<std::string(const char* ruta)> aviso;
    // Boxes the rewrite shows before it writes, failing or not.
    std::vector<std::string> antes = {};
};

std::string AvisoRegistros(const char* ruta)
{
    char texto[512];
    std::snprintf(texto, sizeof texto, LeeMensaje(2, 8, 110), ruta);
    return texto;
}

std::string AvisoProyecto(const char*)
{
    return LeeMensaje(0, 5, 37);
}

std::string ContenidoProyecto()
{
    const std::string ruta = Fichero("modelo.prj");
    EXPECT_EQ(CrearProyecto(ruta.c_str(), PROYECTO_ET), 1);
    return Contenido(ruta);
}

std::string ContenidoConfiguracion()
{
    Configuracion_t configuracion;
    InicializarConfiguracion(&configuracion);
    return std::string(reinterpret_cast<const char*>(&configuracion), sizeof configuracion);
}

std::vector<Reescritura> Reescrituras()
{
    std::vector<Reescritura> casos;
    // The record layer: the editors' insert and delete.
    casos.push_back({"BorrarRegistro bases", "obra.bse", BASES,
                     [](const char* r) { return BorrarRegistro(r, 0, TIPO_BASES); }, AvisoRegistros});
    casos.push_back({"BorrarRegistro libreta", "obra.lea", LIBRETA,
                     [](const char* r) { return BorrarRegistro(r, 1, TIPO_LEVANTAMIENTO); }, AvisoRegistros});
    casos.push_back({"InsertarRegistroOrdenado bases", "obra.bse", BASES,
                     [](const char* r) {
                         const Bse_t base = Base("B15");
                         return InsertarRegistroOrdenado(r, TIPO_BASES, sizeof base, &base, CompararBases);
                     },
                     AvisoRegistros});
    casos.push_back({"InsertarRegistroOrdenado puntos", "obra.pun", PUNTOS,
                     [](const char* r) {
                         const Pun_t punto = Punto("3");
                         return InsertarRegistroOrdenado(r, TIPO_PUNTOS, sizeof punto, &punto, nullptr);
                     },
                     AvisoRegistros});
    // The project file.
    casos.push_back({"AsignarRuta proyecto", "obra.prj", ContenidoProyecto(),
                     [](const char* r) {
                         FicheroProyecto proyecto;
                         return proyecto.AsignarRuta("obra.pun", TIPO_PUNTOS, r);
                     },
                     AvisoProyecto});
    // Whole-file writers: their callers tell the user.
    casos.push_back({"EscribirFicheroBases", "obra.bse", BASES,
                     [](const char* r) {
                         Vector<Bse_t> bases;
                         bases.Anadir(Base("B7"));
                         return EscribirFicheroBases(r, bases);
                     },
                     nullptr});
    casos.push_back({"EscribirFicheroPuntos", "obra.pun", PUNTOS,
                     [](const char* r) {
                         Vector<Pun_t> puntos;
                         puntos.Anadir(Punto("7"));
                         return EscribirFicheroPuntos(r, puntos);
                     },
                     nullptr});
    // It shows the point count before and after, as it always has.
    casos.push_back({"BorrarUltimoPunto", "obra.pun", PUNTOS,
                     [](const char* r) { return BorrarUltimoPunto(r); }, nullptr, {"2", "1"}});
    casos.push_back({"ReemplazarRegistroLevantamiento", "obra.lea", LIBRETA,
                     [](const char* r) {
                         Lev_t registro;
                         InicializarLevantamiento(registro);
                         registro.tipo = LEV_PUNTO;
                         std::strcpy(registro.nombre, "9");
                         return ReemplazarRegistroLevantamiento(r, 2, registro);
                     },
                     nullptr});
    casos.push_back({"EscribirFicheroEjeTabla", "obra.eje", EJE,
                     [](const char* r) {
                         Eje_t fila;
                         InicializarEje(&fila);
                         return EscribirFicheroEjeTabla(r, &fila, 1);
                     },
                     nullptr});
    casos.push_back({"EscribirFicheroRasante", "obra.ras", RASANTE,
                     [](const char* r) {
                         Ras_t vertice;
                         InicializarRasante(vertice);
                         return EscribirFicheroRasante(r, &vertice, 1);
                     },
                     nullptr});
    casos.push_back({"GuardarConfiguracion", "config.ini", ContenidoConfiguracion(),
                     [](const char* r) {
                         std::snprintf(RutaConfiguracion, sizeof RutaConfiguracion, "%s", r);
                         Configuracion_t configuracion;
                         InicializarConfiguracion(&configuracion);
                         configuracion.Puerto = 7;
                         return GuardarConfiguracion(configuracion);
                     },
                     nullptr});
    return casos;
}

} // namespace

TEST(ReescriturasInterrumpidas, OriginalIntactAndUserToldAtEveryStep)
{
    ostrel::testing::CatalogosDelPrograma catalogos;
    for (const Reescritura& caso : Reescrituras()) {
        for (const char* paso : {"create", "write", "sync", "rename"}) {
            SCOPED_TRACE(std::string(caso.nombre) + " stopped at " + paso);
            const std::string ruta = Crear(caso.fichero, caso.contenido);
            const std::string carpeta = ruta.substr(0, ruta.rfind('/') + 1);
            ostrel::testing::MessageBoxRecorder cajas;
            int resultado;
            {
                FalloEnPaso fallo(paso);
                resultado = caso.reescribir(ruta.c_str());
            }
            EXPECT_EQ(resultado, 0);
            EXPECT_EQ(Contenido(ruta), caso.contenido);
            EXPECT_EQ(plataforma::ListFolder(carpeta, "*.*"), std::vector<std::string>{caso.fichero});
            std::vector<std::string> esperadas = caso.antes;
            if (caso.aviso)
                esperadas.push_back(caso.aviso(ruta.c_str()));
            EXPECT_EQ(cajas.Texts(), esperadas);
        }
    }
}

// The same rewrites without a fault do change the file: the table above
// stops real rewrites, not operations that never write.
TEST(ReescriturasInterrumpidas, WithoutFaultEveryRewriteChangesTheFile)
{
    ostrel::testing::CatalogosDelPrograma catalogos;
    for (const Reescritura& caso : Reescrituras()) {
        SCOPED_TRACE(caso.nombre);
        const std::string ruta = Crear(caso.fichero, caso.contenido);
        ostrel::testing::MessageBoxRecorder cajas;
        EXPECT_EQ(caso.reescribir(ruta.c_str()), 1);
        EXPECT_NE(Contenido(ruta), caso.contenido);
        EXPECT_EQ(cajas.Texts(), caso.antes);
    }
}
