#pragma once
// Windows: the framework's CWnd with its message maps, dialog data exchange,
// timers and posted messages. A window call made from a worker thread runs on
// the user-interface thread (waited for only when it answers something).
#include <cstdint>

#include "platform/CString.h"
#include "platform/Geometry.h"
#include "platform/Gdi.h"
#include "platform/WinUser.h"

class CWnd;
class CDataExchange;
class CMenu;
using INT_PTR = std::intptr_t;

namespace ostrel::platform {
struct WindowData;
}

// One entry of a message map: which message (and for commands and
// notifications which code and control identifiers) goes to which handler.
struct MessageMapEntry {
    UINT message;
    UINT code;
    UINT id_first;
    UINT id_last;
    LRESULT (*handler)(CWnd* wnd, WPARAM wParam, LPARAM lParam);
};

struct MessageMap {
    const MessageMap* (*base)();
    const MessageMapEntry* entries;
};

#define DECLARE_MESSAGE_MAP()                                   \
protected:                                                      \
    static const MessageMap* GetThisMessageMap();               \
    const MessageMap* GetMessageMap() const override;           \
private:

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                 \
    const MessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const MessageMap* theClass::GetThisMessageMap()                            \
    {                                                                          \
        using ThisClass = theClass;                                            \
        using TheBaseClass = baseClass;                                        \
        static const MessageMapEntry entries[] = {

#define END_MESSAGE_MAP()                                                      \
        {0, 0, 0, 0, nullptr}};                                                \
        static const MessageMap map = {&TheBaseClass::GetThisMessageMap, entries}; \
        return &map;                                                           \
    }

#define OSTREL_MSG_ENTRY(msg, code, first, last, body)                         \
    {msg, code, first, last, [](CWnd* w, WPARAM wParam, LPARAM lParam) -> LRESULT { \
        (void)wParam; (void)lParam; auto* self = static_cast<ThisClass*>(w); body }},

// Internal message that carries every control-colour request to OnCtlColor.
constexpr UINT WM_CTLCOLOR_INTERNAL = 0x0019;
struct CtlColorRequest { CWnd* control; UINT kind; };

#define ON_WM_PAINT() OSTREL_MSG_ENTRY(WM_PAINT, 0, 0, 0, self->OnPaint(); return 0;)
#define ON_WM_ERASEBKGND() OSTREL_MSG_ENTRY(WM_ERASEBKGND, 0, 0, 0, \
    return self->OnEraseBkgnd(reinterpret_cast<CDC*>(wParam));)
#define ON_WM_LBUTTONDOWN() OSTREL_MSG_ENTRY(WM_LBUTTONDOWN, 0, 0, 0, \
    self->OnLButtonDown(static_cast<UINT>(wParam), CPoint(lParam)); return 0;)
#define ON_WM_LBUTTONUP() OSTREL_MSG_ENTRY(WM_LBUTTONUP, 0, 0, 0, \
    self->OnLButtonUp(static_cast<UINT>(wParam), CPoint(lParam)); return 0;)
#define ON_WM_LBUTTONDBLCLK() OSTREL_MSG_ENTRY(WM_LBUTTONDBLCLK, 0, 0, 0, \
    self->OnLButtonDblClk(static_cast<UINT>(wParam), CPoint(lParam)); return 0;)
#define ON_WM_MOUSEMOVE() OSTREL_MSG_ENTRY(WM_MOUSEMOVE, 0, 0, 0, \
    self->OnMouseMove(static_cast<UINT>(wParam), CPoint(lParam)); return 0;)
#define ON_WM_KEYDOWN() OSTREL_MSG_ENTRY(WM_KEYDOWN, 0, 0, 0, \
    self->OnKeyDown(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); return 0;)
#define ON_WM_KEYUP() OSTREL_MSG_ENTRY(WM_KEYUP, 0, 0, 0, \
    self->OnKeyUp(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); return 0;)
#define ON_WM_CHAR() OSTREL_MSG_ENTRY(WM_CHAR, 0, 0, 0, \
    self->OnChar(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); return 0;)
#define ON_WM_TIMER() OSTREL_MSG_ENTRY(WM_TIMER, 0, 0, 0, \
    self->OnTimer(static_cast<UINT_PTR>(wParam)); return 0;)
#define ON_WM_CTLCOLOR() OSTREL_MSG_ENTRY(WM_CTLCOLOR_INTERNAL, 0, 0, 0, \
    auto* r = reinterpret_cast<const CtlColorRequest*>(lParam); \
    return reinterpret_cast<LRESULT>(self->OnCtlColor(reinterpret_cast<CDC*>(wParam), r->control, r->kind));)
