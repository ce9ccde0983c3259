// The project-data loader on a big synthetic project made at the start: a
// points file of 100,000 points, a third of them on coded kerb lines of 50
// points, and a cartography drawing of 10,000 DXF lines. Measured: loading
// points, coded lines, bases and cartography into a drawing window, and the
// first redraw of the loaded window; beside a bare load that parses the same
// files (fgets and sscanf, the DXF's group codes) into the same drawing items
// on the same layers, and a bare QPainter loop drawing the same primitives.
// Last, a project of a million points with a field book of 100,000 records
// opened in a new window: time and peak resident memory (goal: 3 times the
// files).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Razones.h"
#include "app/CarpetasPrograma.h"
#include "bench/CatalogosFuente.h"
#include "app/Configuracion.h"
#include "cad/CBaseCAD.h"
#include "cad/CBrenzCAD.h"
#include "cad/CPolilineaCAD.h"
#include "cad/CPuntosProyectoCAD.h"
#include "cad/CSegmentosCAD.h"
#include "app/Mensajes.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "data/TiposFicheroDatos.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "exchange/ImportadorDXF.h"
#include "exchange/InstalarImportadorDXF.h"
#include "platform/App.h"

namespace {

constexpr int PUNTOS = 100000;
constexpr int PUNTOS_POR_LINEA = 50;
constexpr int ENTIDADES_DXF = 10000;
constexpr double ANCHO_ZONA = 3000.0, ALTO_ZONA = 2000.0;  // metres
constexpr int ANCHO = 370, ALTO = 280;

std::string Carpeta()
{
    static const std::string carpeta = (std::filesystem::temp_directory_path() / "ostrel_bench_carga/").string();
    return carpeta;
}

std::string Ruta(const char* nombre) { return Carpeta() + nombre; }

struct Segmento {
    double x1, y1, x2, y2;
};

// The kerbs run in pairs of lines 7 m apart; every third point of the file
// lies on one. The rest are trees, manholes and lamp posts at random.
void EscribirPuntos()
{
    std::FILE* f = std::fopen(Ruta("grande.pun").c_str(), "w");
    std::mt19937 azar(5);
    std::uniform_real_distribution<double> x(0, ANCHO_ZONA), y(0, ALTO_ZONA), z(95, 120);
    const char* sueltos[] = {"ARBOL", "POZO", "FAROLA"};
    int i = 0;
    while (i < PUNTOS) {
        const double x0 = x(azar), y0 = y(azar);
        for (int k = 0; k < PUNTOS_POR_LINEA && i < PUNTOS; k++, i++)
            std::fprintf(f, "%d %.3f %.3f %.3f BORDE%s\n", i + 1, x0 + 2.0 * k, y0 + 0.5 * k, z(azar), k ? "" : " I");
        for (int k = 0; k < 2 * PUNTOS_POR_LINEA && i < PUNTOS; k++, i++)
            std::fprintf(f, "%d %.3f %.3f %.3f %s\n", i + 1, x(azar), y(azar), z(azar), sueltos[k % 3]);
    }
    std::fclose(f);
}

void EscribirDXF()
{
    std::FILE* f = std::fopen(Ruta("cartografia.dxf").c_str(), "w");
    std::fputs("0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n", f);
    std::mt19937 azar(9);
    std::uniform_real_distribution<double> x(0, ANCHO_ZONA), y(0, ALTO_ZONA), paso(-20, 20);
    const char* capas[] = {"EDIFICIOS", "ACERAS", "CURVAS", "MUROS"};
    for (int i = 0; i < ENTIDADES_DXF; i++) {
        const double x0 = x(azar), y0 = y(azar);
        std::fprintf(f, "0\nLINE\n8\n%s\n10\n%.3f\n20\n%.3f\n30\n0.0\n11\n%.3f\n21\n%.3f\n31\n0.0\n", capas[i % 4], x0,
                     y0, x0 + paso(azar), y0 + paso(azar));
    }
    std::fputs("0\nENDSEC\n0\nEOF\n", f);
    std::fclose(f);
}

bool PrepararProyecto()
{
    std::filesystem::remove_all(Carpeta());
    std::filesystem::create_directories(Carpeta());
    std::snprintf(RutaConfiguracion, sizeof RutaConfiguracion, "%s", Ruta("config.ini").c_str());
    if (!CrearConfiguracionPorDefecto())
        return false;
    std::snprintf(ProyectoActual, sizeof ProyectoActual, "%s", Ruta("grande.prj").c_str());
    std::snprintf(CarpetaProyecto, sizeof CarpetaProyecto, "%s", Carpeta().c_str());
    if (CrearProyecto(ProyectoActual, PROYECTO_ET) != 1)
        return false;
    EscribirPuntos();
    EscribirDXF();
    std::FILE* f = std::fopen(Ruta("grande.bdc").c_str(), "w");
    std::fputs("ARBOL\t  2\tP\tVEGETACION\t  3\t\tarbol\nBORDE\t  1\tL\tBORDES\t  1\t\tbordillo\n"
               "FAROLA\t  4\tP\tALUMBRADO\t  2\t\tfarola\nPOZO\t  3\tP\tPOZOS\t  5\t\tpozo\n",
               f);
    std::fclose(f);
    f = std::fopen(Ruta("grande.bse").c_str(), "w");
    std::fputs("B1 1500.000 1000.000 100.000 1.00000000 clavo\nB2 1600.000 1100.000 101.000 1.00000000 hito\n", f);
    std::fclose(f);
    char mensaje[LONGITUD_MENSAJE_DXF];
    if (!ImportadorDXF().ConvertirDXF(Ruta("cartografia.dxf").c_str(), mensaje))
        return false;
    return AsignarRutaProyecto(Ruta("grande.pun").c_str(), TIPO_PUNTOS) == 1
           && AsignarRutaProyecto(Ruta("grande.bse").c_str(), TIPO_BASES) == 1
           && AsignarRutaProyecto(Ruta("grande.bdc").c_str(), TIPO_CODIGOS) == 1
           && AsignarRutaProyecto(Ruta("cartografia.dxf").c_str(), TIPO_CARTOGRAFIA) == 1;
}

// A window filled once through the loader's dialog, as a feature fills it;
// the benchmarks run the loading routine again on it.
struct Cargado {
    CBrenzCAD cad;
    CBrenzcadLeyendoDlg cargador;
};

Cargado& Proyecto()
{
    static std::unique_ptr<Cargado> cargado;
    if (cargado)
        return *cargado;
    cargado = std::make_unique<Cargado>();
    cargado->cad.FijarTamanoVentana(ANCHO, ALTO);
    cargado->cad.Inicializar();
    Vector<int> codigos(8);
    for (int c : {CONTENIDO_CARTOGRAFIA, CONTENIDO_PUNTOS, CONTENIDO_LINEAS_CODIGOS, CONTENIDO_BASES})
        codigos.Anadir(c);
    cargado->cargador.Cargar(&cargado->cad, &codigos, "");
    return *cargado;
}

void CargaDatos(benchmark::State& estado)
{
    Cargado& p = Proyecto();
    for (auto _ : estado) {
        p.cad.VaciarCapas();
        p.cargador.CargarDatos();
    }
    estado.counters["elementos"] = p.cad.NumElementos();
}

void PrimerRedibujo(benchmark::State& estado)
{
    Cargado& p = Proyecto();
    for (auto _ : estado) {
        p.cad.FijarEscala(ESCALA_NO_FIJADA);
        p.cad.FijarVentana(RectanguloEnvolvente());
        p.cad.Regenerar();
        p.cad.Redibujar();
    }
}

// The bare load: every line of the points file through sscanf into the
// points item and, for the kerbs, into their coded line's item; the DXF read
// as group code and value pairs into a two-vertex polyline per LINE; the two
// bases; all on the layers the loader uses.
void CargaSimple(benchmark::State& estado)
{
    Cargado& p = Proyecto();
    const std::string capaPuntos = LeeMensaje(0, 4, 134), capaBases = LeeMensaje(0, 4, 135);
    char linea[256], nombre[64], codigo[128], sufijo[8], valor[256];
    double x, y, z;
    for (auto _ : estado) {
        p.cad.VaciarCapas();
        auto puntos = std::make_unique<CPuntosProyectoCAD>();
        auto bordes = std::make_unique<CSegmentosCAD>();
        bordes->FijarColorACI(1);
        std::FILE* f = std::fopen(Ruta("grande.pun").c_str(), "r");
        while (std::fgets(linea, sizeof linea, f) != nullptr) {
            const int n = std::sscanf(linea, "%63s %lf %lf %lf %127s %7s", nombre, &x, &y, &z, codigo, sufijo);
            if (n < 5)
                continue;
            const bool inicio = n == 6;
            if (inicio)
                std::strcat(std::strcat(codigo, " "), sufijo);
            puntos->Anadir(Punto3D{x, y, z}, nombre, codigo);
            if (std::strncmp(codigo, "BORDE", 5) == 0) {
                if (inicio)
                    bordes->NuevaPolilinea();
                bordes->AnadirVertice(x, y);
            }
        }
        std::fclose(f);
        p.cad.AnadirElemento("BORDES", bordes.release());
        for (const char* capa : {capaPuntos.c_str(), p.cad.NombreCapaNombres(), p.cad.NombreCapaCotas(),
                                 p.cad.NombreCapaCodigos()})
            p.cad.AnadirCapa(capa);
        p.cad.AnadirElemento(capaPuntos.c_str(), puntos.release());
        p.cad.AnadirElemento(capaBases.c_str(), new CBaseCAD(Punto3D{1500, 1000, 100}, "B1", "clavo"));
        p.cad.AnadirElemento(capaBases.c_str(), new CBaseCAD(Punto3D{1600, 1100, 101}, "B2", "hito"));

        f = std::fopen(Ruta("cartografia.dxf").c_str(), "r");
        char capa[256] = "";
        double v[4] = {};
        bool enLinea = false;
        const auto terminar = [&] {
            if (!enLinea)
                return;
            auto* l = new CPolilineaCAD;
            l->AnadirVertice(Punto3D{v[0], v[1], 0.0}, &p.cad);
            l->AnadirVertice(Punto3D{v[2], v[3], 0.0}, &p.cad);
            p.cad.FijarColorACIElemento(l, 0);
            p.cad.AnadirElemento(capa, l);
        };
        while (std::fgets(linea, sizeof linea, f) != nullptr && std::fgets(valor, sizeof valor, f) != nullptr) {
            valor[std::strcspn(valor, "\r\n")] = '\0';
            switch (std::atoi(linea)) {
            case 0:
                terminar();
                enLinea = std::strcmp(valor, "LINE") == 0;
                break;
            case 8:
                std::snprintf(capa, sizeof capa, "%s", valor);
                break;
            case 10:
                v[0] = std::atof(valor);
                break;
            case 20:
                v[1] = std::atof(valor);
                break;
            case 11:
                v[2] = std::atof(valor);
                break;
            case 21:
                v[3] = std::atof(valor);
                break;
            default:
                break;
            }
        }
        std::fclose(f);
        benchmark::DoNotOptimize(p.cad.NumElementos());
    }
    estado.counters["elementos"] = p.cad.NumElementos();
    // The window goes back to the loader's items for the redraws.
    p.cad.VaciarCapas();
    p.cargador.CargarDatos();
}

// The bare loop: a cross per point, the kerb segments and the DXF lines
// straight onto an image of the drawing's size, whole project in view.
void BucleQPainter(benchmark::State& estado)
{
    std::vector<Segmento> segmentos;
    std::vector<std::pair<double, double>> puntos;
    char linea[256], nombre[64], codigo[128], sufijo[8];
    double x, y, z, xa = 0, ya = 0;
    std::FILE* f = std::fopen(Ruta("grande.pun").c_str(), "r");
    while (std::fgets(linea, sizeof linea, f) != nullptr) {
        const int n = std::sscanf(linea, "%63s %lf %lf %lf %127s %7s", nombre, &x, &y, &z, codigo, sufijo);
        puntos.push_back({x, y});
        if (std::string(codigo) == "BORDE" && n == 5)
            segmentos.push_back({xa, ya, x, y});
        xa = x;
        ya = y;
    }
    std::fclose(f);
    std::mt19937 azar(9);
    std::uniform_real_distribution<double> ax(0, ANCHO_ZONA), ay(0, ALTO_ZONA), paso(-20, 20);
    for (int i = 0; i < ENTIDADES_DXF; i++) {
        const double x0 = ax(azar), y0 = ay(azar);
        segmentos.push_back({x0, y0, x0 + paso(azar), y0 + paso(azar)});
    }
    Cargado& p = Proyecto();
    int ancho = 0, alto = 0;
    p.cad.TamanoDibujo(&ancho, &alto);
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    const double s = std::min(ancho / ANCHO_ZONA, alto / ALTO_ZONA);
    for (auto _ : estado) {
        QPainter g(&imagen);
        g.fillRect(imagen.rect(), Qt::white);
        g.setPen(QPen(QColor(0, 0, 0), 1));
        for (const auto& [px, py] : puntos) {
            const int u = int(px * s), v = int(alto - py * s);
            g.drawLine(u - 2, v, u + 2, v);
            g.drawLine(u, v - 2, u, v + 2);
        }
        g.setPen(QPen(QColor(255, 0, 0), 1));
        for (const Segmento& t : segmentos)
            g.drawLine(QPointF(t.x1 * s, alto - t.y1 * s), QPointF(t.x2 * s, alto - t.y2 * s));
        benchmark::DoNotOptimize(imagen.constBits());
    }
}

// A project of a million points (one in three on coded kerbs) and a field
// book of 100,000 records, opened in a new drawing window through the
// loader's dialog, as the user opens it: wall time and the peak of resident
// memory during the opening, in MB, over the points file's size and over the
// size of both files. Made once, at its first run.
constexpr int PUNTOS_MILLON = 1000000;
constexpr int REGISTROS_LIBRETA = 100000;

// Stations every 50 records, each with a few backsight readings and then
// readings to kerb points.
void EscribirLibreta(const std::string& ruta)
{
    std::FILE* f = std::fopen(ruta.c_str(), "w");
    int estacion = 0;
    for (int i = 0; i < REGISTROS_LIBRETA; ++i) {
        if (i % 50 == 0)
            std::fprintf(f, "\nS E%d 1.550 12.3456\n", ++estacion % 40);
        else if (i % 50 < 5)
            std::fprintf(f, "E B%d %0.4lf 99.5000 120.250 1.800 REF\n", i % 7, i * 0.01);
        else
            std::fprintf(f, "P %d %0.4lf 98.0000 25.000 1.500 BORDE\n", i, i * 0.003);
    }
    std::fclose(f);
}

long CampoEstado(const char* campo)
{
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (f == nullptr)
        return 0;
    char linea[256];
    long valor = 0;
    const std::size_t largo = std::strlen(campo);
    while (std::fgets(linea, sizeof linea, f) != nullptr) {
        if (std::strncmp(linea, campo, largo) == 0) {
            valor = std::strtol(linea + largo, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return valor;
}

void AbrirProyectoMillon(benchmark::State& estado)
{
    const std::string millon = Ruta("millon.pun");
    if (!std::filesystem::exists(millon)) {
        std::FILE* f = std::fopen(millon.c_str(), "w");
        std::mt19937 azar(5);
        std::uniform_real_distribution<double> x(0, ANCHO_ZONA), y(0, ALTO_ZONA), z(95, 120);
        const char* sueltos[] = {"ARBOL", "POZO", "FAROLA"};
        for (int i = 0; i < PUNTOS_MILLON;) {
            const double x0 = x(azar), y0 = y(azar);
            for (int k = 0; k < PUNTOS_POR_LINEA && i < PUNTOS_MILLON; k++, i++)
                std::fprintf(f, "%d %.3f %.3f %.3f BORDE%s\n", i + 1, x0 + 2.0 * k, y0 + 0.5 * k, z(azar),
                             k ? "" : " I");
            for (int k = 0; k < 2 * PUNTOS_POR_LINEA && i < PUNTOS_MILLON; k++, i++)
                std::fprintf(f, "%d %.3f %.3f %.3f %s\n", i + 1, x(azar), y(azar), z(azar), sueltos[k % 3]);
        }
        std::fclose(f);
    }
    const std::string libreta = Ruta("millon.lea");
    if (!std::filesystem::exists(libreta))
        EscribirLibreta(libreta);
    AsignarRutaProyecto(millon.c_str(), TIPO_PUNTOS);
    AsignarRutaProyecto(libreta.c_str(), TIPO_LEVANTAMIENTO);
    const double tamano = static_cast<double>(std::filesystem::file_size(millon));
    const double ficheros = tamano + static_cast<double>(std::filesystem::file_size(libreta));
    double picoMB = 0.0;
    long elementos = 0;
    for (auto _ : estado) {
        malloc_trim(0);
        { std::ofstream("/proc/self/clear_refs") << "5"; }
        const long antes = CampoEstado("VmRSS:");
        auto cad = std::make_unique<CBrenzCAD>();
        cad->FijarTamanoVentana(ANCHO, ALTO);
        cad->Inicializar();
        Vector<int> codigos(8);
        for (int c : {CONTENIDO_PUNTOS, CONTENIDO_LINEAS_CODIGOS, CONTENIDO_BASES})
            codigos.Anadir(c);
        CBrenzcadLeyendoDlg cargador;
        cargador.Cargar(cad.get(), &codigos, "");
        picoMB = static_cast<double>(CampoEstado("VmHWM:") - antes) / 1024.0;
        elementos = cad->NumElementos();
    }
    QuitarRutaProyecto(libreta.c_str(), TIPO_LEVANTAMIENTO);
    AsignarRutaProyecto(Ruta("grande.pun").c_str(), TIPO_PUNTOS);
    estado.counters["pico_MB"] = picoMB;
    estado.counters["pico/fichero"] = picoMB * 1024.0 * 1024.0 / tamano;
    estado.counters["pico/ficheros"] = picoMB * 1024.0 * 1024.0 / ficheros;
    estado.counters["elementos"] = static_cast<double>(elementos);
}

BENCHMARK(CargaDatos)->Unit(benchmark::kMillisecond);
BENCHMARK(PrimerRedibujo)->Unit(benchmark::kMillisecond);
BENCHMARK(CargaSimple)->Unit(benchmark::kMillisecond);
BENCHMARK(BucleQPainter)->Unit(benchmark::kMillisecond);
BENCHMARK(AbrirProyectoMillon)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ostrel::platform::StartWindowSystem(argc, argv);
    // The catalogues of the sources: the layer and loader texts.
    UsarCatalogosFuente();
    InstalarImportadorDXF();
    if (!PrepararProyecto()) {
        std::fprintf(stderr, "the synthetic project could not be made in %s\n", Carpeta().c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    RazonesBench informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    informe.Imprimir({{"CargaDatos", "CargaSimple", 0.0}, {"PrimerRedibujo", "BucleQPainter", 0.0}});
    informe.ImprimirCifras({{"AbrirProyectoMillon/iterations:1/real_time", "pico/fichero", 3.0},
                            {"AbrirProyectoMillon/iterations:1/real_time", "pico/ficheros", 3.0},
                            {"AbrirProyectoMillon/iterations:1/real_time", "pico_MB", 0.0}});
    benchmark::Shutdown();
    return 0;
}
