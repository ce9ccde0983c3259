#pragma once
// The first pass of the DXF conversion: where each layer-table entry and
// each entity of the drawing lies, read once from the top of the file.
#include "app/Vector.h"
#include "exchange/ImportadorDXF.h"
#include "exchange/LectorDXF.h"

enum ResultadoIndiceDXF {
    INDICE_DXF_HECHO,
    INDICE_DXF_SIN_SECCIONES,  // neither "TABLES" nor "ENTITIES"
    INDICE_DXF_VACIO,          // not one entry, not even an empty one
    INDICE_DXF_RECHAZADO,      // a group code line that is no number (the reader names it)
};

struct IndiceDXF {
    Vector<InfoDXF_t> entradas{1024};
    // Drawings from AC1021 on keep their texts in UTF-8.
    bool textosUtf8 = false;
};

ResultadoIndiceDXF IndexarDXF(LectorDXF& lector, IndiceDXF* indice);

// The kind of an entity type name, or ENTRADA_DXF_VACIA for one the import
// does not take.
int TipoEntidadDXF(const std::string& nombre);
