/*
 * Turns a motorised instrument by several routes that meet in one call. OnInitDialog stores the
 * paths of the project's base and point files, which the lookup and list handlers reuse, and
 * enables those controls only with an established station. Typed angles, arrow steps and target
 * coordinates are each reduced to a horizontal and a vertical angle and end in Girar, which pauses
 * the status line around the move. The prism search is started and stopped apart from that path.
 */
#include "survey/CRobotizadaGiroDlg.h"

#include <cmath>

#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "calc/ReduccionObservaciones.h"
#include "calc/Utilidades.h"
#include "data/FicheroBases.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroPuntos.h"
#include "data/Proyecto.h"
#include "data/TiposFicheroDatos.h"
#include "datamgmt/CListadoBases.h"
#include "datamgmt/CListadoPuntos.h"
#include "instrument/Equipo.h"
#include "survey/NumerosTecleados.h"

BEGIN_MESSAGE_MAP(CRobotizadaGiroDlg, CDialogoConEstado)
    ON_BN_CLICKED(IDC_RG_GIRAR, OnGirar)
    ON_BN_CLICKED(IDC_RG_ARRIBA, OnArriba)
    ON_BN_CLICKED(IDC_RG_ABAJO, OnAbajo)
    ON_BN_CLICKED(IDC_RG_IZQUIERDA, OnIzquierda)
    ON_BN_CLICKED(IDC_RG_DERECHA, OnDerecha)
    ON_BN_CLICKED(IDC_RG_GIRAR_PUNTO, OnGirarPunto)
    ON_BN_CLICKED(IDC_RG_GIRAR_BASE, OnGirarBase)
    ON_BN_CLICKED(IDC_RG_ELEGIR_PUNTO, OnElegirPunto)
    ON_BN_CLICKED(IDC_RG_ELEGIR_BASE, OnElegirBase)
    ON_BN_CLICKED(IDC_RG_BUSQUEDA, OnBusqueda)
    ON_BN_CLICKED(IDC_RG_DETENER_BUSQUEDA, OnDetenerBusqueda)
END_MESSAGE_MAP()

namespace {

constexpr double INCREMENTO_POR_DEFECTO = 5.0;
constexpr double GON_VUELTA = 400.0;
constexpr int INTENTOS_LECTURA = 5;
constexpr int RESULTADO_SIN_PROYECTO = -2000;
const char* const ERROR_GIRO = "Error al girar la  estación";

} // namespace

// An empty field reaches this as 0 and so takes the default. A negative increment does too, so it
// cannot reverse an arrow: -3 gives 5.
double IncrementoGiro(double tecleado) { return tecleado <= 0.0 ? INCREMENTO_POR_DEFECTO : tecleado; }

// fmod keeps the sign of its first argument, hence the correction for negatives: 398 + 5 gives 3,
// and 2 - 5 gives -3, then 397. The vertical is a plain sum without wrapping.
void DireccionFlecha(double horizontalActual, double verticalActual, double dh, double dv, double* horizontal,
                     double* vertical)
{
    *horizontal = std::fmod(horizontalActual + dh, GON_VUELTA);
    if (*horizontal < 0.0)
        *horizontal += GON_VUELTA;
    *vertical = verticalActual + dv;
}

CRobotizadaGiroDlg::CRobotizadaGiroDlg(CWnd* padre) : CDialogoConEstado(IDD_ROBOTIZADA_GIRO, padre) {}

void CRobotizadaGiroDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoConEstado::DoDataExchange(dx);
    DDX_Text(dx, IDC_RG_HORIZONTAL, horizontal);
    DDX_Text(dx, IDC_RG_VERTICAL, vertical);
    DDX_Text(dx, IDC_RG_BASE, base);
    DDX_Text(dx, IDC_RG_PUNTO, punto);
    DDX_Text(dx, IDC_RG_INCREMENTO_H, incrementoH);
    DDX_Text(dx, IDC_RG_INCREMENTO_V, incrementoV);
    DDX_Control(dx, IDC_RG_ARRIBA, arriba);
    DDX_Control(dx, IDC_RG_ABAJO, abajo);
    DDX_Control(dx, IDC_RG_IZQUIERDA, izquierda);
    DDX_Control(dx, IDC_RG_DERECHA, derecha);
}

BOOL CRobotizadaGiroDlg::OnInitDialog()
{
    CDialogoConEstado::OnInitDialog();
    ActivarEstadoEquipo(IdLineaEstadoLigera);
    if (!ComprobarProyectoAbierto()) {
        EndDialog(RESULTADO_SIN_PROYECTO);
        return TRUE;
    }
    arriba.LoadBitmaps(679, 676);
    abajo.LoadBitmaps(681, 680);
    izquierda.LoadBitmaps(675, 674);
    derecha.LoadBitmaps(678, 677);
    hayBases = LeerRutaProyecto(rutaBases, TIPO_BASES, ProyectoActual) > 0;
    hayPuntos = LeerRutaProyecto(rutaPuntos, TIPO_PUNTOS, ProyectoActual) > 0;
    // Turning to a target is worked out from the station coordinates, so having the file is not
    // enough to enable its controls.
    const BOOL conBases = EstacionEstablecida && hayBases;
    const BOOL conPuntos = EstacionEstablecida && hayPuntos;
    for (int id : {IDC_RG_BASE, IDC_RG_ELEGIR_BASE, IDC_RG_GIRAR_BASE})
        GetDlgItem(id)->EnableWindow(conBases);
    for (int id : {IDC_RG_PUNTO, IDC_RG_ELEGIR_PUNTO, IDC_RG_GIRAR_PUNTO})
        GetDlgItem(id)->EnableWindow(conPuntos);
    UpdateData(FALSE);
    return TRUE;
}

