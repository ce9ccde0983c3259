// CStatic on Qt widgets.
#include "platform/CStatic.h"

#include "platform/UiThread.h"
#include "platform/qt/Internal.h"

using namespace ostrel::platform;

BOOL CStatic::Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("STATIC", text, style | WS_CHILD, rect, parent, id);
}

HBITMAP CStatic::SetBitmap(HBITMAP bitmap)
{
    return CallOnUiThread([&]() -> HBITMAP {
        WindowData* d = Data();
        if (!d)
            return nullptr;
        // The handle is a pointer to the bitmap's data, read before the member is replaced below.
        // After that the control no longer holds the old bitmap, so the answer is usable only
        // while something else does.
        HBITMAP old = d->bitmap ? reinterpret_cast<HBITMAP>(d->bitmap.get()) : nullptr;
        auto* data = reinterpret_cast<GdiObjectData*>(bitmap);
        d->kind = Ctl::Picture;
        // Null, or data with no owner, leaves the control without a bitmap.
        if (data && data->owner)
            d->bitmap = data->owner->Data();
        else
            d->bitmap.reset();
        InvalidateAll(d, true);
        return old;
    });
}

HBITMAP CStatic::GetBitmap() const
{
    WindowData* d = Data();
    return d && d->bitmap ? reinterpret_cast<HBITMAP>(d->bitmap.get()) : nullptr;
}
