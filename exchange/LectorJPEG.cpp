#include "exchange/LectorJPEG.h"

#include <csetjmp>
#include <cstdio>
#include <limits>
#include <memory>

#include <jerror.h>
#include <jpeglib.h>

#include "app/Formato.h"
#include "app/Mensajes.h"
#include "exchange/BufferBytes.h"
#include "platform/Dib.h"
#include "platform/FileHandle.h"

namespace {

constexpr int COMPONENTES_RGB = 3;

// libjpeg ends the program on an error unless its error handler jumps back
// to the decoding function; a file cut short is only a warning to it, but a
// damaged image here.
struct ErrorJPEG {
    jpeg_error_mgr base;
    std::jmp_buf salto;
    bool truncado;
};

[[noreturn]] void SalirConError(j_common_ptr decodificador)
{
    std::longjmp(reinterpret_cast<ErrorJPEG*>(decodificador->err)->salto, 1);
}

void Aviso(j_common_ptr decodificador, int nivel)
{
    if (nivel < 0 && decodificador->err->msg_code == JWRN_JPEG_EOF)
        reinterpret_cast<ErrorJPEG*>(decodificador->err)->truncado = true;
}

void SinSalida(j_common_ptr) {}

// What one decoding leaves: the image's RGB rows, top-down. It lives outside
// the function that calls setjmp, so a jump back leaves it in a known state.
struct Decodificacion {
    jpeg_decompress_struct decodificador;
    ErrorJPEG error;
    std::unique_ptr<BufferBytes> filas;
    int ancho = 0;
    int alto = 0;
};

bool Decodificar(std::FILE* fichero, Decodificacion* d)
{
    d->decodificador.err = jpeg_std_error(&d->error.base);
    d->error.base.error_exit = SalirConError;
    d->error.base.emit_message = Aviso;
    d->error.base.output_message = SinSalida;
    d->error.truncado = false;
    if (setjmp(d->error.salto)) {
        jpeg_destroy_decompress(&d->decodificador);
        return false;
    }
    jpeg_create_decompress(&d->decodificador);
    jpeg_stdio_src(&d->decodificador, fichero);
    jpeg_read_header(&d->decodificador, TRUE);
    // Grey-scale images come out as RGB too: every reader takes three bytes
    // a pixel. Kinds that libjpeg cannot turn into RGB fail here.
    d->decodificador.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d->decodificador);
    const long long ancho = d->decodificador.output_width;
    const long long alto = d->decodificador.output_height;
    if (d->decodificador.output_components != COMPONENTES_RGB
        || ancho * alto * COMPONENTES_RGB > std::numeric_limits<std::int32_t>::max()) {
        jpeg_destroy_decompress(&d->decodificador);
        return false;
    }
    d->ancho = static_cast<int>(ancho);
    d->alto = static_cast<int>(alto);
    const int bytesFila = d->ancho * COMPONENTES_RGB;
    JSAMPARRAY fila = (*d->decodificador.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&d->decodificador),
                                                           JPOOL_IMAGE, static_cast<JDIMENSION>(bytesFila), 1);
    d->filas = std::make_unique<BufferBytes>(d->ancho * d->alto);
    bool completo = true;
    while (completo && d->decodificador.output_scanline < d->decodificador.output_height)
        completo = jpeg_read_scanlines(&d->decodificador, fila, 1) == 1 && d->filas->Anadir(fila[0], bytesFila);
    if (completo)
        jpeg_finish_decompress(&d->decodificador);
    jpeg_destroy_decompress(&d->decodificador);
    return completo && !d->error.truncado;
}

void Error(char* error, int grupo, int numero, const char* ruta, const char* formato = "%s\n%s")
{
    if (error != nullptr)
        FormatearEn(error, LONGITUD_ERROR_IMAGEN, formato, LeeMensaje(0, grupo, numero), ruta);
}

// Opens and decodes; false with the error text.
bool LeerImagen(const char* ruta, Decodificacion* d, char* error)
{
    ostrel::platform::FileHandle fichero(ruta, "rb");
    if (!fichero) {
        Error(error, 9, 27, ruta != nullptr ? ruta : "");
        return false;
    }
    const bool leido = Decodificar(fichero.Get(), d);
    if (!leido)
        Error(error, 9, 29, ruta);
    return leido;
}

} // namespace

int TamanoJPEG(int* ancho, int* alto, char* error, const char* ruta)
{
    auto d = std::make_unique<Decodificacion>();
    if (!LeerImagen(ruta, d.get(), error))
        return 0;
    *ancho = d->ancho;
    *alto = d->alto;
    return 1;
}

