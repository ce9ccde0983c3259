#include "exchange/LectorJPEG.h"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>

#include <jerror.h>
#include <jpeglib.h>

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "exchange/BufferBytes.h"
#include "platform/Dib.h"
#include "platform/FileHandle.h"

namespace {

constexpr int COMPONENTES_RGB = 3;

// The most pixels a background image may declare. Drawing one holds, at its
// peak, the window's bitmap (4 bytes a pixel), the decoded rows (3 bytes a
// pixel, 5 while their buffer grows by its last step) and, for a progressive
// file, libjpeg's coefficients of the whole image (2 bytes a sample, up to 6
// a pixel): some 15 bytes a pixel. A scaled decode would not help, since the
// coefficients stay full size. 32 million pixels (a 24-megapixel photograph,
// a sheet scanned at 8000 x 4000) keep that under 500 MB, what a field
// computer can spare beside the program and its project.
constexpr long long PIXELES_MAXIMOS_JPEG = 32'000'000;
static_assert(PIXELES_MAXIMOS_JPEG * COMPONENTES_RGB <= std::numeric_limits<std::int32_t>::max(),
              "the decoded rows of the largest image fit the 32-bit sizes of BufferBytes");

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

// Why an image is refused.
enum class Fallo { Ninguno, Formato, Grande, Cortada };

// Reads the bytes of a file through a block of its own.
class LectorBloques {
public:
    explicit LectorBloques(std::FILE* f) : m_fichero(f) {}

    // The next byte, or -1 at the end of the file.
    int Siguiente() { return Rellenar() ? m_bloque[m_posicion++] : -1; }

    // Passes over `n` bytes; false when the file ends first.
    bool Saltar(long n)
    {
        while (n > 0) {
            if (!Rellenar())
                return false;
            const std::size_t aqui = std::min(m_leidos - m_posicion, static_cast<std::size_t>(n));
            m_posicion += aqui;
            n -= static_cast<long>(aqui);
        }
        return true;
    }

private:
    // false at the end of the file.
    bool Rellenar()
    {
        if (m_posicion == m_leidos) {
            m_leidos = std::fread(m_bloque, 1, sizeof m_bloque, m_fichero);
            m_posicion = 0;
        }
        return m_posicion < m_leidos;
    }

