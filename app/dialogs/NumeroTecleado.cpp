#include "app/dialogs/NumeroTecleado.h"

#include <cstdio>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "app/LimitesAltura.h"
#include "platform/Wnd.h"

int LeerNumeroTecleado(const char* texto, double* valor)
{
    if (texto == nullptr || texto[0] == '\0') {
        *valor = 0.0;
        return 1;
    }
    double leido = 0.0;
    if (!EsReal(texto, &leido)) {
        MensajeAviso(2, 9, 20);
        return 0;
    }
    if (!MagnitudGuardable(leido))
        return 0;
    *valor = leido;
    return 1;
}

std::string TextoValorGuardado(double valor, int decimales)
{
    // A real of magnitude up to 1e9 has 17 significant digits at most.
    constexpr int DECIMALES_MAXIMOS = 26;
    char texto[64];
    for (int d = decimales; d <= DECIMALES_MAXIMOS; ++d) {
        std::snprintf(texto, sizeof texto, "%.*f", d, valor);
        double leido = 0.0;
        if (EsRealTecleado(texto, &leido) && leido == valor)
            break;
    }
    return texto;
}

namespace {

// The warning has been shown: the cursor goes back into the field.
int Rechazar(CWnd* dialogo, int id)
{
    if (CWnd* campo = dialogo != nullptr ? dialogo->GetDlgItem(id) : nullptr)
        campo->SetFocus();
    return 0;
}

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
        if (!LeerCampoTecleado(c, &v))
            return Rechazar(dialogo, c.id);
        valores.push_back(v);
    }
    std::size_t i = 0;
    for (const CampoTecleado& c : campos)
        *c.valor = valores[i++];
    return 1;
}

int LeerRealTecleado(CWnd* dialogo, int id, const char* texto, double* valor, double minimo, double maximo)
{
    double leido = 0.0;
    if (!ValidarCampoNumerico(texto, CAMPO_REAL, 0, 0, minimo, 0, 0, maximo) || !EsReal(texto, &leido))
        return Rechazar(dialogo, id);
    if (valor != nullptr)
        *valor = leido;
    return 1;
}

int LeerAlturaTecleada(CWnd* dialogo, int id, const char* texto, double* valor)
{
    return LeerRealTecleado(dialogo, id, texto, valor, ALTURA_JALON_MINIMA, ALTURA_JALON_MAXIMA);
}

int LeerAlturaAparatoTecleada(CWnd* dialogo, int id, const char* texto, double* valor)
{
    return LeerRealTecleado(dialogo, id, texto, valor, ALTURA_APARATO_MINIMA, ALTURA_APARATO_MAXIMA);
}

int LeerAnguloTecleado(CWnd* dialogo, int id, const char* texto, double* valor, double minimo, double maximo)
{
    double leido = 0.0;
    if (!ValidarCampoAngulo(texto, minimo, maximo) || !EsReal(texto, &leido))
        return Rechazar(dialogo, id);
    *valor = leido;
    return 1;
}

int LeerEnteroTecleado(CWnd* dialogo, int id, const char* texto, int* valor, int minimo, int maximo)
{
    int leido = 0;
    if (!ValidarCampoNumerico(texto, CAMPO_ENTERO, 0, minimo, 0.0, 0, maximo, 0.0) || !EsEntero(texto, &leido))
        return Rechazar(dialogo, id);
    *valor = leido;
    return 1;
}

int LeerNumeroPuntoTecleado(CWnd* dialogo, int id, const char* texto, int* numero)
{
    return LeerEnteroTecleado(dialogo, id, texto, numero, 1, NUMERO_PUNTO_MAXIMO);
}

int LeerEnteroCortoTecleado(CWnd* dialogo, int id, const char* texto, int* valor, int minimo, int maximo)
{
    int leido = 0;
    if (!ValidarCampoNumerico(texto, CAMPO_ENTERO_CORTO, minimo, 0, 0.0, maximo, 0, 0.0) || !EsEnteroCorto(texto, &leido))
        return Rechazar(dialogo, id);
    *valor = leido;
    return 1;
}
