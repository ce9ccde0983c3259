/*
 * Gathers the start chainage, offset, interval, thickness and cross-section file of a stake-out
 * and passes them to CReplanteoPkdEtDlg. CargarDatos fills the fields from the alignment's end
 * chainages and from the Ultimo globals; OnOK reads them back through ValidarDatos, stores them in
 * those globals and runs the stake-out, with this dialog still open behind it.
 * LlenarListaTransversales keeps the combo lines and the vector of paths in step, and
 * CambiarTransversal counts on that to turn a line into a path. The chosen path is kept in the
 * global FicheroTransversalActual. FijarEjeTemporal has to be called before the dialog opens,
 * because OnInitDialog already loads the alignment.
 */
#include "roadwork/CReplateoPkDespEntDatosDlg.h"

#include <cstdio>

#include "app/Cadenas.h"
#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Rutas.h"
#include "app/Validacion.h"
#include "app/dialogs/TextoControl.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/Proyecto.h"
#include "data/TiposFicheroDatos.h"
#include "datamgmt/CDibujarTraDLG.h"
#include "datamgmt/CProVerDLG.h"
#include "platform/FileHandle.h"
#include "road/TablaEje.h"
#include "roadwork/CReplanteoPkdEtDlg.h"
#include "app/dialogs/NumeroTecleado.h"
#include "roadwork/ListaPkReplanteo.h"

// While this holds the marker, CargarDatos proposes the alignment's own first chainage; an
// accepted run replaces it with the chainage typed.
double UltimoPkInicialPkDesp = PK_INICIAL_SIN_FIJAR;
double UltimoIntervaloPkDesp = 10.0;
double UltimoDesplazamientoPkDesp = 0.0;
int UltimoUsarIntervaloPkDesp = 1;
int UltimoPuntosSingularesPkDesp = 1;
int UltimoPedirCodigoPkDesp = 0;

const char* const SIN_TRANSVERSAL = "- - - - - - - - - - - - - - - - - - - - - - - -";

BEGIN_MESSAGE_MAP(CReplateoPkDespEntDatosDlg, CDialogoZUVEX)
    ON_BN_CLICKED(IDC_PD_VER_TRANSVERSAL, VerTransversal)
    ON_BN_CLICKED(IDC_PD_COMPONENTES, ComponentesProyecto)
    ON_CBN_SELCHANGE(IDC_PD_TRANSVERSAL, CambiarTransversal)
    ON_BN_CLICKED(IDC_PD_CANCELAR, OnCancelar)
END_MESSAGE_MAP()

namespace {

const TextoControl TEXTOS_REPLATEO_PK_DESP_ENT_DATOS[] = {
    {IDC_PD_ETIQUETA_PK_INICIAL, 2, 2, 33}, {IDC_PD_ETIQUETA_DESPLAZAMIENTO, 2, 2, 61},
    {IDC_PD_ETIQUETA_ESPESOR, 2, 2, 54},    {IDC_PD_USAR_INTERVALO, 2, 2, 56},
    {IDC_PD_SINGULARES, 2, 2, 57},          {IDC_PD_PEDIR_CODIGO, 2, 2, 58},
    {IDC_PD_ETIQUETA_TRANSVERSAL, 1, 1, 23}, {IDC_PD_CANCELAR, 0, 1, 35},
};

// The file name a list line shows: no folder, no extension.
std::string NombreLista(const char* ruta)
{
    char nombre[257] = {};
    NombreSinCarpeta(nombre, ruta);
    QuitarExtension(nombre);
    return nombre;
}

} // namespace

int LlenarListaTransversales(CComboBox& combo, Vector<Cadena_t>& ficheros, int conGuion)
{
    // Emptied together with the combo so that indexes match: file i stands on line i, or on line i
    // + 1 when the "no file" line comes first.
    ficheros.Vaciar();
    LeerTransversalesProyecto(ficheros);
    const int n = ficheros.NumElementos();
    combo.ResetContent();
    // With no files not even the "no file" line is added, so the combo has no selection and
    // GetCurSel gives a negative number.
    if (n == 0)
        return 0;
    if (conGuion)
        combo.AddString(SIN_TRANSVERSAL);
    if (FicheroTransversalActual[0] == '\0')
        CopiarTexto(FicheroTransversalActual, ficheros[0].texto, sizeof FicheroTransversalActual - 1);
    int elegida = 0;
    for (int i = 0; i < n; ++i) {
        const int linea = combo.AddString(NombreLista(ficheros[i].texto).c_str());
        if (CompararNombres(ficheros[i].texto, FicheroTransversalActual) == 0)
            elegida = linea;
    }
    combo.SetCurSel(elegida);
    return n;
}

CReplateoPkDespEntDatosDlg::CReplateoPkDespEntDatosDlg(CWnd* padre) : CDialogoZUVEX(IDD_PK_DESPLAZAMIENTO, padre) {}