// No key reaches the dialog's controls or shortcuts here.
BOOL CRobotizadaGiroDlg::PreTranslateMessage(MSG* msg)
{
    // Returning TRUE ends the handling of the message, so Enter and Escape do not close the dialog
    // either.
    if (msg->message == WM_KEYDOWN)
        return TRUE;
    return CDialogoConEstado::PreTranslateMessage(msg);
}

void CRobotizadaGiroDlg::Girar(double h, double v)
{
    PausarLecturaEstado();
    EquipoPosicionar(h, v, 1, 1, 1);
    ReanudarLecturaEstado();
}

// An empty angle turns nothing; one that is no number is refused in its field.
void CRobotizadaGiroDlg::OnGirar()
{
    UpdateData(TRUE);
    if (horizontal.IsEmpty() || vertical.IsEmpty())
        return;
    double h = 0.0, v = 0.0;
    // The checks short-circuit: a refused horizontal leaves the vertical unchecked, and no turn
    // starts unless both are numbers.
    if (!LeerRealTecleado(this, IDC_RG_HORIZONTAL, horizontal, &h) || !LeerRealTecleado(this, IDC_RG_VERTICAL, vertical, &v))
        return;
    Girar(h, v);
}

// The arrows step from the direction the instrument points at, which the
// status line last read; without one they cannot turn. An empty increment
// is the default one; one that is no number is refused in its field.
void CRobotizadaGiroDlg::GirarFlecha(int sentidoH, int sentidoV)
{
    UpdateData(TRUE);
    double tecleadoH = 0.0, tecleadoV = 0.0;
    // Only the axis of the pressed arrow is checked, so a bad text in the other increment does not
    // block the turn.
    if ((sentidoH != 0 && !incrementoH.IsEmpty() &&
         !LeerRealTecleado(this, IDC_RG_INCREMENTO_H, incrementoH, &tecleadoH)) ||
        (sentidoV != 0 && !incrementoV.IsEmpty() &&
         !LeerRealTecleado(this, IDC_RG_INCREMENTO_V, incrementoV, &tecleadoV)))
        return;
    // The idle axis still gets the default step of 5, but its sign of 0 cancels it. The left arrow
    // with 2.5 typed gives dh -2.5 and dv 0.
    const double dh = sentidoH * IncrementoGiro(tecleadoH);
    const double dv = sentidoV * IncrementoGiro(tecleadoV);
    for (int i = 0; i < INTENTOS_LECTURA; ++i) {
        const double h = Linea()->ultimoHorizontal;
        const double v = Linea()->ultimoVertical;
        // Both angles must be above 0 to count as a reading; otherwise the next pass asks the
        // status line again.
        if (h > 0.0 && v > 0.0) {
            double nuevaH = 0.0, nuevaV = 0.0;
            DireccionFlecha(h, v, dh, dv, &nuevaH, &nuevaV);
            Girar(nuevaH, nuevaV);
            return;
        }
    }
    MensajeError(ERROR_GIRO);
}

void CRobotizadaGiroDlg::OnDerecha() { GirarFlecha(1, 0); }
void CRobotizadaGiroDlg::OnIzquierda() { GirarFlecha(-1, 0); }
void CRobotizadaGiroDlg::OnArriba() { GirarFlecha(0, 1); }
void CRobotizadaGiroDlg::OnAbajo() { GirarFlecha(0, -1); }

// The expected readings towards the target are where the instrument turns.
void CRobotizadaGiroDlg::GirarHacia(const Punto3D& destino)
{
    const Punto3D estacion{EstacionX, EstacionY, EstacionZ};
    double distancia = 0.0, h = 0.0, v = 0.0;
    // The call also returns the distance, which the turn does not use.
    CalcularLecturasTeoricas(&distancia, &h, &v, &destino, &estacion, FactorEscala);
    Girar(h, v);
}

void CRobotizadaGiroDlg::OnGirarPunto()
{
    UpdateData(TRUE);
    int indice = -1;
    Pun_t p{};
    // The order matters: the index found by name is tested before LeerPunto uses it. An empty or
    // unknown name ends here without a turn.
    if (punto.IsEmpty() || !BuscarPuntoEnFichero(punto, rutaPuntos, indice) || indice < 0 ||
        !LeerPunto(rutaPuntos, indice, p))
        return;
    GirarHacia(Punto3D{p.x, p.y, p.z});
}

void CRobotizadaGiroDlg::OnGirarBase()
{
    UpdateData(TRUE);
    Bse_t b{};
    // The name is tested first, so an empty field never leads to a search in the base file.
    if (base.IsEmpty() || !LeerBasePorNombre(b, rutaBases, base, 1))
        return;
    GirarHacia(Punto3D{b.x, b.y, b.z});
}

void CRobotizadaGiroDlg::OnElegirPunto()
{
    // The status line stays paused while the list is open and resumes whether or not something was
    // chosen; punto changes only on a choice.
    PausarLecturaEstado();
    Pun_t elegido{};
    if (ElegirEnListado<CListadoPuntos>(rutaPuntos, &elegido)) {
        punto = elegido.nombre;
        UpdateData(FALSE);
    }
    ReanudarLecturaEstado();
}

void CRobotizadaGiroDlg::OnElegirBase()
{
    PausarLecturaEstado();
    Bse_t elegida{};
    if (ElegirEnListado<CListadoBases>(rutaBases, &elegida)) {
        base = elegida.nombre;
        UpdateData(FALSE);
    }
    ReanudarLecturaEstado();
}

void CRobotizadaGiroDlg::OnBusqueda() { IniciarBusquedaPrisma(); }
void CRobotizadaGiroDlg::OnDetenerBusqueda() { DetenerBusquedaPrisma(); }
