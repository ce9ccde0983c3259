/*
 * Stores and reads back the binary file that carries a converted DXF drawing: eight sections in
 * fixed order, each a 32-bit count followed by its records. The writing functions lay out one
 * record each in little-endian bytes and leave counts and section order to the caller. Reading
 * goes through a sequential reader that tracks its position, so that each count can be checked
 * against the bytes left before it is used. One entry point only walks counts and sizes to
 * recognise such a file; another decodes the records, checks their reals and hands them to a
 * destination object. Both accept a file only when the sections end exactly at its last byte.
 */
#include "exchange/FicheroIntermedioDXF.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "compartido/CamposNumericos.h"
#include "exchange/BytesLE.h"
#include "platform/FileHandle.h"

namespace {

// Field offsets of the records.
constexpr int CAMPO_COLOR_CAPA = 36;
constexpr int CAMPO_VISIBLE_CAPA = 40;
constexpr int CAMPO_COORDENADAS = 40;
// The four reals from offset 40 (x, y, z and rotation) take 32 bytes, so the text starts at 40 +
// 32 = 72.
constexpr int CAMPO_TEXTO = 72;
constexpr int CAMPO_ALTURA_TEXTO = 112;
constexpr int CAMPO_COLOR_TEXTO = 120;
// Polyline headers keep their colour at 36 like layers and lines; the four bytes from 40 to 43 are
// given no value and go out as zeros.
constexpr int CAMPO_NUM_VERTICES = 44;

bool Escribir(std::FILE* f, const unsigned char* bytes, int n)
{
    // A short write counts as failure. The stream buffers, so a full disk may only show when it is
    // flushed or closed.
    return std::fwrite(bytes, 1, static_cast<std::size_t>(n), f) == static_cast<std::size_t>(n);
}

// Writes the values one after another, 8 bytes each, so the order of the list is the order in the
// file and must match the LeerReales call of the same record.
void PonerReales(unsigned char* destino, std::initializer_list<double> valores)
{
    for (double v : valores) {
        PonerReal64LE(destino, v);
        destino += 8;
    }
}

void LeerReales(const unsigned char* origen, std::initializer_list<double*> valores)
{
    for (double* v : valores) {
        *v = LeerReal64LE(origen);
        origen += 8;
    }
}

} // namespace

// The layer reader replaces the name and, for a usable colour group, the colour; visible keeps the
// 1 set here.
CapaDXF_t CapaDXFPorDefecto()
{
    CapaDXF_t r{};
    r.color = 0;
    r.visible = 1;
    return r;
}

// x and y start as "not given" instead of 0, so an entity without group 10 or 20 differs from one
// placed at the origin. z, height and rotation fall back to 0.
TextoDXF_t TextoDXFPorDefecto()
{
    TextoDXF_t r{};
    r.x = r.y = COORDENADA_DXF_NO_DADA;
    r.color = COLOR_DXF_DE_CAPA;
    return r;
}

LineaDXF_t LineaDXFPorDefecto()
{
    LineaDXF_t r{};
    r.color = COLOR_DXF_DE_CAPA;
    r.x1 = r.y1 = r.x2 = r.y2 = COORDENADA_DXF_NO_DADA;
    return r;
}

PuntoDXF_t PuntoDXFPorDefecto()
{
    PuntoDXF_t r{};
    r.x = r.y = COORDENADA_DXF_NO_DADA;
    return r;
}

bool EscribirEntero32DXF(std::FILE* f, std::int32_t valor)
{
    unsigned char b[4];
    PonerEntero32LE(b, valor);
    return Escribir(f, b, 4);
}

bool EscribirCapaDXF(std::FILE* f, const CapaDXF_t& r)
{
    // Zeroed first, here and in the other records, so that gaps between fields never carry stray
    // stack bytes into the file.
    unsigned char b[TAMANO_CAPA_DXF] = {};
    PonerTextoFijo(b, r.nombre, LONGITUD_CAPA_DXF);
    PonerEntero32LE(b + CAMPO_COLOR_CAPA, r.color);
    PonerEntero32LE(b + CAMPO_VISIBLE_CAPA, r.visible);
    return Escribir(f, b, sizeof b);
}