void CReplateoPkDespEntDatosDlg::FijarEjeTemporal(const char* rutaEje, const char* rutaRasante)
{
    // A null path becomes an empty string, and an empty rutaEjeTemporal is what makes the dialog
    // use the project's alignment.
    rutaEjeTemporal = rutaEje != nullptr ? rutaEje : "";
    rutaRasanteTemporal = rutaRasante != nullptr ? rutaRasante : "";
}

void CReplateoPkDespEntDatosDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoZUVEX::DoDataExchange(dx);
    DDX_Control(dx, IDC_PD_TRANSVERSAL, transversales);
    DDX_Text(dx, IDC_PD_PK_INICIAL, pkInicial);
    DDX_Text(dx, IDC_PD_PK_FINAL, pkFinal);
    DDX_Text(dx, IDC_PD_DESPLAZAMIENTO, desplazamiento);
    DDX_Text(dx, IDC_PD_INTERVALO, intervalo);
    DDX_Text(dx, IDC_PD_ESPESOR, espesor);
    DDX_Check(dx, IDC_PD_USAR_INTERVALO, usarIntervalo);
    DDX_Check(dx, IDC_PD_SINGULARES, singulares);
    DDX_Check(dx, IDC_PD_VERTICES, vertices);
    DDX_Check(dx, IDC_PD_PEDIR_CODIGO, pedirCodigo);
}

BOOL CReplateoPkDespEntDatosDlg::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    // Runs after the base call because the combo it fills is bound in DoDataExchange. Without a
    // readable alignment there is nothing to stake out, so the dialog cancels itself.
    if (!CargarDatos()) {
        CDialogoZUVEX::OnCancel();
        return TRUE;
    }
    SetWindowText(LeeMensaje(2, 2, 59));
    FijarTextosControles(this, TEXTOS_REPLATEO_PK_DESP_ENT_DATOS);
    return TRUE;
}

int CReplateoPkDespEntDatosDlg::RutaEjeEnUso(char* ruta)
{
    // A temporary alignment wins and the project is not asked. The caller's buffer needs 256
    // characters, as the one in CargarDatos has.
    if (!rutaEjeTemporal.empty()) {
        CopiarTexto(ruta, rutaEjeTemporal.c_str(), 255);
        return 1;
    }
    return RutaEje(ruta, 1);
}

int CReplateoPkDespEntDatosDlg::CargarDatos()
{
    char eje[256] = {};
    if (!RutaEjeEnUso(eje))
        return 0;
    // These two chainages are also the range that ValidarDatos later allows for the start
    // chainage.
    if (!LeerPkExtremosEje(eje, &pkPrimero, &pkUltimo)) {
        MensajeError(2, 7, 92);
        return 0;
    }
    const int n = LlenarListaTransversales(transversales, ficheros, 1);
    GetDlgItem(IDC_PD_TRANSVERSAL)->EnableWindow(n > 0);
    GetDlgItem(IDC_PD_VER_TRANSVERSAL)->EnableWindow(n > 0 && transversales.GetCurSel() > 0);
    char rasante[256] = {};
    // With a temporary alignment only its own vertical alignment counts, and the project's is not
    // looked up. The thickness field below is enabled when there is a vertical alignment or a
    // cross-section file.
    const bool conRasante = !rutaEjeTemporal.empty()
                                ? !rutaRasanteTemporal.empty()
                                : LeerRutaProyecto(rasante, TIPO_RASANTE, ProyectoActual) == 1 && rasante[0] != '\0';
    GetDlgItem(IDC_PD_ESPESOR)->EnableWindow(conRasante || n > 0);

    // An exact comparison is enough, since the marker is assigned and not calculated. After a run
    // accepted at 120 the field shows 120.000 instead of the alignment's start.
    pkInicial = FormatearTexto("%0.3lf", UltimoPkInicialPkDesp == PK_INICIAL_SIN_FIJAR ? pkPrimero
                                                                                       : UltimoPkInicialPkDesp)
                    .c_str();
    pkFinal = FormatearTexto("%0.3lf", pkUltimo).c_str();
    intervalo = FormatearTexto("%0.3lf", UltimoIntervaloPkDesp).c_str();
    desplazamiento = FormatearTexto("%0.3lf", UltimoDesplazamientoPkDesp).c_str();
    // The thickness, like the vertices option below, is not remembered and starts from zero at
    // each load.
    espesor = "0.000";
    usarIntervalo = UltimoUsarIntervaloPkDesp;
    singulares = UltimoPuntosSingularesPkDesp;
    pedirCodigo = UltimoPedirCodigoPkDesp;
    vertices = 0;
    UpdateData(FALSE);
    char nombre[256] = {};
    NombreSinCarpeta(nombre, eje);
    SetDlgItemText(IDC_PD_EJE, FormatearTexto("%s %s", LeeMensaje(3, 9, 147), nombre).c_str());
    return 1;
}

void CReplateoPkDespEntDatosDlg::CambiarTransversal()
{
    const int i = transversales.GetCurSel();
    // Line 0 is the "no file" line.
    if (i <= 0 || i > ficheros.NumElementos()) {
        GetDlgItem(IDC_PD_VER_TRANSVERSAL)->EnableWindow(FALSE);
        return;
    }
    CopiarTexto(FicheroTransversalActual, ficheros[i - 1].texto, sizeof FicheroTransversalActual - 1);
    GetDlgItem(IDC_PD_VER_TRANSVERSAL)->EnableWindow(TRUE);
}

