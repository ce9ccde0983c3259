/*
 * Creates 32-bit bitmaps on a QImage whose pixel memory is handed straight to the caller, so
 * writes through that pointer change the bitmap itself.
 */
#include "platform/Dib.h"

#include "platform/qt/Internal.h"

using ostrel::platform::GdiObjectData;

BOOL CDibSection::CreateDIBSection(CDC*, const BITMAPINFO* info, UINT usage, void** bits)
{
    if (bits != nullptr)
        *bits = nullptr;
    if (info == nullptr || usage != DIB_RGB_COLORS)
        return FALSE;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    if (h.biBitCount != 32 || h.biCompression != BI_RGB || h.biPlanes != 1 || h.biWidth <= 0 || h.biHeight >= 0)
        return FALSE;
    auto d = std::make_shared<GdiObjectData>();
    d->kind = GdiObjectData::Kind::Bitmap;
    // The negative height becomes a row count: -48 makes 48 rows.
    d->image = std::make_shared<QImage>(h.biWidth, -h.biHeight, QImage::Format_RGB32);
    if (d->image->isNull())
        return FALSE;
    // Opaque black; a new QImage's pixels are uninitialised.
    d->image->fill(0xFF000000u);
    Attach(d);
    if (bits != nullptr)
        *bits = d->image->bits();
    return TRUE;
}

int CDibSection::Stride() const
{
    return Data() && Data()->image ? static_cast<int>(Data()->image->bytesPerLine()) : 0;
}
