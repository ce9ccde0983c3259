#include "roadwork/CReplanteoVerticeEtDlg.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>

#include "app/Cadenas.h"
#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Rutas.h"
#include "cad/CLineaCAD.h"
#include "cad/CPuntoCAD.h"
#include "calc/ReduccionObservaciones.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroResultados.h"
#include "data/Proyecto.h"
#include "data/RegistrosFichero.h"
#include "data/TiposFicheroDatos.h"
#include "datamgmt/CDibujarTraDLG.h"
#include "instrument/Equipo.h"
#include "instrument/InicioEquipo.h"
#include "platform/Clock.h"
#include "platform/TextCompare.h"
#include "road/PkDesplazamiento.h"
#include "roadwork/LecturaCiclo.h"
#include "roadwork/TextoPkDesplazamientoSeccion.h"
#include "stakeout/CCotaReferenciaDlg.h"
#include "stakeout/MenuOpcionesEquipo.h"
#include "stakeout/PasosReplanteo.h"
#include "stakeout/ResultadoReplanteo.h"

BEGIN_MESSAGE_MAP(CReplanteoVerticeEtDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_VS_MEDIR, Medir)
    ON_BN_CLICKED(IDC_VS_GRABAR, Grabar)
    ON_CBN_SELCHANGE(IDC_VS_FICHEROS, CambiarTransversal)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace {

constexpr int ALTO_FUENTE_NEGRITA = 15;
constexpr int BMP_GRABAR_SECCION = 306;
constexpr int BMP_MEDIR_SECCION[3] = {672, 670, 671};
constexpr int BMP_MEDIR_REMOTO_SECCION = 594;
constexpr COLORREF COLOR_SECCION = RGB(0, 0, 255);
constexpr int GROSOR_SECCION = 2;
constexpr int TAMANO_MEDIDO = 8;
// The file binary fractions leave on a difference typed to the millimetre
// (712.501 - 712.500 is 0.00099999999997): such a difference is not within
// a millimetre's tolerance.
constexpr double MARGEN_TOLERANCIA = 1e-9;

const Punto3D SIN_PUNTO{SIN_VALOR_REPLANTEO, SIN_VALOR_REPLANTEO, SIN_VALOR_REPLANTEO};

bool HayPunto(const Punto3D& p) { return p.x != SIN_VALOR_REPLANTEO; }

} // namespace

Punto3D PuntoProyectoSeccion(const Punto3D& medido, double cotaProyecto)
{
    return {medido.x, medido.y, cotaProyecto};
}

std::string TextoCotaSeccion(CReplanteoComunEt& comun, double zMedida, double zProyecto, double tolerancia,
                             int* dentro)
{
    // The shared height text takes the design height first and labels it
    // so; the measured one goes second, and its sign rule then reads cut
    // for a rod above the design.
    std::string comparacion, texto;
    *dentro = 0;
    comun.TextoCabezasPies(comparacion, texto, zProyecto, zMedida, tolerancia - MARGEN_TOLERANCIA, dentro);
    return texto;
}

CReplanteoVerticeEtDlg::CReplanteoVerticeEtDlg(CWnd* padre) : CDialogoBRENZO(IDD_REPLANTEO_VERTICE, padre)
{
    FijarPantallaCompleta(1);
    pedirCodigo = 0;
    puntoMedido = SIN_PUNTO;
    puntoObjetivo = Punto3D{};
}

