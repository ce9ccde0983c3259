#pragma once
// The pieces of a map-server request. A request is the server's address as
// the user stored it, then its query; the values in the query (typed by the
// user or read from a server's capabilities) are percent-encoded, so none of
// them can add a parameter, end the query or change where it goes.
#include <string>

// The address with what can never stand in a URL (blanks, control
// characters, '#', quotes, angle brackets, bytes above 127) percent-encoded,
// followed by the separator of a query: "?", or "&" when the address already
// holds a query ("?map=..."), nothing when it already ends in one of them.
std::string DireccionConsultaWMS(const char* direccion);

// A parameter value with every byte other than letters, digits, "-._~" and
// those of `conservar` percent-encoded.
std::string CodificarValorWMS(const char* valor, const char* conservar = ":/");

// true when the file begins as an image does (JPEG, PNG, GIF, TIFF, BMP).
bool EsFicheroImagen(const char* ruta);
