#include "datamgmt/CDibujarRasDLG.h"

#include <algorithm>

#include "app/Configuracion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/dialogs/TextoControl.h"
#include "data/FicheroRasante.h"
#include "data/LineasFichero.h"
#include "data/RegistrosFichero.h"
#include "datamgmt/HerramientasVista.h"

BEGIN_MESSAGE_MAP(CDibujarRasDLG, CDialogoBRENZO)
ON_WM_PAINT()
ON_WM_DESTROY()
ON_CBN_SELCHANGE(IDC_DR_FACTOR, OnFactor)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

constexpr const char* ITEMS_FACTOR_RASANTE[] = {"1", "2", "5", "10", "20"};
constexpr int ITEM_FACTOR_INICIAL = 3;
// When the view fits its extent, the margin is this fraction of the pane.
constexpr int DIVISOR_MARGEN_RASANTE = 50;

std::string ValorConEtiqueta(int grupo, int numero, double valor, const char* separador)
{
    return FormatearTexto("%s=%0.3lf%s", LeeMensaje(0, grupo, numero), valor, separador);
}

} // namespace

int FactorComboRasante(int item)
{
    switch (item) {
    case 1:
        return 2;
    case 2:
        return 5;
    case 3:
        return 10;
    case 4:
        return 20;
    default:
        return 1;
    }
}

CDibujarRasDLG::CDibujarRasDLG(CWnd* padre) : CDialogoBRENZO(IDD_DIBUJAR_RASANTE, padre)
{
    AnadirBotonCancelar();
}

void CDibujarRasDLG::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_DR_FACTOR, m_factor);
    DDX_Control(dx, IDC_DR_PANEL, m_panel);
    DDX_Text(dx, IDC_DR_COTA, TextoCota);
    DDX_Text(dx, IDC_DR_PK, TextoPk);
    DDX_Text(dx, IDC_DR_PENDIENTE, TextoPendiente);
    DDX_Text(dx, IDC_DR_COTA_MINIMA, TextoCotaMinima);
    DDX_Text(dx, IDC_DR_COTA_MAXIMA, TextoCotaMaxima);
    DDX_Text(dx, IDC_DR_PK_FINAL, TextoPkFinal);
    DDX_Text(dx, IDC_DR_PK_INICIAL, TextoPkInicial);
    DDX_Text(dx, IDC_DR_ACUERDO, TextoAcuerdo);
}

int CDibujarRasDLG::LeerRasante()
{
    CopiarTexto(Perfil.ruta, RutaFichero, sizeof Perfil.ruta - 1);
    if (ContarRegistros(Perfil.ruta) < 0)
        return 0;
    Perfil.Cargar();
    // Without a vertex there is neither a first nor a last chainage to show.
    return Perfil.numVertices > 0 ? 1 : 0;
}

void CDibujarRasDLG::ConstruirPerfil()
{
    Perfil.GenerarPolilinea();
}

void CDibujarRasDLG::CurvaVertical(int i)
{
    Perfil.AnadirAcuerdo(i);
}

BOOL CDibujarRasDLG::OnInitDialog()
{
    FijarTitulo(LeeMensaje(0, 2, 10));
    CDialogoBRENZO::OnInitDialog();
    Perfil.vista.Iniciar(&m_panel, 0);
    Perfil.vista.FijarDivisorMargen(DIVISOR_MARGEN_RASANTE);
    if (!LeerRasante()) {
        CDialogoBRENZO::OnCancel();
        return TRUE;
    }
    for (const char* item : ITEMS_FACTOR_RASANTE)
        m_factor.AddString(item);
    m_factor.SetCurSel(ITEM_FACTOR_INICIAL);
    FactorEscala = FactorComboRasante(ITEM_FACTOR_INICIAL);
    const Ras_t* v = Perfil.vertices;
    const int n = Perfil.numVertices;
    TextoPkInicial = ValorConEtiqueta(5, 104, v[0].pk, "").c_str();
    TextoPkFinal = ValorConEtiqueta(5, 104, v[n - 1].pk, "").c_str();
    TextoCotaMaxima = ValorConEtiqueta(5, 102, Perfil.cotaMaxima, "").c_str();
    TextoCotaMinima = ValorConEtiqueta(5, 103, Perfil.cotaMinima, "").c_str();
    static const TextoControl etiquetas[] = {
        {IDC_DR_ETIQUETA_PK, 0, 1, 93},
        {IDC_DR_ETIQUETA_COTA, 0, 1, 99},
        {IDC_DR_ETIQUETA_PENDIENTE, 0, 2, 11},
        {IDC_DR_ETIQUETA_FACTOR, 0, 1, 88},
    };
    FijarTextosControles(this, etiquetas);
    UpdateData(FALSE);
    return TRUE;
}

void CDibujarRasDLG::Dibujar()
{
    if (m_panel.GetSafeHwnd() == nullptr)
        return;
    VistaDibujo& vista = Perfil.vista;
    vista.Limpiar();
    vista.BorrarObjetos(1);
    Perfil.Dibujar(vista, FactorEscala);
    vista.Redibujar(1);
}

void CDibujarRasDLG::OnPaint()
{
    // The base's paint validates the dialog and draws its title bar.
    m_panel.ValidateRect(nullptr);
    Dibujar();
    CDialogoBRENZO::OnPaint();
}

void CDibujarRasDLG::OnDestroy()
{
    CDialogoBRENZO::OnDestroy();
    Perfil.vista.LiberarDC();
}

void CDibujarRasDLG::OnFactor()
{
    FactorEscala = FactorComboRasante(m_factor.GetCurSel());
    Dibujar();
}

void CDibujarRasDLG::Consultar(const Punto3D& punto)
{
    const int f = std::max(FactorEscala, 1);
    TextoPk = FormatearTexto("%0.3lf", punto.x).c_str();
    TextoCota = FormatearTexto("%0.3lf", punto.y / f).c_str();
    double pendiente = 0.0;
    PendienteRasanteEnPk(pendiente, Perfil.vertices, Perfil.numVertices, punto.x);
    TextoPendiente = FormatearTexto("%0.6lf", pendiente).c_str();
    Configuracion_t configuracion;
    if (!CargarConfiguracion(&configuracion))
        return;
    int k = -1;
    if (BuscarAcuerdoEnPk(punto.x, Perfil.vertices, Perfil.numVertices, configuracion.TipoAcuerdo, &k)) {
        const Ras_t& v = Perfil.vertices[k];
        // The circular curve's parameter is its radius, labelled as such.
        const bool parabolico = configuracion.TipoAcuerdo == ACUERDO_PARABOLICO;
        TextoAcuerdo = (ValorConEtiqueta(parabolico ? 4 : 1, parabolico ? 130 : 59, v.parametro, ",") +
                        ValorConEtiqueta(4, 131, v.tangente, ",") + ValorConEtiqueta(4, 132, v.flecha, ""))
                           .c_str();
    } else {
        TextoAcuerdo.Empty();
    }
    MostrarTextos();
}

void CDibujarRasDLG::MostrarTextos()
{
    if (GetSafeHwnd() != nullptr)
        UpdateData(FALSE);
}

void CDibujarRasDLG::OnLButtonDown(UINT flags, CPoint punto)
{
    Consultar(PuntoEnPanel(*this, m_panel, Perfil.vista, punto));
    CDialogoBRENZO::OnLButtonDown(flags, punto);
}
