#include "data/LineasFichero.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "app/CuadrosMensaje.h"
#include "platform/FileHandle.h"
#include "platform/Files.h"

using ostrel::platform::FileHandle;
using ostrel::platform::ReadFileContents;
using ostrel::platform::ReplaceFileContents;

int LeerLineasFichero(const char* ruta, std::string& contenido, std::vector<LineaTexto>& lineas)
{
    lineas.clear();
    if (!ruta || !*ruta || !ReadFileContents(ruta, contenido))
        return 0;
    LineasTexto lector(contenido);
    LineaTexto linea;
    while (lector.Siguiente(linea))
        lineas.push_back(linea);
    return 1;
}

int LeerLineasAnteriores(const char* ruta, std::string& contenido, std::vector<LineaTexto>& lineas)
{
    if (LeerLineasFichero(ruta, contenido, lineas))
        return 1;
    contenido.clear();
    lineas.clear();
    return ruta && *ruta && !ostrel::platform::FileExists(ruta) && !ostrel::platform::FolderExists(ruta) ? 1 : 0;
}

namespace {

// Streams the file in blocks instead of holding it whole: a walk that stops
// early reads no further, and a big file costs no copy of itself.
template <class Leer>
int RecorrerTodasLasLineas(const char* ruta, Leer&& leer)
{
    if (!ruta || !*ruta)
        return 0;
    FileHandle f(ruta, "rb");
    if (!f)
        return 0;
    auto lineas = std::make_unique<LineasFichero>(f.Get());
    LineaTexto linea;
    int numero = 0;
    while (lineas->Siguiente(linea)) {
        if (!leer(linea, ++numero))
            break;
    }
    return lineas->SinErrores() ? 1 : 0;
}

} // namespace

int RecorrerLineasFichero(const char* ruta, const std::function<bool(const LineaTexto& linea, int numeroLinea)>& leer)
{
    return RecorrerTodasLasLineas(ruta, leer);
}

int RecorrerLineasRegistro(const char* ruta, const std::function<bool(char* linea, int numeroLinea)>& leer)
{
    char buffer[LONGITUD_BUFFER_REGISTRO];
    return RecorrerTodasLasLineas(ruta, [&](const LineaTexto& linea, int numero) {
        if (!EsLineaRegistro(linea))
            return true;
        CopiarLineaRegistro(buffer, linea);
        return leer(buffer, numero);
    });
}

int EsLineaPasada(const LineaTexto& linea)
{
    const std::string_view t = linea.texto;
    return t.size() >= 5 && t[0] != '*' && t.find_first_not_of(" \t") != std::string_view::npos &&
           !EsLineaRegistro(linea);
}

int EsLineaSinCifras(const LineaTexto& linea)
{
    return linea.texto.find_first_of("0123456789") == std::string_view::npos;
}

void AvisarLineaNoValida(const char* ruta, int numeroLinea)
{
    MensajeError(2, 8, 111, numeroLinea, ruta);
}

namespace {

struct LineaNoRegistro {
    std::size_t linea;  // position among the old lines
    int ancla;          // the old record that follows it (the count of records when none)
};

// Appends a line, first ending the previous one when it had no line end.
void Emitir(std::string& salida, std::string_view bytes, std::string_view salto)
{
    if (!salida.empty() && !TerminaEnSalto(salida))
        salida.append(salto);
    salida.append(bytes);
}

// A record its writer sets apart with a blank line before it (a field-book
// set-up) gets none more where the output already ends in one: a changed
// set-up written in its old place would otherwise gain a blank line at
// every save.
std::string_view SinSegundaLineaVacia(std::string_view nueva, const std::string& salida, std::string_view salto)
{
    const std::string dosSaltos = std::string(salto) + std::string(salto);
    const bool yaVacia = salida == salto || std::string_view(salida).ends_with(dosSaltos);
    if (yaVacia && nueva.starts_with(salto))
        nueva.remove_prefix(salto.size());
    return nueva;
}

} // namespace

std::string_view SaltoDeLinea(std::string_view contenido)
{
    const FinLinea fin = BuscarFinLinea(contenido.data(), contenido.size());
    return fin.salto == 0 ? std::string_view("\n") : contenido.substr(fin.texto, fin.salto);
}

