#include "datamgmt/CDibujarPuntosCapas.h"

#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/dialogs/NumeroTecleado.h"
#include "app/dialogs/TextoControl.h"
#include "datamgmt/ValorCampo.h"

BEGIN_MESSAGE_MAP(CDibujarPuntosCapas, CDialogoZUVEX)
ON_BN_CLICKED(IDC_DPK_RELLENO, OnRelleno)
ON_BN_CLICKED(IDC_DPK_CRUZ, OnCruz)
END_MESSAGE_MAP()

int LeerTamanoPunto(const char* texto, int& tamano)
{
    return LeerEnteroCortoTecleado(nullptr, 0, texto, &tamano, TAMANO_PUNTO_MINIMO);
}

CDibujarPuntosCapas::CDibujarPuntosCapas(CWnd* padre) : CDialogoZUVEX(IDD_DIBUJAR_PUNTOS_CAPAS, padre) {}

void CDibujarPuntosCapas::FijarOpciones(int numero, int cota, int codigos, int rotura, int tipoPunto, int tamano)
{
    m_opciones = {numero, cota, codigos, rotura, tipoPunto, tamano == 0 ? 1 : tamano};
}

void CDibujarPuntosCapas::DoDataExchange(CDataExchange* dx)
{
    CDialogoZUVEX::DoDataExchange(dx);
    DDX_Control(dx, IDC_DPK_TAMANO, m_tamano);
    DDX_Check(dx, IDC_DPK_CODIGOS, m_codigos);
    DDX_Check(dx, IDC_DPK_COTA, m_cota);
    DDX_Check(dx, IDC_DPK_ROTURA, m_rotura);
    DDX_Check(dx, IDC_DPK_NUMERO, m_numero);
    DDX_Radio(dx, IDC_DPK_RELLENO, m_radio);
}

BOOL CDibujarPuntosCapas::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    m_numero = m_opciones.numero;
    m_cota = m_opciones.cota;
    m_codigos = m_opciones.codigos;
    m_rotura = m_opciones.rotura;
    m_radio = m_opciones.tipoPunto == PUNTO_RELLENO ? 0 : 1;
    for (int i = 1; i <= 5; i++)
        m_tamano.AddString(FormatearTexto("%d", i).c_str());
    m_tamano.SetWindowText(FormatearTexto("%d", m_opciones.tamano).c_str());
    SetWindowText(LeeMensaje(0, 2, 1));
    static const TextoControl textos[] = {
        {IDC_DPK_VISIONAR, 0, 2, 5}, {IDC_DPK_ETIQUETA_TAMANO, 0, 2, 4}, {IDC_DPK_TIPO, 0, 2, 3},
        {IDC_DPK_CODIGOS, 0, 1, 71}, {IDC_DPK_COTA, 0, 1, 99},           {IDC_DPK_NUMERO, 0, 1, 85},
    };
    // The breaklines box keeps its own "Líneas de rotura": the catalogue's
    // entry of that number names the project's images.
    FijarTextosControles(this, textos);
    if (modoBases) {
        GetDlgItem(IDC_DPK_ROTURA)->ShowWindow(SW_HIDE);
        SetDlgItemText(IDC_DPK_NUMERO, "Nombre");
    }
    UpdateData(FALSE);
    return TRUE;
}

void CDibujarPuntosCapas::OnRelleno()
{
    m_opciones.tipoPunto = PUNTO_RELLENO;
}

void CDibujarPuntosCapas::OnCruz()
{
    m_opciones.tipoPunto = PUNTO_CRUZ;
}

void CDibujarPuntosCapas::OnOK()
{
    UpdateData(TRUE);
    CString texto;
    m_tamano.GetWindowText(texto);
    int tamano = 0;
    if (!LeerTamanoPunto(texto, tamano)) {
        RehusarCampo(*this, IDC_DPK_TAMANO);
        return;
    }
    m_opciones.numero = m_numero;
    m_opciones.cota = m_cota;
    m_opciones.codigos = m_codigos;
    m_opciones.rotura = m_rotura;
    m_opciones.tamano = tamano;
    CDialogoZUVEX::OnOK();
}
