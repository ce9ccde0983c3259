#pragma once
// A small field dialog with every kind of control, and a detail dialog nested
// in it, shared by the dialog tests. Texts are Windows-1252, as templates are.
#include "platform/Afx.h"

constexpr int IDD_MUESTRA = 9001;
constexpr int IDD_DETALLE = 9002;

constexpr int IDC_NOMBRE = 1001;
constexpr int IDC_ALTURA = 1002;
constexpr int IDC_SOLO_LECTURA = 1003;
constexpr int IDC_PRISMA = 1010;
constexpr int IDC_SIN_PRISMA = 1011;
constexpr int IDC_REGISTRAR = 1020;
constexpr int IDC_MODELO = 1030;
constexpr int IDC_CODIGO = 1031;
constexpr int IDC_LISTA = 1040;
constexpr int IDC_PUNTOS = 1050;
constexpr int IDC_PROGRESO = 1070;
constexpr int IDC_ESTADO = 1075;
constexpr int IDC_LOGO = 1080;
constexpr int IDC_MAS = 1090;
constexpr int IDC_FLECHA = 1091;
constexpr int IDC_ARBOL = 2001;
constexpr int IDC_DIBUJO = 2002;
constexpr int IDC_MENU = 2003;

// Bitmap numbers the tests draw themselves.
constexpr int BMP_LOGO = 9101;
constexpr int BMP_FLECHA = 9102;

// A custom control that paints a cross and counts the clicks it gets.
class CDibujo : public CWnd {
public:
    int clicks = 0;
    CPoint last_click;

protected:
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()
};

class CDetalleDlg : public CDialog {
public:
    explicit CDetalleDlg(CWnd* parent = nullptr) : CDialog(IDD_DETALLE, parent) {}
    CTreeCtrl arbol;
    CDibujo dibujo;
    UINT comando_elegido = 0;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

protected:
    afx_msg void OnMenu();
    afx_msg void OnComando(UINT id);
    DECLARE_MESSAGE_MAP()
};

class CMuestraDlg : public CDialog {
public:
    explicit CMuestraDlg(CWnd* parent = nullptr) : CDialog(IDD_MUESTRA, parent) {}

    CString nombre = "B1";
    double altura = 1.5;
    int modo = 0;
    int registrar = 1;
    int modelo = 1;
    CString codigo = "ARQ";
    int resultado_detalle = 0;
    int cambios_modelo = 0;

    CListBox lista;
    CListCtrl puntos;
    CProgressCtrl progreso;
    CBitmapButton flecha;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

protected:
    afx_msg void OnMas();
    afx_msg void OnModelo();
    DECLARE_MESSAGE_MAP()
};

// Writes the pictures the sample dialogs load into a fresh folder and makes it
// the bitmap folder.
void PrepareSampleBitmaps();