int DibujarJPEG(CDC* dc, char* error, const char* ruta)
{
    auto d = std::make_unique<Decodificacion>();
    if (!LeerImagen(ruta, d.get(), error))
        return 0;
    // The layer's bitmaps run top-down: row k of the image is row k here.
    BITMAPINFO info;
    info.bmiHeader.biWidth = (d->ancho + 3) / 4 * 4;
    info.bmiHeader.biHeight = -d->alto;
    info.bmiHeader.biXPelsPerMeter = info.bmiHeader.biYPelsPerMeter = 3780;
    void* bits = nullptr;
    CDibSection dib;
    if (!dib.CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits)) {
        Error(error, 4, 95, ruta, "%s\n\n%s");
        return 0;
    }
    const unsigned char* origen = d->filas->Datos();
    for (int k = 0; k < d->alto; k++) {
        unsigned char* destino = static_cast<unsigned char*>(bits) + static_cast<std::size_t>(k) * dib.Stride();
        for (int i = 0; i < d->ancho; i++, origen += COMPONENTES_RGB, destino += 4) {
            destino[0] = origen[2];
            destino[1] = origen[1];
            destino[2] = origen[0];
            destino[3] = 0xFF;
        }
    }
    const int ancho = d->ancho, alto = d->alto;
    d.reset();
    CDC memoria;
    if (!memoria.CreateCompatibleDC(dc)) {
        Error(error, 9, 28, ruta);
        return 0;
    }
    memoria.SelectObject(&dib);
    dc->BitBlt(0, 0, ancho, alto, &memoria, 0, 0, SRCCOPY);
    memoria.DeleteDC();
    return 1;
}

namespace {

// The memory source: the block is handed over once; a decoder that asks for
// more reads an end-of-image marker and warns, as libjpeg's own sources do,
// instead of reading the block again or past it.
struct FuenteMemoria {
    jpeg_source_mgr base;
    const JOCTET* datos;
    std::size_t tamano;
    bool entregado;
};

const JOCTET FIN_IMAGEN[] = {0xFF, JPEG_EOI};

void IniciarFuente(j_decompress_ptr) {}

void TerminarFuente(j_decompress_ptr) {}

boolean RellenarFuente(j_decompress_ptr decodificador)
{
    auto* fuente = reinterpret_cast<FuenteMemoria*>(decodificador->src);
    if (!fuente->entregado) {
        fuente->base.next_input_byte = fuente->datos;
        fuente->base.bytes_in_buffer = fuente->tamano;
        fuente->entregado = true;
        return TRUE;
    }
    WARNMS(decodificador, JWRN_JPEG_EOF);
    fuente->base.next_input_byte = FIN_IMAGEN;
    fuente->base.bytes_in_buffer = sizeof FIN_IMAGEN;
    return TRUE;
}

void SaltarFuente(j_decompress_ptr decodificador, long cuantos)
{
    if (cuantos < 1)
        return;
    jpeg_source_mgr* fuente = decodificador->src;
    while (static_cast<std::size_t>(cuantos) > fuente->bytes_in_buffer) {
        cuantos -= static_cast<long>(fuente->bytes_in_buffer);
        fuente->fill_input_buffer(decodificador);
    }
    fuente->next_input_byte += cuantos;
    fuente->bytes_in_buffer -= static_cast<std::size_t>(cuantos);
}

} // namespace

void FuenteMemoriaJPEG(jpeg_decompress_struct* decodificador, const unsigned char* datos, std::size_t tamano)
{
    if (decodificador->src == nullptr)
        decodificador->src = static_cast<jpeg_source_mgr*>((*decodificador->mem->alloc_small)(
            reinterpret_cast<j_common_ptr>(decodificador), JPOOL_PERMANENT, sizeof(FuenteMemoria)));
    auto* fuente = reinterpret_cast<FuenteMemoria*>(decodificador->src);
    fuente->base.init_source = IniciarFuente;
    fuente->base.fill_input_buffer = RellenarFuente;
    fuente->base.skip_input_data = SaltarFuente;
    fuente->base.resync_to_restart = jpeg_resync_to_restart;
    fuente->base.term_source = TerminarFuente;
    fuente->base.next_input_byte = nullptr;
    fuente->base.bytes_in_buffer = 0;
    fuente->datos = datos;
    fuente->tamano = tamano;
    fuente->entregado = false;
}
