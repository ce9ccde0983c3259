#pragma once
// Device-independent bitmaps: a colour bitmap whose pixels the caller reads
// and writes directly while device contexts draw it and draw into it.
//
// The layer's colour surfaces are 32-bit, so a DIB section is too: 4 bytes a
// pixel (blue, green, red, then 255) and rows top-down, which the header
// asks for with a negative height. Other layouts are refused rather than drawn
// wrongly.
#include "platform/Gdi.h"

constexpr DWORD BI_RGB = 0;
constexpr UINT DIB_RGB_COLORS = 0;

struct BITMAPINFOHEADER {
    DWORD biSize = sizeof(BITMAPINFOHEADER);
    LONG biWidth = 0;
    LONG biHeight = 0;  // negative: rows top-down
    WORD biPlanes = 1;
    WORD biBitCount = 32;
    DWORD biCompression = BI_RGB;
    DWORD biSizeImage = 0;
    LONG biXPelsPerMeter = 0;
    LONG biYPelsPerMeter = 0;
    DWORD biClrUsed = 0;
    DWORD biClrImportant = 0;
};

struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
};

class CDibSection : public CBitmap {
public:
    // Creates the bitmap (black) and answers its first pixel in `bits`; FALSE
    // (and `bits` null) for a layout other than 32 bits, BI_RGB, one plane and
    // top-down rows, for an empty size, or when memory runs out.
    BOOL CreateDIBSection(CDC* dc, const BITMAPINFO* info, UINT usage, void** bits);
    // Bytes from one row to the next (width x 4); 0 without a bitmap.
    int Stride() const;
};
