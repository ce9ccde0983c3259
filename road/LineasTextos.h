#pragma once
// The texts the template-line queries leave in their callers' title and text
// buffers (256 characters each), and their chainage and offset tolerance.
#include <cmath>
#include <cstdio>

namespace lineas {

constexpr double TOLERANCIA = 0.0001;

inline bool Igual(double a, double b) { return std::fabs(a - b) < TOLERANCIA; }

inline void Textos(char* titulo, char* texto, const char* t, const char* s)
{
    if (titulo != nullptr)
        std::snprintf(titulo, 256, "%s", t);
    if (texto != nullptr)
        std::snprintf(texto, 256, "%s", s);
}

inline void SinSeccion(char* titulo, char* texto)
{
    Textos(titulo, texto, "Sin sección pk lado", "No existe sección definida en el pk y lado indicados");
}

} // namespace lineas
