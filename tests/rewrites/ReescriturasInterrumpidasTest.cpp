// Every rewrite of a data file, stopped at each step of the replacement (the
// temporary file not created, half written as on a full disk, not synced, the
// rename refused): the original file stays byte for byte, no temporary file
// is left beside it, the rewrite answers 0, and where the rewrite is the
// user's own action the user is told.
#include <gtest/gtest.h>

#include <cstring>
#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/Configuracion.h"
#include "app/ConfiguracionNombres.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "calc/Superficie.h"
#include "data/FicheroBases.h"
#include "data/FicheroLevantamiento.h"
#include "data/FicheroPeraltes.h"
#include "data/FicheroPerfil.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroPuntos.h"
#include "data/FicheroRasante.h"
#include "data/NumeracionTransversales.h"
#include "data/Proyecto.h"
#include "data/RegistrosFichero.h"
#include "data/UltimaBase.h"
#include "app/EstadoEstacion.h"
#include "platform/Files.h"
#include "road/TablaEje.h"
#include "road/Transversal.h"
#include "tests/app/Catalogos.h"
#include "tests/FalloLectura.h"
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
const std::string PERALTES = "0.000 -2.000 -2.000\n100.000 4.000 -4.000\n";
const std::string PERFIL = "0.000 100.000 inicio\n50.000 101.250 cuneta\n";
const std::string TRANSVERSAL = "  10.000   -5.000  100.000 BD\n  10.000    0.000  100.200 EJE\n"
                                "  20.000   -5.000  101.000 BD\n  20.000    0.000  101.200 EJE\n";
// The index of an older TRANSVERSAL: one section at chainage 10.
const std::string INDICE_VIEJO = std::string("\0\0\0\0\0\0\x24\x40\0\0\0\0\x02\0\0\0", 16);
const std::string ESTILO = "[Color Fondo Popup]\r\nR=10\r\nG=20\r\nB=30\r\n";
const std::string SUPERFICIE_TEXTO = "3\n0 0 0\n10 0 1\n0 10 2\n1\n0 1 2\n";

// The directory part of a path, with its '/'.
std::string CarpetaDe(const char* ruta)
{
    const std::string r = ruta;
    return r.substr(0, r.rfind('/') + 1);
}

