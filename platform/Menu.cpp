// Pop-up menus: items kept here, shown as a QMenu when tracked.
#include "platform/Menu.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPointer>

#include "platform/UiThread.h"
#include "platform/qt/Internal.h"

namespace ostrel::platform {
namespace {

struct MenuItem {
    UINT flags = 0;
    UINT_PTR id = 0;
    std::string text;  // Windows-1252
    HMENU submenu = nullptr;
};

struct MenuData {
    std::vector<MenuItem> items;
    CMenu* owner = nullptr;
    std::unique_ptr<CMenu> standin;
};

MenuData* DataOf(HMENU h)
{
    return reinterpret_cast<MenuData*>(h);
}

PopupMenuChooser chooser;
QPoint last_origin;

void Collect(HMENU h, const std::string& prefix, std::vector<PopupMenuItem>& out)
{
    for (const MenuItem& item : DataOf(h)->items) {
        if (item.flags & MF_SEPARATOR)
            continue;
        const std::string text = StripPrefix(ToQt(item.text.c_str())).toStdString();
        const std::string path = prefix.empty() ? text : prefix + " > " + text;
        PopupMenuItem entry;
        entry.path = path;
        entry.enabled = !(item.flags & (MF_GRAYED | MF_DISABLED));
        if (item.flags & MF_POPUP) {
            out.push_back(entry);
            Collect(item.submenu, path, out);
        } else {
            entry.id = static_cast<UINT>(item.id);
            out.push_back(entry);
        }
    }
}

void Build(QMenu* menu, HMENU h)
{
    for (const MenuItem& item : DataOf(h)->items) {
        if (item.flags & MF_SEPARATOR) {
            menu->addSeparator();
            continue;
        }
        // Qt marks mnemonics with '&' too. Leading blanks, which some
        // entries carry, would only shift those entries out of line with
        // the others: the menu draws its own margin.
        QString text = ToQt(item.text.c_str());
        while (text.startsWith(QLatin1Char(' ')))
            text.remove(0, 1);
        if (item.flags & MF_POPUP) {
            QMenu* sub = menu->addMenu(text);
            sub->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
            Build(sub, item.submenu);
            continue;
        }
        QAction* a = menu->addAction(text);
        a->setData(QVariant::fromValue<qulonglong>(item.id));
        a->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
        if (item.flags & MF_CHECKED) {
            a->setCheckable(true);
            a->setChecked(true);
        }
    }
}

int Find(MenuData* d, UINT item, UINT flags)
{
    if (flags & MF_BYPOSITION)
        return static_cast<int>(item) < static_cast<int>(d->items.size()) ? static_cast<int>(item) : -1;
    for (std::size_t i = 0; i < d->items.size(); ++i)
        if (!(d->items[i].flags & (MF_POPUP | MF_SEPARATOR)) && d->items[i].id == item)
            return static_cast<int>(i);
    return -1;
}

} // namespace

void SetPopupMenuChooser(PopupMenuChooser c)
{
    chooser = std::move(c);
}

POINT LastPopupMenuOrigin()
{
    return CallOnUiThread([] { return POINT{last_origin.x(), last_origin.y()}; });
}

} // namespace ostrel::platform

using namespace ostrel::platform;

CMenu::~CMenu()
{
    DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU menu)
{
    MenuData* d = DataOf(menu);
    if (!d)
        return nullptr;
    if (d->owner)
        return d->owner;
    if (!d->standin) {
        d->standin = std::make_unique<CMenu>();
        d->standin->m_hMenu = menu;
    }
    return d->standin.get();
}

BOOL CMenu::CreatePopupMenu()
{
    DestroyMenu();
    auto* d = new MenuData;
    d->owner = this;
    m_hMenu = reinterpret_cast<HMENU>(d);
    return TRUE;
}