CReplanteoVerticeEtDlg::~CReplanteoVerticeEtDlg()
{
    peticionParada = 1;
    FijarFuncionLectura(nullptr, nullptr);
    while (enSeguimiento.load() != 0)
        std::this_thread::yield();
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

    ficheros.FijarNumElementos(0);
    if (!LeerTransversalesProyecto(ficheros) || ficheros.NumElementos() == 0) {
        MensajeAviso(1, 7, 164);
        return 0;
    }
    if (FicheroTransversalActual[0] == '\0')
        CopiarTexto(FicheroTransversalActual, ficheros[0].texto, sizeof FicheroTransversalActual - 1);

    listaFicheros.ResetContent();
    int seleccion = 0;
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

    char ruta[256];
    if (!RutaEje(ruta, 1))
        return 0;
    numEje = std::max(ContarRegistros(ruta), 0);
    eje.assign(static_cast<std::size_t>(numEje) + 1, Eje_t{});
    if (!LeerEjeTabla(eje.data(), ruta)) {
        MensajeError(2, 8, 17);
        return 0;
    }

    numRasante = 0;
    rasante.clear();
    const int conRasante = LeerRutaProyecto(ruta, TIPO_RASANTE, ProyectoActual);
    if (conRasante < 0) {
        MensajeError(2, 8, 18);
        return 0;
    }
    if (conRasante == 1 && ruta[0] != '\0') {
        const int n = std::max(ContarRegistros(ruta), 0);
        rasante.assign(static_cast<std::size_t>(n) + 1, Ras_t{});
        if (!LeerFicheroRasante(rasante.data(), ruta)) {
            MensajeError(2, 8, 19);
            return 0;
        }
        numRasante = n;
    }

    botonGrabar.LoadBitmaps(BMP_GRABAR_SECCION, 0, BMP_GRABAR_SECCION);
    if (EquipoTieneSoportaRC2())
        botonMedir.LoadBitmaps(BMP_MEDIR_REMOTO_SECCION, 0, BMP_MEDIR_REMOTO_SECCION);
    else
        botonMedir.LoadBitmaps(BMP_MEDIR_SECCION[0], BMP_MEDIR_SECCION[1], BMP_MEDIR_SECCION[2]);
    UpdateData(FALSE);
    return 1;
}

// Opening.

BOOL CReplanteoVerticeEtDlg::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    AnadirBotonAceptar();
    // The title bar names the dialog, as its window text does.
    FijarTitulo(LeeMensaje(2, 2, 75));
    AnadirBotonTitulo(MenuOpcionesEquipo, static_cast<CDialogoBRENZO*>(this), 0);
    ActivarEstadoEquipo(IDC_VS_LINEA);
    cad.FijarPosicionVentana(CAD_VS_X, CAD_VS_Y);
    cad.FijarTamanoVentana(CAD_VS_ANCHO, CAD_VS_ALTO);
    CDialogoBRENZO::OnInitDialog();

    CrearFuenteNegrita(ALTO_FUENTE_NEGRITA);
    SetDlgItemText(IDC_VS_CODIGO, LeeMensaje(2, 2, 76));
    SetDlgItemText(IDC_VS_ETIQUETA_FICHERO, LeeMensaje(0, 10, 70));
    for (int id : {IDC_VS_PK, IDC_VS_MENSAJE, IDC_VS_COTA})
        GetDlgItem(id)->SetFont(FuenteNegrita(), FALSE);

    if (!CargarDatos()) {
        EndDialog(-2000);
        return FALSE;
    }
    SetWindowText(LeeMensaje(2, 2, 75));
    if (EquipoTieneSoportaRC2())
        FijarFuncionLectura(LecturaEstado, this);
    MostrarInfoEstacion(GetDlgItem(IDC_VS_ESTACION));
    GetDlgItem(IDC_VS_ESTACION)->SetFont(FuenteNegrita(), FALSE);
    VistaInicial();
    UpdateData(FALSE);
    return TRUE;
}

void CReplanteoVerticeEtDlg::VistaInicial()
{
    PausarLecturaEstado();
    const bool tracking = m_linea->trackingActivo.load() != 0;
    Sleep(500);
    PrepararVista(&cad, this);
    cad.ZoomExtension();
    if (tracking)
        IniciarTracking();
    ReanudarLecturaEstado();
}

int CReplanteoVerticeEtDlg::PrepararVista(CBrenzCAD* ventana, CDialogoBRENZO*)
{
    ventana->FijarVisibilidadCapa(LeeMensaje(0, 4, 141), false);
    ventana->CrearMenuPrincipal();
    ventana->MostrarMenu();
    ventana->Regenerar();
    return DibujarSeccion();
}

