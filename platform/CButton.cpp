// CButton on Qt widgets.
#include "platform/CButton.h"

#include <QCheckBox>
#include <QPushButton>

#include "platform/UiThread.h"
#include "platform/qt/ControlAccess.h"
#include "platform/qt/Internal.h"

using namespace ostrel::platform;

BOOL CButton::Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("BUTTON", text, style | WS_CHILD, rect, parent, id);
}

int CButton::GetCheck() const
{
    return CallOnUiThread([this] {
        if (auto* c = As<QCheckBox>(this))
            return c->checkState() == Qt::Checked ? BST_CHECKED
                   : c->checkState() == Qt::PartiallyChecked ? BST_INDETERMINATE
                                                              : BST_UNCHECKED;
        auto* b = As<QAbstractButton>(this);
        return b && b->isChecked() ? BST_CHECKED : BST_UNCHECKED;
    });
}

void CButton::SetCheck(int check)
{
    Quietly(this, [&] {
        if (auto* c = As<QCheckBox>(this)) {
            c->setTristate(check == BST_INDETERMINATE);
            c->setCheckState(check == BST_CHECKED ? Qt::Checked
                             : check == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                          : Qt::Unchecked);
        } else if (auto* b = As<QAbstractButton>(this)) {
            b->setCheckable(true);
            b->setChecked(check == BST_CHECKED);
        }
        return 0;
    });
}

UINT CButton::GetState() const
{
    return CallOnUiThread([this]() -> UINT {
        auto* b = As<QAbstractButton>(this);
        if (!b)
            return 0;
        UINT s = static_cast<UINT>(GetCheck());
        if (b->isDown())
            s |= 0x0004;
        if (b->hasFocus())
            s |= 0x0008;
        return s;
    });
}

void CButton::SetState(BOOL highlight)
{
    CallOnUiThread([&] {
        if (auto* b = As<QAbstractButton>(this))
            b->setDown(highlight);
    });
}

UINT CButton::GetButtonStyle() const
{
    WindowData* d = Data();
    return d ? (d->style & 0xFFFF) : 0;
}

void CButton::SetButtonStyle(UINT style, BOOL)
{
    CallOnUiThread([&] {
        WindowData* d = Data();
        if (!d)
            return;
        d->style = (d->style & 0xFFFF0000u) | (style & 0xFFFF);
        if (auto* b = qobject_cast<QPushButton*>(d->widget.data()))
            b->setDefault((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
    });
}

HBITMAP CButton::SetBitmap(HBITMAP bitmap)
{
    return CallOnUiThread([&]() -> HBITMAP {
        WindowData* d = Data();
        if (!d)
            return nullptr;
        auto* data = reinterpret_cast<GdiObjectData*>(bitmap);
        d->button_images[0] = data ? data->image : nullptr;
        if (d->widget)
            d->widget->update();
        return nullptr;
    });
}
