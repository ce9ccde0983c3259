#include "survey/CEscanearDlg.h"

#include <cctype>
#include <cstdlib>
#include <utility>

#include "data/LineasFichero.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Unidades.h"
#include "calc/ReduccionObservaciones.h"
#include "data/FicheroProyecto.h"
#include "data/NumerosPunto.h"
#include "data/Proyecto.h"
#include "data/TiposFicheroDatos.h"
#include "data/UtilidadesFichero.h"
#include "geometria/Geometria.h"
#include "instrument/Equipo.h"
#include "instrument/InicioEquipo.h"
#include "platform/UiThread.h"
#include "survey/NumerosTecleados.h"

const char* const CODIGO_ESCANEADO = "Escaneado";

namespace {
// A positioning or a reading can take several seconds; closing waits this long at most.
constexpr int MS_ESPERA_HILO = 120000;
}

BEGIN_MESSAGE_MAP(CEscanearDlg, CDialogoConEstado)
    ON_BN_CLICKED(IDC_ES_PUNTO1, LeerPunto1)
    ON_BN_CLICKED(IDC_ES_PUNTO2, LeerPunto2)
    ON_BN_CLICKED(IDC_ES_INICIAR, IniciarDetener)
END_MESSAGE_MAP()

void RecorrerVentanaEscaneo(double h1, double v1, double h2, double v2, double pasoH, double pasoV,
                            const std::function<bool(double h, double v)>& visitar)
{
    if (h2 < h1)
        std::swap(h1, h2);
    if (v2 < v1)
        std::swap(v1, v2);
    bool seguir = true;
    for (double v = v1; v < v2 && seguir; v += pasoV)
        for (double h = h1; h < h2 && seguir; h += pasoH)
            seguir = visitar(NormalizarAngulo(h), v);
}

CEscanearDlg::CEscanearDlg(CWnd* padre) : CDialogoConEstado(IDD_ESCANEAR, padre) {}

CEscanearDlg::~CEscanearDlg() { DetenerHilo(); }

void CEscanearDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoConEstado::DoDataExchange(dx);
    DDX_Text(dx, IDC_ES_TEXTO_PUNTO1, textoPunto1);
    DDX_Text(dx, IDC_ES_TEXTO_PUNTO2, textoPunto2);
    DDX_Text(dx, IDC_ES_PASO_H, textoPasoH);
    DDX_Text(dx, IDC_ES_PASO_V, textoPasoV);
}

BOOL CEscanearDlg::OnInitDialog()
{
    CDialogoConEstado::OnInitDialog();
    ActivarEstadoEquipo(IdLineaEstadoLigera);
    almacenados = 0;
    if (LeerRutaProyecto(rutaPuntos, TIPO_PUNTOS, ProyectoActual) != 1)
        rutaPuntos[0] = '\0';
    int siguiente = 0;
    SiguienteNumeroPunto(&siguiente);
    siguienteNumero = siguiente;
    return TRUE;
}

int CEscanearDlg::SiguienteNumeroPunto(int* numero)
{
    *numero = SiguienteNumeroFicheroPuntos(rutaPuntos);
    return *numero >= 1 ? 1 : 0;
}

void CEscanearDlg::LeerEsquina(double* esquina, CString& texto)
{
    PausarLecturaEstado();
    double lectura[3];
    if (EquipoLecturaCompleta(&lectura[2], &lectura[0], &lectura[1], 1, 0)) {
        for (int i = 0; i < 3; ++i)
            esquina[i] = lectura[i];
        UpdateData(TRUE);
        texto = FormatearTexto("H:%0.3lf V:%0.3lf", GonAAngulo(UnidadAngulos, esquina[0]),
                               GonAAngulo(UnidadAngulos, esquina[1]))
                    .c_str();
        UpdateData(FALSE);
    }
    ReanudarLecturaEstado();
}

void CEscanearDlg::LeerPunto1() { LeerEsquina(punto1, textoPunto1); }

void CEscanearDlg::LeerPunto2() { LeerEsquina(punto2, textoPunto2); }