#define ON_WM_SHOWWINDOW() OSTREL_MSG_ENTRY(WM_SHOWWINDOW, 0, 0, 0, \
    self->OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam)); return 0;)
#define ON_WM_SIZE() OSTREL_MSG_ENTRY(WM_SIZE, 0, 0, 0, \
    self->OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); return 0;)
#define ON_WM_DESTROY() OSTREL_MSG_ENTRY(WM_DESTROY, 0, 0, 0, self->OnDestroy(); return 0;)
#define ON_WM_CLOSE() OSTREL_MSG_ENTRY(WM_CLOSE, 0, 0, 0, self->OnClose(); return 0;)
#define ON_WM_SETFOCUS() OSTREL_MSG_ENTRY(WM_SETFOCUS, 0, 0, 0, \
    self->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))); return 0;)
#define ON_WM_KILLFOCUS() OSTREL_MSG_ENTRY(WM_KILLFOCUS, 0, 0, 0, \
    self->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))); return 0;)
#define ON_WM_SETTINGCHANGE() OSTREL_MSG_ENTRY(WM_SETTINGCHANGE, 0, 0, 0, \
    self->OnSettingChange(static_cast<UINT>(wParam), reinterpret_cast<const char*>(lParam)); return 0;)
#define ON_WM_ACTIVATE() OSTREL_MSG_ENTRY(WM_ACTIVATE, 0, 0, 0, \
    self->OnActivate(LOWORD(wParam), CWnd::FromHandle(reinterpret_cast<HWND>(lParam)), HIWORD(wParam)); return 0;)
#define ON_MESSAGE(msg, fn) OSTREL_MSG_ENTRY(msg, 0, 0, 0, return self->fn(wParam, lParam);)
#define ON_COMMAND(id, fn) OSTREL_MSG_ENTRY(WM_COMMAND, 0, id, id, self->fn(); return 1;)
#define ON_COMMAND_RANGE(first, last, fn) OSTREL_MSG_ENTRY(WM_COMMAND, 0, first, last, \
    self->fn(LOWORD(wParam)); return 1;)
#define ON_CONTROL(code, id, fn) OSTREL_MSG_ENTRY(WM_COMMAND, code, id, id, self->fn(); return 1;)
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_BN_DOUBLECLICKED(id, fn) ON_CONTROL(BN_DOUBLECLICKED, id, fn)
#define ON_STN_CLICKED(id, fn) ON_CONTROL(STN_CLICKED, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_EN_SETFOCUS(id, fn) ON_CONTROL(EN_SETFOCUS, id, fn)
#define ON_EN_KILLFOCUS(id, fn) ON_CONTROL(EN_KILLFOCUS, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_CBN_DBLCLK(id, fn) ON_CONTROL(CBN_DBLCLK, id, fn)
#define ON_CBN_SETFOCUS(id, fn) ON_CONTROL(CBN_SETFOCUS, id, fn)
#define ON_CBN_KILLFOCUS(id, fn) ON_CONTROL(CBN_KILLFOCUS, id, fn)
#define ON_CBN_EDITCHANGE(id, fn) ON_CONTROL(CBN_EDITCHANGE, id, fn)
#define ON_CBN_DROPDOWN(id, fn) ON_CONTROL(CBN_DROPDOWN, id, fn)
#define ON_CBN_CLOSEUP(id, fn) ON_CONTROL(CBN_CLOSEUP, id, fn)
#define ON_CBN_SELENDOK(id, fn) ON_CONTROL(CBN_SELENDOK, id, fn)
#define ON_LBN_SELCHANGE(id, fn) ON_CONTROL(LBN_SELCHANGE, id, fn)
#define ON_LBN_DBLCLK(id, fn) ON_CONTROL(LBN_DBLCLK, id, fn)
#define ON_NOTIFY(code, id, fn) OSTREL_MSG_ENTRY(WM_NOTIFY, static_cast<UINT>(code), id, id, \
    LRESULT result = 0; self->fn(reinterpret_cast<NMHDR*>(lParam), &result); return result;)

class CWnd {
public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    // Places in the z-order for SetWindowPos.
    static const CWnd wndTop;
    static const CWnd wndTopMost;
    operator HWND() const { return m_hWnd; }
    // The object that handles the window's messages; nullptr for no window.
    static CWnd* FromHandle(HWND hwnd);

    // A child window of `parent` (or a top-level one), of the class the
    // name gives: "BUTTON", "EDIT", "STATIC", "COMBOBOX", "LISTBOX",
    // "SysListView32", "SysTreeView32", "msctls_progress32"; any other name
    // makes a plain window that paints itself.
    virtual BOOL Create(const char* class_name, const char* window_name, DWORD style,
                        const RECT& rect, CWnd* parent, UINT id);
    virtual BOOL DestroyWindow();
    // Binds this object to control `id` of `parent`: its messages come here.
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    BOOL SubclassWindow(HWND hwnd);
    HWND UnsubclassWindow();

