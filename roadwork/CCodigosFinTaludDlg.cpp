/*
 * Gathers the settings for a slope staking check and runs the staking dialog with them. The
 * section is either manual, built from a typed elevation, width and slope, or one of the project's
 * cross-section files, for which a reference code may be picked on a drawing. The list's first
 * entry stands for manual, and that choice decides which fields are enabled, which are validated
 * and which reach the settings. Choosing a file also changes FicheroTransversalActual, which is
 * shared with the rest of the program.
 */
#include "roadwork/CCodigosFinTaludDlg.h"

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "app/Rutas.h"
#include "app/dialogs/TextoControl.h"
#include "data/CamposLinea.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "datamgmt/CDibujarTraDLG.h"
#include "roadwork/CReplanteoControlEtDlg.h"
#include "app/dialogs/NumeroTecleado.h"

BEGIN_MESSAGE_MAP(CCodigosFinTaludDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_FT_CANCELAR, OnCancelar)
    ON_BN_CLICKED(IDC_FT_ELEGIR_CODIGO, ElegirCodigo)
    ON_CBN_SELCHANGE(IDC_FT_TRANSVERSAL, OnCambioTransversal)
END_MESSAGE_MAP()

namespace {

const TextoControl TEXTOS_CODIGOS_FIN_TALUD[] = {
    {IDC_FT_ETIQUETA_TRANSVERSAL, 1, 1, 23}, {IDC_FT_GRUPO_MANUAL, 2, 9, 176},
    {IDC_FT_ETIQUETA_COTA, 2, 9, 160},       {IDC_FT_AUTO, 2, 10, 72},
    {IDC_FT_ETIQUETA_ANCHO, 2, 10, 73},      {IDC_FT_ETIQUETA_TALUD, 2, 10, 74},
    {IDC_FT_GRUPO_REFERENCIA, 2, 9, 145},    {IDC_FT_AUTOMATICA, 2, 9, 146},
    {IDC_FT_CODIGO_RADIO, 2, 2, 86},
};

const char* const ITEM_MANUAL = "Manual";

} // namespace

CCodigosFinTaludDlg::CCodigosFinTaludDlg(CWnd* padre) : CDialogoBRENZO(IDD_CODIGOS_FIN_TALUD, padre)
{
    AnadirBotonCancelar();
    AnadirBotonAceptar();
}

void CCodigosFinTaludDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_FT_TRANSVERSAL, listaTransversales);
    // DDX_Radio gives the position, from 0, of the marked button in the group that starts at this
    // control, so the REFERENCIA_ constants have to follow the order of the buttons.
    DDX_Radio(dx, IDC_FT_AUTOMATICA, modoReferencia);
    DDX_Text(dx, IDC_FT_CODIGO, codigo);
    DDX_Text(dx, IDC_FT_COTA, textoCotaEje);
    DDX_Text(dx, IDC_FT_ANCHO, textoAncho);
    DDX_Text(dx, IDC_FT_TALUD, textoTalud);
    DDX_Check(dx, IDC_FT_AUTO, cotaAutomatica);
}

BOOL CCodigosFinTaludDlg::OnInitDialog()
{
    FijarTitulo(LeeMensaje(0, 9, 103));
    CDialogoBRENZO::OnInitDialog();
    FijarTextosControles(this, TEXTOS_CODIGOS_FIN_TALUD);
    // Without an alignment path, cross sections or a readable configuration there is nothing to
    // set up, and the dialog closes as cancelled.
    if (!CargarDatos())
        CDialogoBRENZO::OnCancel();
    return TRUE;
}

int CCodigosFinTaludDlg::CargarDatos()
{
    char eje[256];
    if (!RutaEje(eje, 1))
        return 0;
    transversales.FijarNumElementos(0);
    LeerTransversalesProyecto(transversales);
    if (transversales.NumElementos() == 0) {
        MensajeAviso(1, 7, 164);
        return 0;
    }
    // With no current file, the project's first one becomes current and is therefore the one
    // selected below.
    if (FicheroTransversalActual[0] == '\0')
        CopiarTexto(FicheroTransversalActual, transversales[0].texto, sizeof FicheroTransversalActual - 1);
    listaTransversales.ResetContent();
    // Manual takes entry 0, so the file at index i is entry i + 1: the third file,
    // transversales[2], is entry 3. OnCambioTransversal and Ajustes rely on this order.
    listaTransversales.AddString(ITEM_MANUAL);
    // Stays 0, manual, when the current file is not among the project's.
    int elegido = 0;
    for (int i = 0; i < transversales.NumElementos(); ++i) {
        char nombre[260];
        NombreSinCarpeta(nombre, transversales[i].texto);
        QuitarExtension(nombre);
        listaTransversales.AddString(nombre);
        if (MismoTextoSinMayusculas(transversales[i].texto, FicheroTransversalActual))
            elegido = i + 1;
    }
    listaTransversales.SetCurSel(elegido);
    // Called here as well because the enabled state has to match the entry just selected by code,
    // not by the user.
    HabilitarManual(elegido == 0);
    Configuracion_t configuracion;
    if (!CargarConfiguracion(&configuracion))
        return 0;
    modoReferencia = REFERENCIA_AUTOMATICA;
    codigo.Empty();
    textoCotaEje = "0.000";
    textoAncho = "1.000";
    textoTalud = "0.667";
    UpdateData(FALSE);
    return 1;
}

