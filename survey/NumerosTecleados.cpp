#include "survey/NumerosTecleados.h"

#include "app/LimitesAltura.h"
#include "app/dialogs/CDatoDlg.h"
#include "data/LineasFichero.h"

namespace {

// The warning has been shown: the cursor goes back into the field.
int Rechazar(CWnd* dialogo, int id)
{
    if (CWnd* campo = dialogo->GetDlgItem(id))
        campo->SetFocus();
    return 0;
}

} // namespace

int LeerRealTecleado(CWnd* dialogo, int id, const char* texto, double* valor, double minimo, double maximo)
{
    double leido = 0.0;
    if (!ValidarCampoNumerico(texto, CAMPO_REAL, 0, 0, minimo, 0, 0, maximo) || !EsReal(texto, &leido))
        return Rechazar(dialogo, id);
    *valor = leido;
    return 1;
}

int LeerAlturaTecleada(CWnd* dialogo, int id, const char* texto, double* valor)
{
    return LeerRealTecleado(dialogo, id, texto, valor, ALTURA_JALON_MINIMA, ALTURA_JALON_MAXIMA);
}

int LeerEnteroTecleado(CWnd* dialogo, int id, const char* texto, int* valor, int minimo, int maximo)
{
    int leido = 0;
    if (!ValidarCampoNumerico(texto, CAMPO_ENTERO, 0, minimo, 0.0, 0, maximo, 0.0) || !EsEntero(texto, &leido))
        return Rechazar(dialogo, id);
    *valor = leido;
    return 1;
}

int PedirNumeroPunto(CWnd* padre, const char* titulo, const char* etiqueta, const char* inicial, int* numero)
{
    char texto[LONGITUD_DATO];
    CopiarTexto(texto, inicial, sizeof texto - 1);
    for (;;) {
        CDatoDlg dato(padre);
        CopiarTexto(dato.Titulo, titulo, sizeof dato.Titulo - 1);
        CopiarTexto(dato.Etiqueta, etiqueta, sizeof dato.Etiqueta - 1);
        CopiarTexto(dato.Valor, texto, sizeof dato.Valor - 1);
        if (dato.DoModal() != IDOK || dato.Valor[0] == '\0')
            return 0;
        int leido = 0;
        if (ValidarCampoNumerico(dato.Valor, CAMPO_ENTERO, 0, 1, 0.0, 0, NUMERO_PUNTO_MAXIMO, 0.0) &&
            EsEntero(dato.Valor, &leido)) {
            *numero = leido;
            return 1;
        }
        // Asked again with what was typed, the cursor in it.
        CopiarTexto(texto, dato.Valor, sizeof texto - 1);
    }
}
