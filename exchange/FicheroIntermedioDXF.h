#pragma once
// The intermediate file of a DXF drawing: what the DXF import keeps of the
// drawing, beside it, so that the drawing window loads it without parsing
// text. Binary, little-endian, no header: eight sections, each an int32
// record count and its records, in the order of SeccionDXF. Texts are
// zero-terminated Windows-1252 in fixed fields, unused bytes 0.
#include <cstdint>
#include <cstdio>
#include <string>

#include "cad/PolilineaDXF.h"

// Marks a coordinate that the entity never gave.
constexpr double COORDENADA_DXF_NO_DADA = -99999999.0;
// The colour of an item that takes its layer's.
constexpr int COLOR_DXF_DE_CAPA = -1;

enum SeccionDXF {
    SECCION_CAPAS,
    SECCION_TEXTOS,
    SECCION_LINEAS,
    SECCION_ARCOS,
    SECCION_POLILINEAS,
    SECCION_POLILINEAS_LIGERAS,
    SECCION_CIRCULOS,
    SECCION_PUNTOS,
    NUM_SECCIONES_DXF
};

// Record sizes on disk; a polyline record is its header, the vertex count and
// the vertices.
constexpr int TAMANO_CAPA_DXF = 44;
constexpr int TAMANO_TEXTO_DXF = 128;
constexpr int TAMANO_LINEA_DXF = 88;
constexpr int TAMANO_PUNTO_DXF = 64;
constexpr int TAMANO_CABECERA_POLILINEA_DXF = 48;
constexpr int TAMANO_VERTICE_DXF = 32;
constexpr int LONGITUD_TEXTO_DXF = 33;

struct CapaDXF_t {
    char nombre[LONGITUD_CAPA_DXF];
    std::int32_t color;
    std::int32_t visible;
};

struct TextoDXF_t {
    char capa[LONGITUD_CAPA_DXF];
    double x, y, z;
    double rotacion;  // degrees
    char texto[LONGITUD_TEXTO_DXF];
    double altura;
    std::int32_t color;
};

struct LineaDXF_t {
    char capa[LONGITUD_CAPA_DXF];
    std::int32_t color;
    double x1, y1, z1, x2, y2, z2;
};

struct PuntoDXF_t {
    char capa[LONGITUD_CAPA_DXF];
    double x, y, z;
};

// The records as an entity reader starts them: defaults of the file format.
CapaDXF_t CapaDXFPorDefecto();
TextoDXF_t TextoDXFPorDefecto();
LineaDXF_t LineaDXFPorDefecto();
PuntoDXF_t PuntoDXFPorDefecto();

// Writers; false when the file refuses the bytes.
bool EscribirEntero32DXF(std::FILE* f, std::int32_t valor);
bool EscribirCapaDXF(std::FILE* f, const CapaDXF_t& r);
bool EscribirTextoDXF(std::FILE* f, const TextoDXF_t& r);
bool EscribirLineaDXF(std::FILE* f, const LineaDXF_t& r);
bool EscribirPuntoDXF(std::FILE* f, const PuntoDXF_t& r);
// The header (layer, colour) and the vertices; a polyline without vertices
// is written with the count 0.
bool EscribirPolilineaDXF(std::FILE* f, const PolilineaDXF_t& r);

// Reads the records of an open intermediate file in order. Each answers
// false when the file runs out.
class LectorIntermedioDXF {
public:
    LectorIntermedioDXF(std::FILE* fichero, std::uint64_t tamano) : m_fichero(fichero), m_tamano(tamano) {}

    bool Entero32(std::int32_t* valor);
    bool Capa(CapaDXF_t* r);
    bool Texto(TextoDXF_t* r);
    bool Linea(LineaDXF_t* r);
    bool Punto(PuntoDXF_t* r);
    // The header and the vertex count; the vertices follow, one Vertice each.
    bool CabeceraPolilinea(char* capa, std::int32_t* color, std::int32_t* numVertices);
    bool Vertice(VerticeDXF_t* v);
    // `n` vertices in a row, read in blocks.
    bool Vertices(VerticeDXF_t* v, std::int32_t n);
    std::uint64_t Posicion() const { return m_posicion; }
    std::uint64_t Tamano() const { return m_tamano; }

private:
    const unsigned char* Tomar(std::size_t n);

    std::FILE* m_fichero;
    std::uint64_t m_tamano;
    std::uint64_t m_posicion = 0;
    unsigned char m_registro[TAMANO_TEXTO_DXF];
};

// True when the file is exactly an intermediate file: eight sections whose
// counts and records fill it to the last byte. A file of another kind (a
// cross-section index, a cartography file) does not pass. Only the counts
// are read: the file of a big drawing runs to hundreds of megabytes.
bool EsFicheroIntermedioDXF(const std::string& ruta);

// What a reading of an intermediate file hands on, record by record in the
// file's order; each record only once it was read whole and checked. The
// default of every member takes nothing.
class DestinoIntermedioDXF {
public:
    virtual ~DestinoIntermedioDXF() = default;
    virtual void Seccion(int /*seccion*/, std::int32_t /*registros*/) {}
    virtual void Capa(const CapaDXF_t&) {}
    virtual void Texto(const TextoDXF_t&) {}
    virtual void Linea(const LineaDXF_t&) {}
    virtual void Punto(const PuntoDXF_t&) {}
    virtual void Polilinea(const char* /*capa*/, std::int32_t /*color*/, const VerticeDXF_t* /*vertices*/,
                           std::int32_t /*n*/) {}
    // After each record: the bytes read so far, of the file's `tamano`.
    virtual void Avance(std::uint64_t /*leidos*/, std::uint64_t /*tamano*/) {}
};

// Reads the intermediate file at `ruta` once, from its start to its end,
// checking each record as it goes: every section's count within the bytes
// left, every real a finite number within the project's coordinates
// (VALOR_MAXIMO_CAMPO), nothing after the last section. True when the whole
// file passed. False when it cannot be opened, or at the first thing that
// does not pass; `destino` has then had only part of the file, so a reader
// that fills something keeps what it took apart until the answer is true.
bool LeerIntermedioDXF(const std::string& ruta, DestinoIntermedioDXF& destino);

// The intermediate file of a DXF: its path with the last three characters
// replaced by "bin"; empty for a path too short to have them.
std::string RutaIntermediaDXF(const char* rutaDxf);
