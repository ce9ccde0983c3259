/*
 * Edits the working mode through a plain value struct that stands between the controls and the
 * configuration record. LeerValoresModo fills the struct from the record, DoDataExchange moves it
 * to and from the controls, and two functions write it back: one for the check boxes, one for the
 * typed measures and the view. Both work on ConfiguracionActual, which opening the dialog reloads
 * from file. OnOK saves that record to file once the numbers have been accepted.
 */
#include "instrument/CConfigModoDLG.h"

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/dialogs/NumeroTecleado.h"
#include "app/dialogs/TextoControl.h"
#include "compartido/CamposNumericos.h"
#include "instrument/Equipo.h"

namespace {

const TextoControl TEXTOS_MODO[] = {
    {IDC_CM_BARRA_ESTADO, 2, 11, 17},        {IDC_CM_ALTA_PRECISION, 2, 10, 70},
    {IDC_CM_ESFERICIDAD, 2, 1, 49},          {IDC_CM_GRABAR_PUNTO, 2, 10, 69},
    {IDC_CM_NIVEL_MAR, 2, 11, 14},           {IDC_CM_ETIQUETA_DIST, 2, 11, 16},
    {IDC_CM_GRUPO_TOLERANCIAS, 2, 11, 15},   {IDC_CM_GRUPO_VISTA, 2, 11, 2},
    {IDC_CM_GRUPO_CORRECCIONES, 2, 1, 50},   {IDC_CM_VISTA_PLANO, 2, 11, 3},
    {IDC_CM_GRUPO_REPLANTEO, 2, 11, 13},     {IDC_CM_VISTA_BURBUJA, 2, 11, 4},
    {IDC_CM_ETIQUETA_LONG, 2, 5, 3},         {IDC_CM_GRUPO_EQUIPO, 2, 11, 5},
    {IDC_CM_PROLONGA_EJE, 2, 10, 26},        {IDC_CM_AVISO_ORIENTACION, 2, 11, 6},
    {IDC_CM_ETIQUETA_TRANS, 2, 2, 23},       {IDC_CM_TILT, 2, 11, 12},
};

// A check box can also report state 2, undetermined, which is stored as 0 like an empty one.
int Marcado(int estado) { return estado == 1 ? 1 : 0; }

} // namespace

ValoresModo LeerValoresModo(const Configuracion_t& c)
{
    ValoresModo v;
    // The measures travel as text so that the edit fields show exactly three decimals' worth of
    // formatting and a mistyped entry can be judged later, in GuardarMedidasModo.
    v.tolLongitudinal = TextoValorGuardado(c.TolLongitudinal, 3).c_str();
    v.tolTransversal = TextoValorGuardado(c.TolTransversal, 3).c_str();
    v.distMinima = TextoValorGuardado(c.DistMinima, 3).c_str();
    v.barraEstado = c.mostrarBarraEstado;
    v.esfericidad = c.CoefEsfericidad;
    v.nivelMar = c.CorNivelMar;
    v.prolongaEje = c.ProlongaEje;
    v.grabarPunto = c.GrabarPuntoRep;
    v.altaPrecision = c.modoAltaPrecision;
    v.avisoOrientacion = c.RepAvisoOrientacion;
    v.tilt = c.ConsultarTilt;
    // Only 4096 selects the map view. Any other stored value, 0 for instance, opens as the bubble
    // view and is written back as 4 on accept.
    v.vista = c.ModoReplanteo == MODO_REPLANTEO_PLANO ? 0 : 1;
    return v;
}

void GuardarChequesModo(const ValoresModo& v, Configuracion_t* c)
{
    c->mostrarBarraEstado = Marcado(v.barraEstado);
    c->CoefEsfericidad = Marcado(v.esfericidad);
    c->CorNivelMar = Marcado(v.nivelMar);
    c->ProlongaEje = Marcado(v.prolongaEje);
    c->GrabarPuntoRep = Marcado(v.grabarPunto);
    c->modoAltaPrecision = Marcado(v.altaPrecision);
    c->RepAvisoOrientacion = Marcado(v.avisoOrientacion);
    c->ConsultarTilt = Marcado(v.tilt);
}

