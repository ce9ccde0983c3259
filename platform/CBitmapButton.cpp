// CBitmapButton on Qt widgets.
#include "platform/CBitmapButton.h"

#include <QPushButton>

#include "platform/UiThread.h"
#include "platform/qt/Internal.h"

using namespace ostrel::platform;

BOOL CBitmapButton::LoadBitmaps(UINT up, UINT down, UINT focus, UINT disabled)
{
    return CallOnUiThread([&]() -> BOOL {
        WindowData* d = Data();
        if (!d)
            return FALSE;
        const UINT ids[4] = {up, down, focus, disabled};
        for (int i = 0; i < 4; ++i)
            d->button_images[i] = ids[i] ? LoadResourceBitmap(ids[i]) : nullptr;
        if (auto* b = qobject_cast<QPushButton*>(d->widget.data()))
            b->setFlat(true);
        if (d->widget)
            d->widget->update();
        return d->button_images[0] ? TRUE : FALSE;
    });
}

BOOL CBitmapButton::AutoLoad(UINT id, CWnd* parent, UINT up, UINT down, UINT focus, UINT disabled)
{
    if (!SubclassDlgItem(id, parent) || !LoadBitmaps(up, down, focus, disabled))
        return FALSE;
    SizeToContent();
    return TRUE;
}

void CBitmapButton::SizeToContent()
{
    CallOnUiThread([&] {
        WindowData* d = Data();
        if (d && d->widget && d->button_images[0])
            d->widget->resize(d->button_images[0]->size());
    });
}
