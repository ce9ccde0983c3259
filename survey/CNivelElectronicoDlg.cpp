/*
 * Shows the instrument's level live and coordinates the threads this needs. Opening the dialog
 * switches the level on, draws the target and starts a reader thread, which loops over driver
 * readings until detener is set and then raises terminado. OK or Cancel starts a second thread
 * that waits for terminado, switches the level off and ends the dialog. Destruction by another
 * route goes through the same wait, and atomic flags record which steps are done.
 */
#include "survey/CNivelElectronicoDlg.h"

#include "app/Formato.h"
#include "app/Mensajes.h"
#include "cad/CCirculoCAD.h"
#include "cad/CLineaCAD.h"
#include "instrument/Equipo.h"
#include "platform/Clock.h"
#include "platform/UiThread.h"

namespace {

constexpr const char* CAPA_NIVEL = "CIRCULO";
constexpr double FUERA_DE_RANGO = -2.0;
constexpr double NO_ENVIADO = -1.0;
constexpr DWORD PAUSA_FALLO_MS = 50;
constexpr DWORD PASO_CIERRE_MS = 500;
constexpr int ESTILO_BURBUJA = 3;

} // namespace

std::string TextoInclinacion(double inclinacion)
{
    return inclinacion == FUERA_DE_RANGO ? "Out of Range" : FormatearTexto("%0.3lf", inclinacion);
}

// The axes are swapped and both signs reversed: tilts 0.3 and -0.2 put the bubble at x 0.2, y
// -0.3. An out-of-range tilt is not filtered, and its -2 becomes 2, outside the circle of radius
// 1.
Punto3D PosicionBurbuja(double primera, double segunda) { return Punto3D{-segunda, -primera, 0.0}; }

BEGIN_MESSAGE_MAP(CNivelElectronicoDlg, CDialogoZUVEX)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CNivelElectronicoDlg::CNivelElectronicoDlg(CWnd* padre) : CDialogoZUVEX(IDD_NIVEL_ELECTRONICO, padre) {}

// Destroying a joinable std::thread ends the program, so both are joined here too if OnDestroy has
// not already done it.
CNivelElectronicoDlg::~CNivelElectronicoDlg() { EsperarHilos(); }

void CNivelElectronicoDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoZUVEX::DoDataExchange(dx);
    DDX_Control(dx, IDC_NE_DIBUJO, dibujo);
}

BOOL CNivelElectronicoDlg::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    SetWindowText(LeeMensaje(2, 10, 47));
    fuenteValores.CreatePointFont(160, "Arial");
    LOGFONT negrita{};
    fuenteValores.GetLogFont(&negrita);
    negrita.lfWeight = FW_BOLD;
    // A CFont must let go of its font before another is created in it; negrita keeps the 16-point
    // Arial description.
    fuenteValores.DeleteObject();
    fuenteValores.CreateFontIndirect(&negrita);
    for (int id : {IDC_NE_X, IDC_NE_Y, IDC_NE_AH, IDC_NE_AV})
        GetDlgItem(id)->SetFont(&fuenteValores);
    double x = 0.0, y = 0.0, h = 0.0, v = 0.0;
    EquipoNivelElectronico(&x, &y, &h, &v, NIVEL_ENCENDER);
    dibujo.Regenerar();
    DibujarBurbuja();
    // Started last, so the target and its movable object exist before the first reading moves the
    // bubble.
    lector = std::thread([this] { LeerNivel(); });
    return TRUE;
}

