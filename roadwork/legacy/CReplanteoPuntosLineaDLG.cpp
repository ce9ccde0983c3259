#include "roadwork/legacy/CReplanteoPuntosLineaDLG.h"

#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/dialogs/NumeroTecleado.h"
#include "app/dialogs/TextoControl.h"
#include "calc/ReduccionObservaciones.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroPuntos.h"
#include "geometria/Geometria.h"
#include "instrument/Equipo.h"
#include "roadwork/legacy/CReplanteoPLinea2Dlg.h"
#include "stakeout/GeometriaLineaReplanteo.h"

BEGIN_MESSAGE_MAP(CReplanteoPuntosLineaDLG, CDialogoZUVEX)
    ON_BN_CLICKED(IDC_PEL_MEDIR1, MedirPuntoInicial)
    ON_BN_CLICKED(IDC_PEL_MEDIR2, MedirPuntoFinal)
    ON_BN_CLICKED(IDC_PEL_BUSCAR1, BuscarPuntoInicial)
    ON_BN_CLICKED(IDC_PEL_BUSCAR2, BuscarPuntoFinal)
    ON_BN_CLICKED(IDC_PEL_REPLANTEAR, Replantear)
END_MESSAGE_MAP()

namespace {

// EST 2/85 is the label of a prism height elsewhere; both "Medir" buttons
// take the measuring text.
const TextoControl TEXTOS_REPLANTEO_PUNTOS_LINEA[] = {
    {IDC_PEL_ETIQUETA_NUM1, CATALOGO_EST, 1, 93}, {IDC_PEL_ETIQUETA_NUM2, CATALOGO_EST, 1, 93},
    {IDC_PEL_MEDIR1, CATALOGO_EST, 1, 85},        {IDC_PEL_MEDIR2, CATALOGO_EST, 1, 85},
    {IDC_PEL_BUSCAR1, CATALOGO_EST, 2, 67},       {IDC_PEL_BUSCAR2, CATALOGO_EST, 2, 67},
};

CString Coordenada(double valor) { return CString(FormatearTexto("%0.3lf", valor).c_str()); }

void MostrarPunto(const Punto3D& p, CString* textos)
{
    textos[0] = Coordenada(p.x);
    textos[1] = Coordenada(p.y);
    textos[2] = Coordenada(p.z);
}

} // namespace

CReplanteoPuntosLineaDLG::CReplanteoPuntosLineaDLG(CWnd* padre) : CDialogoZUVEX(IDD_PUNTO_EN_LINEA, padre) {}

void CReplanteoPuntosLineaDLG::DoDataExchange(CDataExchange* dx)
{
    CDialogoZUVEX::DoDataExchange(dx);
    DDX_Text(dx, IDC_PEL_X1, textosInicial[0]);
    DDX_Text(dx, IDC_PEL_Y1, textosInicial[1]);
    DDX_Text(dx, IDC_PEL_Z1, textosInicial[2]);
    DDX_Text(dx, IDC_PEL_NUM1, numeroInicial);
    DDX_Text(dx, IDC_PEL_X2, textosFinal[0]);
    DDX_Text(dx, IDC_PEL_Y2, textosFinal[1]);
    DDX_Text(dx, IDC_PEL_Z2, textosFinal[2]);
    DDX_Text(dx, IDC_PEL_NUM2, numeroFinal);
    DDX_Text(dx, IDC_PEL_DISTANCIA, distancia);
}

BOOL CReplanteoPuntosLineaDLG::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    SetWindowText(LeeMensaje(CATALOGO_EST, 2, 64));
    FijarTextosControles(this, TEXTOS_REPLANTEO_PUNTOS_LINEA);
    UpdateData(FALSE);
    return TRUE;
}

