#pragma once
// Paths are kept in buffers of 256 characters (the current project, the
// project file's lines, the records and dialogs that name a file): a longer
// path is refused where it is given, with a word to the user, rather than
// cut into the name of another file.
#include <cstddef>
#include <string_view>

constexpr std::size_t LARGO_MAXIMO_RUTA = 255;

// 1 when `ruta` has at most `maximo` characters; otherwise the user is told
// that it is too long to be used and how long it may be, and the answer is 0.
int RutaCabe(std::string_view ruta, std::size_t maximo = LARGO_MAXIMO_RUTA);
