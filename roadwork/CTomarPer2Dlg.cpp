/*
 * Measures points with the instrument and appends those close enough to the current chainage to
 * the cross-section file. Medir takes the code and pole height, reads the instrument, turns the
 * reading into coordinates and then into chainage and offset, and stores or rejects the point.
 * Pasar moves PkActual along the alignment, and ActualizarBotonesPk follows it to renew the
 * buttons and the count. The caller has to set the file paths, the chainages and the interval
 * before the dialog opens.
 */
#include "roadwork/CTomarPer2Dlg.h"

#include <cstring>

#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Sonido.h"
#include "app/Validacion.h"
#include "calc/ReduccionObservaciones.h"
#include "common/CJalonDlg.h"
#include "data/LineasFichero.h"
#include "data/RegistrosFichero.h"
#include "instrument/Equipo.h"
#include "instrument/InicioEquipo.h"
#include "road/TablaEje.h"
#include "road/Transversal.h"
#include "roadwork/TomaPerfiles.h"

namespace {

constexpr int LONGITUD_CODIGO = 256;
// Medir drops a shorter reading without storing or showing a point.
constexpr double DISTANCIA_MINIMA_TOMA = 0.1;
constexpr unsigned int PITIDO_EXCLAMACION = 48;

} // namespace

BEGIN_MESSAGE_MAP(CTomarPer2Dlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_TP2_MEDIR, Medir)
    ON_BN_CLICKED(IDC_TP2_ANTERIOR, OnAnterior)
    ON_BN_CLICKED(IDC_TP2_SIGUIENTE, OnSiguiente)
END_MESSAGE_MAP()

CTomarPer2Dlg::CTomarPer2Dlg(CWnd* padre) : CDialogoBRENZO(IDD_TOMAR_PER2, padre) {}

void CTomarPer2Dlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_TP2_JALON, comboJalon);
    DDX_Text(dx, IDC_TP2_PK, textoPk);
    DDX_Text(dx, IDC_TP2_INTERVALO, textoIntervalo);
    DDX_Text(dx, IDC_TP2_ALMACENADOS, textoAlmacenados);
    DDX_Text(dx, IDC_TP2_X, textoX);
    DDX_Text(dx, IDC_TP2_Y, textoY);
    DDX_Text(dx, IDC_TP2_Z, textoZ);
    DDX_Text(dx, IDC_TP2_DIFERENCIA, textoDiferencia);
    DDX_Text(dx, IDC_TP2_RESULTADO, textoResultado);
    DDX_Text(dx, IDC_TP2_CODIGO, codigo);
}

BOOL CTomarPer2Dlg::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    AnadirBotonAceptar();
    ActivarEstadoEquipo(IDC_TP2_LINEA);
    FijarTitulo(LeeMensaje(1, 3, 80));
    CDialogoBRENZO::OnInitDialog();
    fuenteLinea.CreateFont(20, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           DEFAULT_QUALITY, FF_SWISS, "Arial");
    GetDlgItem(IDC_TP2_LINEA)->SetFont(&fuenteLinea, FALSE);
    // The configuration, and the alignment held while the dialog is open.
    if (!CargarConfiguracion(&configuracion)) {
        EndDialog(-2000);
        return TRUE;
    }
    ejeRetenido.Retener(FicheroEje);
    // The interval and chainage as last used.
    textoIntervalo = FormatearTexto("%0.3lf", Intervalo).c_str();
    textoPk = FormatearTexto("%0.3lf", PkActual).c_str();
    UpdateData(FALSE);
    ActualizarBotonesPk();
    textoDiferencia = "";
    textoAlmacenados = "0";
    textoX = textoY = textoZ = codigo = "";
    UpdateData(FALSE);
    RellenarAlturasJalon(comboJalon);
    return TRUE;
}

// Runs on opening and after each step, so the count covers one visit to a chainage, not what the
// file already holds there.
void CTomarPer2Dlg::ActualizarBotonesPk()
{
    const BotonesPk_t botones = BotonesPk(PkActual, Intervalo, PkPrimero, PkUltimo);
    GetDlgItem(IDC_TP2_ANTERIOR)->ShowWindow(botones.anterior ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_TP2_SIGUIENTE)->ShowWindow(botones.siguiente ? SW_SHOW : SW_HIDE);
    // The count on screen changes with the next measurement.
    PuntosAlmacenados = 0;
}

void CTomarPer2Dlg::Pasar(int sentido)
{
    // The code typed is read first, or the UpdateData(FALSE) below would overwrite it with the
    // older text.
    UpdateData(TRUE);
    PkActual = PasoPk(PkActual, Intervalo, PkPrimero, PkUltimo, sentido);
    textoPk = FormatearTexto("%0.3lf", PkActual).c_str();
    UpdateData(FALSE);
    ActualizarBotonesPk();
}

