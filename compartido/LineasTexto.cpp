/*
 * Cuts text into lines, from memory or from an open file in 64 KB blocks, and tests and copies
 * record lines. Both readers find the break with BuscarFinLinea and fill the line's views through
 * Separar. Those views own nothing: they point into the caller's data, the block or `partida`.
 * CopiarLineaRegistro checks no size, so EsLineaRegistro must accept the line first.
 */
#include "compartido/LineasTexto.h"

namespace {

// The line's views from its bytes; the first line of a file loses a
// byte-order mark from its text (its bytes keep it).
void Separar(std::string_view bytes, std::size_t salto, std::int64_t posicion, LineaTexto& linea)
{
    linea.bytes = bytes;
    linea.texto = bytes.substr(0, bytes.size() - salto);
    linea.conSalto = salto > 0;
    linea.posicion = posicion;
    if (posicion == 0 && linea.texto.substr(0, MARCA_ORDEN_BYTES.size()) == MARCA_ORDEN_BYTES)
        linea.texto.remove_prefix(MARCA_ORDEN_BYTES.size());
}

// The length of the break that ends `bytes` ("\r\n", "\n" or "\r").
std::size_t LargoSalto(std::string_view bytes)
{
    if (bytes.size() >= 2 && bytes.substr(bytes.size() - 2) == "\r\n")
        return 2;
    return !bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r') ? 1 : 0;
}

} // namespace

FinLinea BuscarFinLinea(const char* datos, std::size_t n)
{
    const void* lf = std::memchr(datos, '\n', n);
    const std::size_t hastaLf = lf != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lf) - datos) : n;
    // Looking for '\r' only up to the first '\n' lets the earlier break win and spares a scan of
    // all the bytes on each call. For "ab\r\ncd" the '\n' is at 3, the '\r' at 2, and the result
    // is {2, 2}.
    const void* cr = std::memchr(datos, '\r', hastaLf);
    if (cr != nullptr) {
        const std::size_t k = static_cast<std::size_t>(static_cast<const char*>(cr) - datos);
        return {k, k + 1 < n && datos[k + 1] == '\n' ? 2u : 1u};
    }
    if (lf != nullptr)
        return {hastaLf, 1};
    return {n, 0};
}

bool LineasTexto::Siguiente(LineaTexto& linea)
{
    if (resto.empty())
        return false;
    const FinLinea f = BuscarFinLinea(resto.data(), resto.size());
    const std::size_t largo = f.texto + f.salto;
    Separar(resto.substr(0, largo), f.salto, static_cast<std::int64_t>(resto.data() - todo.data()), linea);
    resto.remove_prefix(largo);
    return true;
}

bool LineasFichero::Rellenar()
{
    if (f == nullptr)
        return false;
    fin = std::fread(bloque, 1, sizeof bloque, f);
    inicio = 0;
    return fin > 0;
}

bool LineasFichero::Siguiente(LineaTexto& linea)
{
    // Ends the life of the previous line's views when they pointed here.
    partida.clear();
    for (;;) {
        if (inicio == fin && !Rellenar()) {
            if (partida.empty())
                return false;
            Separar(partida, LargoSalto(partida), posicion, linea);
            posicion += static_cast<std::int64_t>(partida.size());
            return true;
        }
        const char* desde = bloque + inicio;
        const FinLinea fl = BuscarFinLinea(desde, fin - inicio);
        if (fl.salto == 0) {
            partida.append(desde, fin - inicio);
            inicio = fin;
            continue;
        }
        std::size_t n = fl.texto + fl.salto;
        // A "\r" that ends the block may be the first half of a "\r\n".
        const bool crAlFinal = fl.salto == 1 && desde[fl.texto] == '\r' && inicio + n == fin;
        // The text must be in `partida` before Rellenar overwrites the block. If the next block
        // starts with '\n', it joins this line; any other byte is left to start the next one.
        if (crAlFinal || !partida.empty()) {
            partida.append(desde, n);
            inicio += n;
            if (crAlFinal && (inicio < fin || Rellenar()) && bloque[inicio] == '\n') {
                partida += '\n';
                ++inicio;
            }
            Separar(partida, LargoSalto(partida), posicion, linea);
            posicion += static_cast<std::int64_t>(partida.size());
            return true;
        }
        inicio += n;
        // No copy: the view stays good because the block is refilled only by a later call.
        Separar(std::string_view(desde, n), fl.salto, posicion, linea);
        posicion += static_cast<std::int64_t>(n);
        return true;
    }
}

int EsLineaRegistro(const LineaTexto& linea)
{
    const std::string_view t = linea.texto;
    return t.size() >= 5 && linea.CabeEnPieza() && t[0] != '*' && t.find_first_of("0123456789") != std::string_view::npos
           && !linea.TieneNul();
}

void CopiarLineaRegistro(char* buffer, const LineaTexto& linea)
{
    // The longest record text, 254 characters, takes 256 bytes with '\n' and the end, within the
    // 257 of LONGITUD_BUFFER_REGISTRO.
    std::memcpy(buffer, linea.texto.data(), linea.texto.size());
    buffer[linea.texto.size()] = '\n';
    buffer[linea.texto.size() + 1] = '\0';
}

bool LeerFicheroEntero(std::FILE* fichero, std::string& datos)
{
    datos.clear();
    if (fichero == nullptr)
        return false;
    // The size only serves to reserve memory; a stream that cannot seek is still read, from where
    // it stands.
    if (std::fseek(fichero, 0, SEEK_END) == 0) {
        const long tamano = std::ftell(fichero);
        if (tamano > 0)
            datos.reserve(static_cast<std::size_t>(tamano));
        std::rewind(fichero);
    }
    char bloque[65536];
    std::size_t n;
    while ((n = std::fread(bloque, 1, sizeof bloque, fichero)) > 0)
        datos.append(bloque, n);
    // On a failed read `datos` keeps the part already read.
    return !std::ferror(fichero);
}
