// CEdit on Qt widgets.
#include "platform/CEdit.h"

#include <algorithm>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "platform/UiThread.h"
#include "platform/qt/ControlAccess.h"
#include "platform/qt/Internal.h"

using namespace ostrel::platform;

// WS_CHILD is added here, so callers need not pass it.
BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("EDIT", "", style | WS_CHILD, rect, parent, id);
}

void CEdit::SetSel(int start, int end, BOOL)
{
    CallOnUiThread([&] {
        if (auto* e = As<QLineEdit>(this)) {
            const int n = static_cast<int>(e->text().size());
            if (start < 0) {
                e->deselect();
                return;
            }
            // An end of -1 or past the text means its end: (0, -1) on "abcd" selects from 0 to 4.
            if (end < 0 || end > n)
                end = n;
            start = std::min(start, n);
            e->setSelection(start, end - start);
            if (end < start)
                e->setCursorPosition(end);
        } else if (auto* pe = As<QPlainTextEdit>(this)) {
            QTextCursor c = pe->textCursor();
            // characterCount() includes Qt's closing paragraph mark, so the last caret position is
            // one less: 4 for "abcd".
            const int n = pe->document()->characterCount() - 1;
            c.setPosition(std::clamp(start, 0, n));
            // The first setPosition moves caret and anchor together; KeepAnchor moves the caret
            // alone, which selects the stretch between them.
            c.setPosition(end < 0 ? n : std::clamp(end, 0, n), QTextCursor::KeepAnchor);
            pe->setTextCursor(c);
        }
    });
}

void CEdit::GetSel(int& start, int& end) const
{
    CallOnUiThread([&] {
        start = end = 0;
        if (auto* e = As<QLineEdit>(this)) {
            // selectionStart() is -1 when nothing is selected, so the caret position then serves
            // as both ends.
            if (e->hasSelectedText()) {
                start = e->selectionStart();
                end = start + static_cast<int>(e->selectedText().size());
            } else {
                start = end = e->cursorPosition();
            }
        } else if (auto* pe = As<QPlainTextEdit>(this)) {
            start = pe->textCursor().selectionStart();
            end = pe->textCursor().selectionEnd();
        }
    });
}

// Packs start into the low word and end into the high: 2 and 5 give 0x00050002. Each word holds 16
// bits, so positions above 65535 need the two-reference form.
DWORD CEdit::GetSel() const
{
    int s = 0, e = 0;
    GetSel(s, e);
    return static_cast<DWORD>(MAKELPARAM(static_cast<unsigned>(s), static_cast<unsigned>(e)));
}

// Both inserts overwrite the selection, or go in at the caret when there is none.
void CEdit::ReplaceSel(const char* text, BOOL)
{
    CallOnUiThread([&] {
        if (auto* e = As<QLineEdit>(this))
            e->insert(ToQt(text));
        else if (auto* pe = As<QPlainTextEdit>(this))
            pe->insertPlainText(ToQt(text));
    });
}

void CEdit::SetReadOnly(BOOL read_only)
{
    CallOnUiThread([&] {
        // The style bit changes with the widget, so that a later look at the style agrees with it.
        if (WindowData* d = Data())
            d->style = read_only ? (d->style | ES_READONLY) : (d->style & ~ES_READONLY);
        if (auto* e = As<QLineEdit>(this))
            e->setReadOnly(read_only);
        else if (auto* pe = As<QPlainTextEdit>(this))
            pe->setReadOnly(read_only);
        if (WindowData* d = Data(); d && d->widget)
            ShowReadOnly(d->widget, read_only);
    });
}

void CEdit::SetLimitText(UINT max_chars)
{
    CallOnUiThread([&] {
        // Zero restores 32767, QLineEdit's own default. Qt cuts a text already longer than the new
        // limit.
        if (auto* e = As<QLineEdit>(this))
            e->setMaxLength(max_chars ? static_cast<int>(max_chars) : 32767);
    });
}

int CEdit::LineLength(int) const
{
    return GetWindowTextLength();
}
