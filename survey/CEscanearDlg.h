#pragma once
// "Escanear Puntos": a motorised instrument measures every direction of the
// window between two read corners, one angular step apart, and each point it
// measures goes to the project's points file with the code "Escaneado". The
// scan runs in a worker thread that the dialog stops through a flag.
#include <atomic>
#include <functional>
#include <thread>

#include "app/dialogs/CDialogoConEstado.h"
#include "data/FicheroPuntos.h"
#include "platform/CString.h"

constexpr int IDD_ESCANEAR = 337;
constexpr int IDC_ES_PUNTO1 = 1496;
constexpr int IDC_ES_PUNTO2 = 1257;
constexpr int IDC_ES_INICIAR = 1339;
constexpr int IDC_ES_TEXTO_PUNTO1 = 1164;
constexpr int IDC_ES_TEXTO_PUNTO2 = 1165;
constexpr int IDC_ES_PASO_H = 1340;
constexpr int IDC_ES_PASO_V = 1341;
constexpr int IDC_ES_LEIDOS = 1073;

extern const char* const CODIGO_ESCANEADO;

// The directions of a scan window, row by row from the smaller to the larger
// vertical angle and, in each row, from the smaller to the larger horizontal
// angle; the far limits are not reached. Gon. `visitar` answers false to end
// the scan (it is asked again at every direction).
void RecorrerVentanaEscaneo(double h1, double v1, double h2, double v2, double pasoH, double pasoV,
                            const std::function<bool(double h, double v)>& visitar);

class CEscanearDlg : public CDialogoConEstado {
public:
    explicit CEscanearDlg(CWnd* padre = nullptr);
    ~CEscanearDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    void LeerPunto1();
    void LeerPunto2();
    void IniciarDetener();
    static void Escanear(CEscanearDlg* dlg);
    // The number after the points file's greatest (SiguienteNumeroFicheroPuntos);
    // the answer 0 when that is none (none left, or the file cannot be read):
    // the scan then stores nothing.
    int SiguienteNumeroPunto(int* numero);

    bool HiloTerminado() const { return !m_hilo.joinable() || terminado.load() != 0; }
    int Almacenados() const { return almacenados.load(); }

    // Horizontal angle, vertical angle (gon) and distance of each corner.
    double punto1[3] = {};
    double punto2[3] = {};
    double pasoH = 0.0;
    double pasoV = 0.0;
    std::atomic<int> enMarcha{0};
    std::atomic<int> parar{0};

protected:
    void DoDataExchange(CDataExchange* dx) override;
    DECLARE_MESSAGE_MAP()

private:
    void LeerEsquina(double* esquina, CString& texto);
    void AlmacenarPunto(double distancia, double horizontal, double vertical);
    // Raises the stop request and waits, letting the window work run, until
    // the worker has ended: it may be waiting for a message box.
    void DetenerHilo();

    // The window the running scan covers, set before its worker starts.
    struct VentanaEscaneo {
        double h1, v1, h2, v2, pasoH, pasoV;
    } ventana{};
    std::atomic<int> siguienteNumero{1};
    char rutaPuntos[256] = {};
    std::atomic<int> almacenados{0};
    std::atomic<int> terminado{1};
    std::thread m_hilo;
    // Until the user has said to measure on a pole of 0 m (ConfirmarJalonCero).
    int preguntarJalonCero = 1;
    CString textoPunto1, textoPunto2, textoPasoH, textoPasoV;
};