BOOL CMenu::DestroyMenu()
{
    MenuData* d = DataOf(m_hMenu);
    if (!d)
        return FALSE;
    m_hMenu = nullptr;
    if (d->owner != this)
        return TRUE;  // a stand-in handed out by FromHandle: the menu is not ours
    d->owner = nullptr;
    if (d->standin)
        d->standin->m_hMenu = nullptr;
    delete d;
    return TRUE;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, const char* text)
{
    return InsertMenu(static_cast<UINT>(-1), flags | MF_BYPOSITION, id, text);
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR id, const char* text)
{
    MenuData* d = DataOf(m_hMenu);
    if (!d)
        return FALSE;
    MenuItem item;
    item.flags = flags & ~MF_BYPOSITION;
    item.text = text ? text : "";
    if (flags & MF_POPUP)
        item.submenu = reinterpret_cast<HMENU>(id);
    else
        item.id = id;
    int at = static_cast<int>(d->items.size());
    if (position != static_cast<UINT>(-1)) {
        const int found = Find(d, position, flags);
        if (found >= 0)
            at = found;
    }
    d->items.insert(d->items.begin() + at, item);
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT position, UINT flags)
{
    MenuData* d = DataOf(m_hMenu);
    const int i = d ? Find(d, position, flags) : -1;
    if (i < 0)
        return FALSE;
    d->items.erase(d->items.begin() + i);
    return TRUE;
}

namespace {
// Sets the flags of `mask` of an item to those of `flags`; answers the old
// ones, or -1 when there is no such item.
UINT ChangeItemFlags(HMENU menu, UINT item, UINT flags, UINT mask)
{
    MenuData* d = DataOf(menu);
    const int i = d ? Find(d, item, flags) : -1;
    if (i < 0)
        return static_cast<UINT>(-1);
    MenuItem& m = d->items[static_cast<std::size_t>(i)];
    const UINT old = m.flags & mask;
    m.flags = (m.flags & ~mask) | (flags & mask);
    return old;
}
} // namespace

UINT CMenu::EnableMenuItem(UINT item, UINT enable)
{
    return ChangeItemFlags(m_hMenu, item, enable, MF_GRAYED | MF_DISABLED);
}

UINT CMenu::CheckMenuItem(UINT item, UINT check)
{
    return ChangeItemFlags(m_hMenu, item, check, MF_CHECKED);
}

int CMenu::GetMenuItemCount() const
{
    MenuData* d = DataOf(m_hMenu);
    return d ? static_cast<int>(d->items.size()) : -1;
}

UINT CMenu::GetMenuItemID(int position) const
{
    MenuData* d = DataOf(m_hMenu);
    if (!d || position < 0 || position >= static_cast<int>(d->items.size()))
        return static_cast<UINT>(-1);
    const MenuItem& m = d->items[static_cast<std::size_t>(position)];
    if (m.flags & MF_POPUP)
        return static_cast<UINT>(-1);
    return m.flags & MF_SEPARATOR ? 0 : static_cast<UINT>(m.id);
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const
{
    MenuData* d = DataOf(m_hMenu);
    const int i = d ? Find(d, item, flags) : -1;
    text = i >= 0 ? d->items[static_cast<std::size_t>(i)].text.c_str() : "";
    return text.GetLength();
}

CMenu* CMenu::GetSubMenu(int position) const
{
    MenuData* d = DataOf(m_hMenu);
    if (!d || position < 0 || position >= static_cast<int>(d->items.size()))
        return nullptr;
    const MenuItem& m = d->items[static_cast<std::size_t>(position)];
    return (m.flags & MF_POPUP) ? FromHandle(m.submenu) : nullptr;
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const RECT*)
{
    if (!m_hMenu)
        return FALSE;
    const HMENU menu = m_hMenu;
    const UINT chosen = CallOnUiThread([&]() -> UINT {
        // A menu of a window shown through a view opens as its own window.
        QMenu popup(TopLevelWindow(WidgetOf(owner)));
        Build(&popup, menu);
        QPoint at(x, y);
        const QSize size = popup.sizeHint();
        if (flags & TPM_CENTERALIGN)
            at.rx() -= size.width() / 2;
        else if (flags & TPM_RIGHTALIGN)
            at.rx() -= size.width();
        if (flags & TPM_VCENTERALIGN)
            at.ry() -= size.height() / 2;
        else if (flags & TPM_BOTTOMALIGN)
            at.ry() -= size.height();
        last_origin = at;
        if (chooser) {
            std::vector<PopupMenuItem> items;
            Collect(menu, "", items);
            return chooser(items);
        }
        QAction* a = popup.exec(at);
        return a ? static_cast<UINT>(a->data().value<qulonglong>()) : 0;
    });
    if (flags & TPM_RETURNCMD)
        return static_cast<BOOL>(chosen);
    if (chosen && owner && !(flags & TPM_NONOTIFY))
        owner->PostMessage(WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    return TRUE;
}
