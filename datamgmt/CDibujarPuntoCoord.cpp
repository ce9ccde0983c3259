#include "datamgmt/CDibujarPuntoCoord.h"

#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/dialogs/TextoControl.h"

TextosPuntoCoord TextosInformacionPunto(int modo, const char* nombrePunto, const char* nombreBase,
                                        const char* texto, double x, double y, double z)
{
    TextosPuntoCoord t;
    const char* nombre = modo == MODO_BASE ? nombreBase : nombrePunto;
    if (nombre[0] == '\0')
        return t;
    t.numero = nombre;
    t.x = FormatearTexto("%0.3lf", x).c_str();
    t.y = FormatearTexto("%0.3lf", y).c_str();
    t.z = FormatearTexto("%0.3lf", z).c_str();
    t.codigo = texto;
    return t;
}

CDibujarPuntoCoord::CDibujarPuntoCoord(CWnd* padre) : CDialogoBRENZO(IDD_DIBUJAR_PUNTO_COORD, padre)
{
    AnadirBotonCancelar();
}

void CDibujarPuntoCoord::FijarPunto(const Pun_t& punto)
{
    Fijar(MODO_PUNTO, m_nombrePunto, punto.nombre, punto.codigo, punto.x, punto.y, punto.z);
}

void CDibujarPuntoCoord::FijarBase(const Bse_t& base)
{
    Fijar(MODO_BASE, m_nombreBase, base.nombre, base.texto, base.x, base.y, base.z);
}

void CDibujarPuntoCoord::Fijar(int modo, char* destino, const char* nombre, const char* texto, double x, double y,
                               double z)
{
    m_modo = modo;
    CopiarTexto(destino, nombre, sizeof m_nombrePunto - 1);
    CopiarTexto(m_texto, texto, sizeof m_texto - 1);
    m_x = x;
    m_y = y;
    m_z = z;
}

void CDibujarPuntoCoord::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Text(dx, IDC_DPC_X, m_textos.x);
    DDX_Text(dx, IDC_DPC_Y, m_textos.y);
    DDX_Text(dx, IDC_DPC_Z, m_textos.z);
    DDX_Text(dx, IDC_DPC_NUMERO, m_textos.numero);
    DDX_Text(dx, IDC_DPC_CODIGO, m_textos.codigo);
}

BOOL CDibujarPuntoCoord::OnInitDialog()
{
    FijarTitulo(m_modo == MODO_BASE ? "Información de la Base" : "Información del Punto");
    CDialogoBRENZO::OnInitDialog();
    m_textos = TextosInformacionPunto(m_modo, m_nombrePunto, m_nombreBase, m_texto, m_x, m_y, m_z);
    SetWindowText(LeeMensaje(0, 2, 6));
    static const TextoControl textos[] = {
        {IDC_DPC_ETIQUETA_X, 0, 2, 7},        {IDC_DPC_ETIQUETA_Y, 0, 2, 8},      {IDC_DPC_ETIQUETA_Z, 0, 2, 9},
        {IDC_DPC_ETIQUETA_CODIGO, 0, 1, 71}, {IDC_DPC_ETIQUETA_NUMERO, 0, 1, 85},
    };
    FijarTextosControles(this, textos);
    UpdateData(FALSE);
    return TRUE;
}
