/*
 * Collects the data for staking out slope heads and feet and starts that stake-out. CargarDatos
 * reads the alignment's end chainages and the project's cross-section files, and proposes values.
 * On OK, ValidarDatos turns the texts into members, DatosReplanteo packs those members into the
 * structure the stake-out takes, and ReplantearCabezasPies runs with it. DatosReplanteo relies on
 * members that ValidarDatos has just filled, so the order matters. The chosen cross-section file
 * is not in the structure: it travels through the shared FicheroTransversalActual.
 */
#include "roadwork/CReplanCyPETDlg.h"

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Rutas.h"
#include "app/Unidades.h"
#include "app/dialogs/NumeroTecleado.h"
#include "app/dialogs/TextoControl.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "datamgmt/CDibujarTraDLG.h"
#include "road/TablaEje.h"
#include "road/Transversal.h"
#include "roadwork/CReplanteoCabPiesEtDlg.h"

int CabezasPiesPedirCodigo = 0;
int CabezasPiesModoReferencia = 0;
char CabezasPiesCodigoReferencia[256] = "";

BEGIN_MESSAGE_MAP(CReplanCyPETDlg, CDialogoZUVEX)
    ON_CBN_SELCHANGE(IDC_CPE_TRANSVERSAL, OnCambioTransversal)
    ON_BN_CLICKED(IDC_CPE_CANCELAR, OnCancelar)
END_MESSAGE_MAP()

namespace {

const TextoControl TEXTOS_REPLAN_CY_PET[] = {
    {IDC_CPE_ETIQUETA_PK, 2, 2, 33},         {IDC_CPE_ETIQUETA_DESMONTE, 2, 9, 143},
    {IDC_CPE_ETIQUETA_TERRAPLEN, 2, 9, 144}, {IDC_CPE_COTA_REFERENCIA, 2, 9, 145},
    {IDC_CPE_AUTOMATICA, 2, 9, 146},         {IDC_CPE_POR_CODIGO, 2, 2, 86},
    {IDC_CPE_PEDIR_CODIGO, 2, 2, 58},        {IDC_CPE_CANCELAR, 2, 1, 35},
};

std::string TextoNumero(double valor) { return FormatearTexto("%0.3lf", valor); }

} // namespace

CReplanCyPETDlg::CReplanCyPETDlg(CWnd* padre) : CDialogoZUVEX(IDD_CABEZAS_PIES_ENTRADA, padre)
{
    modoReferencia = CabezasPiesModoReferencia;
}

void CReplanCyPETDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoZUVEX::DoDataExchange(dx);
    DDX_Control(dx, IDC_CPE_TRANSVERSAL, listaTransversales);
    DDX_Text(dx, IDC_CPE_PK, textoPk);
    DDX_Text(dx, IDC_CPE_RETRANQUEO, textoRetranqueo);
    DDX_Check(dx, IDC_CPE_PEDIR_CODIGO, pedirCodigo);
    DDX_Text(dx, IDC_CPE_DESMONTE, textoDesmonte);
    DDX_Text(dx, IDC_CPE_TERRAPLEN, textoTerraplen);
    DDX_Text(dx, IDC_CPE_CODIGO, textoCodigo);
    DDX_Radio(dx, IDC_CPE_AUTOMATICA, modoReferencia);
}

BOOL CReplanCyPETDlg::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    if (!CargarDatos()) {
        CDialogoZUVEX::OnCancel();
        return TRUE;
    }
    SetWindowText(LeeMensaje(2, 2, 32));
    FijarTextosControles(this, TEXTOS_REPLAN_CY_PET);
    char sufijo[32];
    SufijoUnidadTalud(UnidadTaludes, sufijo);
    // This label is built here and not in the table of texts because its ending depends on the
    // slope unit in use.
    FijarTextoControl(this, IDC_CPE_TALUDES, FormatearTexto("%s%s", LeeMensaje(2, 9, 142), sufijo).c_str());
    UpdateData(FALSE);
    return TRUE;
}

