/*
 * Holds a layer's name and colour in a fixed-size record and moves a shorter form of it to and
 * from a file. Names set from text go through FijarNombre, which keeps them terminated; the
 * length, the writing and the comparison depend on that zero.
 */
#include "calc/Capa.h"

#include <cctype>
#include <cstring>

Capa::Capa() : valor(0), referencia(0), nombre{}, color(COLOR_CAPA_DEFECTO) {}

Capa::Capa(const char* texto, int c) : valor(0), referencia(0), nombre{}, color(c)
{
    FijarNombre(texto);
}

// A copy is a new record: its reference word starts at 0 as in every constructor.
Capa::Capa(const Capa& otra) : valor(otra.valor), referencia(0), nombre{}, color(otra.color)
{
    std::memcpy(nombre, otra.nombre, sizeof nombre);
}

Capa& Capa::operator=(const Capa& otra)
{
    if (this != &otra) {
        valor = otra.valor;
        color = otra.color;
        std::memcpy(nombre, otra.nombre, sizeof nombre);
    }
    return *this;
}

const char* Capa::FijarNombre(const char* texto)
{
    // strncpy fills the rest of the field with zeros, so no bytes of an earlier name stay in a
    // record stored raw. The next line cuts long names to 31 characters.
    std::strncpy(nombre, texto ? texto : "", sizeof nombre);
    nombre[sizeof nombre - 1] = '\0';
    return nombre;
}

int Capa::LongitudNombre() const
{
    return static_cast<int>(std::strlen(nombre));
}

int Capa::Escribir(std::FILE* f) const
{
    const std::int32_t n = LongitudNombre();
    if (std::fwrite(&n, sizeof n, 1, f) != 1)
        return 0;
    if (n != 0) {
        // n + 1 takes the zero along: "Via" makes 4 + 4 + 4 = 12 bytes with its length and colour.
        std::fwrite(nombre, 1, n + 1, f);
        std::fwrite(&color, sizeof color, 1, f);
    }
    return 1;
}

int Capa::Leer(std::FILE* f)
{
    std::int32_t n = 0;
    if (std::fread(&n, sizeof n, 1, f) != 1)
        return 0;
    if (n == 0) {
        nombre[0] = '\0';  // the colour stays as it was
        return 1;
    }
    if (n < 0 || n >= LONGITUD_NOMBRE_CAPA)
        return 0;
    // Read into locals first, so a short record leaves the layer as it was.
    char leido[LONGITUD_NOMBRE_CAPA];
    std::int32_t c = 0;
    if (std::fread(leido, 1, n + 1, f) != static_cast<std::size_t>(n + 1)
        || std::fread(&c, sizeof c, 1, f) != 1)
        return 0;
    leido[n] = '\0';
    FijarNombre(leido);
    color = c;
    return 1;
}

bool Capa::operator==(const Capa& otra) const
{
    return MismoNombreCapa(*this, otra) == 1;
}

CapaDXF& CapaDXF::operator=(const CapaDXF& otra)
{
    Capa::operator=(otra);
    visible = otra.visible;
    return *this;
}

int MismoNombreCapa(const Capa& a, const Capa& b)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(a.Nombre());
    const unsigned char* q = reinterpret_cast<const unsigned char*>(b.Nombre());
    // Stops at the shorter name; "Eje" against "EJE2" then compares the zero with '2' and answers
    // 0. The unsigned bytes keep accented characters in the range tolower accepts.
    for (; *p != '\0' && *q != '\0'; ++p, ++q) {
        if (std::tolower(*p) != std::tolower(*q))
            return 0;
    }
    return *p == *q ? 1 : 0;
}
