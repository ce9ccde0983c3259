#include "stakeout/CDesplamientoDlg.h"

#include <cstdlib>

#include "app/Formato.h"
#include "app/Validacion.h"
#include "data/LineasFichero.h"
#include "datamgmt/CDibujarTraDLG.h"

BEGIN_MESSAGE_MAP(CDesplamientoDlg, CDialogoZUVEX)
    ON_BN_CLICKED(IDC_DS_SECCION, ElegirEnSeccion)
END_MESSAGE_MAP()

int LadoDesplazamiento(const char* desplazamiento)
{
    // Read as a real: an offset between -1 and 0 (say -0.500) lies left too.
    return std::atof(desplazamiento) >= 0.0 ? 1 : 0;
}

CDesplamientoDlg::CDesplamientoDlg(CWnd* padre) : CDialogoZUVEX(IDD_DESPLAZAMIENTO, padre) {}

void CDesplamientoDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoZUVEX::DoDataExchange(dx);
    DDX_Control(dx, IDC_DS_SECCION, botonSeccion);
    DDX_Text(dx, IDC_DS_VALOR, textoValor);
    DDX_Text(dx, IDC_DS_ETIQUETA, textoEtiqueta);
}

BOOL CDesplamientoDlg::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    if (modo == MODO_SIN_FIJAR) {
        OnCancel();
        return TRUE;
    }
    SetWindowText(titulo);
    textoEtiqueta = etiqueta;
    if (valor[0] != '\0')
        textoValor = valor;
    if (transversales.puntos.NumElementos() == 0 || pk == PK_DESPLAZAMIENTO_NINGUNO || !transversales.ExistePk(pk))
        botonSeccion.ShowWindow(SW_HIDE);
    UpdateData(FALSE);
    return TRUE;
}

void CDesplamientoDlg::ElegirEnSeccion()
{
    UpdateData(TRUE);
    CDibujarTraDLG dibujo(nullptr);
    dibujo.CambiarFichero = 0;
    dibujo.PkInicial = pk;
    // Nothing picked leaves the chainage and the value as they were.
    if (dibujo.DoModal() != IDOK || dibujo.PkElegido.empty())
        return;
    pk = std::atof(dibujo.PkElegido.c_str());
    if (modo == MODO_CODIGO_SECCION) {
        textoValor = dibujo.CodigoElegido;
        lado = LadoDesplazamiento(dibujo.DesplazamientoElegido.c_str());
    } else {
        textoValor = FormatearTexto("%0.3lf", std::atof(dibujo.DesplazamientoElegido.c_str()));
    }
    UpdateData(FALSE);
}

void CDesplamientoDlg::OnOK()
{
    UpdateData(TRUE);
    // An offset is read whole or refused; an emptied field still gives back
    // the value the dialog was given, and a code is any text.
    if (modo == MODO_DESPLAZAMIENTO && !textoValor.IsEmpty()
        && !ValidarCampoNumerico(textoValor, CAMPO_REAL, 0, 0, SIN_LIMITE_REAL, 0, 0, SIN_LIMITE_REAL)) {
        GotoDlgCtrl(GetDlgItem(IDC_DS_VALOR));
        return;
    }
    if (!textoValor.IsEmpty())
        CopiarTexto(valor, textoValor.Str(), sizeof valor - 1);
    CDialogoZUVEX::OnOK();
}
