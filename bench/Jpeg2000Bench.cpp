// Redraw of a JPEG 2000 background of 20,000 x 20,000 pixels (tiles of 1024,
// six resolution levels) in an 800 x 600 drawing window, zoomed out to the
// whole image and zoomed in to one image pixel a window pixel, that one also
// turned by 50 gon. Beside each view that is not turned, OpenJPEG alone
// decodes the same region at the same resolution level: the item's own cost
// is what the ratio shows above 1 (placement, conversion to the window's
// pixels, the copy into the drawing).
//
// The image is made on the first run, tile by tile so that it never lies
// whole in memory, and kept in bench/datos/ of the build folder.
#include <benchmark/benchmark.h>
#include <openjpeg.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/CatalogosFuente.h"
#include "bench/Razones.h"
#include "cad/CBrenzCAD.h"
#include "exchange/CImagenEcw.h"
#include "platform/App.h"
#include "platform/Files.h"
#include "platform/Jpeg2000.h"

namespace {

constexpr int LADO = 20000;
constexpr int TESELA = 1024;
constexpr int NIVELES = 6;
constexpr double CELDA = 0.25;  // metres a pixel
constexpr double ORIGEN_X = 440000.0, ORIGEN_Y = 4480000.0;
constexpr int ANCHO_VENTANA = 800, ALTO_VENTANA = 600;

std::string Carpeta()
{
    std::string carpeta = ostrel::platform::ProgramFolder() + "datos/";
    ostrel::platform::CreateFolder(carpeta);
    return carpeta;
}

// An orthophoto-like pattern: smooth fields crossed by roads every 500 pixels.
unsigned char Muestra(int x, int y, int banda)
{
    if (x % 500 < 6 || y % 500 < 6)
        return 200;
    const int campo = (x / 500 * 7 + y / 500 * 13) % 5;
    return static_cast<unsigned char>(60 + campo * 30 + ((x + y) >> 6) % 20 + banda * 15);
}

bool Crear(const std::string& ruta)
{
    opj_cparameters_t p;
    opj_set_default_encoder_parameters(&p);
    p.tcp_numlayers = 1;
    p.tcp_rates[0] = 20.0f;
    p.cp_disto_alloc = 1;
    p.tile_size_on = OPJ_TRUE;
    p.cp_tdx = p.cp_tdy = TESELA;
    p.numresolution = NIVELES;
    p.tcp_mct = 1;
    opj_image_cmptparm_t bandas[3] = {};
    for (auto& b : bandas) {
        b.dx = b.dy = 1;
        b.w = b.h = LADO;
        b.prec = 8;
    }
    opj_image_t* imagen = opj_image_tile_create(3, bandas, OPJ_CLRSPC_SRGB);
    imagen->x1 = imagen->y1 = LADO;
    opj_codec_t* codec = opj_create_compress(OPJ_CODEC_JP2);
    const std::string temporal = ruta + ".parcial";
    opj_stream_t* flujo = opj_stream_create_default_file_stream(temporal.c_str(), OPJ_FALSE);
    bool bien = opj_setup_encoder(codec, &p, imagen) && (opj_codec_set_threads(codec, 2), true)
                && opj_start_compress(codec, imagen, flujo);
    const int teselas = (LADO + TESELA - 1) / TESELA;
    std::vector<unsigned char> datos;
    for (int t = 0; bien && t < teselas * teselas; t++) {
        const int x0 = t % teselas * TESELA, y0 = t / teselas * TESELA;
        const int w = std::min(TESELA, LADO - x0), h = std::min(TESELA, LADO - y0);
        datos.resize(static_cast<std::size_t>(w) * h * 3);
        for (int b = 0; b < 3; b++)
            for (int y = 0; y < h; y++)
                for (int x = 0; x < w; x++)
                    datos[(static_cast<std::size_t>(b) * h + y) * w + x] = Muestra(x0 + x, y0 + y, b);
        bien = opj_write_tile(codec, static_cast<OPJ_UINT32>(t), datos.data(), static_cast<OPJ_UINT32>(datos.size()),
                              flujo);
    }
    bien = bien && opj_end_compress(codec, flujo);
    opj_stream_destroy(flujo);
    opj_destroy_codec(codec);
    opj_image_destroy(imagen);
    return bien && std::rename(temporal.c_str(), ruta.c_str()) == 0;
}

const std::string& Imagen()
{
    static const std::string ruta = [] {
        const std::string r = Carpeta() + "ortofoto_20000.jp2";
        if (!ostrel::platform::FileExists(r)) {
            std::fprintf(stderr, "Making %s (once; it is kept for later runs)...\n", r.c_str());
            if (!Crear(r)) {
                std::fprintf(stderr, "could not make the image\n");
                std::exit(1);
            }
        }
        std::FILE* f = std::fopen((Carpeta() + "ortofoto_20000.j2w").c_str(), "w");
        std::fprintf(f, "%.3f\n0\n0\n%.3f\n%.3f\n%.3f\n", CELDA, -CELDA, ORIGEN_X, ORIGEN_Y);
        std::fclose(f);
        return r;
    }();
    return ruta;
}

struct Ventana {
    CBrenzCAD cad;
    CImagenEcw* imagen = new CImagenEcw;

