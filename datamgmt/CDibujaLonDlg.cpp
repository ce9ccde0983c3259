#include "datamgmt/CDibujaLonDlg.h"

#include <cstdlib>

#include "app/Colores.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/dialogs/TextoControl.h"
#include "calc/Utilidades.h"
#include "common/Polilinea.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroRasante.h"
#include "data/Proyecto.h"
#include "data/RegistrosFichero.h"
#include "data/TiposFicheroDatos.h"
#include "data/UtilidadesFichero.h"
#include "datamgmt/CDibujarRasDLG.h"
#include "datamgmt/HerramientasVista.h"
#include "road/Rasante.h"

BEGIN_MESSAGE_MAP(CDibujaLonDlg, CDialogoBRENZO)
ON_WM_PAINT()
ON_WM_DESTROY()
ON_CBN_SELCHANGE(IDC_DL_FACTOR, OnFactor)
ON_BN_CLICKED(IDC_DL_MOSTRAR_RASANTE, OnMostrarRasante)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

constexpr const char* ITEMS_FACTOR_PERFIL[] = {"1", "2", "4", "5", "10", "20"};
constexpr int BLOQUE_PERFIL = 5;

// The project's vertical-alignment file, when it exists.
bool RutaRasanteProyecto(char* ruta, std::size_t tamano)
{
    ruta[0] = '\0';
    char leida[512] = "";
    if (LeerRutaProyecto(leida, TIPO_RASANTE, ProyectoActual) != 1 || !ExisteFichero(leida))
        return false;
    CopiarTexto(ruta, leida, tamano - 1);
    return true;
}

// The vertices of a vertical-alignment file (count + 1 zeroed records);
// null when it cannot be read.
Ras_t* LeerVertices(const char* ruta, int* n)
{
    *n = ContarRegistros(ruta);
    if (*n < 0)
        return nullptr;
    auto* vertices = static_cast<Ras_t*>(ReservarMemoriaConAviso(static_cast<std::size_t>(*n) + 1, sizeof(Ras_t)));
    if (vertices != nullptr && !LeerFicheroRasante(vertices, ruta, *n + 1)) {
        std::free(vertices);
        return nullptr;
    }
    return vertices;
}

} // namespace

int FactorComboLongitudinal(int item)
{
    switch (item) {
    case 1:
        return 2;
    case 2:
        return 4;
    case 3:
        return 5;
    case 4:
        return 10;
    case 5:
        return 20;
    default:
        return 1;
    }
}

CDibujaLonDlg::CDibujaLonDlg(CWnd* padre) : CDialogoBRENZO(IDD_DIBUJAR_LONGITUDINAL, padre)
{
    AnadirBotonCancelar();
}

CDibujaLonDlg::~CDibujaLonDlg()
{
    std::free(Registros);
}

void CDibujaLonDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_DL_FACTOR, m_factor);
    DDX_Control(dx, IDC_DL_MOSTRAR_RASANTE, m_rasante);
    DDX_Control(dx, IDC_DL_PANEL, m_panel);
    DDX_Text(dx, IDC_DL_PUNTO, TextoPunto);
    DDX_Text(dx, IDC_DL_LONGITUD, TextoLongitud);
    DDX_Text(dx, IDC_DL_PK_FINAL, TextoPkFinal);
    DDX_Text(dx, IDC_DL_PK_INICIAL, TextoPkInicial);
    DDX_Text(dx, IDC_DL_COTA_MAXIMA_OCULTA, TextoCotaMaximaOculta);
    DDX_Text(dx, IDC_DL_COTA_MINIMA_OCULTA, TextoCotaMinimaOculta);
    DDX_Text(dx, IDC_DL_COTA_MAXIMA, TextoCotaMaxima);
    DDX_Text(dx, IDC_DL_COTA_MINIMA, TextoCotaMinima);
    DDX_Text(dx, IDC_DL_RASANTE, TextoRasante);
}

void CDibujaLonDlg::LeerLongitudinal(const char* ruta)
{
    std::free(Registros);
    Registros = nullptr;
    NumRegistros_ = 0;
    char fichero[512] = "";
    if (ruta != nullptr)
        CopiarTexto(fichero, ruta, sizeof fichero - 1);
    else if (LeerRutaProyecto(fichero, TIPO_LONGITUDINAL, ProyectoActual) != 1)
        return;
    if (!ExisteFichero(fichero))
        return;
    const int n = ContarRegistros(fichero);
    if (n < 1)
        return;
    Registros = static_cast<Lon_t*>(ReservarMemoriaConAviso(static_cast<std::size_t>(n) + 1, sizeof(Lon_t)));
    if (Registros == nullptr)
        return;
    // Records that cannot be read stay zero.
    LeerPerfilTabla(Registros, fichero, n + 1);
    NumRegistros_ = n;
}

