/*
 * Draws and runs buttons that are not windows of their own, along with popup menu options and a
 * bitmap button that answers to Enter. A CBoton gets its size from its bitmaps or from the caller,
 * then its place from FijarPosicion; hit tests and drawing rely on both. The drawing methods
 * choose a bitmap and a text and leave the painting to Componer. Buttons and options share one
 * callback form, a function called with a context pointer and a value.
 */
#include "app/dialogs/CBoton.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int MaxTexto = 64;

// `destino` needs MaxTexto + 1 bytes, as the terminator may go at index 64. strncpy writes none
// when the text has 64 characters or more, hence the explicit one.
void CopiarTexto(char* destino, const char* texto)
{
    std::strncpy(destino, texto, MaxTexto);
    destino[MaxTexto] = '\0';
}

} // namespace

CBoton::CBoton() { Reiniciar(); }

CBoton::CBoton(int normal, int pulsado, int resaltado, FuncionBoton funcion, void* contexto, int valor)
{
    Reiniciar();
    FijarBitmaps(normal, pulsado, resaltado);
    m_funcion = funcion;
    m_contexto = contexto;
    m_valor = valor;
    m_tieneBitmaps = 1;
    // Of the constructors, only the three-bitmap one and the one that delegates to it set this
    // flag.
    m_navegable = 1;
    Medir();
}

CBoton::CBoton(int normal, int pulsado, int resaltado, const char* texto, int tamanoFuente, int izquierda,
               int arriba, int derecha, int abajo, FuncionBoton funcion, void* contexto, int valor)
    : CBoton(normal, pulsado, resaltado, funcion, contexto, valor)
{
    FijarTexto(texto);
    m_tamanoFuente = tamanoFuente;
    m_rectTexto = CRect(izquierda, arriba, derecha, abajo);
    m_tieneRectTexto = 1;
}

// A button without bitmaps: the size comes from the caller, so Medir is not called, and `fondo` is
// what fills it behind the text.
CBoton::CBoton(const char* texto, int tamanoFuente, int ancho, int alto, COLORREF fondo, FuncionBoton funcion,
               void* contexto, int valor)
{
    Reiniciar();
    FijarTexto(texto);
    m_tamanoFuente = tamanoFuente;
    m_ancho = ancho;
    m_alto = alto;
    m_fondo = fondo;
    m_funcion = funcion;
    m_contexto = contexto;
    m_valor = valor;
}

CBoton::CBoton(int bitmap, FuncionBoton funcion, void* contexto, int valor)
{
    Reiniciar();
    // The same bitmap serves the three states, so the button looks alike whether pressed,
    // highlighted or at rest.
    FijarBitmaps(bitmap, bitmap, bitmap);
    m_funcion = funcion;
    m_contexto = contexto;
    m_valor = valor;
    m_tieneBitmaps = 1;
    Medir();
}

CBoton::CBoton(int bitmap, const char* texto, int tamanoFuente, int izquierda, int arriba, int derecha, int abajo,
               FuncionBoton funcion, void* contexto, int valor)
    : CBoton(bitmap, funcion, contexto, valor)
{
    FijarTexto(texto);
    m_tamanoFuente = tamanoFuente;
    m_rectTexto = CRect(izquierda, arriba, derecha, abajo);
    m_tieneRectTexto = 1;
}

// The constructors start from these values, directly or by delegation, and then set only what
// differs. It also forgets position and text, so it must run before any other setting.
void CBoton::Reiniciar()
{
    m_bmpNormal = m_bmpPulsado = m_bmpResaltado = 0;
    m_funcion = nullptr;
    m_contexto = nullptr;
    m_valor = 0;
    m_rect = CRect(0, 0, 0, 0);
    m_alto = m_ancho = 0;
    m_identificador = -1;
    m_tipo = 1;
    m_estado = 0;
    m_texto[0] = '\0';
    m_tamanoFuente = 0;
    m_fondo = RGB(255, 255, 255);
    m_tieneBitmaps = 0;
    m_navegable = 0;
    m_rectTexto = CRect(0, 0, 0, 0);
    m_tieneRectTexto = 0;
}

