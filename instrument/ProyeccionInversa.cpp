#include "instrument/ProyeccionInversa.h"

#include <cstdlib>

#include "app/CuadrosMensaje.h"
#include "app/Validacion.h"

int ProyeccionUTMInversa = 0;
double EscalaInversa = 1.0;
int HusoInversa = 30;

int AceptarProyeccionInversa(int eleccion, const char* textoHuso, const char* textoEscala, int* utm,
                             double* escala, int* huso)
{
    ProyeccionUTMInversa = eleccion;
    // A text that is no number is refused as such, not read as its first digits.
    if (eleccion == 1) {
        if (!ValidarCampoNumerico(textoHuso, CAMPO_ENTERO_CORTO, SIN_LIMITE_ENTERO, 0, 0.0, SIN_LIMITE_ENTERO, 0, 0.0))
            return 0;
        const long zona = std::strtol(textoHuso, nullptr, 10);
        if (zona < 1 || zona > 60) {
            MensajeAviso(2, 8, 36);
            return 0;
        }
        HusoInversa = static_cast<int>(zona);
        *utm = 1;
    } else {
        if (!ValidarCampoNumerico(textoEscala, CAMPO_REAL, 0, 0, SIN_LIMITE_REAL, 0, 0, SIN_LIMITE_REAL))
            return 0;
        const double k = std::strtod(textoEscala, nullptr);
        if (!(k >= ESCALA_INVERSA_MINIMA && k <= ESCALA_INVERSA_MAXIMA)) {
            MensajeAviso(2, 8, 35);
            return 0;
        }
        EscalaInversa = k;
        *utm = 0;
    }
    *escala = EscalaInversa;
    *huso = HusoInversa;
    return 1;
}
