#pragma once
// Data-file kinds: the number every data-file operation and project key uses,
// the default extension and the title of each kind, and the table through
// which each kind's own code tells the generic record layer how to parse,
// format and compare its records.
#include <string>

using TipoFicheroDatos = int;

enum : TipoFicheroDatos {
    TIPO_SHAPE = -1,
    TIPO_BASES = 0,
    TIPO_EJE = 1,
    TIPO_RASANTE = 2,
    TIPO_PERALTES = 3,
    TIPO_PUNTOS = 4,
    TIPO_TRANSVERSAL = 5,
    TIPO_CODIGOS = 6,
    TIPO_LEVANTAMIENTO = 7,
    TIPO_LONGITUDINAL = 8,
    TIPO_RESULTADOS = 9,
    TIPO_CARTOGRAFIA = 10,
    TIPO_IMAGENES = 11,
    TIPO_TRANSVERSALES = 12,
    TIPO_SUPERFICIE = 13,
    TIPO_TUNEL = 14,
};

inline constexpr int NUM_TIPOS_FICHERO = 18;

// Default extension (without the dot) and 20-character title of each kind;
// entries 15 to 17 are empty.
extern const char ExtensionesFicheroDatos[NUM_TIPOS_FICHERO][4];
extern const char TitulosFicheroDatos[NUM_TIPOS_FICHERO][21];

// What the record layer needs of a kind. Each kind's own file fills one and
// registers it; a null operation means the kind does not offer it.
struct OperacionesTipoFichero {
    int tamanoRegistro = 0;  // sizeof the kind's record type
    // Parses one record line, line break included ("\r\n" already read as
    // "\n"), into `registro`; 1, or 0 when the line is not a record of the
    // kind. `ruta` is the file's path, for kinds whose parser depends on it.
    int (*parsear)(void* registro, const char* linea, const char* ruta) = nullptr;
    // Appends the record's text, line breaks included, to `texto`; 1 or 0.
    int (*formatear)(std::string& texto, const void* registro) = nullptr;
    // 1 when both records have the same key (the existence test).
    int (*mismaClave)(const void* a, const void* b) = nullptr;
};

// Registers the operations of kind `tipo` (0 to 17), replacing earlier ones;
// answers 1. A kind registers from its own header so that every program that
// uses the record type also links the kind's code:
//
//     // data/FicheroPuntos.h
//     extern const OperacionesTipoFichero OperacionesPuntos;  // in FicheroPuntos.cpp
//     inline const int puntosRegistrados = RegistrarTipoFichero(TIPO_PUNTOS, OperacionesPuntos);
int RegistrarTipoFichero(TipoFicheroDatos tipo, const OperacionesTipoFichero& operaciones);

// The registered operations of a kind, or null.
const OperacionesTipoFichero* OperacionesDeTipo(TipoFicheroDatos tipo);