bool EscribirTextoDXF(std::FILE* f, const TextoDXF_t& r)
{
    unsigned char b[TAMANO_TEXTO_DXF] = {};
    PonerTextoFijo(b, r.capa, LONGITUD_CAPA_DXF);
    PonerReales(b + CAMPO_COORDENADAS, {r.x, r.y, r.z, r.rotacion});
    PonerTextoFijo(b + CAMPO_TEXTO, r.texto, LONGITUD_TEXTO_DXF);
    PonerReal64LE(b + CAMPO_ALTURA_TEXTO, r.altura);
    PonerEntero32LE(b + CAMPO_COLOR_TEXTO, r.color);
    return Escribir(f, b, sizeof b);
}

bool EscribirLineaDXF(std::FILE* f, const LineaDXF_t& r)
{
    unsigned char b[TAMANO_LINEA_DXF] = {};
    PonerTextoFijo(b, r.capa, LONGITUD_CAPA_DXF);
    PonerEntero32LE(b + CAMPO_COLOR_CAPA, r.color);
    PonerReales(b + CAMPO_COORDENADAS, {r.x1, r.y1, r.z1, r.x2, r.y2, r.z2});
    return Escribir(f, b, sizeof b);
}

bool EscribirPuntoDXF(std::FILE* f, const PuntoDXF_t& r)
{
    unsigned char b[TAMANO_PUNTO_DXF] = {};
    PonerTextoFijo(b, r.capa, LONGITUD_CAPA_DXF);
    PonerReales(b + CAMPO_COORDENADAS, {r.x, r.y, r.z});
    return Escribir(f, b, sizeof b);
}

// Writes the header with its vertex count, then the vertices. The closed flag is not stored: a
// closed outline must already end with a copy of its first vertex.
bool EscribirPolilineaDXF(std::FILE* f, const PolilineaDXF_t& r)
{
    // A polyline without vertices is still written, as a header with count 0, because the
    // section's count has already announced it.
    const int n = r.vertices != nullptr && r.numVertices > 0 ? r.numVertices : 0;
    unsigned char b[TAMANO_CABECERA_POLILINEA_DXF] = {};
    PonerTextoFijo(b, r.capa, LONGITUD_CAPA_DXF);
    PonerEntero32LE(b + CAMPO_COLOR_CAPA, r.color);
    PonerEntero32LE(b + CAMPO_NUM_VERTICES, n);
    if (!Escribir(f, b, sizeof b))
        return false;
    // The vertices go out in blocks: a call of the stream per vertex cost a
    // third of the conversion of a large drawing.
    constexpr int VERTICES_BLOQUE = 128;
    unsigned char w[VERTICES_BLOQUE * TAMANO_VERTICE_DXF];
    for (int i = 0; i < n; i += VERTICES_BLOQUE) {
        // The last block may be partial: 300 vertices go out as 128, 128 and 44.
        const int m = std::min(VERTICES_BLOQUE, n - i);
        for (int k = 0; k < m; k++) {
            const VerticeDXF_t& v = r.vertices[i + k];
            PonerReales(w + k * TAMANO_VERTICE_DXF, {v.x, v.y, v.z, v.bulge});
        }
        if (!Escribir(f, w, m * TAMANO_VERTICE_DXF))
            return false;
    }
    return true;
}

// Reads the next n bytes into the reader's one record buffer. The pointer it returns holds only
// until the next call, so callers decode at once. The position advances only on a full read;
// nullptr means the file ended early, the read failed or n exceeds the buffer.
const unsigned char* LectorIntermedioDXF::Tomar(std::size_t n)
{
    if (n > sizeof m_registro || std::fread(m_registro, 1, n, m_fichero) != n)
        return nullptr;
    m_posicion += n;
    return m_registro;
}

bool LectorIntermedioDXF::Entero32(std::int32_t* valor)
{
    const unsigned char* b = Tomar(4);
    if (b == nullptr)
        return false;
    *valor = LeerEntero32LE(b);
    return true;
}

