#pragma once
// What the file conversion dialog offers and runs, without the window: the
// foreign formats of each data kind and direction, and the plug-in export
// that converts an entry. Kinds are TipoFicheroDatos numbers.

constexpr int CONVERSION_IMPORTAR = 0;  // a foreign file into a file of the project's kind
constexpr int CONVERSION_EXPORTAR = 1;  // a file of the project into a foreign one

// One entry of the format list.
struct FormatoConversion {
    int numero;             // its text is COMUN 9/numero
    const char* extension;  // of the foreign file, without the dot; "*" any
};

// The entries of a kind and direction in the order shown, through
// `formatos`; their number (0 for a kind the dialog does not convert).
int FormatosConversion(int tipo, int direccion, const FormatoConversion** formatos);

// Runs the export that converts from `origen` to `destino` for the entry
// whose text is `texto` (compared without case with the catalogue texts)
// under the kind and direction; its plug-in is loaded only for the call.
// The export's answer; 0 when none applies or it cannot be called.
int ConvertirFichero(const char* texto, int tipo, int direccion, const char* origen, const char* destino);
