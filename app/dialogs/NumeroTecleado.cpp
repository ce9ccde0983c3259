#include "app/dialogs/NumeroTecleado.h"

#include <vector>

#include "app/CuadrosMensaje.h"
#include "platform/Wnd.h"

int LeerNumeroTecleado(const char* texto, double* valor)
{
    if (texto == nullptr || texto[0] == '\0') {
        *valor = 0.0;
        return 1;
    }
    if (!EsReal(texto, valor)) {
        MensajeAviso(2, 9, 20);
        return 0;
    }
    return 1;
}

namespace {

// A limit of a whole-number field in the validator's own terms.
int LimiteCampoEntero(double limite)
{
    return limite == SIN_LIMITE_REAL ? SIN_LIMITE_ENTERO : static_cast<int>(limite);
}

// 1 with the field's value; 0 after the validator's warning.
int LeerCampoTecleado(const CampoTecleado& c, double* valor)
{
    if (c.vacioEsCero && (c.texto == nullptr || c.texto[0] == '\0')) {
        *valor = 0.0;
        return 1;
    }
    if (c.entero) {
        int v = 0;
        if (!ValidarCampoNumerico(c.texto, CAMPO_ENTERO, 0, LimiteCampoEntero(c.minimo), 0.0, 0, LimiteCampoEntero(c.maximo),
                                  0.0))
            return 0;
        EsEntero(c.texto, &v);
        *valor = v;
        return 1;
    }
    return ValidarCampoNumerico(c.texto, CAMPO_REAL, 0, 0, c.minimo, 0, 0, c.maximo) && EsReal(c.texto, valor);
}

} // namespace

int LeerCamposTecleados(CWnd* dialogo, std::initializer_list<CampoTecleado> campos)
{
    std::vector<double> valores;
    for (const CampoTecleado& c : campos) {
        double v = 0.0;
        if (!LeerCampoTecleado(c, &v)) {
            if (CWnd* control = dialogo != nullptr ? dialogo->GetDlgItem(c.id) : nullptr)
                control->SetFocus();
            return 0;
        }
        valores.push_back(v);
    }
    std::size_t i = 0;
    for (const CampoTecleado& c : campos)
        *c.valor = valores[i++];
    return 1;
}
