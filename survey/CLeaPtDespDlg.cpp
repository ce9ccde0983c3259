#include "survey/CLeaPtDespDlg.h"

#include <cmath>

#include "app/Configuracion.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "compartido/CamposNumericos.h"
#include "data/ConsultasLevantamiento.h"
#include "geometria/Geometria.h"
#include "instrument/Equipo.h"
#include "survey/NumerosTecleados.h"

BEGIN_MESSAGE_MAP(CLeaPtDespDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_PD_LEER_ANGULO, LeerAngulo)
END_MESSAGE_MAP()

namespace {

// An increment's limit given in millimetres, in metres to the millimetre it
// is shown with, toward the side the field takes: the limit shown is a value
// the user may type. Worked out in millimetres, where a sum with
// VALOR_MAXIMO_CAMPO keeps them.
constexpr double MM_POR_METRO = 1000.0;
constexpr double HOLGURA_MM = 1.0e-6;
constexpr double MAXIMO_CAMPO_MM = VALOR_MAXIMO_CAMPO * MM_POR_METRO;

double MinimoDesdeMm(double mm) { return std::ceil(mm - HOLGURA_MM) / MM_POR_METRO; }
double MaximoDesdeMm(double mm) { return std::floor(mm + HOLGURA_MM) / MM_POR_METRO; }

} // namespace

CLeaPtDespDlg::CLeaPtDespDlg(CWnd* padre) : CDialogoBRENZO(IDD_PUNTO_DESPLAZADO, padre)
{
    InicializarLevantamiento(lectura);
}

void CLeaPtDespDlg::FijarLectura(const Lev_t& registro) { lectura = registro; }

void CLeaPtDespDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Text(dx, IDC_PD_ANGULO, textoAngulo);
    DDX_Text(dx, IDC_PD_DISTANCIA, textoDistancia);
    DDX_Text(dx, IDC_PD_DESNIVEL, textoDesnivel);
    DDX_Text(dx, IDC_PD_LECTURA_ANGULO, etiquetaAngulo);
    DDX_Text(dx, IDC_PD_LECTURA_DISTANCIA, etiquetaDistancia);
    DDX_Text(dx, IDC_PD_LECTURA_DESNIVEL, etiquetaDesnivel);
}

BOOL CLeaPtDespDlg::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    AnadirBotonAceptar();
    FijarTitulo(LeeMensaje(0, 4, 117));
    ActivarEstadoEquipo(IDC_PD_LINEA);
    CDialogoBRENZO::OnInitDialog();

    // The height difference uses the file's curvature setting, not the one in memory.
    Configuracion_t configuracion{};
    CargarConfiguracion(&configuracion);

    const double horizontal = GonAAngulo(UnidadAngulos, lectura.horizontal);
    etiquetaAngulo = FormatearTexto("%s: %0.4lf", LeeMensaje(0, 4, 114), horizontal).c_str();
    textoAngulo = FormatearTexto("%0.4lf", horizontal).c_str();
    etiquetaDistancia = FormatearTexto("%s: %0.3lf", LeeMensaje(0, 4, 115), lectura.distancia).c_str();
    etiquetaDesnivel = FormatearTexto("%s: %0.3lf", LeeMensaje(0, 4, 116),
                                      CalcularDesnivelLectura(lectura, AlturaAparato, configuracion.CoefEsfericidad))
                           .c_str();
    textoDistancia = "0.000";
    textoDesnivel = "0.000";

    SetWindowText(LeeMensaje(0, 4, 117));
    SetDlgItemText(IDC_PD_MARCO_LECTURA, LeeMensaje(0, 4, 118));
    SetDlgItemText(IDC_PD_ETIQUETA_DISTANCIA, LeeMensaje(0, 4, 119));
    SetDlgItemText(IDC_PD_ETIQUETA_ANGULO, LeeMensaje(0, 4, 120));
    SetDlgItemText(IDC_PD_ETIQUETA_DESNIVEL, LeeMensaje(0, 4, 121));
    UpdateData(FALSE);
    return TRUE;
}

// The horizontal angle towards the real point, from the instrument.
void CLeaPtDespDlg::LeerAngulo()
{
    PausarLecturaEstado();
    double horizontal = 0.0, vertical = 0.0;
    if (EquipoLecturaAngular(&horizontal, &vertical)) {
        UpdateData(TRUE);
        textoAngulo = FormatearTexto("%0.4lf", GonAAngulo(UnidadAngulos, horizontal)).c_str();
        UpdateData(FALSE);
    }
    ReanudarLecturaEstado();
}

// A text that is no number is refused in its field, and the dialog stays open.
// So is an increment that gives the offset reading a distance below 0 (a
// point behind the instrument), or a distance or target height past what a
// line of the field book holds: no offset reading could be stored from it.
void CLeaPtDespDlg::OnOK()
{
    UpdateData(TRUE);
    double distancia = 0.0, desnivel = 0.0, tecleado = 0.0;
    const double distanciaMm = lectura.distancia * MM_POR_METRO;
    const double alturaMm = lectura.alturaPrisma * MM_POR_METRO;
    if (!LeerRealTecleado(this, IDC_PD_DISTANCIA, textoDistancia, &distancia, MinimoDesdeMm(-distanciaMm),
                          MaximoDesdeMm(MAXIMO_CAMPO_MM - distanciaMm)) ||
        !LeerRealTecleado(this, IDC_PD_DESNIVEL, textoDesnivel, &desnivel, MinimoDesdeMm(alturaMm - MAXIMO_CAMPO_MM),
                          MaximoDesdeMm(alturaMm + MAXIMO_CAMPO_MM)) ||
        !LeerRealTecleado(this, IDC_PD_ANGULO, textoAngulo, &tecleado))
        return;
    aceptado = 1;
    incrementoDistancia = distancia;
    incrementoDesnivel = desnivel;
    angulo = NormalizarAngulo(AnguloAGon(UnidadAngulos, tecleado));
    CDialogoBRENZO::OnOK();
}

void CLeaPtDespDlg::OnCancel()
{
    aceptado = 0;
    CDialogoBRENZO::OnCancel();
}