void CBoton::FijarBitmaps(int normal, int pulsado, int resaltado)
{
    m_bmpNormal = normal;
    m_bmpPulsado = pulsado;
    m_bmpResaltado = resaltado;
}

// A null text keeps the previous one; an empty text clears it.
void CBoton::FijarTexto(const char* texto)
{
    if (texto != nullptr)
        CopiarTexto(m_texto, texto);
}

// Takes the largest width and the largest height separately: bitmaps of 40x20 and 32x24 give
// 40x24. Ids of 0 and bitmaps that fail to load are skipped, and if none loads the size is 0x0.
void CBoton::Medir()
{
    m_ancho = m_alto = 0;
    for (int id : {m_bmpNormal, m_bmpPulsado, m_bmpResaltado}) {
        CBitmap bitmap;
        BITMAP info;
        if (id == 0 || !bitmap.LoadBitmap(static_cast<UINT>(id)) || !bitmap.GetBitmap(&info))
            continue;
        m_ancho = std::max<int>(m_ancho, info.bmWidth);
        m_alto = std::max<int>(m_alto, info.bmHeight);
    }
}

// Uses the size known at this moment, so the button must be measured first; the rectangle does not
// follow later changes of size.
void CBoton::FijarPosicion(int x, int y) { m_rect = CRect(x, y, x + m_ancho, y + m_alto); }

// The right and bottom edges are outside: at x = 10 with width 40, columns 10 to 49 count and 50
// does not, so two adjoining buttons never both claim a point.
bool CBoton::Contiene(CPoint punto) const
{
    return punto.x >= m_rect.left && punto.x < m_rect.right && punto.y >= m_rect.top && punto.y < m_rect.bottom;
}

CPoint CBoton::Centro() const { return CPoint((m_rect.left + m_rect.right) / 2, (m_rect.top + m_rect.bottom) / 2); }

void CBoton::Ejecutar()
{
    if (m_funcion != nullptr)
        m_funcion(m_contexto, m_valor);
}

