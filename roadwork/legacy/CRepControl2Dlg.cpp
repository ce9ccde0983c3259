#include "roadwork/legacy/CRepControl2Dlg.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "app/Vector.h"
#include "app/dialogs/TextoControl.h"
#include "common/ObjetoDibujo.h"
#include "common/VistaDibujo.h"
#include "data/Cadena.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroResultados.h"
#include "instrument/Equipo.h"
#include "road/PuntoPkDesplazamiento.h"
#include "roadwork/CargaControlTalud.h"
#include "roadwork/SeccionControlTalud.h"
#include "roadwork/legacy/DibujoSeccionesAnteriores.h"
#include "stakeout/PasosReplanteo.h"
#include "stakeout/ResultadoReplanteo.h"

BEGIN_MESSAGE_MAP(CRepControl2Dlg, CMarcoReplanteo)
    ON_BN_CLICKED(IDC_RC2_MEDIR, Medir)
    ON_BN_CLICKED(IDC_RC2_GRABAR, Grabar)
    ON_BN_CLICKED(IDC_RC2_COORDENADAS, MostrarCoordenadas)
END_MESSAGE_MAP()

namespace {

DiferenciasMarco DiferenciasControl2()
{
    DiferenciasMarco d;
    d.idMedir = IDC_RC2_MEDIR;
    d.idGrabar = IDC_RC2_GRABAR;
    d.idCoordenadas = IDC_RC2_COORDENADAS;
    d.idFocoTecla = IDC_RC2_GRABAR;
    d.jalonVacio[0] = 7;
    d.jalonVacio[1] = 35;
    d.jalonVacioContinuo[0] = 7;
    d.jalonVacioContinuo[1] = 27;
    d.ciclosParaPerder = 6;
    d.sinMedidaCoordenadas[0] = 8;
    d.sinMedidaCoordenadas[1] = 43;
    d.cancelarComoAceptar = 1;
    return d;
}

} // namespace

CRepControl2Dlg::CRepControl2Dlg(CWnd* padre) : CMarcoReplanteo(IDD_REP_CONTROL2, padre, DiferenciasControl2()) {}

CRepControl2Dlg::~CRepControl2Dlg() = default;

void CRepControl2Dlg::DoDataExchange(CDataExchange* dx)
{
    CMarcoReplanteo::DoDataExchange(dx);
    DDX_Control(dx, IDC_MR_CONFIG, botonConfig);
    DDX_Control(dx, IDC_RC2_MEDIR, botonMedir);
    DDX_Control(dx, IDC_RC2_COORDENADAS, botonCoordenadas);
    DDX_Control(dx, IDC_RC2_GRABAR, botonGrabar);
}

// Opening.

BOOL CRepControl2Dlg::OnInitDialog()
{
    CMarcoReplanteo::OnInitDialog();
    PrepararFuenteGuia({IDC_RC2_PK, IDC_RC2_GUIA, IDC_RC2_COTA});
    if (!CargarDatos()) {
        // Nothing was done: the dialog closes as cancelled, saving nothing.
        cerrando = 1;
        PausarLecturaEstado();
        CDialogoConEstado::OnCancel();
        return TRUE;
    }
    SetWindowText(LeeMensaje(2, 2, 38));
    FijarTextoControl(this, IDC_MR_ETIQUETA_JALON, LeeMensaje(2, 9, 147));
    FijarTextoControl(this, IDC_MR_FINO, LeeMensaje(2, 9, 72));
    PrepararModoFino();
    MostrarEstacion();
    UpdateData(FALSE);
    return TRUE;
}

int CRepControl2Dlg::CargarDatos()
{
    toleranciaDesplazamiento = ConfiguracionActual.TolTransversal;
    teclaRapida = ConfiguracionActual.TeclaRapida;
    if (!CargarEjeControlTalud(eje, &nEje) || !CargarSecciones() || !CargarRasanteControlTalud(rasante, &nRasante))
        return 0;
    indiceEje.Construir(nEje, eje.data());
    CargarBitmaps();
    LlenarJalones();
    pkPrimeraSeccion = transversales.puntos[0].pk;
    pk = pkPrimeraSeccion;
    DibujarReplanteo();
    UpdateData(FALSE);
    return 1;
}

// The project names its cross-section files in one list: the first is the
// design, a second one (the ground, or the sections before they were
// modified) is drawn behind it.
int CRepControl2Dlg::CargarSecciones()
{
    Vector<Cadena_t> ficheros;
    if (!LeerTransversalesProyecto(ficheros))
        return 0;
    if (ficheros.NumElementos() == 0) {
        MensajeAviso(2, 8, 42);
        return 0;
    }
    if (transversales.Leer(ficheros[0].texto) <= 0) {
        MensajeError(2, 7, 28);
        return 0;
    }
    if (ficheros.NumElementos() > 1 && segundas.Leer(ficheros[1].texto) <= 0)
        return 0;
    return 1;
}

void CRepControl2Dlg::CargarBitmaps()
{
    CargarBitmapsMarco(botonGrabar, botonMedir, botonCoordenadas, botonConfig);
}

// Measuring.

void CRepControl2Dlg::EvaluarLectura(double distancia, double horizontal, double vertical)
{
    ControlarTalud(distancia, horizontal, vertical);
}

void CRepControl2Dlg::LecturaFallida() { VolverAPrimeraSeccion(); }

void CRepControl2Dlg::OlvidarGuia()
{
    EscribirLineas("", "", "");
    puntoProyecto = SIN_PUNTO_MARCO;
    cotaReferencia = SIN_VALOR;
    CMarcoReplanteo::OlvidarGuia();
}

