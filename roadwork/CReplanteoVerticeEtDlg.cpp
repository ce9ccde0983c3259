/*
 * Checks the rod against the project's cross-section files: each reading gives its chainage and
 * offset, the design elevation there and the height difference, and the nearest section is drawn
 * with the rod on it. The base class takes the reading and calls ProcesarLectura, which leaves the
 * result in puntoMedido and cotaProyecto. Grabar writes those two to the results and then forgets
 * the point, so each recording needs a new measurement. CargarDatos must succeed before any of
 * this, and it runs again whenever another section file is chosen.
 */
#include "roadwork/CReplanteoVerticeEtDlg.h"

#include <algorithm>
#include <cmath>

#include "app/Cadenas.h"
#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Rutas.h"
#include "calc/ReduccionObservaciones.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroResultados.h"
#include "data/Proyecto.h"
#include "data/RegistrosFichero.h"
#include "data/TiposFicheroDatos.h"
#include "datamgmt/CDibujarTraDLG.h"
#include "instrument/Equipo.h"
#include "instrument/InicioEquipo.h"
#include "platform/TextCompare.h"
#include "road/PkDesplazamiento.h"
#include "roadwork/TextoPkDesplazamientoSeccion.h"
#include "stakeout/EstiloPantallasReplanteo.h"
#include "stakeout/PasosReplanteo.h"
#include "stakeout/ResultadoReplanteo.h"

BEGIN_MESSAGE_MAP(CReplanteoVerticeEtDlg, CReplanteoSeccionEt)
    ON_BN_CLICKED(IDC_VS_MEDIR, Medir)
    ON_BN_CLICKED(IDC_VS_GRABAR, Grabar)
    ON_CBN_SELCHANGE(IDC_VS_FICHEROS, CambiarTransversal)
END_MESSAGE_MAP()

CReplanteoVerticeEtDlg::CReplanteoVerticeEtDlg(CWnd* padre) : CReplanteoSeccionEt(IDD_REPLANTEO_VERTICE, padre)
{
    pedirCodigo = 0;
}

void CReplanteoVerticeEtDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_VS_MEDIR, botonMedir);
    DDX_Control(dx, IDC_VS_GRABAR, botonGrabar);
    DDX_Control(dx, IDC_VS_CAD, cad);
    DDX_Check(dx, IDC_VS_CODIGO, pedirDescripcion);
    DDX_Control(dx, IDC_VS_FICHEROS, listaFicheros);
}

// Loading.

int CReplanteoVerticeEtDlg::CargarDatos()
{
    if (!CargarConfiguracion(&ConfiguracionActual))
        return 0;
    toleranciaNivel = TOLERANCIA_NIVEL_SECCION;

    // Emptied first because this method runs again on every change of file.
    ficheros.FijarNumElementos(0);
    if (!LeerTransversalesProyecto(ficheros) || ficheros.NumElementos() == 0) {
        MensajeAviso(1, 7, 164);
        return 0;
    }
    // The current file is kept outside the dialog, so an earlier choice is respected; the first of
    // the list is taken only when there is none.
    if (FicheroTransversalActual[0] == '\0')
        CopiarTexto(FicheroTransversalActual, ficheros[0].texto, sizeof FicheroTransversalActual - 1);

    listaFicheros.ResetContent();
    int seleccion = 0;
    // Names are added in the order of `ficheros` because CambiarTransversal uses the combo's
    // selection as an index into that list; the control must not sort them. Folder and extension
    // are dropped only for display, while the comparison uses the full text and ignores case.
    for (int i = 0; i < ficheros.NumElementos(); ++i) {
        char nombre[260];
        NombreSinCarpeta(nombre, ficheros[i].texto);
        QuitarExtension(nombre);
        listaFicheros.AddString(nombre);
        if (ostrel::platform::CompareNoCase(ficheros[i].texto, FicheroTransversalActual) == 0)
            seleccion = i;
    }
    listaFicheros.SetCurSel(seleccion);

    transversales.Leer(FicheroTransversalActual);

    const int lecturaEje[2] = {8, 17}, lecturaRasante[2] = {8, 19};
    const int proyectoIlegible[2] = {8, 18};
    // The alignment comes first, and if it fails the vertical alignment is not read. Either
    // failure makes the whole load fail.
    if (!CargarEje(lecturaEje) || !CargarRasante(lecturaRasante, proyectoIlegible))
        return 0;

    CargarBitmapsBotones();
    UpdateData(FALSE);
    return 1;
}

// Opening.

BOOL CReplanteoVerticeEtDlg::OnInitDialog()
{
    // The title bar names the dialog, as its window text does.
    IniciarDialogo(LeeMensaje(2, 2, 75), IDC_VS_LINEA, CAD_VS_X, CAD_VS_Y, CAD_VS_ANCHO, CAD_VS_ALTO);

    CrearFuenteNegrita(ALTO_FUENTE_NEGRITA);
    SetDlgItemText(IDC_VS_CODIGO, LeeMensaje(2, 2, 76));
    SetDlgItemText(IDC_VS_ETIQUETA_FICHERO, LeeMensaje(0, 10, 70));
    for (int id : {IDC_VS_PK, IDC_VS_MENSAJE, IDC_VS_COTA})
        GetDlgItem(id)->SetFont(FuenteNegrita(), FALSE);

    // The special code lets the caller tell a failed load from an ordinary closing.
    if (!CargarDatos()) {
        EndDialog(-2000);
        return FALSE;
    }
    SetWindowText(LeeMensaje(2, 2, 75));
    // Registered only after the tables are loaded, since a reading uses them at once. The cast
    // gives LecturaEstado exactly the pointer type it converts back to.
    if (EquipoTieneSoportaRC2())
        FijarFuncionLectura(LecturaEstado, static_cast<CReplanteoSeccionEt*>(this));
    MostrarInfoEstacion(GetDlgItem(IDC_VS_ESTACION));
    GetDlgItem(IDC_VS_ESTACION)->SetFont(FuenteNegrita(), FALSE);
    VistaInicial();
    UpdateData(FALSE);
    return TRUE;
}

