// CComboBox on Qt widgets.
#include "platform/CComboBox.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

#include "platform/UiThread.h"
#include "platform/qt/ControlAccess.h"
#include "platform/qt/Internal.h"

using namespace ostrel::platform;

namespace {

QStringList ComboItems(QComboBox* c)
{
    QStringList items;
    for (int i = 0; i < c->count(); ++i)
        items << c->itemText(i);
    return items;
}

} // namespace

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("COMBOBOX", "", style | WS_CHILD, rect, parent, id);
}

int CComboBox::AddString(const char* text)
{
    return Quietly(this, [&] {
        auto* c = As<QComboBox>(this);
        if (!c)
            return CB_ERR;
        const QString t = ToQt(text);
        int at = c->count();
        if (Data()->style & CBS_SORT)
            at = SortedPosition(ComboItems(c), t);
        c->insertItem(at, t);
        if (c->count() == 1 && !c->isEditable())
            c->setCurrentIndex(-1);
        return at;
    });
}

int CComboBox::InsertString(int index, const char* text)
{
    return Quietly(this, [&] {
        auto* c = As<QComboBox>(this);
        if (!c)
            return CB_ERR;
        const int at = index < 0 || index > c->count() ? c->count() : index;
        const int current = c->currentIndex();
        c->insertItem(at, ToQt(text));
        if (current < 0)
            c->setCurrentIndex(-1);
        return at;
    });
}

int CComboBox::DeleteString(UINT index)
{
    return Quietly(this, [&] {
        auto* c = As<QComboBox>(this);
        if (!c || static_cast<int>(index) >= c->count())
            return CB_ERR;
        c->removeItem(static_cast<int>(index));
        return c->count();
    });
}

void CComboBox::ResetContent()
{
    Quietly(this, [&] {
        if (auto* c = As<QComboBox>(this)) {
            c->clear();
            if (c->isEditable())
                c->setEditText(QString());
        }
        return 0;
    });
}

int CComboBox::GetCount() const
{
    return CallOnUiThread([this] {
        auto* c = As<QComboBox>(this);
        return c ? c->count() : 0;
    });
}

int CComboBox::GetCurSel() const
{
    return CallOnUiThread([this] {
        auto* c = As<QComboBox>(this);
        if (!c)
            return CB_ERR;
        // An editable combo whose text was typed over has no selection.
        if (c->isEditable() && c->currentIndex() >= 0 && c->currentText() != c->itemText(c->currentIndex()))
            return CB_ERR;
        return c->currentIndex();
    });
}

int CComboBox::SetCurSel(int index)
{
    return Quietly(this, [&] {
        auto* c = As<QComboBox>(this);
        if (!c)
            return CB_ERR;
        if (index < 0 || index >= c->count()) {
            c->setCurrentIndex(-1);
            if (c->isEditable())
                c->setEditText(QString());
            return CB_ERR;
        }
        c->setCurrentIndex(index);
        return index;
    });
}

int CComboBox::GetLBText(int index, char* buffer) const
{
    return CallOnUiThread([&] {
        auto* c = As<QComboBox>(this);
        if (!c || index < 0 || index >= c->count())
            return CB_ERR;
        const std::string t = FromQt(c->itemText(index));
        std::memcpy(buffer, t.c_str(), t.size() + 1);
        return static_cast<int>(t.size());
    });
}

void CComboBox::GetLBText(int index, CString& text) const
{
    text = CallOnUiThread([&] {
        auto* c = As<QComboBox>(this);
        return c && index >= 0 && index < c->count() ? FromQt(c->itemText(index)) : std::string();
    });
}

int CComboBox::GetLBTextLen(int index) const
{
    CString t;
    GetLBText(index, t);
    return index >= 0 && index < GetCount() ? t.GetLength() : CB_ERR;
}

int CComboBox::FindStringExact(int start, const char* text) const
{
    return CallOnUiThread([&] {
        auto* c = As<QComboBox>(this);
        return c && c->count() ? FindExact(ComboItems(c), start, text, false) : CB_ERR;
    });
}

int CComboBox::FindString(int start, const char* text) const
{
    return CallOnUiThread([&] {
        auto* c = As<QComboBox>(this);
        return c && c->count() ? FindExact(ComboItems(c), start, text, true) : CB_ERR;
    });
}

int CComboBox::SelectString(int start, const char* text)
{
    const int i = FindString(start, text);
    return i >= 0 ? SetCurSel(i) : CB_ERR;
}

int CComboBox::SetItemData(int index, DWORD_PTR data)
{
    return CallOnUiThread([&] {
        auto* c = As<QComboBox>(this);
        if (!c || index < 0 || index >= c->count())
            return CB_ERR;
        c->setItemData(index, QVariant::fromValue<qulonglong>(data));
        return 0;
    });
}

DWORD_PTR CComboBox::GetItemData(int index) const
{
    return CallOnUiThread([&]() -> DWORD_PTR {
        auto* c = As<QComboBox>(this);
        return c && index >= 0 && index < c->count() ? c->itemData(index).value<qulonglong>() : 0;
    });
}

void CComboBox::ShowDropDown(BOOL show)
{
    CallOnUiThread([&] {
        if (auto* c = As<QComboBox>(this))
            show ? c->showPopup() : c->hidePopup();
    });
}

BOOL CComboBox::GetDroppedState() const
{
    return CallOnUiThread([this] {
        auto* c = As<QComboBox>(this);
        return c && c->view()->isVisible() ? TRUE : FALSE;
    });
}

int CComboBox::SetDroppedWidth(UINT width)
{
    return CallOnUiThread([&] {
        if (auto* c = As<QComboBox>(this))
            c->view()->setMinimumWidth(static_cast<int>(width));
        return static_cast<int>(width);
    });
}

BOOL CComboBox::LimitText(int max_chars)
{
    return CallOnUiThread([&] {
        auto* c = As<QComboBox>(this);
        if (!c || !c->lineEdit())
            return FALSE;
        c->lineEdit()->setMaxLength(max_chars > 0 ? max_chars : 32767);
        return TRUE;
    });
}

void CComboBox::SetEditSel(int start, int end)
{
    CallOnUiThread([&] {
        auto* c = As<QComboBox>(this);
        if (c && c->lineEdit()) {
            const int n = static_cast<int>(c->currentText().size());
            end = end < 0 || end > n ? n : end;
            c->lineEdit()->setSelection(std::min(start, n), end - std::min(start, n));
        }
    });
}