bool LectorIntermedioDXF::Capa(CapaDXF_t* r)
{
    const unsigned char* b = Tomar(TAMANO_CAPA_DXF);
    if (b == nullptr)
        return false;
    LeerTextoFijo(r->nombre, b, LONGITUD_CAPA_DXF);
    r->color = LeerEntero32LE(b + CAMPO_COLOR_CAPA);
    r->visible = LeerEntero32LE(b + CAMPO_VISIBLE_CAPA);
    return true;
}

bool LectorIntermedioDXF::Texto(TextoDXF_t* r)
{
    const unsigned char* b = Tomar(TAMANO_TEXTO_DXF);
    if (b == nullptr)
        return false;
    LeerTextoFijo(r->capa, b, LONGITUD_CAPA_DXF);
    LeerReales(b + CAMPO_COORDENADAS, {&r->x, &r->y, &r->z, &r->rotacion});
    LeerTextoFijo(r->texto, b + CAMPO_TEXTO, LONGITUD_TEXTO_DXF);
    r->altura = LeerReal64LE(b + CAMPO_ALTURA_TEXTO);
    r->color = LeerEntero32LE(b + CAMPO_COLOR_TEXTO);
    return true;
}

bool LectorIntermedioDXF::Linea(LineaDXF_t* r)
{
    const unsigned char* b = Tomar(TAMANO_LINEA_DXF);
    if (b == nullptr)
        return false;
    LeerTextoFijo(r->capa, b, LONGITUD_CAPA_DXF);
    r->color = LeerEntero32LE(b + CAMPO_COLOR_CAPA);
    LeerReales(b + CAMPO_COORDENADAS, {&r->x1, &r->y1, &r->z1, &r->x2, &r->y2, &r->z2});
    return true;
}

bool LectorIntermedioDXF::Punto(PuntoDXF_t* r)
{
    const unsigned char* b = Tomar(TAMANO_PUNTO_DXF);
    if (b == nullptr)
        return false;
    LeerTextoFijo(r->capa, b, LONGITUD_CAPA_DXF);
    LeerReales(b + CAMPO_COORDENADAS, {&r->x, &r->y, &r->z});
    return true;
}

bool LectorIntermedioDXF::CabeceraPolilinea(char* capa, std::int32_t* color, std::int32_t* numVertices)
{
    const unsigned char* b = Tomar(TAMANO_CABECERA_POLILINEA_DXF);
    if (b == nullptr)
        return false;
    LeerTextoFijo(capa, b, LONGITUD_CAPA_DXF);
    *color = LeerEntero32LE(b + CAMPO_COLOR_CAPA);
    *numVertices = LeerEntero32LE(b + CAMPO_NUM_VERTICES);
    return true;
}

bool LectorIntermedioDXF::Vertice(VerticeDXF_t* v)
{
    const unsigned char* b = Tomar(TAMANO_VERTICE_DXF);
    if (b == nullptr)
        return false;
    LeerReales(b, {&v->x, &v->y, &v->z, &v->bulge});
    return true;
}

// Reads n vertices in blocks through a local buffer, bypassing Tomar, and so advances the position
// itself. The caller provides room for n. After a failure the vertices of earlier blocks have
// already been stored.
bool LectorIntermedioDXF::Vertices(VerticeDXF_t* v, std::int32_t n)
{
    constexpr std::int32_t VERTICES_BLOQUE = 128;
    unsigned char b[VERTICES_BLOQUE * TAMANO_VERTICE_DXF];
    for (std::int32_t i = 0; i < n;) {
        const std::int32_t m = std::min(VERTICES_BLOQUE, n - i);
        const std::size_t bytes = static_cast<std::size_t>(m) * TAMANO_VERTICE_DXF;
        if (std::fread(b, 1, bytes, m_fichero) != bytes)
            return false;
        m_posicion += bytes;
        for (std::int32_t k = 0; k < m; k++, i++) {
            VerticeDXF_t& w = v[i];
            LeerReales(b + k * TAMANO_VERTICE_DXF, {&w.x, &w.y, &w.z, &w.bulge});
        }
    }
    return true;
}

