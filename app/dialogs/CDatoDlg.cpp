#include "app/dialogs/CDatoDlg.h"

#include <cstring>

#include "app/Validacion.h"

namespace {

// A real limit of the box as a limit of a short whole number.
int LimiteCorto(double limite)
{
    return limite == SIN_LIMITE_REAL ? SIN_LIMITE_ENTERO : static_cast<int>(limite);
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

int AceptarDato(const char* texto, char* valor)
{
    if (!ValidarCampoNumerico(texto, CAMPO_NOMBRE_FICHERO, SIN_LIMITE_ENTERO, 0, 0.0, SIN_LIMITE_ENTERO, 0, 0.0))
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
    if (Numero && !textoValor.IsEmpty() &&
        !ValidarCampoNumerico(textoValor, Numero, LimiteCorto(Minimo), 0, Minimo, LimiteCorto(Maximo), 0, Maximo)) {
        GotoDlgCtrl(GetDlgItem(IDC_DATO_VALOR));
        return;
    }
    if (!AceptarDato(textoValor, Valor)) {
        GotoDlgCtrl(GetDlgItem(IDC_DATO_VALOR));
        return;
    }
    CDialogoBRENZO::OnOK();
}
