#include "roadwork/legacy/CRepLibreDlg.h"

#include <string>

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "calc/ReduccionObservaciones.h"
#include "common/ObjetoDibujo.h"
#include "common/VistaDibujo.h"
#include "instrument/Equipo.h"
#include "road/PkDesplazamiento.h"
#include "roadwork/MedidaSeccionSencilla.h"
#include "roadwork/TextosCota.h"
#include "stakeout/EstiloPantallasReplanteo.h"
#include "stakeout/PasosReplanteo.h"

BEGIN_MESSAGE_MAP(CRepLibreDlg, CMarcoReplanteo)
    ON_WM_PAINT()
    ON_BN_CLICKED(IDC_RSL_MEDIR, Medir)
    ON_BN_CLICKED(IDC_RSL_GRABAR, Grabar)
    ON_BN_CLICKED(IDC_RSL_COORDENADAS, MostrarCoordenadas)
    ON_BN_CLICKED(IDC_RSL_AUTOMATICA, CambiarCotaAutomatica)
    ON_BN_CLICKED(IDC_RSL_MEDIR_COTA, MedirCotaEje)
    ON_BN_CLICKED(IDC_RSL_FIJAR_COTA, FijarCotaManual)
END_MESSAGE_MAP()

namespace {

constexpr COLORREF COLOR_MEDIDO = RGB(0, 0, 255);
// The axis mark is as long as three right platform halves.
constexpr double ALTO_EJE_EN_ANCHOS = 3.0;

DiferenciasMarco DiferenciasLibre()
{
    DiferenciasMarco d;
    d.idMedir = IDC_RSL_MEDIR;
    d.idGrabar = IDC_RSL_GRABAR;
    d.idCoordenadas = IDC_RSL_COORDENADAS;
    d.idFocoTecla = IDC_RSL_GRABAR;
    d.jalonVacio[0] = 8;
    d.jalonVacio[1] = 9;
    d.jalonVacioContinuo[0] = 7;
    d.jalonVacioContinuo[1] = 88;
    d.recargarConfiguracion = 1;
    d.sinMedidaCoordenadas[0] = 8;
    d.sinMedidaCoordenadas[1] = 43;
    return d;
}

// Elevations are shown to the millimetre.
std::string Milimetros(double valor) { return FormatearTexto("%0.3lf", valor); }

} // namespace

CRepLibreDlg::CRepLibreDlg(CWnd* padre) : CMarcoReplanteo(IDD_REP_LIBRE, padre, DiferenciasLibre()) {}

void CRepLibreDlg::FijarSeccion(const SeccionReplanteo_t& d) { datos = d; }

// Loading as the newer stake-out of the simple section loads; the quick
// measuring key is the one configured now.
int CRepLibreDlg::CargarDatos()
{
    if (!CargarDatosSeccionSencilla(datos.peralteAutomatico, &toleranciaTransversal, eje, &numEje, rasante,
                                    &numRasante, peraltes, &numPeraltes))
        return 0;
    indiceEje.Construir(numEje, eje.data());
    teclaRapida = ConfiguracionActual.TeclaRapida;
    return 1;
}

void CRepLibreDlg::DoDataExchange(CDataExchange* dx)
{
    CMarcoReplanteo::DoDataExchange(dx);
    DDX_Control(dx, IDC_MR_CONFIG, botonConfig);
    DDX_Control(dx, IDC_RSL_GRABAR, botonGrabar);
    DDX_Control(dx, IDC_RSL_COORDENADAS, botonCoordenadas);
    DDX_Control(dx, IDC_RSL_MEDIR, botonMedir);
    DDX_Text(dx, IDC_MR_LINEA_ESTADO, textoEstado);
    DDX_Text(dx, IDC_RSL_COTA_EJE, textoCotaEje);
    DDX_Text(dx, IDC_RSL_INCREMENTO, textoIncremento);
    DDX_Check(dx, IDC_RSL_AUTOMATICA, automatica);
}

// Opening. The template's caption and labels are kept as they stand.

