/*
 * Keeps the extensions, titles and operations of the data-file kinds, all indexed by the kind
 * number. A kind registers its operations first; lookups then use the same number, and numbers out
 * of range are refused.
 */
#include "data/TiposFicheroDatos.h"

// Kinds 5 and 12 share "tra", so an extension alone does not identify a kind.
const char ExtensionesFicheroDatos[NUM_TIPOS_FICHERO][4] = {
    "bse", "eje", "ras", "per", "pun", "tra", "bdc", "lea", "lon", "res", "flx", "jpg", "tra", "sup", "tnl", "", "", "",
};

const char TitulosFicheroDatos[NUM_TIPOS_FICHERO][21] = {
    "Bases",        "Ejes",          "Rasantes",    "Peraltes",      "Puntos",      "Modificados",
    "Códigos",      "Levantamientos", "Longitudinales", "Resultados", "Cartografías", "Imagenes",
    "Transversales", "Superficies",  "Sección túnel", "",             "",            "",
};

namespace {
// Function-local so that kinds registering during static initialisation of
// other files always find it built.
OperacionesTipoFichero* Tabla()
{
    static OperacionesTipoFichero tabla[NUM_TIPOS_FICHERO];
    return tabla;
}
} // namespace

int RegistrarTipoFichero(TipoFicheroDatos tipo, const OperacionesTipoFichero& operaciones)
{
    if (tipo < 0 || tipo >= NUM_TIPOS_FICHERO)
        return 0;
    Tabla()[tipo] = operaciones;
    return 1;
}

const OperacionesTipoFichero* OperacionesDeTipo(TipoFicheroDatos tipo)
{
    if (tipo < 0 || tipo >= NUM_TIPOS_FICHERO)
        return nullptr;
    const OperacionesTipoFichero* ops = &Tabla()[tipo];
    // A record size of 0 marks a kind with nothing registered.
    return ops->tamanoRegistro > 0 ? ops : nullptr;
}
