#include "survey/NumerosTecleados.h"

#include "app/dialogs/CDatoDlg.h"
#include "data/LineasFichero.h"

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
