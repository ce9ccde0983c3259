/*
 * Runs the entry form for a stake-out by chainage and section code. CargarDatos fills it from the
 * project's alignment and cross-section files. Choosing a file in the list changes the shared
 * FicheroTransversalActual, and VerTransversal can bring chainage, code and side back from a
 * picked section point. OnOK lets ValidarDatos turn the typed texts into numbers, then hands them
 * to CReplanteoPkCodEtDlg and runs it modally. The base OnOK is not called, so this form stays
 * open for another stake-out.
 */
#include "roadwork/CRepPkCodEntDtDlg.h"

#include <cmath>

#include "app/Cadenas.h"
#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Rutas.h"
#include "app/Validacion.h"
#include "app/dialogs/TextoControl.h"
#include "data/FicheroProyecto.h"
#include "datamgmt/CDibujarTraDLG.h"
#include "datamgmt/CProVerDLG.h"
#include "road/TablaEje.h"
#include "roadwork/CReplanteoPkCodEtDlg.h"
#include "roadwork/CReplateoPkDespEntDatosDlg.h"
#include "app/dialogs/NumeroTecleado.h"

// Written only by an OnOK whose data passed ValidarDatos and read back by CargarDatos; a cancelled
// form leaves it as it was.
int UltimoPedirCodigoPkCod = 0;

BEGIN_MESSAGE_MAP(CRepPkCodEntDtDlg, CDialogoZUVEX)
    ON_BN_CLICKED(IDC_PC_VER_TRANSVERSAL, VerTransversal)
    ON_BN_CLICKED(IDC_PC_COMPONENTES, ComponentesProyecto)
    ON_CBN_SELCHANGE(IDC_PC_TRANSVERSAL, CambiarTransversal)
END_MESSAGE_MAP()

namespace {

// Positions within the radio group as DDX_Radio counts them: the first button is 0, and -1 means
// that no button is marked.
constexpr int LADO_NINGUNO = -1;
constexpr int LADO_IZQ = 0;
constexpr int LADO_DER = 2;

const TextoControl TEXTOS_REP_PK_COD_ENT_DT[] = {
    {IDC_PC_ETIQUETA_PK_INICIAL, 2, 2, 33}, {IDC_PC_ETIQUETA_PK_FINAL, 2, 2, 53},
    {IDC_PC_ETIQUETA_CODIGO, 2, 2, 86},     {IDC_PC_ETIQUETA_LADO, 2, 2, 34},
    {IDC_PC_ETIQUETA_ESPESOR, 2, 2, 54},    {IDC_PC_IZQUIERDA, 2, 2, 35},
    {IDC_PC_EJE_LADO, 2, 2, 55},            {IDC_PC_DERECHA, 2, 2, 36},
    {IDC_PC_USAR_INTERVALO, 2, 2, 56},      {IDC_PC_SINGULARES, 2, 2, 57},
    {IDC_PC_PEDIR_CODIGO, 2, 2, 58},        {IDC_PC_ETIQUETA_TRANSVERSAL, 1, 1, 23},
};

// Puts the user back in the offending field and returns 0, so that a validating method can return
// the call itself as its failure.
int Rechazar(CWnd* dlg, int id)
{
    dlg->GetDlgItem(id)->SetFocus();
    return 0;
}

} // namespace

CRepPkCodEntDtDlg::CRepPkCodEntDtDlg(CWnd* padre) : CDialogoZUVEX(IDD_PK_CODIGO, padre) {}

void CRepPkCodEntDtDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoZUVEX::DoDataExchange(dx);
    DDX_Control(dx, IDC_PC_TRANSVERSAL, transversales);
    // The numeric fields are bound as text, so the exchange accepts whatever was typed; turning it
    // into numbers is left to the validation.
    DDX_Text(dx, IDC_PC_PK_INICIAL, pkInicial);
    DDX_Text(dx, IDC_PC_PK_FINAL, pkFinal);
    DDX_Text(dx, IDC_PC_CODIGO, codigo);
    DDX_Text(dx, IDC_PC_INTERVALO, intervalo);
    DDX_Text(dx, IDC_PC_ESPESOR, espesor);
    DDX_Radio(dx, IDC_PC_IZQUIERDA, lado);
    DDX_Check(dx, IDC_PC_USAR_INTERVALO, usarIntervalo);
    DDX_Check(dx, IDC_PC_SINGULARES, singulares);
    DDX_Check(dx, IDC_PC_VERTICES, vertices);
    DDX_Check(dx, IDC_PC_PEDIR_CODIGO, pedirCodigo);
}

BOOL CRepPkCodEntDtDlg::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    if (!CargarDatos()) {
        CDialogoZUVEX::OnCancel();
        return TRUE;
    }
    SetWindowText(LeeMensaje(2, 2, 52));
    FijarTextosControles(this, TEXTOS_REP_PK_COD_ENT_DT);
    return TRUE;
}

