#include "app/dialogs/CDatoDlg.h"

#include <cstring>

#include "app/Validacion.h"
#include "app/dialogs/NumeroTecleado.h"

namespace {

// A real limit of the box as a limit of a whole number.
int LimiteEntero(double limite)
{
    return limite == SIN_LIMITE_REAL ? SIN_LIMITE_ENTERO : static_cast<int>(limite);
}

// The typed text read as a number of the box's kind within its limits; the
// field's warning and the cursor back in the edit when it is none.
int NumeroDelDato(CWnd* dialogo, int tipo, const char* texto, double minimo, double maximo)
{
    int entero = 0;
    switch (tipo) {
    case CAMPO_REAL:
        return LeerRealTecleado(dialogo, IDC_DATO_VALOR, texto, nullptr, minimo, maximo);
    case CAMPO_ENTERO_CORTO:
        return LeerEnteroCortoTecleado(dialogo, IDC_DATO_VALOR, texto, &entero, LimiteEntero(minimo),
                                       LimiteEntero(maximo));
    case CAMPO_ENTERO:
        return LeerEnteroTecleado(dialogo, IDC_DATO_VALOR, texto, &entero, LimiteEntero(minimo), LimiteEntero(maximo));
    default:
        return 1;
    }
}

} // namespace

CDatoDlg::CDatoDlg(CWnd* padre) : CDialogoBRENZO(IDD_DATO, padre)
{
    FijarPantallaCompleta(0);
    AnadirBotonCancelar();
    AnadirBotonAceptar();
}

void CDatoDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Text(dx, IDC_DATO_VALOR, textoValor);
    DDX_Text(dx, IDC_DATO_ETIQUETA, textoEtiqueta);
}

BOOL CDatoDlg::OnInitDialog()
{
    FijarTitulo(Titulo);
    CDialogoBRENZO::OnInitDialog();
    ActivarTecladoPantalla(1);
    textoEtiqueta = Etiqueta;
    if (Valor[0] != '\0')
        textoValor = Valor;
    UpdateData(FALSE);
    EnfocarAlAbrir(IDC_DATO_VALOR);
    return TRUE;
}

int AceptarDato(const char* texto, char* valor, int longitudMaxima)
{
    if (!ValidarCampoNumerico(texto, CAMPO_NOMBRE_FICHERO, SIN_LIMITE_ENTERO, 0, 0.0, longitudMaxima, 0, 0.0))
        return 0;
    if (texto[0] != '\0') {
        std::strncpy(valor, texto, LONGITUD_DATO - 1);
        valor[LONGITUD_DATO - 1] = '\0';
    }
    return 1;
}

void CDatoDlg::OnOK()
{
    UpdateData(TRUE);
    // An emptied edit gives back the caller's value, which needs no check.
    if (Numero && !textoValor.IsEmpty() && !NumeroDelDato(this, Numero, textoValor, Minimo, Maximo))
        return;
    if (!AceptarDato(textoValor, Valor, LongitudMaxima)) {
        GotoDlgCtrl(GetDlgItem(IDC_DATO_VALOR));
        return;
    }
    CDialogoBRENZO::OnOK();
}
