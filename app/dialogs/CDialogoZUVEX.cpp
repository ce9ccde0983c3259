/*
 * Follows the focus notifications of a dialog's controls to decide when a keyboard would be
 * offered, and draws bitmaps. OnInitDialog posts a notification to its own window, and OnCommand
 * disregards focus changes until that message arrives. Requests end in MostrarTecladoPantalla,
 * whose body is empty, so the decisions have no visible effect here. CXBitmap is independent of
 * this and draws through a temporary memory context.
 */
#include "app/dialogs/CDialogoZUVEX.h"

#include "platform/Controls.h"

bool TecladoVisible = false;

namespace {

// Loaded again at every initialisation, as the caption button's face.
CBitmap BitmapBotonAceptar;

} // namespace

BEGIN_MESSAGE_MAP(CDialogoZUVEX, CDialog)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CNonFSDialog, CDialog)
    ON_WM_ACTIVATE()
    ON_WM_SETTINGCHANGE()
END_MESSAGE_MAP()

CDialogoZUVEX::CDialogoZUVEX() = default;

CDialogoZUVEX::CDialogoZUVEX(UINT plantilla, CWnd* padre) : CDialog(plantilla, padre) {}

CDialogoZUVEX::~CDialogoZUVEX() = default;

void CDialogoZUVEX::OnLButtonDown(UINT flags, CPoint punto) { CDialog::OnLButtonDown(flags, punto); }

void CDialogoZUVEX::MostrarTecladoPantalla(HWND) {}

BOOL CDialogoZUVEX::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Reset here so that a dialog object shown a second time does not start with the state of its
    // previous showing.
    Inicializado = false;
    ComboConFoco = nullptr;
    if (BotonAceptarTitulo != 0) {
        BitmapBotonAceptar.DeleteObject();
        BitmapBotonAceptar.LoadBitmap(BmpBotonAceptarTitulo);
        InsertarBotonTitulo(*this, IDOK, 1, static_cast<HBITMAP>(BitmapBotonAceptar.GetSafeHandle()));
    }
    // Keyboard decisions start when this comes back, after the focus
    // notifications of building and showing the dialog.
    PostMessage(WM_COMMAND, MAKEWPARAM(0, NOTIFICACION_INICIALIZADO), 0);
    return TRUE;
}

// SaltosTeclado counts focus events still to be ignored: with 2, the first two calls just count
// down and the third asks for the keyboard.
void CDialogoZUVEX::TeclaSiNoSalto(HWND control)
{
    if (SaltosTeclado > 0)
        --SaltosTeclado;
    else
        MostrarTecladoPantalla(control);
}

BOOL CDialogoZUVEX::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT codigo = HIWORD(wParam);
    const int id = LOWORD(wParam);
    HWND control = reinterpret_cast<HWND>(lParam);
    if (TecladoActivo && TecladoVisible && Inicializado) {
        CWnd* item = id != 0 ? GetDlgItem(id) : nullptr;
        switch (codigo) {
        case EN_SETFOCUS:
            // A pending skip is used up even by a read-only field, because the style is tested
            // afterwards.
            if (SaltosTeclado > 0)
                --SaltosTeclado;
            else if (item == nullptr || (item->GetStyle() & ES_READONLY) == 0)
                MostrarTecladoPantalla(control);
            break;
        case CBN_DBLCLK:
            if (control != nullptr)
                MostrarTecladoPantalla(control);
            break;
        case NOTIFICACION_COMBO_DIFERIDA:
            if (ComboConFoco != nullptr)
                TeclaSiNoSalto(ComboConFoco);
            break;
        // A combo with entries is decided later, through a posted message. If its list drops down
        // meanwhile, CBN_DROPDOWN clears ComboConFoco and the deferred message does nothing. An
        // empty combo is decided at once.
        case CBN_SETFOCUS:
            ComboConFoco = control;
            if (item != nullptr) {
                // A list that the same tap drops down announces itself first.
                if (item->SendMessage(CB_GETCOUNT) != 0)
                    PostMessage(WM_COMMAND, MAKEWPARAM(id, NOTIFICACION_COMBO_DIFERIDA), lParam);
                else
                    TeclaSiNoSalto(ComboConFoco);
            }
            break;
        case CBN_DROPDOWN:
            ComboConFoco = nullptr;
            break;
        default:
            break;
        }
    } else if (codigo == NOTIFICACION_INICIALIZADO) {
        Inicializado = true;
    }
    return CDialog::OnCommand(wParam, lParam);
}

