/*
 * Finds the record nearest to a position, turns bases into point records, and compares and trims
 * code texts. The search goes through the points and then the bases with one running minimum, and
 * a base that wins is converted so that the caller receives a point record in both cases.
 */
#include "data/UtilidadesLecturaPuntos.h"

#include <cmath>
#include <cstring>

#include "data/LineasFichero.h"
#include "platform/TextCompare.h"

namespace {

// Only a record nearer than this can be chosen; without one the search gives 0 and leaves the
// destination untouched.
constexpr double DISTANCIA_INICIAL = 100000000.0;

// The word after the first blank begins with one of the two letters: the
// text keeps only its first word.
int QuitarSufijo(char* texto, char minuscula, char mayuscula)
{
    char* blanco = std::strchr(texto, ' ');
    if (blanco == nullptr)
        return 0;
    const char* palabra = blanco + 1;
    while (*palabra == ' ')
        ++palabra;
    // Only the first letter of the second word counts: "MURO  inicio" becomes "MURO" for the
    // letter i, while "MURO alto" stays whole.
    if (*palabra != minuscula && *palabra != mayuscula)
        return 0;
    *blanco = '\0';
    return 1;
}

} // namespace

int PuntoMasCercano(const Pun_t* puntos, int numPuntos, const Bse_t* bases, int numBases, const Punto3D& posicion,
                    Pun_t* destino)
{
    double menor = DISTANCIA_INICIAL;
    int hallado = 0;
    for (int i = 0; i < numPuntos; i++) {
        const double d = std::hypot(puntos[i].x - posicion.x, puntos[i].y - posicion.y);
        if (d < menor) {
            menor = d;
            *destino = puntos[i];
            hallado = 1;
        }
    }
    for (int i = 0; i < numBases; i++) {
        const double d = std::hypot(bases[i].x - posicion.x, bases[i].y - posicion.y);
        // The minimum found among the points carries over, so at equal distance the point stays.
        if (d < menor) {
            menor = d;
            PuntoDesdeBase(destino, bases[i]);
            hallado = 1;
        }
    }
    return hallado;
}

// Fields not assigned here keep what the record held before.
void PuntoDesdeBase(Pun_t* punto, const Bse_t& base)
{
    CopiarTexto(punto->nombre, base.nombre, sizeof punto->nombre - 1);
    CopiarTexto(punto->codigo, base.texto, sizeof punto->codigo - 1);
    punto->x = base.x;
    punto->y = base.y;
    punto->z = base.z;
}

int CodigosIguales(const char* a, const char* b) { return ostrel::platform::CompareNoCase(a, b) == 0 ? 1 : 0; }

int QuitarSufijoInicio(char* texto) { return QuitarSufijo(texto, 'i', 'I'); }

int QuitarSufijoFin(char* texto) { return QuitarSufijo(texto, 'f', 'F'); }
