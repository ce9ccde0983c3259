#pragma once
// A file's path shown whole in a few lines of a label: broken after a
// folder's '/', and when the lines cannot hold it all, folders from the
// middle given up for "..." while the file name stays whole.
#include <functional>
#include <string>

// The path in at most `lineas` lines of `ancho` pixels, as `medir` measures
// a text, joined by '\n'. A file name wider than a line is broken where the
// line ends.
std::string RutaEnLineas(const std::string& ruta, int ancho, int lineas,
                         const std::function<int(const std::string&)>& medir);
