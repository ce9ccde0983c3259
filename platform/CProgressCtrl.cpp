// CProgressCtrl on Qt widgets.
#include "platform/CProgressCtrl.h"

#include <algorithm>

#include <QProgressBar>

#include "platform/UiThread.h"
#include "platform/qt/ControlAccess.h"
#include "platform/qt/Internal.h"

using namespace ostrel::platform;

BOOL CProgressCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("msctls_progress32", "", style | WS_CHILD, rect, parent, id);
}

void CProgressCtrl::SetRange(short lower, short upper)
{
    SetRange32(lower, upper);
}

void CProgressCtrl::SetRange32(int lower, int upper)
{
    // The change may run after the window is gone, so it carries a QPointer, which turns null when
    // the object dies, and takes the numbers by value.
    QPointer<WindowData> d = Data();
    RunWindowCall([d, lower, upper] {
        if (auto* p = d ? qobject_cast<QProgressBar*>(d->widget.data()) : nullptr)
            p->setRange(lower, upper);
    });
}

void CProgressCtrl::GetRange(int& lower, int& upper) const
{
    CallOnUiThread([&] {
        auto* p = As<QProgressBar>(this);
        lower = p ? p->minimum() : 0;
        upper = p ? p->maximum() : 0;
    });
}

int CProgressCtrl::SetPos(int pos)
{
    // Workers move progress bars: the change is posted, the old position answered.
    const int old = GetPos();
    QPointer<WindowData> d = Data();
    RunWindowCall([d, pos] {
        // Clamped when the change runs, against the range in force then: with 0 to 100, 130
        // becomes 100. Qt would ignore a value outside the range instead of moving the bar to its
        // end.
        if (auto* p = d ? qobject_cast<QProgressBar*>(d->widget.data()) : nullptr)
            p->setValue(std::clamp(pos, p->minimum(), p->maximum()));
    });
    return old;
}

int CProgressCtrl::GetPos() const
{
    return CallOnUiThread([this] {
        auto* p = As<QProgressBar>(this);
        // Until a position is set, QProgressBar can hold a value below its minimum; that is
        // answered as the minimum.
        return p ? std::max(p->value(), p->minimum()) : 0;
    });
}

int CProgressCtrl::OffsetPos(int delta)
{
    return SetPos(GetPos() + delta);
}

// The step is kept as a property of the widget, and 10 holds until one is set. The former step is
// the answer.
int CProgressCtrl::SetStep(int step)
{
    return CallOnUiThread([&] {
        WindowData* d = Data();
        if (!d || !d->widget)
            return 0;
        const int old = d->widget->property("step").isValid() ? d->widget->property("step").toInt() : 10;
        d->widget->setProperty("step", step);
        return old;
    });
}

int CProgressCtrl::StepIt()
{
    const int step = CallOnUiThread([this] {
        WindowData* d = Data();
        // The default must stay the same 10 as in SetStep.
        return d && d->widget && d->widget->property("step").isValid() ? d->widget->property("step").toInt() : 10;
    });
    return OffsetPos(step);
}
