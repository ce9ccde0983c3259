#include "datamgmt/ValorCampo.h"

#include <cstdlib>

#include "platform/Dialog.h"

int LeerValorCampo(const char* texto, double& valor)
{
    if (!ValidarCampoNumerico(texto, CAMPO_REAL, SIN_LIMITE_ENTERO, SIN_LIMITE_ENTERO, SIN_LIMITE_REAL,
                              SIN_LIMITE_ENTERO, SIN_LIMITE_ENTERO, SIN_LIMITE_REAL))
        return 0;
    valor = std::atof(texto);
    return 1;
}

int RehusarCampo(CDialog& dialogo, int id)
{
    dialogo.GotoDlgCtrl(dialogo.GetDlgItem(id));
    return 0;
}