BOOL CRepLibreDlg::OnInitDialog()
{
    CDialogoConEstado::OnInitDialog();
    PrepararFuenteGuia({IDC_RSL_PK, IDC_RSL_GUIA, IDC_RSL_COTA});
    CargarBitmaps();
    LlenarJalones();

    if (numRasante == 0) {
        datos.cotaAutomatica = 0;
        GetDlgItem(IDC_RSL_AUTOMATICA)->EnableWindow(FALSE);
    }
    automatica = datos.cotaAutomatica;
    HabilitarCotaManual(!automatica);
    textoIncremento = Milimetros(datos.incremento).c_str();
    textoCotaEje = Milimetros(datos.cotaEje).c_str();

    // "Fino" is offered outside remote mode whatever the instrument says
    // of its fine mode.
    PrepararModoFino();
    GetDlgItem(IDC_MR_FINO)->EnableWindow(EquipoTieneSoportaRC2() ? FALSE : TRUE);

    MostrarEstacion();
    UpdateData(FALSE);
    LimpiarPanel();
    return TRUE;
}

void CRepLibreDlg::CargarBitmaps()
{
    CargarBitmapsMarco(botonGrabar, botonMedir, botonCoordenadas, botonConfig);
}

void CRepLibreDlg::HabilitarCotaManual(int manual)
{
    GetDlgItem(IDC_RSL_FIJAR_COTA)->EnableWindow(manual);
    GetDlgItem(IDC_RSL_MEDIR_COTA)->EnableWindow(manual);
    GetDlgItem(IDC_RSL_COTA_EJE)->SendMessage(EM_SETREADONLY, manual ? FALSE : TRUE, 0);
    GetDlgItem(IDC_RSL_INCREMENTO)->SendMessage(EM_SETREADONLY, manual ? FALSE : TRUE, 0);
}

// Measuring.

void CRepLibreDlg::Medir()
{
    if (!EquipoTieneSoportaRC2())
        primeraMedida = 0;
    CMarcoReplanteo::Medir();
}

void CRepLibreDlg::EvaluarLectura(double distancia, double horizontal, double vertical)
{
    ProcesarLectura(distancia, horizontal, vertical);
}

int CRepLibreDlg::LecturaContinua(double distancia, double horizontal, double vertical)
{
    ProcesarLectura(distancia, horizontal, vertical);
    return 1;
}

int CRepLibreDlg::CoordenadasLectura(Punto3D* punto, double distancia, double horizontal, double vertical)
{
    return CalcularCoordenadasPolares(punto, distancia, horizontal, vertical, &PuntoEstacion, AlturaAparato,
                                      AlturaPrisma, CorreccionOrientacion, FactorEscala);
}

void CRepLibreDlg::TextosVacios()
{
    for (int id : {IDC_RSL_PK, IDC_RSL_GUIA, IDC_RSL_COTA})
        SetDlgItemText(id, "");
}

void CRepLibreDlg::OlvidarGuia()
{
    cotaComparada = SIN_VALOR;
    TextosVacios();
    CMarcoReplanteo::OlvidarGuia();
}

void CRepLibreDlg::FalloLectura(const char* texto)
{
    if (EquipoTieneSoportaRC2())
        textoEstado = texto;
    else
        MensajeError(texto);
    DibujarReplanteo();
}