namespace {

// Walks the sections of `total` bytes through `leer` (offset, out int32) ->
// bool, the vertices skipped by their size: true when they fill the bytes
// exactly.
template <class LeerEntero>
bool RecorrerSecciones(std::uint64_t total, LeerEntero&& leer)
{
    // A size of 0 marks the four polyline sections (arcs, polylines, lightweight polylines and
    // circles), whose records vary in length and must be walked one by one.
    static constexpr std::uint64_t tamanos[NUM_SECCIONES_DXF] = {
        TAMANO_CAPA_DXF, TAMANO_TEXTO_DXF, TAMANO_LINEA_DXF, 0, 0, 0, 0, TAMANO_PUNTO_DXF};
    std::uint64_t p = 0;
    for (int s = 0; s < NUM_SECCIONES_DXF; s++) {
        std::int32_t n;
        // p never passes total, so this unsigned subtraction cannot wrap; each check below keeps
        // that true before p moves.
        if (total - p < 4 || !leer(p, &n) || n < 0)
            return false;
        p += 4;
        if (tamanos[s] != 0) {
            // Compares by division before advancing: with 100 bytes left and records of 44, a
            // count of 2 passes and 3 is refused.
            if ((total - p) / tamanos[s] < static_cast<std::uint64_t>(n))
                return false;
            p += static_cast<std::uint64_t>(n) * tamanos[s];
            continue;
        }
        for (std::int32_t i = 0; i < n; i++) {
            std::int32_t v;
            if (total - p < TAMANO_CABECERA_POLILINEA_DXF || !leer(p + CAMPO_NUM_VERTICES, &v) || v < 0)
                return false;
            p += TAMANO_CABECERA_POLILINEA_DXF;
            if ((total - p) / TAMANO_VERTICE_DXF < static_cast<std::uint64_t>(v))
                return false;
            p += static_cast<std::uint64_t>(v) * TAMANO_VERTICE_DXF;
        }
    }
    // Leftover bytes refuse the file too. The smallest one accepted is 32 bytes, eight counts of
    // 0.
    return p == total;
}

} // namespace

// Tells by structure alone whether the file has this format, since it carries no signature. Names,
// colours and coordinates are not examined, so a file accepted here can still be refused by
// LeerIntermedioDXF.
bool EsFicheroIntermedioDXF(const std::string& ruta)
{
    ostrel::platform::FileHandle fichero(ruta, "rb");
    if (!fichero)
        return false;
    std::FILE* f = fichero.Get();
    const long total = std::fseek(f, 0, SEEK_END) == 0 ? std::ftell(f) : -1;
    // Seeks before each read because the walk jumps from count to count over the records between
    // them.
    auto leer = [f](std::uint64_t en, std::int32_t* valor) {
        unsigned char b[4];
        if (std::fseek(f, static_cast<long>(en), SEEK_SET) != 0 || std::fread(b, 1, 4, f) != 4)
            return false;
        *valor = LeerEntero32LE(b);
        return true;
    };
    return total >= 0 && RecorrerSecciones(static_cast<std::uint64_t>(total), leer);
}

namespace {

bool EnRango(std::initializer_list<double> valores)
{
    for (double v : valores)
        if (!(std::fabs(v) <= VALOR_MAXIMO_CAMPO))
            return false;
    return true;
}

// A section's count, never more records of `tamano` bytes than the rest of
// the file holds.
bool Cuenta(LectorIntermedioDXF& l, std::uint64_t tamano, std::int32_t* n)
{
    // The sign is tested before the cast, which would turn -1 into a huge unsigned number.
    return l.Entero32(n) && *n >= 0 && static_cast<std::uint64_t>(*n) <= (l.Tamano() - l.Posicion()) / tamano;
}

// Drives one reading: takes records from the reader in file order and passes on those that hold
// valid values. It keeps references only, so reader and destination must outlive it.
class LecturaIntermedio {
public:
    LecturaIntermedio(LectorIntermedioDXF& lector, DestinoIntermedioDXF& destino) : l(lector), d(destino) {}

