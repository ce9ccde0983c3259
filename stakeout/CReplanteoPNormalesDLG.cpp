/*
 * Collects the two points of a design line, plus the offsets in normal mode, checks them and hands
 * them to one of two modal stake-out dialogs. Points arrive by two routes, a chooser for one point
 * or an element designated on the drawing, and both end in punto, with elegido marking which
 * entries are filled. OnOK relies on those flags, so a new route must set them together with the
 * coordinates. modoLinea decides which fields show, whether distances are read and which stake-out
 * runs.
 */
#include "stakeout/CReplanteoPNormalesDLG.h"

#include <cstdlib>
#include <cstring>

#include "app/CuadrosMensaje.h"
#include "app/Ficheros.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Rutas.h"
#include "app/Unidades.h"
#include "app/Validacion.h"
#include "app/dialogs/NumeroTecleado.h"
#include "app/dialogs/TextoControl.h"
#include "cad/CCadDlg.h"
#include "common/CReplanteoLeerPuntoDlg.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/ListaCartografia.h"
#include "data/Proyecto.h"
#include "data/TiposFicheroDatos.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "exchange/ImportadorDXF.h"
#include "geometria/Geometria.h"
#include "platform/WaitCursor.h"
#include "stakeout/CReplanteoPuntosLineaEtDlg.h"
#include "stakeout/CReplanteoPuntosNormalesEtDlg.h"
#include "stakeout/GeometriaLineaReplanteo.h"

BEGIN_MESSAGE_MAP(CReplanteoPNormalesDLG, CDialogoZUVEX)
    ON_BN_CLICKED(IDC_PN_ELEGIR_P1, ElegirPunto1)
    ON_BN_CLICKED(IDC_PN_ELEGIR_P2, ElegirPunto2)
    ON_BN_CLICKED(IDC_PN_GRAFICO, ElegirLineaGrafica)
    ON_BN_CLICKED(IDC_PN_ACEPTAR, OnOK)
END_MESSAGE_MAP()

namespace {

// Stands in both point fields, in place of a point's description, when the line was taken from the
// drawing.
const char* const TEXTO_CAD = "CAD";

const TextoControl TEXTOS_REPLANTEO_PNORMALES[] = {
    {IDC_PN_ETIQUETA_P1, 2, 2, 50},     {IDC_PN_ETIQUETA_P2, 2, 2, 51},  {IDC_PN_ETIQUETA_ORIGEN, 2, 2, 65},
    {IDC_PN_ETIQUETA_RECTA, 2, 2, 69},  {IDC_PN_PEDIR_CODIGO, 2, 2, 58}, {IDC_PN_ACEPTAR, 2, 2, 66},
    {IDC_PN_GRAFICO, 2, 1, 89},         {IDC_PN_ETIQUETA_ESPESOR, 2, 2, 54},
};

// The drawing window of the designation: the project's cartography, the
// standard menu and the designation option.
void CargarCartografiaCAD(CBrenzCAD* ventana, void*)
{
    Vector<int> codigos(128);
    codigos.Anadir(CONTENIDO_CARTOGRAFIA);
    CBrenzcadLeyendoDlg cargador;
    cargador.Cargar(ventana, &codigos, "");
    ventana->CrearMenuPrincipal();
    // MenuInfo puts the window in information mode, where an element is designated;
    // ElegirLineaGrafica asks for that element once the drawing dialog has closed.
    ventana->AnadirOpcionMenu(BMP_DESIGNAR_OBJETIVO, BMP_DESIGNAR_OBJETIVO_PULSADO, CBrenzCAD::MenuInfo, ventana, 0, 1, 1);
    ventana->MostrarMenu();
    ventana->Regenerar();
    ventana->Redibujar();
}

// 1 when the project names a cartography drawing that opens and whose
// converted companion exists or could be made; the boxes say why not.
int CartografiaPreparada()
{
    char lista[1024] = {};
    char dibujo[257] = {};
    // With the flag at 0 and the name empty from the start, a project without a cartography entry
    // falls through to the same notice as a missing drawing.
    int hayDibujo = 0;
    Vector<ficheroimg_t> imagenes(8);
    if (LeerRutaProyecto(lista, TIPO_CARTOGRAFIA, ProyectoActual) == 1)
        ParsearListaCartografia(lista, dibujo, &hayDibujo, imagenes);
    if (!hayDibujo || dibujo[0] == '\0' || !ComprobarFichero(dibujo)) {
        MensajeAviso(0, 4, 59);
        return 0;
    }
    // The ending is replaced on a copy because dibujo is still needed as the source of the
    // conversion.
    char convertido[257];
    CopiarTexto(convertido, dibujo, sizeof convertido - 1);
    SustituirFinal(convertido, "bin");
    if (ComprobarFichero(convertido))
        return 1;
    char mensaje[LONGITUD_MENSAJE_DXF] = {};
    ImportadorDXF importador;
    BeginWaitCursor();
    const int convertida = importador.ConvertirDXF(dibujo, mensaje);
    // The wait cursor comes off before any error box, so the user does not answer the box under
    // it.
    EndWaitCursor();
    if (!convertida)
        MensajeError(mensaje);
    return convertida;
}

} // namespace

