#include "roadwork/CampoReal.h"

int CampoRealValido(CDialog* dialogo, int id, const char* texto, double* valor, double minimo, double maximo)
{
    if (!ValidarCampoNumerico(texto, CAMPO_REAL, 0, 0, minimo, 0, 0, maximo)) {
        dialogo->GotoDlgCtrl(dialogo->GetDlgItem(id));
        return 0;
    }
    if (valor != nullptr)
        EsReal(texto, valor);
    return 1;
}