int CReplanCyPETDlg::CargarDatos()
{
    char eje[256];
    if (!RutaEje(eje, 1) || !LeerPkExtremosEje(eje, &pkPrimero, &pkUltimo))
        return 0;
    transversales.Reiniciar();
    if (!LeerTransversalesProyecto(transversales) || transversales.NumElementos() == 0) {
        MensajeAviso(2, 8, 42);
        return 0;
    }
    // With no file chosen so far, the project's first one becomes the current one, so that the
    // list and the shared name start out in agreement.
    if (FicheroTransversalActual[0] == '\0')
        CopiarTexto(FicheroTransversalActual, transversales[0].texto, sizeof FicheroTransversalActual - 1);
    int elegido = 0;
    for (int i = 0; i < transversales.NumElementos(); ++i) {
        char nombre[260];
        NombreSinCarpeta(nombre, transversales[i].texto);
        QuitarExtension(nombre);
        // InsertString keeps the given position even in a sorted list box, so row i is
        // transversales[i]; OnCambioTransversal depends on that.
        listaTransversales.InsertString(i, nombre);
        if (CompararNombres(transversales[i].texto, FicheroTransversalActual) == 0)
            elegido = i;
    }
    listaTransversales.SetCurSel(elegido);
    textoPk = TextoNumero(pkPrimero);
    // The proposal is a slope of 1.0 expressed in the user's unit, so the figure shown varies with
    // UnidadTaludes. Cut and fill start out equal.
    textoDesmonte = TextoNumero(TaludAUnidad(UnidadTaludes, 1.0));
    textoTerraplen = textoDesmonte;
    textoRetranqueo = "0.000";
    pedirCodigo = CabezasPiesPedirCodigo;
    modoReferencia = CabezasPiesModoReferencia;
    textoCodigo = CabezasPiesCodigoReferencia;
    UpdateData(FALSE);
    return 1;
}

void CReplanCyPETDlg::OnCambioTransversal()
{
    const int i = listaTransversales.GetCurSel();
    // Nothing selected gives -1 and is ignored; the file name used until now stays.
    if (i >= 0 && i < transversales.NumElementos())
        CopiarTexto(FicheroTransversalActual, transversales[i].texto, sizeof FicheroTransversalActual - 1);
}

// Returns 1 only when the four numbers are in range and the start chainage lies within the
// sections of the current file. Along the way it leaves pkInicial, desmonte and terraplen ready
// for DatosReplanteo.
int CReplanCyPETDlg::ValidarDatos()
{
    UpdateData(TRUE);
    // The margin admits the last chainage as the screen rounds it: if the alignment ends at
    // 1234.5678, a typed 1234.568 is 0.0002 beyond the end and still passes. The setback is
    // checked from 0.0 upwards, but its value is not kept.
    if (!LeerRealTecleado(this, IDC_CPE_PK, textoPk, &pkInicial, pkPrimero, pkUltimo + MARGEN_PK_FINAL) ||
        !LeerRealTecleado(this, IDC_CPE_RETRANQUEO, textoRetranqueo, nullptr, 0.0) ||
        !LeerRealTecleado(this, IDC_CPE_DESMONTE, textoDesmonte, &desmonte, TALUD_OPCIONAL_MINIMO, TALUD_OPCIONAL_MAXIMO) ||
        !LeerRealTecleado(this, IDC_CPE_TERRAPLEN, textoTerraplen, &terraplen, TALUD_OPCIONAL_MINIMO,
                          TALUD_OPCIONAL_MAXIMO))
        return 0;
    if (FicheroTransversalActual[0] != '\0') {
        Transversal secciones;
        if (secciones.Leer(FicheroTransversalActual) == 0) {
            MensajeError(2, 7, 64);
            return 0;
        }
        int indice = 0;
        const int n = secciones.puntos.NumElementos();
        // The file may cover less than the alignment, so a chainage that passed the check above
        // can still be refused here. The search takes the indices of the first and last section,
        // both included.
        if (!BuscarPkEnIntervalo(pkInicial, secciones.puntos, &indice, 0, n - 1)) {
            MensajeAviso(2, 8, 44);
            return 0;
        }
    }
    return 1;
}

DatosCabezasPies_t CReplanCyPETDlg::DatosReplanteo()
{
    DatosCabezasPies_t datos;
    datos.pk = pkInicial;
    datos.pedirCodigo = pedirCodigo;
    // The slopes leave as rise over run, with the sign carrying the direction: cut rises outwards
    // and fill falls. If both convert to 2.0, cut becomes 0.5 and fill -0.5. The typed values are
    // at least TALUD_OPCIONAL_MINIMO, so a zero does not enter these conversions.
    datos.taludDesmonte = 1.0 / TaludDesdeUnidad(UnidadTaludes, desmonte);
    datos.taludTerraplen = -1.0 / TaludDesdeUnidad(UnidadTaludes, terraplen);
    datos.modoReferencia = modoReferencia;
    CopiarTexto(datos.codigoReferencia, static_cast<const char*>(textoCodigo), sizeof datos.codigoReferencia - 1);
    return datos;
}

void CReplanCyPETDlg::OnOK()
{
    if (!ValidarDatos())
        return;
    const DatosCabezasPies_t datos = DatosReplanteo();
    // The choices are stored before the stake-out starts, so they are remembered however it ends.
    // The base OnOK is not called, which keeps this dialog open.
    CabezasPiesPedirCodigo = datos.pedirCodigo;
    CabezasPiesModoReferencia = datos.modoReferencia;
    CopiarTexto(CabezasPiesCodigoReferencia, datos.codigoReferencia, sizeof CabezasPiesCodigoReferencia - 1);
    ReplantearCabezasPies(datos);
}
