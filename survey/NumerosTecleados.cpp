#include "survey/NumerosTecleados.h"

#include "app/dialogs/CDatoDlg.h"
#include "data/LineasFichero.h"

int PedirNumeroPunto(CWnd* padre, const char* titulo, const char* etiqueta, const char* inicial, int* numero)
{
    CDatoDlg dato(padre);
    CopiarTexto(dato.Titulo, titulo, sizeof dato.Titulo - 1);
    CopiarTexto(dato.Etiqueta, etiqueta, sizeof dato.Etiqueta - 1);
    CopiarTexto(dato.Valor, inicial, sizeof dato.Valor - 1);
    // A text that is no point number is refused in the box, which stays open
    // with the cursor in it.
    dato.Numero = CAMPO_ENTERO;
    dato.Minimo = 1;
    dato.Maximo = NUMERO_PUNTO_MAXIMO;
    if (dato.DoModal() != IDOK || dato.Valor[0] == '\0')
        return 0;
    // An emptied edit gives back the first text, which is read the same way.
    return LeerNumeroPuntoTecleado(nullptr, 0, dato.Valor, numero);
}