// A step typed that is no number is refused in its field; a step of 0 starts
// nothing. A running scan stops whatever the steps now say.
void CEscanearDlg::IniciarDetener()
{
    UpdateData(TRUE);
    if (enMarcha) {
        enMarcha = 0;
        // Waits for the worker itself rather than a fixed second, so that
        // the status line never talks to the instrument while it still does.
        DetenerHilo();
        ReanudarLecturaEstado();
        SetDlgItemText(IDC_ES_INICIAR, "Iniciar");
        return;
    }
    double h = 0.0, v = 0.0;
    if (!LeerRealTecleado(this, IDC_ES_PASO_H, textoPasoH, &h) || !LeerRealTecleado(this, IDC_ES_PASO_V, textoPasoV, &v))
        return;
    pasoH = NormalizarAngulo(AnguloAGon(UnidadAngulos, h));
    pasoV = NormalizarAngulo(AnguloAGon(UnidadAngulos, v));
    if (!(pasoH > 0.0 && pasoV > 0.0))
        return;
    // A scan whose points could have no number measures nothing.
    int numero = siguienteNumero;
    const int hayNumero = NumeroPuntoParaGuardar(numero, rutaPuntos);
    siguienteNumero = numero;
    if (!hayNumero)
        return;
    // Every point of the scan is stored with the pole height.
    if (!ConfirmarJalonCero(&preguntarJalonCero))
        return;
    DetenerHilo();
    parar = 0;
    enMarcha = 1;
    SetDlgItemText(IDC_ES_INICIAR, "Detener");
    PausarLecturaEstado();
    terminado = 0;
    // The worker scans this copy: the corners and steps may be read or
    // typed again while it runs.
    ventana = VentanaEscaneo{punto1[0], punto1[1], punto2[0], punto2[1], pasoH, pasoV};
    m_hilo = std::thread(Escanear, this);
}

void CEscanearDlg::Escanear(CEscanearDlg* dlg)
{
    const VentanaEscaneo& w = dlg->ventana;
    RecorrerVentanaEscaneo(w.h1, w.v1, w.h2, w.v2, w.pasoH, w.pasoV,
                           [dlg](double h, double v) {
                               if (dlg->parar)
                                   return false;
                               // The last point number is stored: the scan ends, told.
                               if (dlg->siguienteNumero == 0) {
                                   AvisarSinNumeroPunto(0);
                                   return false;
                               }
                               EquipoPosicionar(h, v, 1, 1, 0);
                               double d = 0.0, hz = 0.0, cenital = 0.0;
                               if (EquipoLecturaCompleta(&d, &hz, &cenital, 1, 0))
                                   dlg->AlmacenarPunto(d, hz, cenital);
                               return true;
                           });
    dlg->terminado = 1;
}

void CEscanearDlg::AlmacenarPunto(double distancia, double horizontal, double vertical)
{
    // A reading without distance locates no point of the surface.
    if (!LecturaConDistancia(distancia))
        return;
    Punto3D p{};
    CalcularCoordenadasPolares(&p, distancia, horizontal, vertical, &PuntoEstacion, AlturaAparato, AlturaPrisma,
                               CorreccionOrientacion, FactorEscala);
    if (rutaPuntos[0] == '\0' || !ExisteFichero(rutaPuntos))
        return;
    Pun_t punto{};
    std::snprintf(punto.nombre, sizeof punto.nombre, "%d", siguienteNumero.load());
    punto.x = p.x;
    punto.y = p.y;
    punto.z = p.z;
    CopiarTexto(punto.codigo, CODIGO_ESCANEADO, sizeof punto.codigo - 1);
    if (!GuardarPuntoFichero(rutaPuntos, punto))
        return;
    const int cuantos = ++almacenados;
    siguienteNumero = NumeroPuntoSiguiente(siguienteNumero);
    // Waited for, so that nothing is left queued for a dialog that closes.
    ostrel::platform::RunOnUiThread([this, cuantos] { SetDlgItemText(IDC_ES_LEIDOS, FormatearTexto("%d", cuantos).c_str()); },
                                    true);
}

void CEscanearDlg::DetenerHilo()
{
    if (!m_hilo.joinable())
        return;
    parar = 1;
    ostrel::platform::ProcessEventsUntil([this] { return terminado.load() != 0; }, MS_ESPERA_HILO);
    m_hilo.join();
}

// Closing stops a running scan and waits for its worker, which uses the dialog.
void CEscanearDlg::OnOK()
{
    DetenerHilo();
    PausarLecturaEstado();
    CDialogoConEstado::OnOK();
}

void CEscanearDlg::OnCancel()
{
    DetenerHilo();
    PausarLecturaEstado();
    CDialogoConEstado::OnCancel();
}