// Paints background, bitmap and text on a bitmap in memory and copies the finished result to the
// button's place in one step, so the half-drawn stages never reach `destino`.
void CBoton::Componer(CDC* destino, CBitmap* fuente, const char* texto, bool usarRectTexto)
{
    CDC trabajo;
    trabajo.CreateCompatibleDC(destino);
    CBitmap imagen;
    imagen.CreateCompatibleBitmap(destino, m_ancho, m_alto);
    CBitmap* anterior = trabajo.SelectObject(&imagen);
    // Without a source bitmap this colour is the whole background of the button.
    trabajo.FillSolidRect(0, 0, m_ancho, m_alto, m_fondo);
    if (fuente != nullptr) {
        CDC origen;
        origen.CreateCompatibleDC(destino);
        CBitmap* previo = origen.SelectObject(fuente);
        trabajo.BitBlt(0, 0, m_ancho, m_alto, &origen, 0, 0, SRCCOPY);
        // The caller owns `fuente` and destroys it later; GDI does not delete a bitmap still
        // selected in a device context.
        origen.SelectObject(previo);
    }
    // A font size of 0, as in the constructors that take no text, draws none even if one is set
    // later.
    if (texto[0] != '\0' && m_tamanoFuente > 0) {
        CFont fuenteTexto;
        fuenteTexto.CreateFont(m_tamanoFuente, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "Sans Serif");
        CFont* fuentePrevia = trabajo.SelectObject(&fuenteTexto);
        trabajo.SetTextColor(RGB(0, 0, 0));
        trabajo.SetBkMode(TRANSPARENT);
        CRect r = usarRectTexto ? m_rectTexto : CRect(0, 0, m_ancho, m_alto);
        trabajo.DrawText(texto, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
        trabajo.SelectObject(fuentePrevia);
    }
    // The copy needs `imagen` still selected. It is deselected right after, because it is
    // destroyed before `trabajo`, which was declared earlier.
    destino->BitBlt(m_rect.left, m_rect.top, m_ancho, m_alto, &trabajo, 0, 0, SRCCOPY);
    trabajo.SelectObject(anterior);
}

// State 1 takes the pressed bitmap, 2 the highlighted one and any other value the normal one. A
// button without bitmaps has a single look, so its state is recorded as 0 whatever was asked.
void CBoton::Dibujar(CDC* destino, int estado)
{
    CBitmap fuente;
    bool conFuente = false;
    if (m_tieneBitmaps) {
        const int id = estado == 1 ? m_bmpPulsado : estado == 2 ? m_bmpResaltado : m_bmpNormal;
        conFuente = fuente.LoadBitmap(static_cast<UINT>(id)) != 0;
    } else {
        estado = 0;
    }
    m_estado = estado;
    Componer(destino, conFuente ? &fuente : nullptr, m_texto, m_tieneRectTexto != 0);
}

// Changes neither the stored text nor the state, so the next Dibujar brings the usual look back.
void CBoton::DibujarBitmap(CDC* destino, int bitmap)
{
    CBitmap fuente;
    const bool cargado = fuente.LoadBitmap(static_cast<UINT>(bitmap)) != 0;
    Componer(destino, cargado ? &fuente : nullptr, "", false);
}

void CBoton::DibujarTexto(CDC* destino, const char* texto)
{
    // The text is kept, so later calls to Dibujar show it too; a null one repaints the text
    // already stored.
    FijarTexto(texto);
    Componer(destino, nullptr, m_texto, m_tieneRectTexto != 0);
}

void CBoton::DibujarBitmapTexto(CDC* destino, int bitmap, const char* texto)
{
    FijarTexto(texto);
    CBitmap fuente;
    const bool cargado = fuente.LoadBitmap(static_cast<UINT>(bitmap)) != 0;
    Componer(destino, cargado ? &fuente : nullptr, m_texto, true);
}

// Type -1 is none of those AnadirOpcion handles, so a default option adds nothing to a menu.
COpcionPopup::COpcionPopup()
    : m_tipo(-1), m_identificador(0), m_texto{}, m_funcion(nullptr), m_contexto(nullptr), m_valor(0)
{
}

COpcionPopup::COpcionPopup(int tipo, const char* texto, FuncionBoton funcion, void* contexto, int valor)
    : m_tipo(tipo), m_identificador(0), m_texto{}, m_funcion(funcion), m_contexto(contexto), m_valor(valor)
{
    FijarTexto(texto);
}

void COpcionPopup::FijarTexto(const char* texto)
{
    // Here an empty text is ignored as well as a null one, so a text once set cannot be cleared
    // this way.
    if (texto != nullptr && texto[0] != '\0')
        CopiarTexto(m_texto, texto);
}

void COpcionPopup::Ejecutar()
{
    if (m_funcion != nullptr)
        m_funcion(m_contexto, m_valor);
}

CColorMenu::CColorMenu(const char*, int, COLORREF texto, COLORREF fondo, COLORREF fondoTitulo, COLORREF textoTitulo)
    : m_fondo(fondo), m_texto(texto), m_fondoTitulo(fondoTitulo), m_textoTitulo(textoTitulo)
{
}

CColorMenu::~CColorMenu() = default;

// Types 0, 1 and 4 add a command, a separator and a submenu; any other type is ignored. `submenu`
// is used only by type 4.
void CColorMenu::AnadirOpcion(const COpcionPopup& opcion, HMENU submenu)
{
    switch (opcion.Tipo()) {
    case 0:
        AppendMenu(MF_STRING, static_cast<UINT_PTR>(opcion.Identificador()), opcion.Texto());
        break;
    case 1:
        AppendMenu(MF_SEPARATOR, IdSeparadorMenu, nullptr);
        break;
    case 4:
        // With MF_POPUP the id argument carries the submenu's handle. The submenu then belongs to
        // this menu and is destroyed with it.
        AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), opcion.Texto());
        break;
    default:
        break;
    }
}

CMyBitmapButton::~CMyBitmapButton() = default;

BOOL CMyBitmapButton::PreTranslateMessage(MSG* msg)
{
    // Enter is turned into a click on this button before the dialog can take the key for its
    // default button; TRUE ends the handling of the message.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        SendMessage(BM_CLICK);
        return TRUE;
    }
    return CBitmapButton::PreTranslateMessage(msg);
}