    Ventana()
    {
        cad.FijarTamanoVentana(ANCHO_VENTANA, ALTO_VENTANA);
        cad.Inicializar();
        if (!imagen->Cargar(Imagen().c_str()))
            std::exit(1);
        cad.AnadirElemento("ortofoto", imagen);
        cad.Regenerar();
    }
};

// Zoomed out: the whole image; zoomed in: 800 x 600 image pixels in the middle.
void Ver(CBrenzCAD& cad, bool ampliada)
{
    const double lado = LADO * CELDA;
    if (ampliada) {
        const double cx = ORIGEN_X + lado / 2, cy = ORIGEN_Y - lado / 2;
        cad.ZoomVentana(Punto3D{cx - ANCHO_VENTANA * CELDA / 2, cy - ALTO_VENTANA * CELDA / 2, 0},
                        Punto3D{cx + ANCHO_VENTANA * CELDA / 2, cy + ALTO_VENTANA * CELDA / 2, 0});
    } else {
        cad.ZoomVentana(Punto3D{ORIGEN_X, ORIGEN_Y - lado, 0}, Punto3D{ORIGEN_X + lado, ORIGEN_Y, 0});
    }
}

void Redibujo(benchmark::State& state, bool ampliada, double giro)
{
    Ventana v;
    Ver(v.cad, ampliada);
    v.cad.FijarRotacion(giro);
    for (auto _ : state)
        v.cad.Redibujar();
    state.counters["regiones"] = v.imagen->RegionesLeidas();
}

// What the item asked the decoder for in that view: region and output size.
struct Peticion {
    int x0, y0, x1, y1, ancho, alto;
};

Peticion PeticionDeLaVista(bool ampliada)
{
    // Worked out as the item's placement does: the window's pixels that the
    // image covers, and the image pixels under them.
    Ventana v;
    Ver(v.cad, ampliada);
    Punto3D a, b;
    v.cad.MundoAPantalla(&a, v.imagen->Esquina1());
    v.cad.MundoAPantalla(&b, v.imagen->Esquina2());
    const int izquierda = std::max(0, static_cast<int>(a.x)), arriba = std::max(0, static_cast<int>(a.y));
    const int derecha = std::min(ANCHO_VENTANA, static_cast<int>(b.x));
    const int abajo = std::min(ALTO_VENTANA, static_cast<int>(b.y));
    Punto3D p, q;
    v.cad.PantallaAMundo(&p, Punto3D{static_cast<double>(izquierda), static_cast<double>(arriba), 0});
    v.cad.PantallaAMundo(&q, Punto3D{static_cast<double>(derecha), static_cast<double>(abajo), 0});
    Peticion r;
    r.x0 = std::clamp(static_cast<int>((p.x - ORIGEN_X) / CELDA), 0, LADO - 1);
    r.y0 = std::clamp(static_cast<int>((ORIGEN_Y - p.y) / CELDA), 0, LADO - 1);
    r.x1 = std::clamp(static_cast<int>((q.x - ORIGEN_X) / CELDA), r.x0 + 1, LADO);
    r.y1 = std::clamp(static_cast<int>((ORIGEN_Y - q.y) / CELDA), r.y0 + 1, LADO);
    r.ancho = derecha - izquierda;
    r.alto = abajo - arriba;
    return r;
}

// OpenJPEG alone: header, resolution level, area, decode.
void SoloOpenJPEG(benchmark::State& state, bool ampliada)
{
    const Peticion r = PeticionDeLaVista(ampliada);
    ostrel::platform::Jpeg2000Image niveles;
    niveles.Open(Imagen());
    const int nivel = niveles.LevelFor(r.x1 - r.x0, r.y1 - r.y0, r.ancho, r.alto);
    for (auto _ : state) {
        opj_codec_t* codec = opj_create_decompress(OPJ_CODEC_JP2);
        opj_stream_t* flujo = opj_stream_create_default_file_stream(Imagen().c_str(), OPJ_TRUE);
        opj_dparameters_t p;
        opj_set_default_decoder_parameters(&p);
        opj_image_t* imagen = nullptr;
        const bool bien = opj_setup_decoder(codec, &p) && opj_read_header(flujo, codec, &imagen)
                          && opj_set_decoded_resolution_factor(codec, static_cast<OPJ_UINT32>(nivel))
                          && opj_set_decode_area(codec, imagen, r.x0, r.y0, r.x1, r.y1)
                          && opj_decode(codec, flujo, imagen) && opj_end_decompress(codec, flujo);
        if (!bien)
            state.SkipWithError("OpenJPEG failed");
        benchmark::DoNotOptimize(imagen->comps[0].data);
        opj_image_destroy(imagen);
        opj_stream_destroy(flujo);
        opj_destroy_codec(codec);
    }
    state.counters["nivel"] = nivel;
    state.counters["pixeles"] = static_cast<double>(r.ancho) * r.alto;
}

// The raster layer alone: the same region decoded into window pixels.
void SoloLectura(benchmark::State& state, bool ampliada)
{
    const Peticion r = PeticionDeLaVista(ampliada);
    ostrel::platform::Jpeg2000Image imagen;
    imagen.Open(Imagen());
    std::vector<std::uint8_t> pixeles(static_cast<std::size_t>(r.ancho) * r.alto * 4);
    for (auto _ : state)
        if (imagen.ReadRegion(r.x0, r.y0, r.x1, r.y1, r.ancho, r.alto, pixeles.data(), r.ancho * 4)
            != ostrel::platform::RasterError::None)
            state.SkipWithError("the raster layer failed");
}

BENCHMARK_CAPTURE(Redibujo, alejada, false, 0.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SoloLectura, alejada, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SoloOpenJPEG, alejada, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Redibujo, ampliada, true, 0.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SoloLectura, ampliada, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SoloOpenJPEG, ampliada, true)->Unit(benchmark::kMillisecond);
// A turned map shows the box around its window: a larger region, drawn turned.
BENCHMARK_CAPTURE(Redibujo, ampliada_girada, true, 50.0)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ostrel::platform::StartWindowSystem(argc, argv);
    UsarCatalogosFuente();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Imagen();
    RazonesBench informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    informe.Imprimir({{"Redibujo/alejada", "SoloOpenJPEG/alejada", 1.5}, {"Redibujo/ampliada", "SoloOpenJPEG/ampliada", 1.5}});
    benchmark::Shutdown();
    return 0;
}
