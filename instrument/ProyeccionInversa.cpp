#include "instrument/ProyeccionInversa.h"

#include "app/CuadrosMensaje.h"
#include "app/dialogs/NumeroTecleado.h"

int ProyeccionUTMInversa = 0;
double EscalaInversa = 1.0;
int HusoInversa = 30;

int AceptarProyeccionInversa(int eleccion, const char* textoHuso, const char* textoEscala, int* utm,
                             double* escala, int* huso)
{
    ProyeccionUTMInversa = eleccion;
    // A text that is no number is refused as such, not read as its first digits.
    if (eleccion == 1) {
        int zona = 0;
        if (!LeerEnteroCortoTecleado(nullptr, 0, textoHuso, &zona))
            return 0;
        if (zona < 1 || zona > 60) {
            MensajeAviso(2, 8, 36);
            return 0;
        }
        HusoInversa = zona;
        *utm = 1;
    } else {
        double k = 0.0;
        if (!LeerRealTecleado(nullptr, 0, textoEscala, &k))
            return 0;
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
