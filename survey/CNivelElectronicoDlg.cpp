#include "survey/CNivelElectronicoDlg.h"

#include "app/Formato.h"
#include "app/Mensajes.h"
#include "cad/CCirculoCAD.h"
#include "cad/CLineaCAD.h"
#include "instrument/Equipo.h"
#include "platform/Clock.h"

namespace {

constexpr const char* CAPA_NIVEL = "CIRCULO";
constexpr double FUERA_DE_RANGO = -2.0;
constexpr double NO_ENVIADO = -1.0;
constexpr DWORD PAUSA_FALLO_MS = 50;
constexpr DWORD PASO_CIERRE_MS = 500;
constexpr int PASOS_CIERRE = 10;
constexpr int ESTILO_BURBUJA = 3;

} // namespace

std::string TextoInclinacion(double inclinacion)
{
    return inclinacion == FUERA_DE_RANGO ? "Out of Range" : FormatearTexto("%0.3lf", inclinacion);
}

Punto3D PosicionBurbuja(double primera, double segunda) { return Punto3D{-segunda, -primera, 0.0}; }

CNivelElectronicoDlg::CNivelElectronicoDlg(CWnd* padre) : CDialogoZUVEX(IDD_NIVEL_ELECTRONICO, padre) {}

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
    fuenteValores.DeleteObject();
    fuenteValores.CreateFontIndirect(&negrita);
    for (int id : {IDC_NE_X, IDC_NE_Y, IDC_NE_AH, IDC_NE_AV})
        GetDlgItem(id)->SetFont(&fuenteValores);
    double x = 0.0, y = 0.0, h = 0.0, v = 0.0;
    EquipoNivelElectronico(&x, &y, &h, &v, NIVEL_ENCENDER);
    dibujo.Regenerar();
    DibujarBurbuja();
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
                GetDlgItem(id)->ShowWindow(SW_HIDE);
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
    if (detener)
        return;
    detener = 1;
    cierre = std::thread([this] { EsperarYCerrar(); });
}

void CNivelElectronicoDlg::OnCancel() { OnOK(); }

void CNivelElectronicoDlg::EsperarYCerrar()
{
    for (int i = 0; i < PASOS_CIERRE && !terminado; ++i)
        Sleep(PASO_CIERRE_MS);
    // A reading still inside the driver writes to this dialog's windows:
    // the dialog ends only after it.
    if (!terminado && lector.joinable())
        lector.join();
    Apagar();
    EndDialog(1);
}

void CNivelElectronicoDlg::EsperarHilos()
{
    if (cierre.joinable())
        cierre.join();
    detener = 1;
    if (lector.joinable())
        lector.join();
}

// A reader still inside the driver after the closing wait is waited for
// here: it writes to this dialog and must not outlive it. The level is
// switched off once the reader is out of the driver.
INT_PTR CNivelElectronicoDlg::DoModal()
{
    const INT_PTR resultado = CDialogoZUVEX::DoModal();
    const bool leia = lector.joinable();
    EsperarHilos();
    if (leia && !apagado)
        Apagar();
    return resultado;
}

void CNivelElectronicoDlg::Apagar()
{
    double x = 0.0, y = 0.0, h = 0.0, v = 0.0;
    EquipoNivelElectronico(&x, &y, &h, &v, NIVEL_APAGAR);
    apagado = 1;
}
