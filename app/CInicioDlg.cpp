/*
 * Shows the start-up picture and version in a modal dialog that a timer ends. OnInitDialog
 * prepares the font and the text and starts the timer; OnTimer stops it and closes through OnOK;
 * OnPaint loads and draws the picture afresh at each paint.
 */
#include "app/CInicioDlg.h"

#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/dialogs/CDialogoZUVEX.h"

BEGIN_MESSAGE_MAP(CInicioDlg, CDialog)
    ON_WM_TIMER()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CInicioDlg::CInicioDlg(CWnd* padre) : CDialog(IDD_INICIO, padre) {}

void CInicioDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_INICIO_VERSION, textoVersion);
}

BOOL CInicioDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow(CWnd::GetDesktopWindow());
    BringWindowToTop();
    fuente.CreateFont(17, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "Arial");
    if (CWnd* nombre = GetDlgItem(IDC_INICIO_NOMBRE))
        nombre->SetFont(&fuente, FALSE);
    textoVersion = FormatearTexto("Versión %s %s", LeeMensaje(1, 9, 113), VERSION_PROGRAMA).c_str();
    // FALSE carries textoVersion to its control through DoDataExchange, so the text must be set
    // first.
    UpdateData(FALSE);
    SetTimer(IdTemporizadorInicio, MsInicio, nullptr);
    return TRUE;
}

void CInicioDlg::OnTimer(UINT_PTR id)
{
    // A window timer repeats until it is killed.
    KillTimer(IdTemporizadorInicio);
    fuente.DeleteObject();
    CDialog::OnTimer(id);
    CDialog::OnOK();
}

void CInicioDlg::OnPaint()
{
    CPaintDC dc(this);
    CXBitmap imagen;
    if (!imagen.LoadBitmap(BmpInicio))
        return;
    CRect cliente;
    GetClientRect(&cliente);
    // Centred: a client width of 400 and a picture of 300 give 200 - 150 = 50.
    const int x = cliente.Width() / 2 - imagen.Ancho() / 2;
    const int y = cliente.Height() / 2 - imagen.Alto() / 2;
    imagen.DibujarTransparente(&dc, x, y, RGB(255, 255, 255));
    imagen.DeleteObject();
}