void CReplanteoVerticeEtDlg::LimpiarVista()
{
    cad.EliminarCapas();
    cad.Redibujar();
}

// Measuring.

BOOL CReplanteoVerticeEtDlg::PreTranslateMessage(MSG* msg)
{
    if (EsTeclaRapida(msg)) {
        GotoDlgCtrl(&botonGrabar);
        Medir();
        return TRUE;
    }
    return CDialogoBRENZO::PreTranslateMessage(msg);
}

void CReplanteoVerticeEtDlg::Medir()
{
    if (EquipoTieneSoportaRC2()) {
        IniciarBusquedaPrisma();
        return;
    }
    PausarLecturaEstado();
    UpdateData(TRUE);
    double d = 0.0, hz = 0.0, v = 0.0;
    const int leida = EquipoLecturaCompleta(&d, &hz, &v, 1, ConfiguracionActual.modoAltaPrecision);
    ReanudarLecturaEstado();
    if (leida)
        LecturaRecibida(d, hz, v);
    else
        LimpiarVista();
}

void CReplanteoVerticeEtDlg::LecturaEstado(void* contexto)
{
    auto* dlg = static_cast<CReplanteoVerticeEtDlg*>(contexto);
    SeguimientoEnCurso contando(dlg->enSeguimiento);
    if (dlg->peticionParada)
        return;
    dlg->recepcion.Ciclo(
        dlg->m_linea, dlg, [dlg](double d, double hz, double v) { dlg->LecturaRecibida(d, hz, v); },
        [dlg] {
            if (!dlg->recepcion.Procesando())
                dlg->puntoMedido = SIN_PUNTO;
        });
}

void CReplanteoVerticeEtDlg::LecturaRecibida(double distancia, double horizontal, double vertical)
{
    if (peticionParada)
        return;
    recepcion.Procesar([&] { ProcesarLectura(distancia, horizontal, vertical); });
}

void CReplanteoVerticeEtDlg::TextosVacios()
{
    for (int id : {IDC_VS_PK, IDC_VS_MENSAJE, IDC_VS_COTA})
        SetDlgItemText(id, "");
}

void CReplanteoVerticeEtDlg::ProcesarLectura(double distancia, double horizontal, double vertical)
{
    TextosVacios();

    Punto3D medido{};
    if (!CalcularCoordenadasPolares(&medido, distancia, horizontal, vertical, &PuntoEstacion, AlturaAparato,
                                    AlturaPrisma, CorreccionOrientacion, FactorEscala)) {
        MensajeError(2, 8, 7);
        LimpiarVista();
        return;
    }
    puntoMedido = medido;

    Eje_t pie{};
    double desplazamiento = 0.0;
    if (!CalcularPkDesplazamientoEnEje(&medido, numEje, eje.data(), &pie, &desplazamiento, 1, 1)) {
        MensajeError(2, 8, 11);
        LimpiarVista();
        return;
    }
    pkMedido = pie.pk;
    desplazamientoMedido = desplazamiento;

    std::string textoPk;
    TextoPkDesplazamientoSeccion(textoPk, pkMedido, desplazamientoMedido);

    char mensaje1[256] = "", mensaje2[256] = "";
    double zd = SIN_VALOR_REPLANTEO;
    CCotaReferenciaDlg referencia;
    if (!referencia.CalcularCotaPkDesp(&zd, mensaje1, mensaje2, 0.0, pkMedido, desplazamientoMedido,
                                       transversales, MODO_COTA_TRANSVERSALES, rasante.data(), numRasante,
                                       nullptr, 0))
        zd = SIN_VALOR_REPLANTEO;
    else
        mensaje1[0] = '\0';
    cotaProyecto = zd;

    int dentro = 0;
    const std::string textoCota = TextoCotaSeccion(*this, medido.z, zd, toleranciaNivel, &dentro);

    SetDlgItemText(IDC_VS_PK, textoPk.c_str());
    SetDlgItemText(IDC_VS_COTA, textoCota.c_str());
    SetDlgItemText(IDC_VS_MENSAJE, mensaje1);

    if (!DibujarSeccion()) {
        MensajeError(2, 8, 12);
        LimpiarVista();
    }
    cad.ZoomExtension();
}

