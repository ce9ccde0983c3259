#include "datamgmt/ValorCampo.h"

#include "app/CamposNumericos.h"
#include "app/Unidades.h"
#include "app/dialogs/NumeroTecleado.h"
#include "platform/Dialog.h"

int LeerValorCampo(const char* texto, double& valor)
{
    return LeerRealTecleado(nullptr, 0, texto, &valor);
}

double NumeroDeCampo(const char* texto)
{
    double valor = 0.0;
    return EsReal(texto, &valor) ? valor : 0.0;
}

int RehusarCampo(CDialog& dialogo, int id)
{
    dialogo.GotoDlgCtrl(dialogo.GetDlgItem(id));
    return 0;
}

int LeerValorRegistro(CWnd* dialogo, int id, const char* texto, double* valor)
{
    return LeerRealTecleado(dialogo, id, texto, valor, -VALOR_MAXIMO_CAMPO, VALOR_MAXIMO_CAMPO);
}

double LimiteAnguloRegistro()
{
    return GonAAngulo(UnidadAngulos, VALOR_MAXIMO_CAMPO);
}

int LeerAnguloRegistro(CWnd* dialogo, int id, const char* texto, double* gon)
{
    const double limite = LimiteAnguloRegistro();
    double valor = 0.0;
    if (!LeerRealTecleado(dialogo, id, texto, &valor, -limite, limite))
        return 0;
    *gon = AnguloAGon(UnidadAngulos, valor);
    return 1;
}
