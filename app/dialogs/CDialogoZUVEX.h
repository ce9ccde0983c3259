#pragma once
// The light base dialog: an "OK" button in the window's own caption, and the
// focus notifications of its edit and combo controls watched so that an
// on-screen keyboard could be offered for them. Also the bitmap with plain,
// stretched and transparent drawing, and the dialog base that leaves
// activation and setting changes to the window's default processing.
#include "platform/Dialog.h"

constexpr UINT NOTIFICACION_INICIALIZADO = 0x400;
constexpr UINT NOTIFICACION_COMBO_DIFERIDA = 0x402;
constexpr UINT BmpBotonAceptarTitulo = 673;

// Set at start-up from MostrarTeclado; the keyboard hook runs only while set.
extern bool TecladoVisible;

class CDialogoZUVEX : public CDialog {
public:
    CDialogoZUVEX();
    explicit CDialogoZUVEX(UINT plantilla, CWnd* padre = nullptr);
    ~CDialogoZUVEX() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void FijarSaltosTeclado(int n) { SaltosTeclado = n; }
    // No on-screen keyboard is shown by this dialog family.
    void MostrarTecladoPantalla(HWND control);

    bool TecladoActivo = true;
    int BotonAceptarTitulo = 1;
    int SaltosTeclado = 0;
    bool Inicializado = false;
    HWND ComboConFoco = nullptr;

protected:
    afx_msg void OnLButtonDown(UINT flags, CPoint punto);
    DECLARE_MESSAGE_MAP()

private:
    void TeclaSiNoSalto(HWND control);
};

// Caption buttons of any top-level window: a click sends WM_COMMAND `comando`.
int InsertarBotonTitulo(CWnd& ventana, UINT comando, int margenDerecho, HBITMAP imagen);
int QuitarBotonTitulo(CWnd& ventana);

class CXBitmap : public CBitmap {
public:
    int Ancho() const;
    int Alto() const;
    void Dibujar(CDC* dc, int x, int y);
    void DibujarEscalado(CDC* dc, int x, int y, int ancho, int alto);
    // Leaves the target unchanged where the bitmap has colour `transparente`.
    void DibujarTransparente(CDC* dc, int x, int y, COLORREF transparente);

    COLORREF ColorTexto = RGB(0, 0, 0);
    COLORREF ColorFondo = RGB(255, 255, 255);
};

class CNonFSDialog : public CDialog {
public:
    CNonFSDialog() = default;
    explicit CNonFSDialog(UINT plantilla, CWnd* padre = nullptr) : CDialog(plantilla, padre) {}
    DECLARE_MESSAGE_MAP()
};