void CTomarPer2Dlg::Medir()
{
    // The code must be a valid name.
    UpdateData(TRUE);
    // Checked before the instrument is used, so a refused code does not cost a measurement.
    if (!ValidarCampoNumerico(codigo, CAMPO_NOMBRE_FICHERO, SIN_LIMITE_ENTERO, 0, 0.0, LONGITUD_CODIGO, 0, 0.0)) {
        GetDlgItem(IDC_TP2_CODIGO)->SetFocus();
        return;
    }
    // The pole height.
    CString jalon;
    comboJalon.GetWindowText(jalon);
    // The flag is passed by address so that the answer about a 0 m pole can last while this dialog
    // lives.
    if (!TomarAlturaJalon(jalon) || !ConfirmarJalonCero(&preguntarJalonCero))
        return;
    // The last point's values go while the instrument measures: they are no
    // reading of the rod as it stands now, and a failed reading leaves none.
    textoX = textoY = textoZ = textoDiferencia = textoResultado = "";
    UpdateData(FALSE);
    // A complete reading, the status reading paused meanwhile.
    PausarLecturaEstado();
    // No guard object undoes the pause here, so every return from this point on has to call
    // ReanudarLecturaEstado itself.
    double distancia = 0.0, horizontal = 0.0, vertical = 0.0;
    if (!EquipoLecturaCompleta(&distancia, &horizontal, &vertical, 1, 0) || distancia < DISTANCIA_MINIMA_TOMA) {
        ReanudarLecturaEstado();
        return;
    }
    // The reading's coordinates from the station.
    Punto3D punto{};
    if (!CalcularCoordenadasPolares(&punto, distancia, horizontal, vertical, &PuntoEstacion, AlturaAparato,
                                    AlturaPrisma, CorreccionOrientacion, FactorEscala)) {
        MensajeError(2, 8, 7);
        ReanudarLecturaEstado();
        return;
    }
    // The point's chainage and offset on the alignment.
    double pkPunto = 0.0, desplazamiento = 0.0;
    // Projects the measured point on the alignment: pkPunto decides whether it belongs to the
    // section, and desplazamiento is what gets stored.
    if (!CalcularPkDesplazamientoFichero(FicheroEje, &punto, &pkPunto, &desplazamiento, 1)) {
        ReanudarLecturaEstado();
        return;
    }
    // The section's own chainage goes to the file, not the measured one.
    if (PuntoEnSeccion(pkPunto, PkActual, configuracion.TolLongitudinal)) {
        // With PkActual 20.000 and a tolerance of 0.5, a point at chainage 20.300 and offset
        // -4.000 is stored as 20.000, -4.000 and its own height.
        perfilpk_t registro{};
        registro.pk = PkActual;
        registro.desplazamiento = desplazamiento;
        registro.cota = punto.z;
        CopiarTexto(registro.codigo, static_cast<const char*>(codigo), sizeof registro.codigo - 1);
        // A record the file cannot take ends the measurement before anything is written or
        // counted.
        if (!PuntoTransversalEscribible(registro)) {
            ReanudarLecturaEstado();
            return;
        }
        if (!AnadirRegistro(FicheroSalida, TIPO_TRANSVERSAL, &registro)) {
            MensajeError(2, 8, 31);
            ReanudarLecturaEstado();
            return;
        }
        // Counted only after the record has been appended.
        ++PuntosAlmacenados;
        textoResultado = "Punto almacenado";
    } else {
        // A rejected point is not written, but its coordinates and distance are still shown below,
        // so the rod can be moved and measured again.
        textoResultado = "Punto NO almacenado";
        EmitirPitido(PITIDO_EXCLAMACION);
        EmitirPitido(PITIDO_EXCLAMACION);
    }
    // Show how far the point is from the section, and its coordinates.
    textoDiferencia = FormatearTexto("%0.3lf", pkPunto - PkActual).c_str();
    textoAlmacenados = FormatearTexto("%d", PuntosAlmacenados).c_str();
    textoX = FormatearTexto("%0.3lf", punto.x).c_str();
    textoY = FormatearTexto("%0.3lf", punto.y).c_str();
    textoZ = FormatearTexto("%0.3lf", punto.z).c_str();
    UpdateData(FALSE);
    ReanudarLecturaEstado();
}

BOOL CTomarPer2Dlg::PreTranslateMessage(MSG* msg)
{
    // The configured key measures whichever control has the focus. Returning TRUE consumes it, so
    // it does not also reach the code field.
    if (msg->message == WM_KEYDOWN && static_cast<int>(msg->wParam) == configuracion.TeclaRapida) {
        GetDlgItem(IDC_TP2_SIGUIENTE)->SetFocus();
        Medir();
        return TRUE;
    }
    return CDialogoBRENZO::PreTranslateMessage(msg);
}
