#pragma once
// What the file conversion dialog offers and runs, without the window: the
// foreign formats of each data kind and direction, and the plug-in export
// that converts an entry. Kinds are TipoFicheroDatos numbers.

#include <string>
#include <vector>

constexpr int CONVERSION_IMPORTAR = 0;  // a foreign file into a file of the project's kind
constexpr int CONVERSION_EXPORTAR = 1;  // a file of the project into a foreign one

// One entry of the format list.
struct FormatoConversion {
    int numero;             // its text is COMUN 9/numero
    const char* extension;  // of the foreign file, without the dot; "*" any
    // A converter that names its foreign files itself (the shapefile's, as
    // the library it writes with does) puts `extension` in place of the
    // name's own and writes or removes the files of these extensions beside
    // it (a list ended by nullptr); nullptr: it takes the path as given.
    const char* const* companeros = nullptr;
};

// The foreign file the entry's converter reads or writes when handed `ruta`:
// for a converter that names its files, the path with the entry's extension
// in place of the name's own (the text from the name's last '.', if any);
// otherwise `ruta` itself. A path that names no file is answered as it is.
std::string RutaFicheroExterno(const FormatoConversion& formato, const std::string& ruta);

// Every file an export of the entry writes or removes when handed `destino`
// (a path RutaFicheroExterno answered): the target and its companions.
std::vector<std::string> FicherosExportados(const FormatoConversion& formato, const std::string& destino);

// The entries of a kind and direction in the order shown, through
// `formatos`; their number (0 for a kind the dialog does not convert).
int FormatosConversion(int tipo, int direccion, const FormatoConversion** formatos);

// Runs the export that converts from `origen` to `destino` for the entry
// whose text is `texto` (compared without case with the catalogue texts)
// under the kind and direction; its plug-in is loaded only for the call.
// The export's answer (CConversores.h: CONVERSION_RECHAZADA_AVISADA when the
// plug-in refused and has told the user why); 0 when none applies or it
// cannot be called.
int ConvertirFichero(const char* texto, int tipo, int direccion, const char* origen, const char* destino);
