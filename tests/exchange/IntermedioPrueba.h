#pragma once
// The intermediate file of a DXF read by the tests on their own, byte by
// byte from the layout of the file format, so that a test checks the writer
// against the format and not against the program's reader.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace prueba_intercambio {

struct Vertice {
    double x, y, z, bulge;
};

struct Registro {
    std::string capa;
    std::int32_t color = 0;
    std::int32_t visible = 0;
    std::string texto;
    double v[6] = {};  // coordinates in file order; a text's: x, y, z, rotation
    double altura = 0;
    std::vector<Vertice> vertices;
};

struct Intermedio {
    bool valido = false;
    std::vector<Registro> secciones[8];  // layers, texts, lines, arcs, polylines, lwpolylines, circles, points
};

inline Intermedio LeerIntermedio(const std::string& datos)
{
    Intermedio r;
    std::size_t p = 0;
    auto entero = [&](std::size_t en) {
        std::int32_t v;
        std::memcpy(&v, datos.data() + en, 4);
        return v;
    };
    auto real = [&](std::size_t en) {
        double v;
        std::memcpy(&v, datos.data() + en, 8);
        return v;
    };
    auto texto = [&](std::size_t en, std::size_t n) {
        const std::string campo = datos.substr(en, n);
        return campo.substr(0, campo.find('\0'));
    };
    static constexpr std::size_t tamanos[8] = {44, 128, 88, 0, 0, 0, 0, 64};
    for (int s = 0; s < 8; s++) {
        if (p + 4 > datos.size())
            return r;
        const int n = entero(p);
        p += 4;
        for (int i = 0; i < n; i++) {
            const std::size_t tamano = tamanos[s] != 0 ? tamanos[s] : 48;
            if (p + tamano > datos.size())
                return r;
            Registro g;
            g.capa = texto(p, 33);
            switch (s) {
            case 0:
                g.color = entero(p + 36);
                g.visible = entero(p + 40);
                break;
            case 1:
                for (int k = 0; k < 4; k++)
                    g.v[k] = real(p + 40 + 8 * k);
                g.texto = texto(p + 72, 33);
                g.altura = real(p + 112);
                g.color = entero(p + 120);
                break;
            case 2:
                g.color = entero(p + 36);
                for (int k = 0; k < 6; k++)
                    g.v[k] = real(p + 40 + 8 * k);
                break;
            case 7:
                for (int k = 0; k < 3; k++)
                    g.v[k] = real(p + 40 + 8 * k);
                break;
            default: {
                g.color = entero(p + 36);
                const int nv = entero(p + 44);
                if (nv < 0 || p + 48 + 32ull * nv > datos.size())
                    return r;
                for (int k = 0; k < nv; k++) {
                    const std::size_t q = p + 48 + 32 * k;
                    g.vertices.push_back({real(q), real(q + 8), real(q + 16), real(q + 24)});
                }
                p += 32 * nv;
            }
            }
            p += tamano;
            r.secciones[s].push_back(g);
        }
    }
    r.valido = p == datos.size();
    return r;
}

} // namespace prueba_intercambio