perfilpk_t PuntoTransversal(double pk, double desplazamiento, const char* codigo)
{
    perfilpk_t punto{};
    punto.pk = pk;
    punto.desplazamiento = desplazamiento;
    punto.cota = 100.0;
    std::strcpy(punto.codigo, codigo);
    return punto;
}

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
    // Files beside it (name, content) that the rewrite reads; they stay too.
    std::vector<std::pair<std::string, std::string>> junto = {};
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
    // Whole-file writers: they tell the user themselves.
    casos.push_back({"EscribirFicheroBases", "obra.bse", BASES,
                     [](const char* r) {
                         Vector<Bse_t> bases;
                         bases.Anadir(Base("B7"));
                         return EscribirFicheroBases(r, bases);
                     },
                     AvisoRegistros});
    casos.push_back({"EscribirFicheroPuntos", "obra.pun", PUNTOS,
                     [](const char* r) {
                         Vector<Pun_t> puntos;
                         puntos.Anadir(Punto("7"));
                         return EscribirFicheroPuntos(r, puntos);
                     },
                     AvisoRegistros});
    casos.push_back({"EscribirFicheroBasesTabla", "obra.bse", BASES,
                     [](const char* r) {
                         const Bse_t base = Base("B9");
                         return EscribirFicheroBasesTabla(r, &base, 1);
                     },
                     AvisoRegistros});
    casos.push_back({"ReemplazarBase", "obra.bse", BASES,
                     [](const char* r) {
                         Bse_t base = Base("B2");
                         base.x = 110.002;
                         return ReemplazarBase(r, 1, base);
                     },
                     AvisoRegistros});
    casos.push_back({"InsertarBaseOrdenada", "obra.bse", BASES,
                     [](const char* r) { return InsertarBaseOrdenada(r, Base("B15")); }, AvisoRegistros});
    casos.push_back({"EscribirFicheroPuntosTabla", "obra.pun", PUNTOS,
                     [](const char* r) {
                         const Pun_t punto = Punto("8");
                         return EscribirFicheroPuntosTabla(r, &punto, 1);
                     },
                     AvisoRegistros});
    casos.push_back({"FusionarPuntosFichero", "obra.pun", PUNTOS,
                     [](const char* r) {
                         Vector<Pun_t> nuevos;
                         nuevos.Anadir(Punto("2"));
                         nuevos.Anadir(Punto("5"));
                         return FusionarPuntosFichero(r, nuevos);
                     },
                     [](const char*) { return std::string(LeeMensaje(0, 5, 59)); }});
    casos.push_back({"EscribirFicheroLevantamientoTabla", "obra.lea", LIBRETA,
                     [](const char* r) {
                         Lev_t registro;
                         InicializarLevantamiento(registro);
                         registro.tipo = LEV_PUNTO;
                         std::strcpy(registro.nombre, "9");
                         return EscribirFicheroLevantamientoTabla(r, &registro, 1);
                     },
                     AvisoRegistros});
    // It shows the point count before and after, as it always has.
    casos.push_back({"BorrarUltimoPunto", "obra.pun", PUNTOS,
                     [](const char* r) { return BorrarUltimoPunto(r); }, AvisoRegistros, {"2", "1"}});
    casos.push_back({"ReemplazarRegistroLevantamiento", "obra.lea", LIBRETA,
                     [](const char* r) {
                         Lev_t registro;
                         InicializarLevantamiento(registro);
                         registro.tipo = LEV_PUNTO;
                         std::strcpy(registro.nombre, "9");
                         return ReemplazarRegistroLevantamiento(r, 2, registro);
                     },
                     AvisoRegistros});
    casos.push_back({"EscribirFicheroEjeTabla", "obra.eje", EJE,
                     [](const char* r) {
                         Eje_t fila;
                         InicializarEje(&fila);
                         return EscribirFicheroEjeTabla(r, &fila, 1);
                     },
                     AvisoRegistros});
    casos.push_back({"EscribirFicheroEje", "obra.eje", EJE,
                     [](const char* r) {
                         Vector<Eje_t> eje;
                         Eje_t fila;
                         InicializarEje(&fila);
                         eje.Anadir(fila);
                         return EscribirFicheroEje(r, eje);
                     },
                     AvisoRegistros});
    casos.push_back({"EscribirFicheroRasante", "obra.ras", RASANTE,
                     [](const char* r) {
                         Ras_t vertice;
                         InicializarRasante(vertice);
                         return EscribirFicheroRasante(r, &vertice, 1);
                     },
                     AvisoRegistros});
    casos.push_back({"GuardarConfiguracion", "config.ini", ContenidoConfiguracion(),
                     [](const char* r) {
                         std::snprintf(RutaConfiguracion, sizeof RutaConfiguracion, "%s", r);
                         Configuracion_t configuracion;
                         InicializarConfiguracion(&configuracion);
                         configuracion.Puerto = 7;
                         return GuardarConfiguracion(configuracion);
                     },
                     nullptr});
    casos.push_back({"GuardarProyecto", "obra.prj", ContenidoProyecto() + "basura\n",
                     [](const char* r) {
                         FicheroProyecto proyecto;
                         proyecto.Leer(r);
                         return proyecto.Guardar(r);
                     },
                     AvisoProyecto});
    casos.push_back({"CrearProyecto sobre otro", "obra.prj", "viejo\n",
                     [](const char* r) { return CrearProyecto(r, PROYECTO_ET); }, AvisoProyecto});
    // Road files: superelevation, longitudinal profile, cross sections and
    // their index.
    casos.push_back({"EscribirFicheroPeraltesTabla", "obra.per", PERALTES,
                     [](const char* r) {
                         Per_t fila;
                         InicializarPeralte(&fila);
                         fila.pk = 5.0;
                         std::strcpy(fila.izquierda, "1.000");
                         std::strcpy(fila.derecha, "-1.000");
                         return EscribirFicheroPeraltesTabla(r, &fila, 1);
                     },
                     AvisoRegistros});
    casos.push_back({"EscribirFicheroPerfilTabla", "obra.lon", PERFIL,
                     [](const char* r) {
                         Lon_t fila;
                         InicializarPerfil(&fila);
                         fila.pk = 5.0;
                         fila.cota = 99.0;
                         return EscribirFicheroPerfilTabla(r, &fila, 1);
                     },
                     AvisoRegistros});
    casos.push_back({"Transversal::Escribir", "obra.tra", TRANSVERSAL,
                     [](const char* r) {
                         Transversal transversal;
                         transversal.puntos.Anadir(PuntoTransversal(30.0, 0.0, "EJE"));
                         return transversal.Escribir(r);
                     },
                     AvisoRegistros});
    casos.push_back({"Transversal::ReemplazarSeccionEnPk", "obra.tra", TRANSVERSAL,
                     [](const char* r) {
                         Transversal transversal;
                         Vector<perfilpk_t> nuevos;
                         nuevos.Anadir(PuntoTransversal(20.0, 2.5, "BI"));
                         return transversal.ReemplazarSeccionEnPk(nuevos, 20.0, r);
                     },
                     AvisoRegistros});
    casos.push_back({"Transversal::CrearIndice", "obra.bin", INDICE_VIEJO,
                     [](const char* r) {
                         Transversal transversal;
                         return transversal.CrearIndice((CarpetaDe(r) + "obra.tra").c_str());
                     },
                     nullptr, {}, {{"obra.tra", TRANSVERSAL}}});
    // The section code numbering run at every project open: its copy of the
    // file as it was goes first, and the file is not touched when it fails.
    casos.push_back({"NumerarCodigosTransversales", "obra.tra", "10 1 5 A\n10 2 5 A\n",
                     [](const char* r) { return NumerarCodigosTransversales(r); },
                     [](const char* r) {
                         const std::string ruta = r;
                         return AvisoRegistros((ruta.substr(0, ruta.size() - 4) + ".tmp").c_str());
                     }});
    // The last station, written by the set-up and reading dialogs.
    casos.push_back({"GuardarUltimaBase", "ultBase.txt", "B1\n0.0000\n1.500\n1.800\n",
                     [](const char* r) {
                         std::snprintf(CarpetaProyecto, sizeof CarpetaProyecto, "%s", CarpetaDe(r).c_str());
                         std::strcpy(BaseActual, "B2");
                         const int resultado = GuardarUltimaBase();
                         CarpetaProyecto[0] = BaseActual[0] = '\0';
                         return resultado;
                     },
                     AvisoRegistros});
    // The mark of an orientation that did not stand, or of one about to set
    // the circle, added to the last station: a failure is told, since the
    // next start would trust the file (and nothing goes to the instrument).
    const struct {
        const char* nombre;
        int (*marcar)();
        int mensaje;
    } marcas[] = {{"MarcarUltimaBaseSinOrientar", MarcarUltimaBaseSinOrientar, 147},
                  {"MarcarUltimaBaseAntesDeOrientar", MarcarUltimaBaseAntesDeOrientar, 155}};
    for (const auto& [nombre, marcar, mensaje] : marcas)
        casos.push_back({nombre, "ultBase.txt", "B1\n0.0000\n1.500\n1.800\n",
                         [marcar = marcar](const char* r) {
                             std::snprintf(CarpetaProyecto, sizeof CarpetaProyecto, "%s", CarpetaDe(r).c_str());
                             const int resultado = marcar();
                             CarpetaProyecto[0] = '\0';
                             return resultado;
                         },
                         [mensaje = mensaje](const char* r) {
                             char texto[512];
                             std::snprintf(texto, sizeof texto, LeeMensaje(2, 8, mensaje), r);
                             return std::string(texto);
                         }});
    // The surface, saved over the one it was read from.
    casos.push_back({"Superficie::GuardarFichero", "obra.sup", "SUP viejo",
                     [](const char* r) {
                         // Written past the fault hook, which stops only the save.
                         const std::string texto = std::string(ostrel::testing::PrivateFolder()) + "superficie.txt";
                         std::ofstream(texto) << SUPERFICIE_TEXTO;
                         Superficie superficie;
                         EXPECT_EQ(superficie.ImportarTexto(texto.c_str()), 1);
                         return superficie.GuardarFichero(r);
                     },
                     AvisoRegistros});
    // Settings files of the program folder.
    casos.push_back({"EscribirEstiloPorDefecto", "dlg.ini", ESTILO,
                     [](const char* r) { return CDialogoBRENZO::EscribirEstiloPorDefecto(r); },
                     [](const char*) { return std::string("Error al crear fichero de configuración de ventana"); }});
    casos.push_back({"ConfiguracionNombres::Escribir", "nombres.txt", "B1,B2,\n",
                     [](const char* r) {
                         ConfiguracionNombres nombres;
                         std::snprintf(nombres.ruta, sizeof nombres.ruta, "%s", r);
                         std::strcpy(nombres.nombre1, "E7");
                         std::strcpy(nombres.nombre2, "E8");
                         return nombres.Escribir();
                     },
                     [](const char*) { return std::string(LeeMensaje(2, 9, 13)); }});
    return casos;
}