    std::FILE* m_fichero;
    unsigned char m_bloque[16384];
    std::size_t m_posicion = 0;
    std::size_t m_leidos = 0;
};

// Markers of the JPEG format that matter to the walk below.
constexpr int MARCADOR_RELLENO = 0x00;   // a 0xFF byte inside scan data
constexpr int MARCADOR_RST0 = 0xD0;      // restart markers RST0-RST7
constexpr int MARCADOR_RST7 = 0xD7;
constexpr int MARCADOR_FIN = 0xD9;       // end of image

// Whether the file holds the image's data to its end-of-image marker, from
// the first scan's data at `inicio`: scan data (where a 0xFF byte is followed
// by a 0 or a restart marker) and, between the scans of a progressive file,
// marker segments, passed over by their lengths. Only bytes are read, nothing
// is decoded.
bool DatosCompletos(std::FILE* fichero, long inicio)
{
    if (inicio < 0 || std::fseek(fichero, inicio, SEEK_SET) != 0)
        return false;
    LectorBloques bytes(fichero);
    for (;;) {
        int c = bytes.Siguiente();
        if (c < 0)
            return false;
        if (c != 0xFF)
            continue;
        do
            c = bytes.Siguiente();
        while (c == 0xFF);
        if (c < 0)
            return false;
        if (c == MARCADOR_FIN)
            return true;
        if (c == MARCADOR_RELLENO || (c >= MARCADOR_RST0 && c <= MARCADOR_RST7))
            continue;
        // A segment's length counts its own two bytes.
        const int alto = bytes.Siguiente();
        const int bajo = bytes.Siguiente();
        const long largo = alto < 0 || bajo < 0 ? -1 : (alto << 8 | bajo);
        if (largo < 2 || !bytes.Saltar(largo - 2))
            return false;
    }
}

// What one decoding leaves: the image's RGB rows, top-down. It lives outside
// the function that calls setjmp, so a jump back leaves it in a known state.
struct Decodificacion {
    jpeg_decompress_struct decodificador;
    ErrorJPEG error;
    std::unique_ptr<BufferBytes> filas;
    int ancho = 0;
    int alto = 0;
    Fallo fallo = Fallo::Ninguno;
};

// The size the header declares is checked before anything is decoded, and so
// is the presence of the data to the end of the image: a few hundred bytes
// may declare a picture of gigabytes. Grey-scale images come out as RGB too:
// every reader takes three bytes a pixel, and the kinds that libjpeg cannot
// turn into RGB are refused with the header.
Fallo ComprobarCabecera(std::FILE* fichero, const jpeg_decompress_struct& decodificador)
{
    const long long pixeles = static_cast<long long>(decodificador.image_width) * decodificador.image_height;
    if (pixeles > PIXELES_MAXIMOS_JPEG)
        return Fallo::Grande;
    const J_COLOR_SPACE color = decodificador.jpeg_color_space;
    if (color != JCS_GRAYSCALE && color != JCS_YCbCr && color != JCS_RGB)
        return Fallo::Formato;
    // The source has read ahead of the header: the scan data starts that
    // many bytes before the file's position. The walk leaves the file where
    // the source expects it.
    const long fuente = std::ftell(fichero);
    const long inicio = fuente - static_cast<long>(decodificador.src->bytes_in_buffer);
    const bool completos = DatosCompletos(fichero, inicio);
    if (std::fseek(fichero, fuente, SEEK_SET) != 0 || !completos)
        return Fallo::Cortada;
    return Fallo::Ninguno;
}

// Reads the header, checks it and, unless `soloCabecera`, decodes the rows.
bool Decodificar(std::FILE* fichero, Decodificacion* d, bool soloCabecera)
{
    d->decodificador.err = jpeg_std_error(&d->error.base);
    d->error.base.error_exit = SalirConError;
    d->error.base.emit_message = Aviso;
    d->error.base.output_message = SinSalida;
    d->error.truncado = false;
    d->fallo = Fallo::Formato;
    if (setjmp(d->error.salto)) {
        jpeg_destroy_decompress(&d->decodificador);
        return false;
    }
    jpeg_create_decompress(&d->decodificador);
    jpeg_stdio_src(&d->decodificador, fichero);
    jpeg_read_header(&d->decodificador, TRUE);
    d->fallo = ComprobarCabecera(fichero, d->decodificador);
    if (d->fallo != Fallo::Ninguno || soloCabecera) {
        d->ancho = static_cast<int>(d->decodificador.image_width);
        d->alto = static_cast<int>(d->decodificador.image_height);
        jpeg_destroy_decompress(&d->decodificador);
        return d->fallo == Fallo::Ninguno;
    }
    d->fallo = Fallo::Formato;
    d->decodificador.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d->decodificador);
    if (d->decodificador.output_components != COMPONENTES_RGB) {
        jpeg_destroy_decompress(&d->decodificador);
        return false;
    }
    d->ancho = static_cast<int>(d->decodificador.output_width);
    d->alto = static_cast<int>(d->decodificador.output_height);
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
    if (completo && d->error.truncado)
        d->fallo = Fallo::Cortada;
    else if (completo)
        d->fallo = Fallo::Ninguno;
    return d->fallo == Fallo::Ninguno;
}

void Error(char* error, int grupo, int numero, const char* ruta, const char* formato = "%s\n%s")
{
    if (error != nullptr)
        FormatearEn(error, LONGITUD_ERROR_IMAGEN, formato, LeeMensaje(0, grupo, numero), ruta);
}

// The text of a refusal: the catalogue's, a line break and the path.
void ErrorDeFallo(char* error, const Decodificacion& d, const char* ruta)
{
    switch (d.fallo) {
    case Fallo::Grande:
        if (error != nullptr)
            FormatearEn(error, LONGITUD_ERROR_IMAGEN, "%s\n%s",
                        FormatearMensaje(0, 9, 31, d.ancho, d.alto, PIXELES_MAXIMOS_JPEG / 1'000'000).c_str(), ruta);
        return;
    case Fallo::Cortada: return Error(error, 9, 39, ruta);
    default: return Error(error, 9, 29, ruta);
    }
}

// Opens and reads the image (its header only, or all of it); false with the
// error text.
bool LeerImagen(const char* ruta, Decodificacion* d, char* error, bool soloCabecera)
{
    ostrel::platform::FileHandle fichero(ruta, "rb");
    if (!fichero) {
        Error(error, 9, 27, ruta != nullptr ? ruta : "");
        return false;
    }
    const bool leido = Decodificar(fichero.Get(), d, soloCabecera);
    if (!leido)
        ErrorDeFallo(error, *d, ruta);
    return leido;
}

} // namespace

int TamanoJPEG(int* ancho, int* alto, char* error, const char* ruta)
{
    auto d = std::make_unique<Decodificacion>();
    if (!LeerImagen(ruta, d.get(), error, true))
        return 0;
    *ancho = d->ancho;
    *alto = d->alto;
    return 1;
}

int DibujarJPEG(CDC* dc, char* error, const char* ruta)
{
    auto d = std::make_unique<Decodificacion>();
    if (!LeerImagen(ruta, d.get(), error, false))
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
