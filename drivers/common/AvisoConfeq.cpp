/*
 * Builds the Spanish warning that tells why the settings in confeq.dat cannot be shown, with one
 * text per reading state. The texts share their opening words and, except when the file is
 * missing, end by saying that it has not changed.
 */
#include "drivers/common/AvisoConfeq.h"

#include <cstdio>

namespace ostrel::drivers {

std::string AvisoConfeq(const LecturaConfeq& lectura)
{
    const char* const inicio = "No se pueden mostrar los ajustes del equipo:";
    const char* const intacto = "El fichero no ha cambiado.";
    // snprintf rather than std::to_string: the standard library's digit
    // table would otherwise be exported from the library.
    char texto[256];
    // lectura.linea is used only in the two states that tie the failure to a line.
    switch (lectura.estado) {
    case CONFEQ_SIN_FICHERO:
        std::snprintf(texto, sizeof texto, "%s no está el fichero confeq.dat.", inicio);
        break;
    case CONFEQ_LINEA_NO_VALIDA:
        std::snprintf(texto, sizeof texto, "%s la línea %d del fichero confeq.dat no es válida. %s", inicio,
                      lectura.linea, intacto);
        break;
    case CONFEQ_FALTAN_LINEAS:
        std::snprintf(texto, sizeof texto, "%s el fichero confeq.dat acaba antes de la línea %d. %s", inicio,
                      lectura.linea, intacto);
        break;
    case CONFEQ_OTRA_FORMA:
        std::snprintf(texto, sizeof texto, "%s el fichero confeq.dat tiene los ajustes de otro equipo. %s", inicio,
                      intacto);
        break;
    // CONFEQ_LEIDO would land here too, so the caller must ask for a warning only after a failed
    // read.
    default:
        std::snprintf(texto, sizeof texto, "%s no se puede leer el fichero confeq.dat. %s", inicio, intacto);
        break;
    }
    return texto;
}

} // namespace ostrel::drivers
