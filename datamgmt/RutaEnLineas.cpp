#include "datamgmt/RutaEnLineas.h"

#include <vector>

namespace {

using Medida = std::function<int(const std::string&)>;

// The folders, each with its '/', and the file name last.
std::vector<std::string> Trozos(const std::string& ruta)
{
    std::vector<std::string> trozos;
    std::string trozo;
    for (char c : ruta) {
        trozo += c;
        if (c == '/') {
            trozos.push_back(trozo);
            trozo.clear();
        }
    }
    if (!trozo.empty())
        trozos.push_back(trozo);
    return trozos;
}

// Lines filled with whole pieces; a piece wider than a line alone is broken
// where the line ends.
std::vector<std::string> Lineas(const std::vector<std::string>& trozos, int ancho, const Medida& medir)
{
    std::vector<std::string> lineas;
    std::string linea;
    for (const std::string& trozo : trozos) {
        if (medir(linea + trozo) <= ancho) {
            linea += trozo;
            continue;
        }
        if (!linea.empty())
            lineas.push_back(linea);
        linea.clear();
        for (char c : trozo) {
            if (!linea.empty() && medir(linea + c) > ancho) {
                lineas.push_back(linea);
                linea.clear();
            }
            linea += c;
        }
    }
    if (!linea.empty())
        lineas.push_back(linea);
    return lineas;
}

std::string Unir(const std::vector<std::string>& lineas)
{
    std::string texto;
    for (const std::string& linea : lineas)
        texto += (texto.empty() ? "" : "\n") + linea;
    return texto;
}

} // namespace

std::string RutaEnLineas(const std::string& ruta, int ancho, int lineas, const Medida& medir)
{
    const std::vector<std::string> trozos = Trozos(ruta);
    std::vector<std::string> puestas = Lineas(trozos, ancho, medir);
    if (static_cast<int>(puestas.size()) <= lineas)
        return Unir(puestas);
    // Keep the start (the root and the first folder) and as many folders
    // next to the file as fit; with no room for the start, the end alone.
    const int n = static_cast<int>(trozos.size());
    for (int inicio : {2, 0}) {
        for (int desde = inicio + 1; desde < n; ++desde) {
            std::vector<std::string> corta(trozos.begin(), trozos.begin() + std::min(inicio, n - 1));
            corta.push_back(".../");
            corta.insert(corta.end(), trozos.begin() + desde, trozos.end());
            puestas = Lineas(corta, ancho, medir);
            if (static_cast<int>(puestas.size()) <= lineas)
                return Unir(puestas);
        }
    }
    // A file name that needs every line: the name alone.
    return Unir(Lineas({trozos.back()}, ancho, medir));
}
