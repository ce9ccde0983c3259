#pragma once
// The stand-alone drawing window dialog: one drawing window under the base
// dialog's title bar, filled by the caller's drawing callback in a worker
// half a second after the window is up. Optional callbacks may veto closing
// or answer the instrument's measure key; the view is kept from one opening
// to the next.
#include <atomic>
#include <thread>

#include "app/dialogs/CDialogoBRENZO.h"
#include "cad/CBrenzCAD.h"
#include "platform/CString.h"

constexpr int IDD_CAD = 478;
constexpr int IDC_CAD_DIBUJO = 1199;
constexpr int IDC_CAD_TEXTO = 1710;
// Pause before the worker fills the drawing, and the shortest time between
// two measure keys that both count (ms).
constexpr DWORD MS_ANTES_DE_DIBUJAR = 500;
constexpr DWORD MS_ENTRE_TECLAS_CAD = 500;

// The moment (system ticks, ms) from which the next measure key counts;
// shared by every drawing window dialog.
extern double UltimaTeclaCad;

using FuncionAceptarCad = bool (*)(CBrenzCAD* ventana, void* argumento);
using FuncionDibujoCad = void (*)(CBrenzCAD* ventana, void* argumento);

class CCadDlg : public CDialogoBRENZO {
public:
    explicit CCadDlg(CWnd* padre = nullptr);
    ~CCadDlg() override;

    void FijarCallbackDibujo(FuncionDibujoCad funcion, void* argumento);
    void FijarCallbackAceptar(FuncionAceptarCad funcion, void* argumento);
    void FijarCallbackCancelar(FuncionAceptarCad funcion, void* argumento);
    void FijarCallbackTecla(FuncionDibujoCad funcion, void* argumento);
    void FijarRecordarVista(bool recordar, int vista);

    CBrenzCAD& Dibujo() { return m_cad; }
    bool EstaDibujando() const { return Dibujando.load() != 0; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    CString Texto;
    // 1 from the dialog's set-up until the drawing callback has returned: the
    // mouse, the measure key, OK and cancel leave the drawing alone meanwhile.
    std::atomic<int> Dibujando{0};
    char Titulo[256] = {};
    bool MostrarEstado = true;
    bool RecordarVista = true;
    int VistaGuardada = 1;

protected:
    // A dialog of another template with the drawing window on IDC_CAD_DIBUJO
    // and its text line on `idTexto`.
    CCadDlg(UINT plantilla, int idTexto, CWnd* padre);

    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnLButtonDown(UINT flags, CPoint punto);
    afx_msg void OnLButtonUp(UINT flags, CPoint punto);
    afx_msg void OnMouseMove(UINT flags, CPoint punto);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    static void HiloDibujo(CCadDlg* dlg);
    // Ends the worker before the window goes: a drawing not yet begun is
    // dropped, one being filled is waited for while its window calls are
    // served, then the worker is joined.
    void TerminarDibujo();
    // The point in the drawing window's client coordinates; false outside it.
    bool PuntoEnDibujo(const CPoint& punto, CPoint* enDibujo) const;

    CBrenzCAD m_cad;
    int m_idTexto = IDC_CAD_TEXTO;
    FuncionAceptarCad m_aceptar = nullptr;
    void* m_argumentoAceptar = nullptr;
    FuncionAceptarCad m_cancelar = nullptr;
    void* m_argumentoCancelar = nullptr;
    FuncionDibujoCad m_dibujo = nullptr;
    void* m_argumentoDibujo = nullptr;
    FuncionDibujoCad m_tecla = nullptr;
    void* m_argumentoTecla = nullptr;
    // 1 once the window is going: the worker no longer starts the drawing.
    std::atomic<int> m_cerrando{0};
    std::thread m_hilo;
};