// A name that is no number (A12) would otherwise preset the chooser on point 0.
int NumeroPuntoElegido(const char* texto)
{
    // -1 means "no number", since 0 is a valid point number and the caller tests for >= 0. "P_12"
    // gives 12, "P_A12" gives -1. The length test also keeps texto + 2 from pointing past the end
    // of an empty or one-character text.
    int numero = -1;
    if (std::strlen(texto) <= 2 || !EsEntero(texto + 2, &numero))
        return -1;
    return numero;
}

// With fewer than two vertices the outputs stay untouched, so the caller must check the count
// before using them.
int ExtraerVerticesLinea(const InfoElementoCAD& info, Punto3D* p1, Punto3D* p2)
{
    const int n = info.detalle.NumElementos();
    if (n >= 2) {
        const InfoElemento_t& a = info.detalle[0];
        const InfoElemento_t& b = info.detalle[1];
        *p1 = Punto3D{a.x, a.y, a.z};
        *p2 = Punto3D{b.x, b.y, b.z};
    }
    return n;
}

CReplanteoPNormalesDLG::CReplanteoPNormalesDLG(CWnd* padre) : CDialogoZUVEX(IDD_REPLANTEO_NORMALES, padre)
{
    espesor = "0.000";
}

void CReplanteoPNormalesDLG::DoDataExchange(CDataExchange* dx)
{
    CDialogoZUVEX::DoDataExchange(dx);
    DDX_Text(dx, IDC_PN_ORIGEN, origen);
    DDX_Text(dx, IDC_PN_RECTA, recta);
    DDX_Text(dx, IDC_PN_P1, mostrado[0]);
    DDX_Text(dx, IDC_PN_P2, mostrado[1]);
    DDX_Text(dx, IDC_PN_ESPESOR, espesor);
    DDX_Check(dx, IDC_PN_PEDIR_CODIGO, pedirCodigo);
    DDX_Text(dx, IDC_PN_INFO, info);
}

// modoLinea is read here to lay out the dialog, so FijarModoLinea has to be called before DoModal.
BOOL CReplanteoPNormalesDLG::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    if (modoLinea) {
        for (int id : {IDC_PN_ETIQUETA_ORIGEN, IDC_PN_ETIQUETA_RECTA, IDC_PN_ORIGEN, IDC_PN_RECTA, IDC_PN_GRUPO,
                       IDC_PN_DIBUJO})
            GetDlgItem(id)->ShowWindow(SW_HIDE);
    }
    // The caption says which of the two menu entries opened the dialog.
    SetWindowText(modoLinea ? LeeMensaje(2, 0, 53) : LeeMensaje(2, 2, 68));
    FijarTextosControles(this, TEXTOS_REPLANTEO_PNORMALES);
    UpdateData(FALSE);
    return TRUE;
}

void CReplanteoPNormalesDLG::ElegirPunto(int i)
{
    // Brings the typed distances into the members first; the UpdateData(FALSE) at the end writes
    // every field back and would otherwise replace them with older texts.
    UpdateData(TRUE);
    CReplanteoLeerPuntoDlg elegir(this);
    const int numero = NumeroPuntoElegido(textoPunto[i]);
    if (numero >= 0)
        elegir.FijarPuntoInicialNumero(punto[i], numero, 0);
    else
        elegir.FijarPuntoInicial(punto[i], 0);
    if (elegir.DoModal() == IDOK) {
        punto[i] = Punto3D{elegir.puntoX, elegir.puntoY, elegir.puntoZ};
        CopiarTexto(textoPunto[i], elegir.descripcion, sizeof textoPunto[i] - 1);
        mostrado[i] = textoPunto[i];
        elegido[i] = 1;
    } else {
        mostrado[i].Empty();
    }
    ActualizarInfoLinea();
    UpdateData(FALSE);
}

