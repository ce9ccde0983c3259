#pragma once
// The message of a line of a file from another program that does not read:
// its number, the file and what the line holds (its start, when long), so
// that the user can find it and mend it.
#include <string>
#include <string_view>

std::string MensajeLineaNoValida(long long linea, const char* ruta, std::string_view texto);