void CRepLibreDlg::ProcesarLectura(double distancia, double horizontal, double vertical)
{
    const bool remoto = EquipoTieneSoportaRC2() != 0;
    TextosVacios();
    cotaComparada = SIN_VALOR;

    Punto3D medido{};
    if (!CoordenadasLectura(&medido, distancia, horizontal, vertical)) {
        FalloLectura(remoto ? LeeMensaje(2, 8, 10) : LeeMensaje(2, 7, 98));
        return;
    }
    puntoMedido = medido;
    Eje_t pie{};
    double desplazamiento = 0.0;
    if (!CalcularPkDesplazamientoEnEje(&medido, numEje, eje.data(), &pie, &desplazamiento, 1, 1, &indiceEje)) {
        // Off the alignment the rod has no chainage: it is no measurement,
        // so it cannot be recorded with the last one's chainage.
        puntoMedido = SIN_PUNTO_MARCO;
        FalloLectura(LeeMensaje(2, 7, 99));
        return;
    }
    pkMedido = pie.pk;
    desplazamientoMedido = desplazamiento;

    char textoPk[LONGITUD_TEXTO_GUIA];
    TextoPk(textoPk, pkMedido);

    const LadoSeccion ladoMedido = LadoDesplazamiento(desplazamientoMedido);
    if (ladoMedido == LADO_EJE) {
        SetDlgItemText(IDC_RSL_PK, textoPk);
        FalloLectura(LeeMensaje(2, 8, 1));
        return;
    }
    lado = ladoMedido;

    // A section that cannot be built is reported in a box in both modes.
    char mensaje[LONGITUD_MENSAJE_CARRETERA] = "";
    if (!CalcularSeccion(mensaje)) {
        SetDlgItemText(IDC_RSL_PK, textoPk);
        MensajeError(mensaje);
        DibujarReplanteo();
        return;
    }

    ComparacionSeccionSencilla_t comparacion;
    CompararSeccionSencilla(&comparacion, seccion, datos.modoDesnivel, PuntoEstacion, medido, eje.data(), numEje,
                            pkMedido, desplazamientoMedido, toleranciaTransversal);
    cotaComparada = comparacion.cotaComparada;
    SetDlgItemText(IDC_RSL_PK, textoPk);
    SetDlgItemText(IDC_RSL_GUIA, comparacion.guia);
    SetDlgItemText(IDC_RSL_COTA, comparacion.textoCota.c_str());
    DibujarReplanteo();
}

// The simple section at the measured chainage, on the rod's side.
int CRepLibreDlg::CalcularSeccion(char* mensaje)
{
    double cotaRasante = SIN_VALOR;
    const int calculada = CalcularSeccionSencilla(&seccion, &cotaRasante, mensaje, datos, rasante.data(), numRasante,
                                                  peraltes.data(), numPeraltes, pkMedido, lado, puntoMedido.z);
    // Kept in the member too: the drawing that follows updates the controls
    // from the members, and the elevation shown is the one to keep when
    // the automatic elevation is switched off.
    if (cotaRasante != SIN_VALOR) {
        textoCotaEje = Milimetros(cotaRasante).c_str();
        SetDlgItemText(IDC_RSL_COTA_EJE, textoCotaEje);
    }
    return calculada;
}

// The pane.

// A repaint only draws again: what the user is typing stays in the fields.
void CRepLibreDlg::OnPaint()
{
    enPintura = 1;
    CMarcoReplanteo::OnPaint();
    enPintura = 0;
}

int CRepLibreDlg::PrepararPanel(VistaDibujo& vista)
{
    CWnd* panel = GetDlgItem(IDC_MR_PANEL);
    if (panel == nullptr)
        return 0;
    vista.Iniciar(panel, 0);
    vista.Limpiar();
    return 1;
}

void CRepLibreDlg::LimpiarPanel()
{
    VistaDibujo vista;
    PrepararPanel(vista);
}

// The section in section coordinates (offset, elevation): its five points,
// the axis and the rod. Nothing in remote mode; blank before the first
// "Medir".
void CRepLibreDlg::DibujarReplanteo()
{
    if (EquipoTieneSoportaRC2())
        return;
    VistaDibujo vista;
    if (!PrepararPanel(vista) || primeraMedida)
        return;

    Punto3D puntos[5];
    PuntosVistaSeccionSencilla(puntos, seccion, datos.anchoIzquierdo, datos.anchoDerecho);
    double suma = puntos[0].y;
    for (int i = 1; i < 5; ++i) {
        vista.Anadir(new Recta(puntos[i - 1], puntos[i], GROSOR_SECCION, COLOR_SECCION, 0, 1, 1));
        suma += puntos[i].y;
    }
    const double media = suma / 5.0;
    const double mitadEje = ALTO_EJE_EN_ANCHOS * datos.anchoDerecho / 2.0;
    vista.Anadir(new Recta(Punto3D{0.0, media - mitadEje, 0.0}, Punto3D{0.0, media + mitadEje, 0.0}, GROSOR_SECCION,
                           COLOR_EJE, 0, 1, 1));
    if (HayPuntoMarco(puntoMedido))
        vista.Anadir(new CPunto(Punto3D{desplazamientoMedido, puntoMedido.z, 0.0}, FIGURA_ASPA, COLOR_MEDIDO,
                                TAMANO_MEDIDO, GROSOR_SECCION));
    vista.Redibujar(1);
    if (!enPintura)
        UpdateData(FALSE);
}

