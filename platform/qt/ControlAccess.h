#pragma once
// What the control classes share: their widget of a given Qt class, quiet
// changes, the search and sorted place of a text among items, and the
// face colour of read-only edits.
#include <QString>
#include <QStringList>
#include <QWidget>

#include "platform/UiThread.h"
#include "platform/qt/Internal.h"

namespace ostrel::platform {

// Read-only edits show the face colour, as the window system draws them.
inline void ShowReadOnly(QWidget* w, bool read_only)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, read_only ? QColor(ToRgb(GetSysColor(COLOR_BTNFACE))) : QColor(Qt::white));
    w->setPalette(p);
}

inline WindowData* DataOf(const CWnd* wnd)
{
    return wnd ? wnd->Data() : nullptr;
}

template <class W>
W* As(const CWnd* wnd)
{
    WindowData* d = DataOf(wnd);
    return d ? qobject_cast<W*>(d->widget.data()) : nullptr;
}

// Runs a change of a control as the program's, not the user's: no
// notification goes out for it, as the window system does for most changes.
template <class F>
auto Quietly(const CWnd* wnd, F&& fn)
{
    return CallOnUiThread([&] {
        WindowData* d = DataOf(wnd);
        const bool saved = d ? d->programmatic : false;
        if (d)
            d->programmatic = true;
        struct Restore {
            WindowData* d;
            bool saved;
            ~Restore() { if (d) d->programmatic = saved; }
        } restore{d, saved};
        return fn();
    });
}

inline int FindExact(const QStringList& items, int start, const char* text, bool prefix)
{
    const QString wanted = ToQt(text);
    const int n = static_cast<int>(items.size());
    for (int k = 0; k < n; ++k) {
        const int i = (start + 1 + k) % n;
        const QString& item = items[i];
        const bool match = prefix ? item.startsWith(wanted, Qt::CaseInsensitive)
                                  : item.compare(wanted, Qt::CaseInsensitive) == 0;
        if (match)
            return i;
    }
    return -1;
}

inline int SortedPosition(const QStringList& items, const QString& text)
{
    int i = 0;
    while (i < items.size() && items[i].compare(text, Qt::CaseInsensitive) <= 0)
        ++i;
    return i;
}

} // namespace ostrel::platform