// The two sets of controls are opposites: the manual values are enabled exactly when the code and
// its button are not.
void CCodigosFinTaludDlg::HabilitarManual(int activar)
{
    for (int id : {IDC_FT_GRUPO_MANUAL, IDC_FT_ETIQUETA_COTA, IDC_FT_ETIQUETA_ANCHO, IDC_FT_ETIQUETA_TALUD,
                   IDC_FT_COTA, IDC_FT_ANCHO, IDC_FT_TALUD, IDC_FT_AUTO})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(activar ? TRUE : FALSE);
    for (int id : {IDC_FT_CODIGO, IDC_FT_ELEGIR_CODIGO})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(activar ? FALSE : TRUE);
}

// The fields follow the choice: a manual section is edited, a file's is not.
void CCodigosFinTaludDlg::OnCambioTransversal()
{
    const int elegido = listaTransversales.GetCurSel();
    // Entry 0 and the -1 of an empty selection leave the current file as it was.
    if (elegido > 0 && elegido <= transversales.NumElementos())
        CopiarTexto(FicheroTransversalActual, transversales[elegido - 1].texto, sizeof FicheroTransversalActual - 1);
    HabilitarManual(elegido == 0);
}

void CCodigosFinTaludDlg::ElegirCodigo()
{
    // Takes in what has been typed so far; otherwise the UpdateData(FALSE) below would put older
    // texts back over it.
    UpdateData(TRUE);
    CDibujarTraDLG dibujo(nullptr);
    dibujo.CambiarFichero = 0;
    // A cancelled drawing, or one closed without a code, keeps the code already in the field.
    if (dibujo.DoModal() != IDOK || dibujo.CodigoElegido.empty())
        return;
    codigo = dibujo.CodigoElegido;
    UpdateData(FALSE);
}

// Works from the members, so UpdateData(TRUE) must come first, as in OnOK; only the list is asked
// directly.
AjustesControlTalud_t CCodigosFinTaludDlg::Ajustes()
{
    AjustesControlTalud_t ajustes;
    ajustes.manual = listaTransversales.GetCurSel() == 0 ? 1 : 0;
    ajustes.automatico = cotaAutomatica ? 1 : 0;
    // The results of these conversions are not looked at: for a manual section OnOK has already
    // refused a width or slope that is no number, and the elevation too unless it is automatic.
    EsReal(textoCotaEje, &ajustes.cotaEje);
    EsReal(textoAncho, &ajustes.anchoPlataforma);
    EsReal(textoTalud, &ajustes.talud);
    // The code goes only where its field is in use: never with a manual
    // section, whose choice disables it.
    if (!ajustes.manual && modoReferencia == REFERENCIA_CODIGO && !codigo.IsEmpty())
        CopiarTexto(ajustes.codigo, codigo.Str(), sizeof ajustes.codigo - 1);
    return ajustes;
}

void CCodigosFinTaludDlg::OnOK()
{
    UpdateData(TRUE);
    // A manual section is built from its values: each read whole or refused
    // (the axis elevation only where it is not taken from the alignment).
    if (listaTransversales.GetCurSel() == 0
        && ((!cotaAutomatica && !LeerRealTecleado(this, IDC_FT_COTA, textoCotaEje))
            || !LeerRealTecleado(this, IDC_FT_ANCHO, textoAncho) || !LeerRealTecleado(this, IDC_FT_TALUD, textoTalud)))
        return;
    // The configuration is written back as it was read, slope-end codes
    // included.
    Configuracion_t configuracion;
    // Failing to read or to write the configuration stops here, before the staking dialog is
    // opened.
    if (!CargarConfiguracion(&configuracion))
        return;
    if (!GuardarConfiguracion(configuracion)) {
        MensajeError(0, 3, 15);
        return;
    }
    // Taken after the checks above and handed over before DoModal, so the staking dialog starts
    // with them. The base OnOK is not called, so this dialog stays open afterwards and another
    // section can be chosen.
    const AjustesControlTalud_t ajustes = Ajustes();
    CReplanteoControlEtDlg replanteo(nullptr);
    replanteo.FijarAjustes(ajustes);
    replanteo.DoModal();
}

void CCodigosFinTaludDlg::OnCancel() { CDialogoBRENZO::OnCancel(); }
