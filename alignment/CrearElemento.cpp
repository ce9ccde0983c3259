#include <cstring>

#include "alignment/ElementoTrazado.h"
#include "alignment/EtClotoide.h"
#include "alignment/EtCurva.h"
#include "alignment/EtRecta.h"
#include "app/CamposNumericos.h"

namespace {

constexpr const char* SEPARADORES_ELEMENTO = "\t ,\n";

} // namespace

// The code and each value are numbers only when all of each is: one that is
// not makes no element, as a missing one does.
ElementoTrazado* CrearElementoDesdeTexto(char* texto)
{
    char* token = std::strtok(texto, SEPARADORES_ELEMENTO);
    int codigo = 0;
    if (token == nullptr || !LeerCampoEntero(token, codigo, 0, 2))
        return nullptr;
    double valores[3];
    int n = 0;
    const int necesarios = codigo == 0 ? 1 : codigo == 1 ? 2 : 3;
    while (n < necesarios && (token = std::strtok(nullptr, SEPARADORES_ELEMENTO)) != nullptr) {
        if (!LeerCampoReal(token, valores[n++]))
            return nullptr;
    }
    if (n < necesarios)
        return nullptr;
    switch (codigo) {
    case 0: {
        auto* recta = new EtRecta();
        recta->FijarLongitud(valores[0]);
        return recta;
    }
    case 1: {
        // The arc's own sign: positive turns left. Centred at the origin,
        // starting at angle 0.
        auto* arco = new EtCurva(valores[0]);
        arco->FijarLongitud(valores[1]);
        return arco;
    }
    case 2:
        return ClotoideEnlazada.Definir ? ClotoideEnlazada.Definir(valores[0], valores[1], valores[2]) : nullptr;
    default:
        return nullptr;
    }
}

int SonElementosIguales(ElementoTrazado* a, ElementoTrazado* b)
{
    if (a->Tipo() != b->Tipo())
        return 0;
    switch (a->Tipo()) {
    case TIPO_RECTA:
        return SonRectasIguales(static_cast<EtRecta*>(a), static_cast<EtRecta*>(b));
    case TIPO_CURVA:
        return SonArcosIguales(static_cast<EtCurva*>(a), static_cast<EtCurva*>(b));
    case TIPO_CLOTOIDE:
        return SonClotoidesIguales(static_cast<EtClotoide*>(a), static_cast<EtClotoide*>(b));
    default:
        return 0;
    }
}