    bool Leer()
    {
        // For polylines this is just the header, the least a record can take; Polilinea checks the
        // vertices of each one.
        static constexpr std::uint64_t minimos[NUM_SECCIONES_DXF] = {
            TAMANO_CAPA_DXF,   TAMANO_TEXTO_DXF,  TAMANO_LINEA_DXF,  TAMANO_CABECERA_POLILINEA_DXF,
            TAMANO_CABECERA_POLILINEA_DXF, TAMANO_CABECERA_POLILINEA_DXF, TAMANO_CABECERA_POLILINEA_DXF,
            TAMANO_PUNTO_DXF};
        for (int s = 0; s < NUM_SECCIONES_DXF; s++) {
            std::int32_t n = 0;
            if (!Cuenta(l, minimos[s], &n))
                return false;
            // Announced before its records, and for empty sections too. Records already delivered
            // are not withdrawn if a later one fails, so the destination must be ready to discard
            // a partial drawing.
            d.Seccion(s, n);
            for (std::int32_t i = 0; i < n; i++) {
                if (!Registro(s))
                    return false;
                d.Avance(l.Posicion(), l.Tamano());
            }
        }
        return l.Posicion() == l.Tamano();
    }

private:
    bool Registro(int seccion)
    {
        switch (seccion) {
        case SECCION_CAPAS: {
            CapaDXF_t r;
            if (!l.Capa(&r))
                return false;
            d.Capa(r);
            return true;
        }
        case SECCION_TEXTOS: {
            TextoDXF_t r;
            if (!l.Texto(&r) || !EnRango({r.x, r.y, r.z, r.rotacion, r.altura}))
                return false;
            d.Texto(r);
            return true;
        }
        case SECCION_LINEAS: {
            LineaDXF_t r;
            if (!l.Linea(&r) || !EnRango({r.x1, r.y1, r.z1, r.x2, r.y2, r.z2}))
                return false;
            d.Linea(r);
            return true;
        }
        case SECCION_PUNTOS: {
            PuntoDXF_t r;
            if (!l.Punto(&r) || !EnRango({r.x, r.y, r.z}))
                return false;
            d.Punto(r);
            return true;
        }
        default:
            return Polilinea();
        }
    }

    bool Polilinea()
    {
        char capa[LONGITUD_CAPA_DXF];
        std::int32_t color, n;
        if (!l.CabeceraPolilinea(capa, &color, &n) || n < 0
            || static_cast<std::uint64_t>(n) > (l.Tamano() - l.Posicion()) / TAMANO_VERTICE_DXF)
            return false;
        // The count was checked against the bytes left, so a damaged one cannot demand memory
        // beyond the file's size. The vector is reused by the next polyline, so the destination
        // may use the pointer only during the call.
        m_vertices.resize(static_cast<std::size_t>(n));
        if (!l.Vertices(m_vertices.data(), n))
            return false;
        for (const VerticeDXF_t& v : m_vertices)
            if (!EnRango({v.x, v.y, v.z, v.bulge}))
                return false;
        d.Polilinea(capa, color, m_vertices.data(), n);
        return true;
    }

    LectorIntermedioDXF& l;
    DestinoIntermedioDXF& d;
    std::vector<VerticeDXF_t> m_vertices;
};

} // namespace

bool LeerIntermedioDXF(const std::string& ruta, DestinoIntermedioDXF& destino)
{
    ostrel::platform::FileHandle fichero(ruta, "rb");
    if (!fichero)
        return false;
    std::FILE* f = fichero.Get();
    // Read through once, in blocks of 64 KiB: the file of a big drawing runs
    // to hundreds of megabytes.
    std::setvbuf(f, nullptr, _IOFBF, 1 << 16);
    // Measured after setvbuf, because a stream's buffer may only be set before any other operation
    // on it.
    const long total = std::fseek(f, 0, SEEK_END) == 0 ? std::ftell(f) : -1;
    if (total < 0 || std::fseek(f, 0, SEEK_SET) != 0)
        return false;
    LectorIntermedioDXF l(f, static_cast<std::uint64_t>(total));
    return LecturaIntermedio(l, destino).Leer();
}

// Swaps the last three characters for "bin" without looking for a dot, so it expects a
// three-letter extension: "plano.dxf" gives "plano.bin". A null or shorter path gives an empty
// string.
std::string RutaIntermediaDXF(const char* rutaDxf)
{
    std::string ruta = rutaDxf != nullptr ? rutaDxf : "";
    if (ruta.size() < 3)
        return {};
    ruta.replace(ruta.size() - 3, 3, "bin");
    return ruta;
}
