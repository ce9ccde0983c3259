/*
 * Carries a section from the remembered values to the screen and back. CargarValores turns
 * SeccionSencillaRecordada into texts, ValidarDatos reads them into leidos, and ValoresTecleados
 * joins those numbers with the check boxes and the radio choice. OnOK stores the result as the new
 * remembered section and hands it to the stake-out. ValoresTecleados relies on a ValidarDatos that
 * has just passed, because leidos changes nowhere else. Slopes are shown and typed in the
 * configured notation but kept in the internal one.
 */
#include "roadwork/CRepLibreETDlg.h"

#include "app/CuadrosMensaje.h"
#include "app/Unidades.h"
#include "app/dialogs/NumeroTecleado.h"
#include "app/dialogs/TextoControl.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "data/TiposFicheroDatos.h"
#include "roadwork/CReplanteoLibreEtDlg.h"

BEGIN_MESSAGE_MAP(CRepLibreETDlg, CDialogoZUVEX)
    ON_BN_CLICKED(IDC_SS_CANCELAR, OnCancelar)
END_MESSAGE_MAP()

namespace {

// The label of the slopes is not in this table because its text needs the unit suffix;
// OnInitDialog sets it separately.
const TextoControl TEXTOS_REP_LIBRE_ET[] = {
    {IDC_SS_ETIQUETA_COTA, 0, 2, 79},       {IDC_SS_ETIQUETA_PERALTES, 0, 2, 80},
    {IDC_SS_ETIQUETA_PLATAFORMA, 0, 2, 81}, {IDC_SS_EJE, 0, 2, 84},
    {IDC_SS_ETIQUETA_INCREMENTO, 0, 2, 85}, {IDC_SS_ETIQUETA_IZQUIERDA, 0, 2, 86},
    {IDC_SS_ETIQUETA_DERECHA, 0, 2, 87},    {IDC_SS_ETIQUETA_DESMONTE, 0, 2, 88},
    {IDC_SS_ETIQUETA_TERRAPLEN, 0, 2, 89},  {IDC_SS_COTA_AUTOMATICA, 0, 2, 83},
    {IDC_SS_PERALTE_AUTOMATICO, 0, 2, 83},  {IDC_SS_PEDIR_CODIGO, 1, 3, 43},
    {IDC_SS_CANCELAR, 0, 1, 35},            {IDC_SS_GRUPO_COTA_TEORICA, 2, 10, 30},
    {IDC_SS_ARRANQUE, 2, 10, 31},           {IDC_SS_PERPENDICULAR, 2, 10, 32},
};

// The smallest platform half and the smallest slope typed, in the slope
// notation shown.
constexpr double ANCHO_MINIMO = 0.05;
constexpr double TALUD_MINIMO = 0.001;

// Three decimals, and OK reads back the text shown: a remembered 1.23456 comes up as 1.235 and is
// accepted as that.
CString Numero(double valor) { return CString(FormatearTexto("%0.3lf", valor).c_str()); }

// Only an answer of 1 counts, so an unreadable project is treated like one without the file.
int ProyectoTiene(int tipo)
{
    char ruta[256] = "";
    return LeerRutaProyecto(ruta, tipo, ProyectoActual) == 1 ? 1 : 0;
}

} // namespace

CRepLibreETDlg::CRepLibreETDlg(CWnd* padre) : CDialogoZUVEX(IDD_SECCION_SENCILLA, padre)
{
    // Starting texts only: CargarValores replaces all eight when the dialog opens.
    cotaEje = incremento = peralteIzquierdo = peralteDerecho = "0.000";
    anchoIzquierdo = anchoDerecho = "4.000";
    taludDesmonte = taludTerraplen = Numero(TaludAUnidad(UnidadTaludes, 1.0));
}

void CRepLibreETDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoZUVEX::DoDataExchange(dx);
    DDX_Check(dx, IDC_SS_PEDIR_CODIGO, pedirDescripcion);
    DDX_Check(dx, IDC_SS_COTA_AUTOMATICA, cotaAutomatica);
    DDX_Check(dx, IDC_SS_PERALTE_AUTOMATICO, peralteAutomatico);
    // The exchange is given the first button of the radio group, and modoDesnivel is the index
    // counted from it: 0 for that button, 1 for the next.
    DDX_Radio(dx, IDC_SS_ARRANQUE, modoDesnivel);
    DDX_Text(dx, IDC_SS_COTA, cotaEje);
    DDX_Text(dx, IDC_SS_INCREMENTO, incremento);
    DDX_Text(dx, IDC_SS_PERALTE_IZQUIERDO, peralteIzquierdo);
    DDX_Text(dx, IDC_SS_PERALTE_DERECHO, peralteDerecho);
    DDX_Text(dx, IDC_SS_ANCHO_IZQUIERDO, anchoIzquierdo);
    DDX_Text(dx, IDC_SS_ANCHO_DERECHO, anchoDerecho);
    DDX_Text(dx, IDC_SS_TALUD_DESMONTE, taludDesmonte);
    DDX_Text(dx, IDC_SS_TALUD_TERRAPLEN, taludTerraplen);
}

BOOL CRepLibreETDlg::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    CargarValores();
    SetWindowText(LeeMensaje(1, 1, 33));
    FijarTextosControles(this, TEXTOS_REP_LIBRE_ET);
    char sufijo[16] = "";
    SufijoUnidadTalud(UnidadTaludes, sufijo);
    SetDlgItemText(IDC_SS_ETIQUETA_TALUDES, FormatearTexto("%s%s", LeeMensaje(0, 2, 82), sufijo).c_str());
    return TRUE;
}