// Runs at opening and again after ComponentesProyecto. The fields get their values only once the
// alignment, its end chainages and at least one cross-section file have been found; a return of 0
// leaves them alone.
int CRepPkCodEntDtDlg::CargarDatos()
{
    char eje[256] = {};
    if (!RutaEje(eje, 1))
        return 0;
    if (!LeerPkExtremosEje(eje, &pkPrimero, &pkUltimo)) {
        MensajeError(2, 8, 3);
        return 0;
    }
    if (LlenarListaTransversales(transversales, ficheros, 0) == 0) {
        MensajeAviso(1, 7, 164);
        return 0;
    }
    lado = LADO_IZQ;
    pkInicial = FormatearTexto("%0.3lf", pkPrimero).c_str();
    pkFinal = FormatearTexto("%0.3lf", pkUltimo).c_str();
    intervalo = FormatearTexto("%0.3lf", 10.0).c_str();
    espesor = "0.000";
    usarIntervalo = 1;
    singulares = 1;
    vertices = 0;
    pedirCodigo = UltimoPedirCodigoPkCod;
    UpdateData(FALSE);
    char nombre[256] = {};
    NombreSinCarpeta(nombre, eje);
    SetDlgItemText(IDC_PC_EJE, FormatearTexto("%s %s", LeeMensaje(3, 9, 147), nombre).c_str());
    return 1;
}

void CRepPkCodEntDtDlg::CambiarTransversal()
{
    // GetCurSel gives -1 when nothing is selected, hence the lower bound. The list position is
    // used directly as the index into ficheros, so both must keep the same order.
    const int i = transversales.GetCurSel();
    if (i >= 0 && i < ficheros.NumElementos())
        CopiarTexto(FicheroTransversalActual, ficheros[i].texto, sizeof FicheroTransversalActual - 1);
}

void CRepPkCodEntDtDlg::VerTransversal()
{
    UpdateData(TRUE);
    // The view opens at the start chainage typed, read whole or refused.
    if (pkInicial.GetLength() > 0 && !LeerRealTecleado(this, IDC_PC_PK_INICIAL, pkInicial))
        return;
    std::string pk, desplazamiento, elegido;
    // Leaving the section view without a choice returns here, before chainage, code or side are
    // touched.
    if (!ElegirPuntoSeccion(pkInicial, &pk, &desplazamiento, &elegido))
        return;
    pkInicial = pk.c_str();
    codigo = elegido.c_str();
    double desp = 0.0;
    EsReal(desplazamiento.c_str(), &desp);
    // The sign of the picked offset gives the side: -3.500 marks the left button (0) and 3.500 the
    // right one (2).
    lado = desp < 0 ? LADO_IZQ : (desp > 0 ? LADO_DER : LADO_NINGUNO);
    UpdateData(FALSE);
}

void CRepPkCodEntDtDlg::ComponentesProyecto()
{
    CProVerDLG componentes(this);
    componentes.DoModal();
    // The project's files may have changed meanwhile, so everything is loaded again; this also
    // puts the typed fields back to their initial values.
    CargarDatos();
}

// The code is a section point's code as the cross-section file holds it: a
// name, not only a number (the section view's pick gives such names).
int CRepPkCodEntDtDlg::ValidarDatos(double* inicio, double* grosor, double* paso)
{
    UpdateData(TRUE);
    if (!LeerRealTecleado(this, IDC_PC_PK_INICIAL, pkInicial, inicio, pkPrimero, pkUltimo))
        return 0;
    if (!ValidarCampoNumerico(codigo, CAMPO_NOMBRE_FICHERO, 1, 0, 0.0, 256, 0, 0.0))
        return Rechazar(this, IDC_PC_CODIGO);
    // The step is read only when the interval option is on. Otherwise paso is not written and the
    // 0.0 set by OnOK goes on to the stake-out.
    return LeerRealTecleado(this, IDC_PC_ESPESOR, espesor, grosor) &&
           (!usarIntervalo || LeerIntervaloPk(this, IDC_PC_INTERVALO, intervalo, paso));
}

void CRepPkCodEntDtDlg::OnOK()
{
    double inicio = 0.0, fin = 0.0, paso = 0.0, grosor = 0.0;
    if (!ValidarDatos(&inicio, &grosor, &paso))
        return;
    EsReal(pkFinal, &fin);
    // The end chainage is filled in rounded to three decimals and may exceed the real one
    // slightly: 1234.5678 is shown as 1234.568, 0.0002 beyond it, which this margin lets through
    // without a message.
    if (fin - pkUltimo > 0.001)
        MensajeError(2, 8, 4);
    UltimoPedirCodigoPkCod = pedirCodigo;
    CReplanteoPkCodEtDlg replanteo(this);
    replanteo.FijarDatos(pedirCodigo, inicio, fin, paso, codigo, lado == LADO_IZQ ? 0 : 1, grosor, singulares,
                         vertices);
    replanteo.DoModal();
}