void CReplanteoVerticeEtDlg::LimpiarVista()
{
    cad.EliminarCapas();
    cad.Redibujar();
}

// Measuring.

void CReplanteoVerticeEtDlg::TextosVacios()
{
    for (int id : {IDC_VS_PK, IDC_VS_MENSAJE, IDC_VS_COTA})
        SetDlgItemText(id, "");
}

void CReplanteoVerticeEtDlg::ProcesarLectura(double distancia, double horizontal, double vertical)
{
    // Blanked before anything can fail, so a rejected reading does not leave the previous one's
    // figures on the screen.
    TextosVacios();

    const int coordenadas[2] = {8, 7}, fueraDeEje[2] = {8, 11};
    if (!SituarLectura(distancia, horizontal, vertical, coordenadas, fueraDeEje))
        return;
    const Punto3D medido = puntoMedido;

    std::string textoPk;
    TextoPkDesplazamientoSeccion(textoPk, pkMedido, desplazamientoMedido);

    char mensaje1[256] = "";
    const double zd =
        CotaProyectoSeccion(mensaje1, pkMedido, desplazamientoMedido, transversales, rasante.data(), numRasante);
    // Kept for Grabar, which records the design elevation found for this reading instead of
    // working it out again.
    cotaProyecto = zd;

    int dentro = 0;
    const std::string textoCota = TextoCotaSeccion(medido.z, zd, toleranciaNivel, &dentro);

    SetDlgItemText(IDC_VS_PK, textoPk.c_str());
    SetDlgItemText(IDC_VS_COTA, textoCota.c_str());
    SetDlgItemText(IDC_VS_MENSAJE, mensaje1);

    // Failing to draw does not discard the measurement: the texts and puntoMedido stay, so the
    // point can still be recorded.
    if (!DibujarSeccion()) {
        MensajeErrorLectura(2, 8, 12);
        LimpiarVista();
    }
    cad.ZoomExtension();
}

// Drops the measured point and its design elevation but not pkMedido, so the redraw picks the
// section at the last measured chainage.
void CReplanteoVerticeEtDlg::OlvidarGuia()
{
    puntoMedido = SIN_PUNTO_SECCION;
    cotaProyecto = SIN_VALOR_REPLANTEO;
    TextosVacios();
    // The section stays, without the rod.
    if (!DibujarSeccion())
        LimpiarVista();
}

// The section nearest the measured chainage, and the rod on it.
int CReplanteoVerticeEtDlg::DibujarSeccion()
{
    // Removed before the search, so when no section is found the old one does not remain on the
    // view. pkMedido starts at 0, so a call before any reading looks for the section nearest
    // chainage 0.
    cad.EliminarCapa(capaSeccion.c_str());
    Vector<double> desplazamientos, cotas;
    if (!transversales.PerfilSeccionCercana(desplazamientos, cotas, pkMedido))
        return 0;
    const int n = desplazamientos.NumElementos();
    if (n == 0)
        return 0;
    // The axis mark is as tall as the last offset is far from the axis: a last offset of 7.5 gives
    // a mark reaching 3.75 above and below the mean elevation. The absolute value keeps the height
    // positive when that offset is to the negative side.
    DibujarPerfil(desplazamientos, cotas, std::fabs(desplazamientos[n - 1]), desplazamientoMedido);
    return 1;
}

// Recording.

void CReplanteoVerticeEtDlg::Grabar()
{
    if (!OrientacionParaMedir())
        return;
    if (!HayPuntoSeccion(puntoMedido)) {
        MensajeError(2, 8, 14);
        LimpiarVista();
        return;
    }
    UpdateData(TRUE);
    const std::string descripcion = PedirDescripcion(pedirDescripcion, 2, 2, 86, 9, 107);
    PuntoRes_t r = ResultadoReplanteo(puntoMedido, PuntoProyectoSeccion(puntoMedido, cotaProyecto),
                                      descripcion.c_str(), "");
    // The chainage and offset travel in the notes, taken from the same reading as puntoMedido.
    FormatearEn(r.notas, sizeof r.notas, LeeMensaje(2, 9, 137), pkMedido, desplazamientoMedido);
    GrabarResultadoReplanteo(r);
    // Forgetting the point makes a second press of the button end in the error above instead of
    // recording the same measurement twice.
    puntoMedido = SIN_PUNTO_SECCION;
    TextosVacios();
    LimpiarVista();
}

// Another cross-section file: everything is loaded again.
void CReplanteoVerticeEtDlg::CambiarTransversal()
{
    const int i = listaFicheros.GetCurSel();
    // GetCurSel gives -1 when nothing is selected.
    if (i < 0 || i >= ficheros.NumElementos())
        return;
    // Set before CargarDatos, which reads the sections from the file named here.
    CopiarTexto(FicheroTransversalActual, ficheros[i].texto, sizeof FicheroTransversalActual - 1);
    if (!CargarDatos())
        return;
    // Every layer goes first; OlvidarGuia then draws the new file's section nearest the last
    // measured chainage, without the rod.
    LimpiarVista();
    // The rod was measured against the sections of the file left.
    OlvidarGuia();
}