BOOL CDibujaLonDlg::OnInitDialog()
{
    FijarTitulo(LeeMensaje(0, 1, 86));
    CDialogoBRENZO::OnInitDialog();
    if (NumRegistros_ <= 0) {
        CDialogoBRENZO::OnCancel();
        return TRUE;
    }
    Vista_.Iniciar(&m_panel, 0);
    const double primero = Registros[0].pk;
    const double ultimo = Registros[NumRegistros_ - 1].pk;
    TextoPkInicial = FormatearTexto(LeeMensaje(0, 8, 114), primero).c_str();
    TextoPkFinal = FormatearTexto(LeeMensaje(0, 8, 114), ultimo).c_str();
    TextoLongitud = FormatearTexto("%0.3lf", ultimo - primero).c_str();
    CotaMinima = 100000000.0;
    CotaMaxima = -100000000.0;
    for (int i = 0; i < NumRegistros_; i++) {
        CotaMinima = std::min(CotaMinima, Registros[i].cota);
        CotaMaxima = std::max(CotaMaxima, Registros[i].cota);
    }
    TextoCotaMinimaOculta = FormatearTexto(LeeMensaje(0, 8, 115), CotaMinima).c_str();
    TextoCotaMaximaOculta = FormatearTexto(LeeMensaje(0, 8, 116), CotaMaxima).c_str();
    TextoCotaMaxima = FormatearTexto(LeeMensaje(0, 8, 117), CotaMaxima).c_str();
    TextoCotaMinima = FormatearTexto(LeeMensaje(0, 8, 118), CotaMinima).c_str();
    for (const char* item : ITEMS_FACTOR_PERFIL)
        m_factor.AddString(item);
    m_factor.SetCurSel(0);
    FactorVertical = 1;
    char rasante[512];
    if (!RutaRasanteProyecto(rasante, sizeof rasante))
        m_rasante.EnableWindow(FALSE);
    static const TextoControl etiquetas[] = {
        {IDC_DL_ETIQUETA_LONGITUD, 0, 1, 87},
        {IDC_DL_ETIQUETA_FACTOR, 0, 1, 88},
        {IDC_DL_MOSTRAR_RASANTE, 0, 6, 122},
    };
    FijarTextosControles(this, etiquetas);
    UpdateData(FALSE);
    Dibujar();
    return TRUE;
}

void CDibujaLonDlg::LeerCasilla()
{
    if (m_rasante.GetSafeHwnd() != nullptr)
        MostrarRasante = m_rasante.GetCheck() == BST_CHECKED ? 1 : 0;
}

void CDibujaLonDlg::Dibujar()
{
    if (m_panel.GetSafeHwnd() == nullptr || NumRegistros_ <= 0)
        return;
    const double f = FactorVertical;
    Vista_.Limpiar();
    Vista_.BorrarObjetos(1);
    auto* perfil = new Polilinea(2, VERDE, BLOQUE_PERFIL);
    for (int i = 0; i < NumRegistros_; i++)
        perfil->Anadir(VerticePolilinea(Registros[i].pk, f * Registros[i].cota, 0.0));
    if (perfil->NumElementos() > 1)
        Vista_.Anadir(perfil);
    else
        delete perfil;
    const double primero = Registros[0].pk;
    const double ultimo = Registros[NumRegistros_ - 1].pk;
    const double a = (ultimo - primero) / 100.0;
    const double b = (CotaMaxima - CotaMinima) / 4.0;
    const double x0 = primero - a;
    const Punto3D origen{x0, f * (CotaMinima - b), 0.0};
    Vista_.Anadir(new Recta(origen, Punto3D{x0, f * (CotaMaxima + b), 0.0}, 3, NEGRO, 0, 1, 1));
    Vista_.Anadir(new Recta(origen, Punto3D{ultimo - a, f * (CotaMinima - b), 0.0}, 3, NEGRO, 0, 1, 1));
    LeerCasilla();
    if (MostrarRasante)
        DibujarRasante();
    Vista_.Redibujar(1);
}

void CDibujaLonDlg::DibujarRasante()
{
    CDibujarRasDLG rasante;
    if (!RutaRasanteProyecto(rasante.RutaFichero, sizeof rasante.RutaFichero))
        return;
    if (!rasante.LeerRasante())
        return;
    rasante.Perfil.Dibujar(Vista_, FactorVertical);
}

void CDibujaLonDlg::OnPaint()
{
    // The base's paint validates the dialog and draws its title bar.
    m_panel.ValidateRect(nullptr);
    Dibujar();
    CDialogoBRENZO::OnPaint();
}

void CDibujaLonDlg::OnDestroy()
{
    CDialogoBRENZO::OnDestroy();
    Vista_.LiberarDC();
}

void CDibujaLonDlg::OnFactor()
{
    FactorVertical = FactorComboLongitudinal(m_factor.GetCurSel());
    Dibujar();
}

void CDibujaLonDlg::OnMostrarRasante()
{
    LeerCasilla();
    if (!MostrarRasante)
        TextoRasante.Empty();
    MostrarTextos();
    Dibujar();
}

void CDibujaLonDlg::MostrarTextos()
{
    if (GetSafeHwnd() != nullptr)
        UpdateData(FALSE);
}

void CDibujaLonDlg::Consultar(const Punto3D& punto)
{
    LeerCasilla();
    const double cota = punto.y / FactorVertical;
    TextoPunto = FormatearTexto(LeeMensaje(0, 7, 2), punto.x, cota).c_str();
    if (MostrarRasante) {
        char ruta[512];
        if (!RutaRasanteProyecto(ruta, sizeof ruta))
            return;
        int n = 0;
        Ras_t* vertices = LeerVertices(ruta, &n);
        double cotaRasante = 0.0;
        if (vertices != nullptr && CalcularCotaRasante(n, vertices, punto.x, &cotaRasante))
            TextoRasante = FormatearTexto(LeeMensaje(0, 7, 3), cotaRasante, cota - cotaRasante).c_str();
        std::free(vertices);
    }
    MostrarTextos();
    Dibujar();
}

void CDibujaLonDlg::OnLButtonDown(UINT flags, CPoint punto)
{
    Consultar(PuntoEnPanel(*this, m_panel, Vista_, punto));
    CDialogoBRENZO::OnLButtonDown(flags, punto);
}