// Recording: the rod as it stood when "Grabar" was pressed, against the
// design point it was compared with.
void CRepLibreDlg::Grabar()
{
    if (!HayPuntoMarco(puntoMedido)) {
        MensajeAviso(2, 8, 43);
        LimpiarPanel();
        return;
    }
    const Punto3D medido = puntoMedido;
    const double cota = cotaComparada, pk = pkMedido;
    UpdateData(TRUE);
    PausarLecturaEstado();
    const std::string descripcion = PedirDescripcion(datos.pedirDescripcion, 2, 2, 86, 9, 107);
    PuntoRes_t r = ResultadoSeccionSencilla(medido, cota, pk, descripcion.c_str());
    GrabarResultadoReplanteo(r);
    ReanudarLecturaEstado();
    puntoMedido = SIN_PUNTO_MARCO;
    cotaComparada = SIN_VALOR;
    TextosVacios();
    UpdateData(FALSE);
    DibujarReplanteo();
}

void CRepLibreDlg::MostrarCoordenadas()
{
    if (puntoMedido.x == SIN_VALOR) {
        MensajeAviso(2, 8, 43);
        LimpiarPanel();
        return;
    }
    CMarcoReplanteo::MostrarCoordenadas();
}

// The axis elevation.

void CRepLibreDlg::CambiarCotaAutomatica()
{
    UpdateData(TRUE);
    // The increment goes with the elevations of the alignment: one that does
    // not read whole keeps the manual elevation.
    double incremento = 0.0, cota = 0.0;
    if (automatica && !LeerCota(1, &incremento, &cota)) {
        automatica = 0;
        UpdateData(FALSE);
        return;
    }
    datos.cotaAutomatica = automatica;
    HabilitarCotaManual(!automatica);
    if (automatica)
        datos.incremento = incremento;
    else if (LeerCota(2, &incremento, &cota))
        datos.cotaEje = cota;
}

void CRepLibreDlg::FijarCotaManual()
{
    UpdateData(TRUE);
    PausarLecturaEstado();
    double incremento = 0.0, cota = 0.0;
    if (LeerCota(2, &incremento, &cota)) {
        datos.cotaEje = cota;
        datos.incremento = incremento;
        datos.cotaAutomatica = 0;
    }
    ReanudarLecturaEstado();
}

// The rod held on the axis gives the axis elevation, read in the fine mode
// chosen.
void CRepLibreDlg::MedirCotaEje()
{
    UpdateData(TRUE);
    double incremento = 0.0, cota = 0.0;
    if (!LeerCota(1, &incremento, &cota))
        return;
    PausarLecturaEstado();
    UpdateData(TRUE);
    EquipoAltaPrecision(modoFino);
    double d = 0.0, hz = 0.0, v = 0.0;
    const int leida = EquipoLecturaCompleta(&d, &hz, &v, 1, modoFino);
    ReanudarLecturaEstado();
    if (!leida)
        return;
    Punto3D p{};
    if (!CoordenadasLectura(&p, d, hz, v)) {
        MensajeError(2, 8, 8);
        return;
    }
    datos.cotaEje = p.z;
    textoCotaEje = Milimetros(p.z).c_str();
    datos.incremento = incremento;
    datos.cotaAutomatica = 0;
    UpdateData(FALSE);
}

int CRepLibreDlg::LeerCota(int n, double* incremento, double* cota)
{
    int campo = 0;
    if (LeerCotaSeccionSencilla(textoIncremento, textoCotaEje, n, incremento, cota, &campo))
        return 1;
    GotoDlgCtrl(GetDlgItem(campo == 0 ? IDC_RSL_INCREMENTO : IDC_RSL_COTA_EJE));
    return 0;
}