void CNivelElectronicoDlg::DibujarBurbuja()
{
    dibujo.EliminarCapa("Circulo");
    const Punto3D centro{0.0, 0.0, 0.0};
    dibujo.AnadirElemento(CAPA_NIVEL, (new CCirculoCAD(centro, 1.0))->FijarColor(RGB(0, 0, 0))->FijarGrosor(3));
    dibujo.AnadirElemento(CAPA_NIVEL, (new CCirculoCAD(centro, 0.4))->FijarColor(RGB(255, 0, 0))->FijarGrosor(2));
    dibujo.AnadirElemento(CAPA_NIVEL, (new CLineaCAD(Punto3D{-1.0, 0.0, 0.0}, Punto3D{1.0, 0.0, 0.0}))
                                          ->FijarColor(RGB(0, 0, 0))
                                          ->FijarGrosor(1));
    dibujo.AnadirElemento(CAPA_NIVEL, (new CLineaCAD(Punto3D{0.0, -1.0, 0.0}, Punto3D{0.0, 1.0, 0.0}))
                                          ->FijarColor(RGB(0, 0, 0))
                                          ->FijarGrosor(1));
    dibujo.FijarObjetoMovil(ESTILO_BURBUJA);
    dibujo.Redibujar();
    dibujo.ZoomExtension();
}

// Runs on the worker: window calls are handed to the user-interface thread.
void CNivelElectronicoDlg::LeerNivel()
{
    while (!detener) {
        double x = 0.0, y = 0.0, h = 0.0, v = 0.0;
        if (!EquipoNivelElectronico(&x, &y, &h, &v, NIVEL_LEER)) {
            Sleep(PAUSA_FALLO_MS);
            continue;
        }
        SetDlgItemText(IDC_NE_X, TextoInclinacion(x).c_str());
        SetDlgItemText(IDC_NE_Y, TextoInclinacion(y).c_str());
        if (h == NO_ENVIADO || v == NO_ENVIADO) {
            for (int id : {IDC_NE_GRUPO_ANGULOS, IDC_NE_ETIQUETA_AH, IDC_NE_ETIQUETA_AV})
                if (CWnd* control = GetDlgItem(id))
                    control->ShowWindow(SW_HIDE);
        } else {
            SetDlgItemText(IDC_NE_AH, FormatearTexto("%0.3lf", h).c_str());
            SetDlgItemText(IDC_NE_AV, FormatearTexto("%0.3lf", v).c_str());
        }
        dibujo.MoverObjetoMovil(PosicionBurbuja(x, y), 0.0);
    }
    terminado = 1;
}

void CNivelElectronicoDlg::OnOK()
{
    // A second press must not assign to cierre while it is joinable, which would end the program.
    if (detener)
        return;
    detener = 1;
    // Waiting on this thread instead would block the reader's window calls, and terminado might
    // then never be set.
    cierre = std::thread([this] { EsperarYCerrar(); });
}

void CNivelElectronicoDlg::OnCancel() { OnOK(); }

void CNivelElectronicoDlg::EsperarYCerrar()
{
    // A reading still inside the driver writes to this dialog's windows, so
    // the dialog ends only after it, however long past the usual ten steps.
    while (!terminado)
        Sleep(PASO_CIERRE_MS);
    Apagar();
    EndDialog(1);
    // Set after EndDialog, the last window call of this thread, so EsperarHilos can join it
    // without blocking it.
    cerrado = 1;
}

// Either worker may be waiting on a window call that only this thread runs,
// so the wait serves those calls; a join alone could wait on itself.
void CNivelElectronicoDlg::EsperarHilos()
{
    detener = 1;
    // Noted before the wait because a thread that was never started never sets its flag; its half
    // of the condition then holds at once.
    const bool leyendo = lector.joinable();
    const bool cerrando = cierre.joinable();
    ostrel::platform::WaitServingWindowCalls(
        [&] { return (!leyendo || terminado) && (!cerrando || cerrado); });
    if (cierre.joinable())
        cierre.join();
    if (lector.joinable())
        lector.join();
}

// Ended from outside (its owner closing) the level is switched off here, once
// the reader is out of the driver.
void CNivelElectronicoDlg::OnDestroy()
{
    // Taken before EsperarHilos, whose join makes joinable false; apagado then prevents switching
    // off twice after a normal close.
    const bool leia = lector.joinable();
    EsperarHilos();
    if (leia && !apagado)
        Apagar();
    CDialogoZUVEX::OnDestroy();
}

void CNivelElectronicoDlg::Apagar()
{
    double x = 0.0, y = 0.0, h = 0.0, v = 0.0;
    EquipoNivelElectronico(&x, &y, &h, &v, NIVEL_APAGAR);
    apagado = 1;
}