int ElegirPuntoSeccion(const CString& pk, std::string* pkElegido, std::string* desplazamiento, std::string* codigo)
{
    CDibujarTraDLG vista;
    vista.CambiarFichero = 0;
    // A text that is no number leaves the view's own starting chainage in place.
    double inicial;
    if (pk.GetLength() > 0 && EsReal(pk, &inicial))
        vista.PkInicial = inicial;
    // Accepting without a picked point counts as a cancel, and the three output texts are then
    // left untouched.
    if (vista.DoModal() != IDOK || vista.PkElegido.empty())
        return 0;
    *pkElegido = vista.PkElegido;
    *desplazamiento = vista.DesplazamientoElegido;
    *codigo = vista.CodigoElegido;
    return 1;
}

void CReplateoPkDespEntDatosDlg::VerTransversal()
{
    UpdateData(TRUE);
    // The view opens at the start chainage typed, read whole or refused.
    if (pkInicial.GetLength() > 0 && !LeerRealTecleado(this, IDC_PD_PK_INICIAL, pkInicial))
        return;
    std::string pk, desp, codigo;
    if (!ElegirPuntoSeccion(pkInicial, &pk, &desp, &codigo))
        return;
    // The other fields keep what was typed, because UpdateData(TRUE) read them before the view
    // opened.
    pkInicial = pk.c_str();
    desplazamiento = desp.c_str();
    UpdateData(FALSE);
}

void CReplateoPkDespEntDatosDlg::ComponentesProyecto()
{
    CProVerDLG componentes(this);
    componentes.DoModal();
    // The project's files may have changed, so all is loaded again; the fields go back to the last
    // accepted values, not to those typed since.
    CargarDatos();
}

// An interval of 0 takes no interval; any other is at least a millimetre, so
// that the list of chainages stays one a surveyor can step through.
int LeerIntervaloPk(CWnd* dlg, int id, const CString& texto, double* paso)
{
    // Zero is handled first because the minimum passed below would refuse it: "0.000" gives a step
    // of 0, while an empty text goes on to the ordinary check.
    double valor = 0.0;
    if (texto.GetLength() > 0 && EsReal(texto, &valor) && valor == 0.0) {
        *paso = 0.0;
        return 1;
    }
    return LeerRealTecleado(dlg, id, texto, paso, INTERVALO_PK_MINIMO);
}

int CReplateoPkDespEntDatosDlg::ValidarDatos(DatosPkDesplazamiento* d)
{
    UpdateData(TRUE);
    // The chain stops at the first refused field, so the user deals with one at a time. With the
    // interval unticked its text is not checked and paso stays 0.
    return LeerRealTecleado(this, IDC_PD_PK_INICIAL, pkInicial, &d->inicio, pkPrimero, pkUltimo) &&
           LeerRealTecleado(this, IDC_PD_DESPLAZAMIENTO, desplazamiento, &d->desplazamiento) &&
           LeerRealTecleado(this, IDC_PD_ESPESOR, espesor, &d->grosor) &&
           (!usarIntervalo || LeerIntervaloPk(this, IDC_PD_INTERVALO, intervalo, &d->paso));
}

void CReplateoPkDespEntDatosDlg::OnOK()
{
    DatosPkDesplazamiento d;
    if (!ValidarDatos(&d))
        return;
    const double inicio = d.inicio, paso = d.paso, desp = d.desplazamiento, grosor = d.grosor;
    double fin = 0.0;
    EsReal(pkFinal, &fin);
    // Remembered only once the numbers are valid. The interval is stored just when it is used:
    // after a run at 20 and another without interval, the next opening still proposes 20.
    UltimoUsarIntervaloPkDesp = usarIntervalo;
    UltimoPuntosSingularesPkDesp = singulares;
    UltimoPkInicialPkDesp = inicio;
    if (usarIntervalo)
        UltimoIntervaloPkDesp = paso;
    UltimoDesplazamientoPkDesp = desp;
    UltimoPedirCodigoPkDesp = pedirCodigo;

    // The "no file" line takes no cross sections, whichever file the other
    // road dialogs chose last.
    const bool elegido = transversales.GetCurSel() > 0;
    // Opening the file is a test that it can be read; the handle is a temporary and is gone before
    // the stake-out starts.
    const int hayTransversal = elegido && ostrel::platform::FileHandle(FicheroTransversalActual, "rb") ? 1 : 0;
    CReplanteoPkdEtDlg replanteo(this);
    replanteo.FijarDatos(pedirCodigo, inicio, fin, paso, desp, grosor, singulares, vertices, hayTransversal);
    if (!rutaEjeTemporal.empty())
        replanteo.FijarEjeTemporal(rutaEjeTemporal.c_str(), rutaRasanteTemporal.c_str());
    replanteo.DoModal();
}