int CRepLibreETDlg::CargarValores()
{
    const ValoresSeccionSencilla_t& v = SeccionSencillaRecordada;
    const int conRasante = ProyectoTiene(TIPO_RASANTE), conPeraltes = ProyectoTiene(TIPO_PERALTES);
    // A remembered tick holds only while the project has the file behind it. With no vertical
    // alignment the box comes up clear and disabled, so the elevation has to be typed; the cross
    // slopes work alike. The remembered values themselves do not change until OK.
    cotaAutomatica = conRasante ? v.cotaAutomatica : 0;
    peralteAutomatico = conPeraltes ? v.peralteAutomatico : 0;
    GetDlgItem(IDC_SS_COTA_AUTOMATICA)->EnableWindow(conRasante);
    GetDlgItem(IDC_SS_PERALTE_AUTOMATICO)->EnableWindow(conPeraltes);
    pedirDescripcion = v.pedirDescripcion;
    modoDesnivel = v.modoDesnivel;
    cotaEje = Numero(v.cotaEje);
    incremento = Numero(v.incremento);
    peralteIzquierdo = Numero(v.peralteIzquierdo);
    peralteDerecho = Numero(v.peralteDerecho);
    anchoIzquierdo = Numero(v.anchoIzquierdo);
    anchoDerecho = Numero(v.anchoDerecho);
    // Converted for display only; ValidarDatos makes the opposite conversion.
    taludDesmonte = Numero(TaludAUnidad(UnidadTaludes, v.taludDesmonte));
    taludTerraplen = Numero(TaludAUnidad(UnidadTaludes, v.taludTerraplen));
    UpdateData(FALSE);
    return 1;
}

// The axis elevation takes any value: a road may run below sea level. A
// field left to the files (automatic elevation or cross slopes) is 0.
int CRepLibreETDlg::ValidarDatos()
{
    UpdateData(TRUE);
    // Everything is read into a local copy, so a refused field leaves leidos as the last good
    // reading left it.
    ValoresSeccionSencilla_t v;
    v.cotaEje = v.peralteIzquierdo = v.peralteDerecho = 0.0;
    // With the automatic box ticked the field is not read at all, so whatever text remains in it
    // cannot block OK.
    if (!cotaAutomatica && !LeerRealTecleado(this, IDC_SS_COTA, cotaEje, &v.cotaEje))
        return 0;
    if (!LeerRealTecleado(this, IDC_SS_INCREMENTO, incremento, &v.incremento))
        return 0;
    if (!peralteAutomatico && (!LeerRealTecleado(this, IDC_SS_PERALTE_DERECHO, peralteDerecho, &v.peralteDerecho) ||
                               !LeerRealTecleado(this, IDC_SS_PERALTE_IZQUIERDO, peralteIzquierdo, &v.peralteIzquierdo)))
        return 0;
    // Typed slopes go first into these two variables because the minimum applies to the notation
    // shown. They are converted after both have passed, so 0.001 is the limit on the typed number
    // and not on the stored slope.
    double desmonte = 0.0, terraplen = 0.0;
    if (!LeerRealTecleado(this, IDC_SS_ANCHO_DERECHO, anchoDerecho, &v.anchoDerecho, ANCHO_MINIMO) ||
        !LeerRealTecleado(this, IDC_SS_ANCHO_IZQUIERDO, anchoIzquierdo, &v.anchoIzquierdo, ANCHO_MINIMO) ||
        !LeerRealTecleado(this, IDC_SS_TALUD_DESMONTE, taludDesmonte, &desmonte, TALUD_MINIMO) ||
        !LeerRealTecleado(this, IDC_SS_TALUD_TERRAPLEN, taludTerraplen, &terraplen, TALUD_MINIMO))
        return 0;
    v.taludDesmonte = TaludDesdeUnidad(UnidadTaludes, desmonte);
    v.taludTerraplen = TaludDesdeUnidad(UnidadTaludes, terraplen);
    leidos = v;
    return 1;
}

ValoresSeccionSencilla_t CRepLibreETDlg::ValoresTecleados() const
{
    // leidos holds just the numbers read from the texts. The boxes and the radio choice come from
    // the members that UpdateData filled at the start of ValidarDatos.
    ValoresSeccionSencilla_t v = leidos;
    v.pedirDescripcion = pedirDescripcion;
    v.cotaAutomatica = cotaAutomatica;
    v.peralteAutomatico = peralteAutomatico;
    v.modoDesnivel = modoDesnivel;
    return v;
}

// Accepted: the values remembered (before the stake-out loads, so that a
// load failure keeps them), then the stake-out; this dialog stays open for
// another section.
void CRepLibreETDlg::OnOK()
{
    if (!ValidarDatos())
        return;
    // A new stake-out for each OK, so that nothing of the section before is carried into the next.
    CReplanteoLibreEtDlg replanteo;
    SeccionSencillaRecordada = ValoresRecordados(ValoresTecleados());
    // The section is taken from the remembered values, so the stake-out works with exactly what
    // the dialog will show at its next opening, apart from the rounding to three decimals.
    replanteo.FijarSeccion(SeccionParaReplanteo(SeccionSencillaRecordada));
    if (replanteo.CargarDatos())
        replanteo.DoModal();
}
