#pragma once
// The title of the main window: the program, the current project's name and
// the base the instrument stands on.
#include <string>

// The project's name as titles show it: the path cut at its last '.' and then
// the part after its last folder separator; empty for an empty path.
std::string NombreProyecto(const char* proyecto);

// The title start-up gives the main window: "Ostrel - %s  Base: %s" with the
// project's name and the base, or "Ostrel - %s" when no base is set.
std::string TituloInicio(const char* proyecto, const char* base);
