#include "instrument/LecturaManual.h"

#include <utility>

#include "app/Unidades.h"
#include "app/Validacion.h"

namespace {
DialogoLecturaManual dialogoLecturaManual = nullptr;

// A text the manual reading's dialog took: read by the same rule (an empty
// distance is 0).
double Numero(const std::string& texto)
{
    double valor = 0.0;
    EsReal(texto.c_str(), &valor);
    return valor;
}

} // namespace

DialogoLecturaManual FijarDialogoLecturaManual(DialogoLecturaManual dialogo)
{
    return std::exchange(dialogoLecturaManual, dialogo);
}

int PedirLecturaManual(LecturaTecleada* textos)
{
    *textos = LecturaTecleada{};
    return dialogoLecturaManual != nullptr && dialogoLecturaManual(textos) == 1 ? 1 : 0;
}

void InterpretarLecturaManual(const LecturaTecleada& textos, int unidadAngulos, double* distancia,
                              double* horizontal, double* vertical)
{
    *distancia = Numero(textos.distancia);
    *horizontal = AnguloAGon(unidadAngulos, Numero(textos.horizontal));
    *vertical = AnguloAGon(unidadAngulos, Numero(textos.vertical));
}