// No more than the configuration file keeps: a larger value would be taken
// for damage when the file is read back.
int GuardarMedidasModo(CWnd* dialogo, const ValoresModo& v, Configuracion_t* c)
{
    // The tolerances may be 0, while the minimum distance has its own lower limit,
    // DIST_MINIMA_MENOR. A refusal returns before the view is stored.
    if (!LeerCamposTecleados(dialogo,
                             {
                                 {IDC_CM_TOL_LONGITUDINAL, v.tolLongitudinal, &c->TolLongitudinal, 0.0, VALOR_MAXIMO_CAMPO},
                                 {IDC_CM_TOL_TRANSVERSAL, v.tolTransversal, &c->TolTransversal, 0.0, VALOR_MAXIMO_CAMPO},
                                 {IDC_CM_DIST_MINIMA, v.distMinima, &c->DistMinima, DIST_MINIMA_MENOR, VALOR_MAXIMO_CAMPO},
                             }))
        return 0;
    // Reverse of the mapping in LeerValoresModo: 0 becomes 4096, and 1 becomes 4. A vista of -1,
    // no radio chosen, also gives the bubble view.
    c->ModoReplanteo = v.vista == 0 ? MODO_REPLANTEO_PLANO : MODO_REPLANTEO_BURBUJA;
    return 1;
}

CConfigModoDLG::CConfigModoDLG(CWnd* padre) : CDialogoBRENZO(IDD_CONFIG_MODO, padre) {}

void CConfigModoDLG::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Text(dx, IDC_CM_TOL_LONGITUDINAL, valores.tolLongitudinal);
    DDX_Text(dx, IDC_CM_TOL_TRANSVERSAL, valores.tolTransversal);
    DDX_Text(dx, IDC_CM_DIST_MINIMA, valores.distMinima);
    DDX_Check(dx, IDC_CM_BARRA_ESTADO, valores.barraEstado);
    DDX_Check(dx, IDC_CM_ESFERICIDAD, valores.esfericidad);
    DDX_Check(dx, IDC_CM_NIVEL_MAR, valores.nivelMar);
    DDX_Check(dx, IDC_CM_PROLONGA_EJE, valores.prolongaEje);
    DDX_Check(dx, IDC_CM_GRABAR_PUNTO, valores.grabarPunto);
    DDX_Check(dx, IDC_CM_ALTA_PRECISION, valores.altaPrecision);
    DDX_Check(dx, IDC_CM_AVISO_ORIENTACION, valores.avisoOrientacion);
    DDX_Check(dx, IDC_CM_TILT, valores.tilt);
    // Takes the first button of the group and yields the position within it, so the map button
    // must stay first for 0 to mean the map.
    DDX_Radio(dx, IDC_CM_VISTA_PLANO, valores.vista);
}

BOOL CConfigModoDLG::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    AnadirBotonAceptar();
    AnadirBotonCancelar();
    FijarTitulo(LeeMensaje(2, 1, 68));
    CDialogoBRENZO::OnInitDialog();
    // Reading the file again brings the live record back to what was last saved before its values
    // are shown.
    if (!CargarConfiguracion(&ConfiguracionActual)) {
        CDialogoBRENZO::OnCancel();
        return TRUE;
    }
    valores = LeerValoresModo(ConfiguracionActual);
    FijarTextosControles(this, TEXTOS_MODO);
    // The box is only greyed: its stored state is still shown, read back and saved, so accepting
    // with an instrument without tilt support keeps the earlier setting.
    if (!EquipoTieneSoportaTilt())
        GetDlgItem(IDC_CM_TILT)->EnableWindow(FALSE);
    // The values were loaded after the base OnInitDialog, so this transfer is the one that puts
    // them on the controls.
    UpdateData(FALSE);
    return TRUE;
}

// A record that cannot be written is said so, and the dialog stays open for
// another try or a cancel.
void CConfigModoDLG::OnOK()
{
    // The struct must be refreshed from the controls first, since both storing functions read only
    // the struct.
    UpdateData(TRUE);
    GuardarChequesModo(valores, &ConfiguracionActual);
    if (!GuardarMedidasModo(this, valores, &ConfiguracionActual))
        return;
    if (!GuardarConfiguracion(ConfiguracionActual)) {
        MensajeError(2, 6, 30);
        return;
    }
    CDialogoBRENZO::OnOK();
}
