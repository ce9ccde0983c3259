#pragma once
// The lines of a file that a reader passed over without taking a record
// from them, numbered from 1: how many there were, and the first few, so
// that the user can be told every one (or, when there are many, how many
// and where they start) instead of the first alone.
#include <string>
#include <vector>

class LineasNoLeidas {
public:
    // Lines kept by number; past them only the count grows.
    static constexpr int NOMBRADAS = 5;

    void Anotar(int linea)
    {
        if (static_cast<int>(primeras.size()) < NOMBRADAS)
            primeras.push_back(linea);
        ++cuantas;
    }
    int Cuantas() const { return cuantas; }
    // The first line passed over, 0 when none.
    int Primera() const { return primeras.empty() ? 0 : primeras.front(); }
    const std::vector<int>& Primeras() const { return primeras; }

private:
    int cuantas = 0;
    std::vector<int> primeras;
};

// For a reader that names only the first line it passed over, through
// `leer(LineasNoLeidas&)`, one that names them all.
template <class Leer>
int LeerConPrimeraNoLeida(int* lineaNoLeida, Leer&& leer)
{
    LineasNoLeidas noLeidas;
    const int leido = leer(noLeidas);
    if (lineaNoLeida)
        *lineaNoLeida = noLeidas.Primera();
    return leido;
}

// The three texts (catalogue 2, group 8) that tell of the lines passed over
// in a file: one line ("%d" line, "%s" file), a few named ("%s" lines,
// "%s" file), or many ("%d" count, "%s" file, "%s" the first ones).
struct AvisoLineasNoLeidas {
    int una, pocas, muchas;
};
// What the user is told of `noLeidas` in the file at `ruta`, in one
// message; empty when no line was passed over.
std::string TextoLineasNoLeidas(const LineasNoLeidas& noLeidas, const char* ruta, AvisoLineasNoLeidas aviso);