std::string SaltoDelFichero(const char* ruta)
{
    // Only the file's start is read: a text file's first line end is in it,
    // and a file without one (or a device that never ends) is not read whole.
    constexpr std::size_t INICIO = 65536;
    FileHandle f(ruta, "rb");
    if (!f)
        return "\n";
    // One byte more, so that a CR that ends the start shows whether LF follows.
    std::string inicio(INICIO + 1, '\0');
    inicio.resize(std::fread(inicio.data(), 1, inicio.size(), f.Get()));
    const FinLinea fin = BuscarFinLinea(inicio.data(), inicio.size());
    return fin.salto == 0 || fin.texto >= INICIO ? "\n" : inicio.substr(fin.texto, fin.salto);
}

std::string ConSalto(std::string texto, std::string_view salto)
{
    if (salto == "\n")
        return texto;
    std::string salida;
    salida.reserve(texto.size() + texto.size() / 32);
    for (char c : texto) {
        if (c == '\n')
            salida.append(salto);
        else
            salida.push_back(c);
    }
    return salida;
}

int ReescribirConservando(const char* ruta, const std::vector<std::string>& claves,
                          const std::function<std::string(int j)>& linea, const ReconocerRegistro& reconocer)
{
    std::string contenido;
    std::vector<LineaTexto> lineas;
    if (!LeerLineasAnteriores(ruta, contenido, lineas))
        return 0;

    // Old records by the text they would be written as, in file order.
    std::vector<std::size_t> lineaDeRegistro;
    std::vector<LineaNoRegistro> otras;
    struct Coincidencias {
        std::vector<int> registros;
        std::size_t siguiente = 0;
    };
    std::unordered_map<std::string, Coincidencias> registrosPorTexto;
    std::string clave;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        if (reconocer(lineas[i], clave)) {
            registrosPorTexto[clave].registros.push_back(static_cast<int>(lineaDeRegistro.size()));
            lineaDeRegistro.push_back(i);
        } else {
            otras.push_back({i, static_cast<int>(lineaDeRegistro.size())});
        }
    }

    // A record whose line no reader takes is passed over, so it is never
    // held in memory as read; the one line the old file already has of it is
    // that record, kept in place, and not written a second time.
    std::unordered_map<std::string_view, std::vector<std::size_t>> otrasPorTexto;
    for (const LineaNoRegistro& o : otras)
        otrasPorTexto[lineas[o.linea].texto].push_back(o.linea);
    auto yaEnElFichero = [&](std::string_view nueva) {
        while (!nueva.empty() && (nueva.front() == '\n' || nueva.front() == '\r'))
            nueva.remove_prefix(1);
        while (!nueva.empty() && (nueva.back() == '\n' || nueva.back() == '\r'))
            nueva.remove_suffix(1);
        auto encontrada = otrasPorTexto.find(nueva);
        if (encontrada == otrasPorTexto.end() || encontrada->second.empty())
            return false;
        encontrada->second.pop_back();
        return true;
    };

    const std::string_view salto = SaltoDeLinea(contenido);
    std::string salida;
    salida.reserve(contenido.size() + 128);
    std::size_t siguienteOtra = 0;
    auto emitirOtrasHasta = [&](int ancla) {
        while (siguienteOtra < otras.size() && otras[siguienteOtra].ancla <= ancla) {
            const LineaTexto& l = lineas[otras[siguienteOtra].linea];
            Emitir(salida, l.bytes, salto);
            ++siguienteOtra;
        }
    };
    emitirOtrasHasta(0);  // the file's heading stays at the top

    int ultimoEmparejado = -1;
    for (std::size_t j = 0; j < claves.size(); ++j) {
        const std::string& nueva = claves[j];
        int registro = -1;
        auto encontrado = registrosPorTexto.find(nueva);
        if (encontrado != registrosPorTexto.end()) {
            Coincidencias& c = encontrado->second;
            if (c.siguiente < c.registros.size())
                registro = c.registros[c.siguiente++];
        }
        if (registro >= 0) {
            emitirOtrasHasta(registro);
            const LineaTexto& l = lineas[lineaDeRegistro[registro]];
            Emitir(salida, l.bytes, salto);
            ultimoEmparejado = registro;
        } else {
            // A changed or new record takes the place after the last kept one.
            const std::string formateada = linea(static_cast<int>(j));
            if (yaEnElFichero(formateada))
                continue;
            emitirOtrasHasta(ultimoEmparejado + 1);
            const std::string nueva = ConSalto(formateada, salto);
            Emitir(salida, SinSegundaLineaVacia(nueva, salida, salto), salto);
        }
    }
    emitirOtrasHasta(static_cast<int>(lineaDeRegistro.size()));
    return ReplaceFileContents(ruta, salida) ? 1 : 0;
}