    void SetWindowText(const char* text);
    int GetWindowText(char* buffer, int size) const;
    void GetWindowText(CString& text) const;
    int GetWindowTextLength() const;
    CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const;
    void SetDlgItemText(int id, const char* text);
    int GetDlgItemText(int id, char* buffer, int size) const;
    int GetDlgItemText(int id, CString& text) const;
    void SetDlgItemInt(int id, UINT value, BOOL is_signed = TRUE);
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL is_signed = TRUE) const;
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int first_id, int last_id, int check_id);
    int GetCheckedRadioButton(int first_id, int last_id) const;

    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const;
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL IsWindow() const;
    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* GetParent() const;
    CWnd* GetTopLevelParent() const;
    static CWnd* GetDesktopWindow();
    CWnd* SetCapture();
    static BOOL ReleaseCapture();

    void GetClientRect(RECT* rect) const;
    void GetWindowRect(RECT* rect) const;
    void ClientToScreen(POINT* point) const;
    void ClientToScreen(RECT* rect) const;
    void ScreenToClient(POINT* point) const;
    void ScreenToClient(RECT* rect) const;
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(const RECT* rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insert_after, int x, int y, int cx, int cy, UINT flags);
    void CenterWindow(CWnd* alternate_owner = nullptr);
    void BringWindowToTop();
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);

    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(const RECT* rect, BOOL erase = TRUE);
    void ValidateRect(const RECT* rect);
    void UpdateWindow();
    BOOL RedrawWindow(const RECT* rect = nullptr, CRgn* region = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const;
    CDC* GetDC();
    int ReleaseDC(CDC* dc);

    UINT_PTR SetTimer(UINT_PTR id, UINT elapse_ms, void* unused = nullptr);
    BOOL KillTimer(UINT_PTR id);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    BOOL UpdateData(BOOL save_and_validate = TRUE);

    virtual BOOL PreTranslateMessage(MSG* msg);
    virtual void DoDataExchange(CDataExchange* dx);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void PreSubclassWindow();
    virtual void PostNcDestroy();

    // Internal: the window's data (nullptr without a window).
    ostrel::platform::WindowData* Data() const;

protected:
    // The default processing of the message being handled.
    LRESULT Default();

    // Default handlers: each does the window's default processing. A class
    // routes a message to its own handler through its message map.
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnKeyUp(UINT key, UINT repeat, UINT flags);
    void OnChar(UINT key, UINT repeat, UINT flags);
    void OnTimer(UINT_PTR id);
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    void OnShowWindow(BOOL show, UINT status);
    void OnSize(UINT type, int cx, int cy);
    void OnDestroy();
    void OnClose();
    void OnSetFocus(CWnd* old_focus);
    void OnKillFocus(CWnd* new_focus);
    void OnSettingChange(UINT flags, const char* section);
    void OnActivate(UINT state, CWnd* other, BOOL minimized);

    static const MessageMap* GetThisMessageMap();
    virtual const MessageMap* GetMessageMap() const;

private:
    friend struct ostrel::platform::WindowData;
    friend class CDialog;
    // Finds the handler of a message in the class's map chain.
    const MessageMapEntry* FindHandler(UINT message, UINT code, UINT id) const;
    bool DispatchToMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
};

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
// The size of the screen in the desktop's pixels (before the window scale).
int GetSystemMetrics(int index);
// 0x8000 while the left mouse button (VK_LBUTTON) is held down, else 0; keys
// are not tracked and answer 0.
short GetAsyncKeyState(int vk);

// Dialog data exchange between a window's controls and its members.
class CDataExchange {
public:
    CDataExchange(CWnd* dlg, BOOL save_and_validate);
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    // Marks the exchange failed (the value typed was refused); the caller of
    // UpdateData then sees FALSE. The focus goes to the last control.
    void Fail();
    bool Failed() const { return failed_; }
    void PrepareCtrl(int id) { last_id_ = id; }

private:
    bool failed_ = false;
    int last_id_ = 0;
};

void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, char* buffer, int size);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Text(CDataExchange* dx, int id, long& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
void DDX_Text(CDataExchange* dx, int id, float& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
// `id` is the first radio button of its group; value is the index of the
// checked one, -1 when none.
void DDX_Radio(CDataExchange* dx, int id, int& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& value);
void DDX_CBString(CDataExchange* dx, int id, CString& value);
void DDX_LBIndex(CDataExchange* dx, int id, int& value);
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDV_MaxChars(CDataExchange* dx, const CString& value, int max_chars);

#ifndef afx_msg
#define afx_msg
#endif