int CRepControl2Dlg::LecturaContinua(double distancia, double horizontal, double vertical)
{
    ControlarTalud(distancia, horizontal, vertical);
    return 1;
}

void CRepControl2Dlg::VolverAPrimeraSeccion()
{
    pk = pkPrimeraSeccion;
    DibujarReplanteo();
}

void CRepControl2Dlg::EscribirLineas(const char* textoPk, const char* guia, const char* cota)
{
    SetDlgItemText(IDC_RC2_PK, textoPk);
    SetDlgItemText(IDC_RC2_GUIA, guia);
    SetDlgItemText(IDC_RC2_COTA, cota);
}

void CRepControl2Dlg::FalloComparacion(int grupoRemoto, int numeroRemoto, int grupo, int numero)
{
    // In remote mode the rod person is not stopped by a box: the reason
    // shows on the status line until the next cycle.
    if (EquipoTieneSoportaRC2())
        SetDlgItemText(IDC_MR_LINEA_ESTADO, LeeMensaje(2, grupoRemoto, numeroRemoto));
    else
        MensajeError(2, grupo, numero);
    VolverAPrimeraSeccion();
}

void CRepControl2Dlg::ControlarTalud(double distancia, double horizontal, double vertical)
{
    EscribirLineas("", "", "");
    puntoProyecto = SIN_PUNTO_MARCO;
    cotaReferencia = SIN_VALOR;
    const DisenoControlTalud_t diseno{eje.data(), nEje, &transversales, rasante.data(), nRasante,
                                      toleranciaDesplazamiento, "", &indiceEje};
    ComparacionTalud_t c;
    const int resultado = CompararControlTalud(distancia, horizontal, vertical, diseno, &c);
    SituarJalonTalud(c, &puntoMedido, &pk, &desplazamientoMedido);
    pkJalon = pk;
    switch (resultado) {
    // A reading without a chainage leaves no measured point: Grabar would
    // store it, or the one before it, under the first section's chainage.
    case TALUD_SIN_COORDENADAS:
        puntoMedido = SIN_PUNTO_MARCO;
        FalloComparacion(8, 7, 7, 32);
        return;
    case TALUD_FUERA_EJE:
        puntoMedido = SIN_PUNTO_MARCO;
        FalloComparacion(7, 99, 7, 33);
        return;
    case TALUD_EN_EJE:
        SetDlgItemText(IDC_RC2_PK, c.infoPk);
        FalloComparacion(8, 1, 7, 34);
        return;
    case TALUD_SIN_SEGMENTO:
        SetDlgItemText(IDC_RC2_PK, c.infoPk);
        SetDlgItemText(IDC_RC2_GUIA, c.titulo);
        VolverAPrimeraSeccion();
        return;
    default:
        break;
    }
    // The point of the design slope at the rod's chainage and elevation.
    Punto3D enTalud{};
    double azimut = 0.0, radio = 0.0;
    if (c.desplazamientoProyecto != SIN_VALOR &&
        CalcularPuntoPkDesplazamiento(nEje, eje.data(), c.pk, c.desplazamientoProyecto, &enTalud, &azimut, &radio))
        puntoProyecto = Punto3D{enTalud.x, enTalud.y, c.puntoMedido.z};
    cotaReferencia = c.cotaReferencia;
    EscribirLineas(c.infoPk, c.infoMov, c.infoCota);
    DibujarReplanteo();
}

// Drawing.

void CRepControl2Dlg::DibujarReplanteo()
{
    // In remote mode the rod person carries no screen to look at: the pane
    // is left alone.
    if (EquipoTieneSoportaRC2())
        return;
    CWnd* panel = GetDlgItem(IDC_MR_PANEL);
    if (panel == nullptr)
        return;
    VistaDibujo vista(panel, 0);
    vista.Limpiar();
    vista.BorrarObjetos(1);
    if (AnadirSeccionesAnteriores(vista, transversales, segundas, pk, puntoMedido, desplazamientoMedido))
        vista.Redibujar(1);
}

// Recording and the coordinates.

void CRepControl2Dlg::Grabar()
{
    const Punto3D p = puntoMedido;
    if (!HayPuntoMarco(p)) {
        MensajeAviso(2, 8, 43);
        DibujarReplanteo();
        return;
    }
    const double pkGrabado = pkJalon;
    // Compared with the design slope; otherwise the rod's plan position at
    // the section's elevation there; without one none is recorded.
    const Punto3D proyecto = HayPuntoMarco(puntoProyecto) ? puntoProyecto : Punto3D{p.x, p.y, cotaReferencia};
    PausarLecturaEstado();
    const std::string descripcion = PedirDescripcion(1, 2, 9, 107, 2, 86);
    PuntoRes_t resultado = ResultadoReplanteo(p, proyecto, descripcion.c_str(), "");
    CopiarTexto(resultado.notas, FormatearMensaje(2, 9, 158, pkGrabado), sizeof resultado.notas - 1);
    GrabarResultadoReplanteo(resultado);
    ReanudarLecturaEstado();
    EscribirLineas("", "", "");
    puntoMedido = SIN_PUNTO_MARCO;
    puntoProyecto = SIN_PUNTO_MARCO;
    cotaReferencia = SIN_VALOR;
    DibujarReplanteo();
}

void CRepControl2Dlg::MostrarCoordenadas()
{
    const bool sinPunto = puntoMedido.x == SIN_VALOR;
    PausarLecturaEstado();
    CMarcoReplanteo::MostrarCoordenadas();
    ReanudarLecturaEstado();
    if (sinPunto)
        DibujarReplanteo();
}