void CompactarClave(const void* registro, std::size_t tamano, std::string& clave)
{
    const unsigned char* bytes = static_cast<const unsigned char*>(registro);
    clave.clear();
    for (std::size_t i = 0; i < tamano;) {
        if (bytes[i] != 0) {
            clave.push_back(static_cast<char>(bytes[i++]));
            continue;
        }
        std::size_t ceros = 0;
        while (i < tamano && bytes[i] == 0 && ceros < 255) {
            ++i;
            ++ceros;
        }
        clave.push_back('\0');
        clave.push_back(static_cast<char>(ceros));
    }
}

int LineaRegistroReleible(const std::string& escrito, const std::function<std::string(char* linea)>& releer)
{
    LineasTexto lineas(escrito);
    LineaTexto linea, registro;
    int cuantas = 0;
    while (lineas.Siguiente(linea)) {
        if (linea.texto.empty())
            continue;
        registro = linea;
        ++cuantas;
    }
    if (cuantas != 1 || !EsLineaRegistro(registro))
        return 0;
    char copia[LONGITUD_BUFFER_REGISTRO];
    CopiarLineaRegistro(copia, registro);
    return releer(copia) == escrito ? 1 : 0;
}

int AnadirAlFichero(const char* ruta, std::string_view texto)
{
    bool faltaSalto = false;
    if (FileHandle f(ruta, "rb"); f && std::fseek(f.Get(), -1, SEEK_END) == 0) {
        const char ultimo = static_cast<char>(std::fgetc(f.Get()));
        faltaSalto = !TerminaEnSalto(std::string_view(&ultimo, 1));
    }
    // The file's own line end, so that an appended record does not leave a
    // CR-only or CR LF file with lines of two kinds.
    const std::string salto = SaltoDelFichero(ruta);
    // All or nothing: a record cut short by a full disk would read back as a
    // wrong record.
    std::string linea = faltaSalto ? salto : "";
    linea.append(ConSalto(std::string(texto), salto));
    return ostrel::platform::AppendFileContents(ruta, linea) ? 1 : 0;
}

int CompararNombres(const char* a, const char* b)
{
    auto minuscula = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    for (;; ++a, ++b) {
        int ca = minuscula(static_cast<unsigned char>(*a));
        int cb = minuscula(static_cast<unsigned char>(*b));
        if (ca != cb || ca == 0)
            return ca - cb;
    }
}

int ValorNumericoNombre(const char* nombre, long& valor)
{
    errno = 0;
    valor = std::strtol(nombre, nullptr, 10);
    return errno == ERANGE ? 0 : 1;
}

long ValorNumericoNombre(const char* nombre)
{
    long valor;
    ValorNumericoNombre(nombre, valor);
    return valor;
}

namespace {

// The separators as a set of bytes, so that each character of the line is
// tested with one look-up instead of a search of the separators.
class Separadores {
public:
    explicit Separadores(const char* separadores)
    {
        for (const char* s = separadores; *s; ++s) {
            const unsigned char c = static_cast<unsigned char>(*s);
            bits[c >> 6] |= std::uint64_t{1} << (c & 63);
        }
    }
    bool Contiene(char caracter) const
    {
        const unsigned char c = static_cast<unsigned char>(caracter);
        return (bits[c >> 6] >> (c & 63)) & 1;
    }

private:
    std::uint64_t bits[4] = {};
};

} // namespace

char* SiguienteCampo(char*& cursor, const char* separadores, char* terminador)
{
    const Separadores es(separadores);
    while (*cursor && es.Contiene(*cursor))
        ++cursor;
    if (!*cursor)
        return nullptr;
    char* campo = cursor;
    while (*cursor && !es.Contiene(*cursor))
        ++cursor;
    if (terminador)
        *terminador = *cursor;
    if (*cursor)
        *cursor++ = '\0';
    return campo;
}

void CopiarTexto(char* destino, std::string_view texto, std::size_t n)
{
    std::size_t largo = texto.size() < n ? texto.size() : n;
    std::memcpy(destino, texto.data(), largo);
    destino[largo] = '\0';
}