// Every file the folder should hold after a rewrite, in the listing's order.
std::vector<std::string> FicherosEsperados(const Reescritura& caso)
{
    std::vector<std::string> nombres{caso.fichero};
    for (const auto& [nombre, contenido] : caso.junto)
        nombres.push_back(nombre);
    std::sort(nombres.begin(), nombres.end());
    return nombres;
}

// The case's file and the files beside it, as the rewrite finds them; the
// file's path.
std::string PrepararCaso(const Reescritura& caso)
{
    const std::string ruta = Crear(caso.fichero, caso.contenido);
    for (const auto& [nombre, contenido] : caso.junto)
        Escribir(CarpetaDe(ruta.c_str()) + nombre, contenido);
    return ruta;
}

} // namespace

TEST(ReescriturasInterrumpidas, OriginalIntactAndUserToldAtEveryStep)
{
    ostrel::testing::CatalogosDelPrograma catalogos;
    for (const Reescritura& caso : Reescrituras()) {
        for (const char* paso : {"create", "write", "sync", "rename"}) {
            SCOPED_TRACE(std::string(caso.nombre) + " stopped at " + paso);
            const std::string ruta = PrepararCaso(caso);
            const std::string carpeta = CarpetaDe(ruta.c_str());
            ostrel::testing::MessageBoxRecorder cajas;
            int resultado;
            {
                FalloEnPaso fallo(paso);
                resultado = caso.reescribir(ruta.c_str());
            }
            EXPECT_EQ(resultado, 0);
            EXPECT_EQ(Contenido(ruta), caso.contenido);
            for (const auto& [nombre, contenido] : caso.junto)
                EXPECT_EQ(Contenido(carpeta + nombre), contenido);
            EXPECT_EQ(plataforma::ListFolder(carpeta, "*.*"), FicherosEsperados(caso));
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
        const std::string ruta = PrepararCaso(caso);
        ostrel::testing::MessageBoxRecorder cajas;
        EXPECT_EQ(caso.reescribir(ruta.c_str()), 1);
        EXPECT_NE(Contenido(ruta), caso.contenido);
        EXPECT_EQ(cajas.Texts(), caso.antes);
    }
}

// A rewrite that keeps what the old file holds reads it first: when the
// file is there but that read fails, it is no missing file. The rewrite
// answers 0 and the file stays byte for byte, with nothing left beside it.
// The writers that make the whole file from what they hold read nothing of
// the old one and are not asked.
TEST(ReescriturasInterrumpidas, AnOldFileThatDoesNotReadIsLeftWhole)
{
    const std::set<std::string> escribenEntero = {"CrearProyecto sobre otro", "Transversal::CrearIndice",
                                                  "GuardarUltimaBase", "Superficie::GuardarFichero",
                                                  "EscribirEstiloPorDefecto", "ConfiguracionNombres::Escribir"};
    ostrel::testing::CatalogosDelPrograma catalogos;
    for (const Reescritura& caso : Reescrituras()) {
        if (escribenEntero.count(caso.nombre) > 0)
            continue;
        SCOPED_TRACE(caso.nombre);
        const std::string ruta = PrepararCaso(caso);
        const std::string carpeta = CarpetaDe(ruta.c_str());
        ostrel::testing::MessageBoxRecorder cajas;
        int resultado;
        {
            ostrel::testing::FalloLectura fallo(ruta);
            resultado = caso.reescribir(ruta.c_str());
        }
        // The numbering run at every project open has nothing to number in
        // a file it cannot read.
        EXPECT_EQ(resultado, std::string(caso.nombre) == "NumerarCodigosTransversales" ? 1 : 0);
        EXPECT_EQ(Contenido(ruta), caso.contenido);
        EXPECT_EQ(plataforma::ListFolder(carpeta, "*.*"), FicherosEsperados(caso));
    }
}
