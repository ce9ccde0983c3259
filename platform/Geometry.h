/*
 * Adds constructors, arithmetic and edge operations to the plain SIZE, POINT and RECT structures,
 * which stay the base classes, so values pass between the two forms without conversion work.
 * Points and sizes combine into new values, while the rectangle's moving, resizing and combining
 * methods change it in place. Edges are stored as given: a rectangle may be inverted until
 * NormalizeRect is called, and the emptiness and hit tests treat an inverted one as empty.
 */
#pragma once
// The framework's point, size and rectangle classes. Rectangles exclude their
// right and bottom edges, as every drawing and hit test of the system assumes.
#include "platform/WinUser.h"

class CSize : public SIZE {
public:
    CSize() = default;
    CSize(int cx_, int cy_) { cx = cx_; cy = cy_; }
    CSize(const SIZE& s) : SIZE(s) {}
    bool operator==(const CSize& o) const { return cx == o.cx && cy == o.cy; }
};

class CPoint : public POINT {
public:
    CPoint() = default;
    CPoint(int x_, int y_) { x = x_; y = y_; }
    CPoint(const POINT& p) : POINT(p) {}
    // A mouse message's lParam: x in the low word, y in the high word.
    explicit CPoint(LPARAM l) { x = GET_X_LPARAM(l); y = GET_Y_LPARAM(l); }
    void Offset(int dx, int dy) { x += dx; y += dy; }
    bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
    bool operator!=(const CPoint& o) const { return !(*this == o); }
    // The casts are needed because braces refuse a narrowing conversion to the int parameters.
    CPoint operator+(const CSize& s) const { return {static_cast<int>(x + s.cx), static_cast<int>(y + s.cy)}; }
    CPoint operator-(const CSize& s) const { return {static_cast<int>(x - s.cx), static_cast<int>(y - s.cy)}; }
    CSize operator-(const CPoint& p) const { return {static_cast<int>(x - p.x), static_cast<int>(y - p.y)}; }
};

class CRect : public RECT {
public:
    CRect() = default;
    CRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    CRect(const RECT& r) : RECT(r) {}
    CRect(POINT p, SIZE s) : CRect(p.x, p.y, p.x + s.cx, p.y + s.cy) {}
    CRect(POINT tl, POINT br) : CRect(tl.x, tl.y, br.x, br.y) {}

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return {Width(), Height()}; }
    CPoint TopLeft() const { return {static_cast<int>(left), static_cast<int>(top)}; }
    CPoint BottomRight() const { return {static_cast<int>(right), static_cast<int>(bottom)}; }
    // Integer division drops the fraction towards zero: edges 0 and 5 give 2, edges -5 and 0 give
    // -2.
    CPoint CenterPoint() const { return {static_cast<int>((left + right) / 2), static_cast<int>((top + bottom) / 2)}; }
    // Zero or negative extent on either axis counts as empty, wherever the rectangle lies;
    // IsRectNull instead wants all four edges to be 0.
    bool IsRectEmpty() const { return right <= left || bottom <= top; }
    bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    bool PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
    void OffsetRect(POINT p) { OffsetRect(p.x, p.y); }
    // Both distances are computed before OffsetRect changes an edge, so the size is kept.
    void MoveToXY(int x, int y) { OffsetRect(x - left, y - top); }
    // Each side moves, so the width changes by twice dx. Negative amounts can invert the
    // rectangle: edges 0 and 10 with dx -6 become 6 and 4.
    void InflateRect(int dx, int dy) { left -= dx; right += dx; top -= dy; bottom += dy; }
    void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    void NormalizeRect();
    bool IntersectRect(const RECT& a, const RECT& b);
    bool UnionRect(const RECT& a, const RECT& b);
    bool operator==(const CRect& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const CRect& o) const { return !(*this == o); }
    operator RECT*() { return this; }
    operator const RECT*() const { return this; }
};

inline void CRect::NormalizeRect()
{
    if (left > right) { LONG t = left; left = right; right = t; }
    if (top > bottom) { LONG t = top; top = bottom; bottom = t; }
}

inline bool CRect::IntersectRect(const RECT& a, const RECT& b)
{
    left = a.left > b.left ? a.left : b.left;
    top = a.top > b.top ? a.top : b.top;
    right = a.right < b.right ? a.right : b.right;
    bottom = a.bottom < b.bottom ? a.bottom : b.bottom;
    // Rectangles that only touch, such as 0 to 10 and 10 to 20, end here with left equal to right
    // and leave all edges 0.
    if (IsRectEmpty()) {
        SetRectEmpty();
        return false;
    }
    return true;
}

inline bool CRect::UnionRect(const RECT& a, const RECT& b)
{
    const CRect ra(a), rb(b);
    // An empty operand is skipped so that its position cannot stretch the result. If both are
    // empty, this becomes a copy of b, not zeros, and the answer is false.
    if (ra.IsRectEmpty()) { *this = rb; return !IsRectEmpty(); }
    if (rb.IsRectEmpty()) { *this = ra; return true; }
    left = a.left < b.left ? a.left : b.left;
    top = a.top < b.top ? a.top : b.top;
    right = a.right > b.right ? a.right : b.right;
    bottom = a.bottom > b.bottom ? a.bottom : b.bottom;
    return true;
}