// What was typed in the other fields stays: it is read before the point's
// three fields are written.
void CReplanteoPuntosLineaDLG::MedirPunto(CString* textos)
{
    double d = 0.0, hz = 0.0, v = 0.0;
    if (!EquipoLecturaCompleta(&d, &hz, &v, 1, 0))
        return;
    Punto3D p;
    if (!CalcularCoordenadasPolares(&p, d, hz, v, &PuntoEstacion, AlturaAparato, AlturaPrisma,
                                    CorreccionOrientacion, FactorEscala))
        return;
    UpdateData(TRUE);
    MostrarPunto(p, textos);
    UpdateData(FALSE);
}

void CReplanteoPuntosLineaDLG::MedirPuntoInicial() { MedirPunto(textosInicial); }

void CReplanteoPuntosLineaDLG::MedirPuntoFinal() { MedirPunto(textosFinal); }

void CReplanteoPuntosLineaDLG::BuscarPunto(const CString& numero, int idNumero, CString* textos)
{
    if (!RutaPuntos(rutaPuntos))
        return;
    int n = 0;
    if (!LeerNumeroPuntoTecleado(this, idNumero, numero, &n))
        return;
    int indice = 0;
    if (!BuscarPuntoPorNombreYCodigo(numero, "", rutaPuntos, indice)) {
        if (!AvisarLineaQuePuedeTenerPunto(rutaPuntos, numero))
            MensajeAviso(CATALOGO_EST, 8, 46);
        return;
    }
    Punto3D p;
    if (!LeerCoordenadasPunto(rutaPuntos, indice, p))
        return;
    MostrarPunto(p, textos);
    UpdateData(FALSE);
}

void CReplanteoPuntosLineaDLG::BuscarPuntoInicial()
{
    UpdateData(TRUE);
    BuscarPunto(numeroInicial, IDC_PEL_NUM1, textosInicial);
}

void CReplanteoPuntosLineaDLG::BuscarPuntoFinal()
{
    UpdateData(TRUE);
    BuscarPunto(numeroFinal, IDC_PEL_NUM2, textosFinal);
}

int CReplanteoPuntosLineaDLG::ValidarCamposLinea(double* distanciaLeida)
{
    UpdateData(TRUE);
    Punto3D inicial{}, fin{};
    const struct {
        const CString& texto;
        int id;
        double* valor;
    } campos[] = {
        {textosInicial[0], IDC_PEL_X1, &inicial.x}, {textosInicial[1], IDC_PEL_Y1, &inicial.y},
        {textosInicial[2], IDC_PEL_Z1, &inicial.z}, {textosFinal[0], IDC_PEL_X2, &fin.x},
        {textosFinal[1], IDC_PEL_Y2, &fin.y},     {textosFinal[2], IDC_PEL_Z2, &fin.z},
        {distancia, IDC_PEL_DISTANCIA, distanciaLeida},
    };
    for (const auto& c : campos)
        if (!LeerRealTecleado(this, c.id, c.texto, c.valor))
            return 0;
    puntoInicial = inicial;
    puntoFinal = fin;
    return 1;
}

void CReplanteoPuntosLineaDLG::Replantear()
{
    double d = 0.0;
    if (!ValidarCamposLinea(&d))
        return;
    // Two points at one place in plan give the line no direction.
    if (!LineaConDireccion(puntoInicial, puntoFinal)) {
        MensajeError(CATALOGO_EST, 10, 46);
        GotoDlgCtrl(GetDlgItem(IDC_PEL_X2));
        return;
    }
    CalcularPuntoADistancia(&puntoInicial, &puntoFinal, d, &puntoReplanteo);
    // The point has no height of its own: its height is the line's.
    puntoReplanteo.z = 0.0;

    CReplanteoPLinea2Dlg replanteo;
    replanteo.FijarPuntoObjetivo(puntoReplanteo);
    replanteo.FijarLinea(puntoInicial, puntoFinal, DistanciaPlana(&puntoInicial, &puntoFinal));
    replanteo.DoModal();
}
