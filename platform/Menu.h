#pragma once
// Menus: pop-up menus built item by item and shown with TrackPopupMenu, which
// runs until the user picks an item or dismisses the menu.
#include <functional>
#include <string>
#include <vector>

#include "platform/Wnd.h"

constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;

constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_TOPALIGN = 0x0000;
constexpr UINT TPM_LEFTBUTTON = 0x0000;
constexpr UINT TPM_CENTERALIGN = 0x0004;
constexpr UINT TPM_RIGHTALIGN = 0x0008;
constexpr UINT TPM_VCENTERALIGN = 0x0010;
constexpr UINT TPM_BOTTOMALIGN = 0x0020;
constexpr UINT TPM_NONOTIFY = 0x0080;
constexpr UINT TPM_RETURNCMD = 0x0100;

class CMenu {
public:
    CMenu() = default;
    virtual ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU m_hMenu = nullptr;
    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }
    static CMenu* FromHandle(HMENU menu);

    BOOL CreatePopupMenu();
    BOOL CreateMenu() { return CreatePopupMenu(); }
    BOOL DestroyMenu();
    // MF_STRING with a command id, MF_SEPARATOR, or MF_POPUP with the HMENU
    // of a sub-menu as `id`.
    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, const char* text = nullptr);
    BOOL InsertMenu(UINT position, UINT flags, UINT_PTR id = 0, const char* text = nullptr);
    BOOL DeleteMenu(UINT position, UINT flags);
    BOOL RemoveMenu(UINT position, UINT flags) { return DeleteMenu(position, flags); }
    UINT EnableMenuItem(UINT item, UINT enable);
    UINT CheckMenuItem(UINT item, UINT check);
    int GetMenuItemCount() const;
    UINT GetMenuItemID(int position) const;
    int GetMenuString(UINT item, CString& text, UINT flags) const;
    CMenu* GetSubMenu(int position) const;
    // Shows the menu at screen point (x, y). With TPM_RETURNCMD answers the
    // chosen command (0 when dismissed); otherwise the command is posted to
    // `owner` as WM_COMMAND and the answer is TRUE.
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const RECT* rect = nullptr);
};

namespace ostrel::platform {

// What a pop-up menu shows when it opens, for the test harness.
struct PopupMenuItem {
    std::string path;  // UTF-8 texts from the top menu down, joined by " > "
    UINT id = 0;       // 0 for separators and sub-menu items
    bool enabled = true;
};
// While a chooser is installed, menus are not shown: the chooser answers the
// command picked (0: dismissed).
using PopupMenuChooser = std::function<UINT(const std::vector<PopupMenuItem>& items)>;
void SetPopupMenuChooser(PopupMenuChooser chooser);
// The screen point where the last pop-up menu's top-left corner went, after
// its alignment flags (also while a chooser answers in its place).
POINT LastPopupMenuOrigin();

} // namespace ostrel::platform
