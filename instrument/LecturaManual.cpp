#include "instrument/LecturaManual.h"

#include <cstdlib>
#include <utility>

#include "app/Unidades.h"

namespace {
DialogoLecturaManual dialogoLecturaManual = nullptr;
}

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
    *distancia = std::atof(textos.distancia.c_str());
    *horizontal = AnguloAGon(unidadAngulos, std::atof(textos.horizontal.c_str()));
    *vertical = AnguloAGon(unidadAngulos, std::atof(textos.vertical.c_str()));
}