// The section nearest the measured chainage, and the rod on it.
int CReplanteoVerticeEtDlg::DibujarSeccion()
{
    cad.EliminarCapa(capaSeccion.c_str());
    Vector<double> desplazamientos, cotas;
    if (!transversales.PerfilSeccionCercana(desplazamientos, cotas, pkMedido))
        return 0;
    const int n = desplazamientos.NumElementos();
    if (n == 0)
        return 0;
    double suma = 0.0;
    for (int i = 0; i < n; ++i) {
        suma += cotas[i];
        if (i + 1 < n) {
            auto* linea = new CLineaCAD(Punto3D{desplazamientos[i], cotas[i], 0.0},
                                        Punto3D{desplazamientos[i + 1], cotas[i + 1], 0.0});
            linea->FijarColor(COLOR_SECCION)->FijarGrosor(GROSOR_SECCION);
            cad.AnadirElemento(capaSeccion.c_str(), linea);
        }
    }
    const double media = suma / n, alto = std::fabs(desplazamientos[n - 1]);
    auto* eje = new CLineaCAD(Punto3D{0.0, media - alto / 2, 0.0}, Punto3D{0.0, media + alto / 2, 0.0});
    eje->FijarColor(0)->FijarGrosor(GROSOR_SECCION);
    cad.AnadirElemento(capaSeccion.c_str(), eje);
    if (HayPunto(puntoMedido)) {
        auto* medido = new CPuntoCAD(Punto3D{desplazamientoMedido, puntoMedido.z, 0.0}, "Medido", "");
        medido->FijarSimbolo(SIMBOLO_ASPA)->FijarTamano(TAMANO_MEDIDO);
        cad.AnadirElemento(capaSeccion.c_str(), medido);
    }
    cad.Redibujar();
    return 1;
}

// Recording.

void CReplanteoVerticeEtDlg::Grabar()
{
    if (!HayPunto(puntoMedido)) {
        MensajeError(2, 8, 14);
        LimpiarVista();
        return;
    }
    UpdateData(TRUE);
    const std::string descripcion = PedirDescripcion(pedirDescripcion, 2, 2, 86, 9, 107);
    PuntoRes_t r = ResultadoReplanteo(puntoMedido, PuntoProyectoSeccion(puntoMedido, cotaProyecto),
                                      descripcion.c_str(), "");
    FormatearEn(r.notas, sizeof r.notas, LeeMensaje(2, 9, 137), pkMedido, desplazamientoMedido);
    GrabarResultadoReplanteo(r);
    puntoMedido = SIN_PUNTO;
    TextosVacios();
    LimpiarVista();
}

// Another cross-section file: everything is loaded again.
void CReplanteoVerticeEtDlg::CambiarTransversal()
{
    const int i = listaFicheros.GetCurSel();
    if (i < 0 || i >= ficheros.NumElementos())
        return;
    CopiarTexto(FicheroTransversalActual, ficheros[i].texto, sizeof FicheroTransversalActual - 1);
    if (!CargarDatos())
        return;
    LimpiarVista();
    DibujarSeccion();
}

// Closing.

void CReplanteoVerticeEtDlg::OnOK()
{
    DetenerSeguimiento(this, peticionParada);
    CDialogoBRENZO::OnOK();
}

void CReplanteoVerticeEtDlg::OnCancel()
{
    DetenerSeguimiento(this, peticionParada);
    CDialogoBRENZO::OnCancel();
}

void CReplanteoVerticeEtDlg::OnLButtonDown(UINT flags, CPoint punto)
{
    PulsarRaton(flags, punto, &cad);
    CDialogoBRENZO::OnLButtonDown(flags, punto);
}

void CReplanteoVerticeEtDlg::OnLButtonUp(UINT flags, CPoint punto)
{
    SoltarRaton(flags, punto, &cad);
    CDialogoBRENZO::OnLButtonUp(flags, punto);
}
