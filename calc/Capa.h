#pragma once
// Named layers with a DXF colour index. Both records are stored raw in binary
// files (the surface header, the cartography file), so their layout is a file
// format: Capa 44 bytes, CapaDXF 48 bytes, little-endian, no virtual members.
#include <cstdint>
#include <cstdio>

constexpr int LONGITUD_NOMBRE_CAPA = 32;  // with its terminating zero
constexpr int COLOR_CAPA_DEFECTO = 255;

class Capa {
public:
    Capa();
    Capa(const char* nombre, int color);
    Capa(const Capa& otra);
    Capa& operator=(const Capa& otra);

    const char* Nombre() const { return nombre; }
    const char* FijarNombre(const char* texto);
    int LongitudNombre() const;
    int NombreVacio() const { return nombre[0] == '\0' ? 1 : 0; }
    int Color() const { return color; }
    void FijarColor(int c) { color = c; }
    int Referencia() const { return referencia; }
    void AnularValor() { valor = 0; }

    // The short layer record of the surface file: int32 name length n, then,
    // when n is not 0, the n characters with their zero and the int32 colour.
    int Escribir(std::FILE* f) const;
    // 0 when the record cannot be read whole or its length does not fit the
    // name field (a foreign file's length is never trusted).
    int Leer(std::FILE* f);

    // Equality used by the layer lists: names without regard to case.
    bool operator==(const Capa& otra) const;

private:
    std::int32_t valor;
    std::int32_t referencia;  // not copied by assignment
    char nombre[LONGITUD_NOMBRE_CAPA];
    std::int32_t color;
};
static_assert(sizeof(Capa) == 44, "Capa is stored raw in files");

class CapaDXF : public Capa {
public:
    CapaDXF() = default;
    CapaDXF(const char* nombre, int color) : Capa(nombre, color) {}
    CapaDXF(const CapaDXF& otra) = default;
    CapaDXF& operator=(const CapaDXF& otra);

    int Visible() const { return visible; }
    void FijarVisible(int v) { visible = v; }

private:
    std::int32_t visible = 1;
};
static_assert(sizeof(CapaDXF) == 48, "CapaDXF is stored raw in files");

// 1 when the two names are equal without regard to case.
int MismoNombreCapa(const Capa& a, const Capa& b);