int InsertarBotonTitulo(CWnd& ventana, UINT comando, int margenDerecho, HBITMAP imagen)
{
    ostrel::platform::AddCaptionButton(ventana, comando, margenDerecho, imagen);
    return 1;
}

int QuitarBotonTitulo(CWnd& ventana) { return ostrel::platform::RemoveCaptionButton(ventana); }

// Gives 0 when there is no bitmap to query, as Alto does.
int CXBitmap::Ancho() const
{
    BITMAP info;
    return GetBitmap(&info) ? static_cast<int>(info.bmWidth) : 0;
}

int CXBitmap::Alto() const
{
    BITMAP info;
    return GetBitmap(&info) ? static_cast<int>(info.bmHeight) : 0;
}

void CXBitmap::Dibujar(CDC* dc, int x, int y)
{
    CDC origen;
    origen.CreateCompatibleDC(dc);
    CBitmap* anterior = origen.SelectObject(this);
    dc->BitBlt(x, y, Ancho(), Alto(), &origen, 0, 0, SRCCOPY);
    // The bitmap must be out of the context before that is destroyed, or it could not be selected
    // elsewhere.
    origen.SelectObject(anterior);
}

void CXBitmap::DibujarEscalado(CDC* dc, int x, int y, int ancho, int alto)
{
    CDC origen;
    origen.CreateCompatibleDC(dc);
    CBitmap* anterior = origen.SelectObject(this);
    dc->StretchBlt(x, y, ancho, alto, &origen, 0, 0, Ancho(), Alto(), SRCCOPY);
    origen.SelectObject(anterior);
}

// Combines target and image by XOR, AND with a mask, and XOR again. With target 0x0F and image
// 0x35 the first step gives 0x3A. Where the mask is black this becomes 0 and then 0x35, the image;
// where it is white it stays 0x3A and returns to 0x0F, the target.
void CXBitmap::DibujarTransparente(CDC* dc, int x, int y, COLORREF transparente)
{
    // These colours are what the one-bit mask expands to on the target: 0 bits take the text
    // colour and 1 bits the background. The AND step relies on them being black and white.
    const COLORREF fondoPrevio = dc->SetBkColor(ColorFondo);
    const COLORREF textoPrevio = dc->SetTextColor(ColorTexto);
    const int ancho = Ancho();
    const int alto = Alto();
    CDC imagen, mascara;
    imagen.CreateCompatibleDC(dc);
    mascara.CreateCompatibleDC(dc);
    CBitmap* imagenPrevia = imagen.SelectObject(this);
    CBitmap bitsMascara;
    bitsMascara.CreateBitmap(ancho, alto, 1, 1, nullptr);
    CBitmap* mascaraPrevia = mascara.SelectObject(&bitsMascara);
    // White in the mask where the image has the transparent colour.
    imagen.SetBkColor(transparente);
    mascara.BitBlt(0, 0, ancho, alto, &imagen, 0, 0, SRCCOPY);
    dc->BitBlt(x, y, ancho, alto, &imagen, 0, 0, SRCINVERT);
    dc->BitBlt(x, y, ancho, alto, &mascara, 0, 0, SRCAND);
    dc->BitBlt(x, y, ancho, alto, &imagen, 0, 0, SRCINVERT);
    imagen.SelectObject(imagenPrevia);
    // The mask bitmap is destroyed on return, before the contexts, and must not be selected by
    // then.
    mascara.SelectObject(mascaraPrevia);
    dc->SetBkColor(fondoPrevio);
    dc->SetTextColor(textoPrevio);
}