void CReplanteoPNormalesDLG::ActualizarInfoLinea()
{
    if (!elegido[0] || !elegido[1]) {
        info.Empty();
        return;
    }
    // Both values run from P1 to P2, so the order of the points matters: heights 102.5 and 100.0
    // show 2.5, and swapped they show -2.5.
    const double az = GonAAngulo(UnidadAngulos, CalcularAzimut(&punto[0], &punto[1]));
    info = FormatearMensaje(2, 9, 178, DistanciaPlana(&punto[0], &punto[1]), az, punto[0].z - punto[1].z).c_str();
}

// Both points come from one line of the drawing, and count as chosen only
// when the drawing gave them.
void CReplanteoPNormalesDLG::ElegirLineaGrafica()
{
    UpdateData(TRUE);
    if (!CartografiaPreparada())
        return;
    CCadDlg dibujo(this);
    dibujo.FijarCallbackDibujo(CargarCartografiaCAD, nullptr);
    if (dibujo.DoModal() != IDOK)
        return;
    InfoElementoCAD designado;
    // Accepting the drawing does not prove that an element was designated on it.
    if (!dibujo.Dibujo().InfoElementoDesignado(&designado)) {
        MensajeError(2, 7, 60);
        return;
    }
    // The vertices go into locals first, so a refused element leaves the points chosen earlier as
    // they were.
    Punto3D a, b;
    const int n = ExtraerVerticesLinea(designado, &a, &b);
    if (n < 2) {
        MensajeError(2, 10, 43);
        return;
    }
    // Only a notice: a polyline of five vertices is still accepted, and the line runs through its
    // first two.
    if (n > 2)
        MensajeError(2, 10, 44);
    punto[0] = a;
    punto[1] = b;
    for (int i = 0; i < 2; ++i) {
        elegido[i] = 1;
        mostrado[i] = TEXTO_CAD;
    }
    UpdateData(FALSE);
}

int CReplanteoPNormalesDLG::ValidarDistancias(double* alOrigen, double* aRecta, double* valorEspesor)
{
    if (modoLinea)
        return 1;
    // Read straight from the controls into local texts, so a refused value does not alter the
    // dialog's members.
    CString textos[3];
    GetDlgItemText(IDC_PN_ORIGEN, textos[0]);
    GetDlgItemText(IDC_PN_RECTA, textos[1]);
    GetDlgItemText(IDC_PN_ESPESOR, textos[2]);
    return LeerCamposTecleados(this, {{.id = IDC_PN_ORIGEN, .texto = textos[0], .valor = alOrigen},
                                      {.id = IDC_PN_RECTA, .texto = textos[1], .valor = aRecta},
                                      {.id = IDC_PN_ESPESOR, .texto = textos[2], .valor = valorEspesor,
                                       .vacioEsCero = 1}});
}

void CReplanteoPNormalesDLG::OnOK()
{
    if (!elegido[0]) {
        MensajeError("No ha seleccionado el punto 1");
        return;
    }
    if (!elegido[1]) {
        MensajeError("No ha seleccionado el punto 2");
        return;
    }
    // Line mode leaves these at zero, because ValidarDistancias then returns 1 without writing to
    // them.
    double alOrigen = 0.0, aRecta = 0.0, valorEspesor = 0.0;
    if (!ValidarDistancias(&alOrigen, &aRecta, &valorEspesor))
        return;
    // The stake-outs divide by the line's length.
    if (!LineaConDireccion(punto[0], punto[1])) {
        MensajeError(2, 10, 46);
        return;
    }
    // Needed for pedirCodigo: ValidarDistancias bypasses the members, so the check box has not
    // been read yet.
    UpdateData(TRUE);
    if (modoLinea) {
        CReplanteoPuntosLineaEtDlg linea(this);
        linea.FijarLinea(punto[0], punto[1], pedirCodigo ? 1 : 0);
        linea.DoModal();
        return;
    }
    CReplanteoPuntosNormalesEtDlg normales(this);
    normales.FijarDatos(punto[0], punto[1], alOrigen, aRecta, valorEspesor, pedirCodigo ? 1 : 0);
    normales.DoModal();
}
