#include "datamgmt/legacy/CDibujarTraNodoDLG.h"

#include "app/Formato.h"
#include "app/Mensajes.h"
#include "data/LineasFichero.h"
#include "app/dialogs/NumeroTecleado.h"
#include "datamgmt/ValorCampo.h"

CDibujarTraNodoDLG::CDibujarTraNodoDLG(CWnd* padre) : CDialogoBRENZO(IDD_EDITAR_TRA_PUNTO, padre)
{
    FijarPantallaCompleta(0);
    AnadirBotonCancelar();
    AnadirBotonAceptar();
}

void CDibujarTraNodoDLG::FijarPunto(perfilpk_t punto)
{
    Pk = punto.pk;
    Desplazamiento = punto.desplazamiento;
    Cota = punto.cota;
    CopiarTexto(Codigo, punto.codigo, sizeof Codigo - 1);
}

void CDibujarTraNodoDLG::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Text(dx, IDC_TN_DESPLAZAMIENTO, m_desplazamiento);
    DDX_Text(dx, IDC_TN_COTA, m_cota);
    DDX_Text(dx, IDC_TN_CODIGO, m_codigo);
}

BOOL CDibujarTraNodoDLG::OnInitDialog()
{
    FijarTitulo(LeeMensaje(0, 1, 97));
    CDialogoBRENZO::OnInitDialog();
    SetDlgItemText(IDC_TN_PK, FormatearTexto("P.K.: %0.3lf", Pk).c_str());
    SetDlgItemText(IDC_TN_ETIQUETA_DESPLAZAMIENTO, LeeMensaje(0, 1, 98));
    SetDlgItemText(IDC_TN_ETIQUETA_CODIGO, LeeMensaje(0, 1, 71));
    // A new point (offset or elevation -1.0) opens with empty fields.
    if (Desplazamiento != TRA_PUNTO_NUEVO && Cota != TRA_PUNTO_NUEVO) {
        m_desplazamiento = FormatearTexto("%0.3lf", Desplazamiento).c_str();
        m_cota = FormatearTexto("%0.3lf", Cota).c_str();
        m_codigo = Codigo;
    }
    UpdateData(FALSE);
    EnfocarAlAbrir(IDC_TN_DESPLAZAMIENTO);
    return TRUE;
}

void CDibujarTraNodoDLG::OnOK()
{
    UpdateData(TRUE);
    perfilpk_t punto{};
    punto.pk = Pk;
    if (!LeerValorRegistro(this, IDC_TN_DESPLAZAMIENTO, m_desplazamiento, &punto.desplazamiento) ||
        !LeerValorRegistro(this, IDC_TN_COTA, m_cota, &punto.cota))
        return;
    // A code the section file would not give back (a blank, a line too long
    // for a record, which a code cut to its field always makes) is refused
    // here, where the user can still mend it.
    CopiarTexto(punto.codigo, m_codigo.GetString(), sizeof punto.codigo - 1);
    if (!PuntoTransversalEscribible(punto)) {
        GotoDlgCtrl(GetDlgItem(IDC_TN_CODIGO));
        return;
    }
    Desplazamiento = punto.desplazamiento;
    Cota = punto.cota;
    CopiarTexto(Codigo, m_codigo.GetString(), sizeof Codigo - 1);
    CDialogoBRENZO::OnOK();
}
