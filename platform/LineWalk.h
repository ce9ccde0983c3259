#pragma once
// The pixels of a one-pixel line, its last pixel left out, as the window
// system walks them, visited only where they fall inside a rectangle: a line
// whose ends lie anywhere in 64-bit device space costs the pixels it shows,
// and those are the very pixels of the whole walk.
#include <algorithm>
#include <cstdint>

namespace ostrel::platform {

// A device pixel in 64 bits: a logical coordinate anywhere in the int range
// plus the viewport origin, and the difference of two of them, never
// overflow.
struct DevicePoint {
    std::int64_t x = 0, y = 0;
};

namespace line_walk {

// Products of two such differences need more than 64 bits.
using Wide = __int128;

inline Wide FloorDiv(Wide a, Wide b)  // b > 0
{
    const Wide q = a / b;
    return q * b > a ? q - 1 : q;
}

inline Wide CeilDiv(Wide a, Wide b)  // b > 0
{
    return -FloorDiv(-a, b);
}

// The steps k that carry an axis from `start`, one pixel each way `sign`,
// into [lo, hi].
inline void StepsWithin(std::int64_t start, int sign, std::int64_t lo, std::int64_t hi, Wide* first, Wide* last)
{
    *first = sign > 0 ? Wide{lo} - start : Wide{start} - hi;
    *last = sign > 0 ? Wide{hi} - start : Wide{start} - lo;
}

} // namespace line_walk

// The all-octant Bresenham walk from p0 towards p1: each step moves one pixel
// along the longer axis, and along the shorter one when the ideal line has
// reached the next pixel's half (a tie moves), so after k steps the shorter
// axis has moved floor((2 * shorter * k + longer) / (2 * longer)). The error
// term at a pixel depends on the pixel alone; the walk starts at the first
// pixel inside [left, right] x [top, bottom] with the error it would have
// there. `visit(x, y, k)` receives each pixel inside with its step k.
template <class Visit>
void WalkLine(DevicePoint p0, DevicePoint p1, std::int64_t left, std::int64_t top, std::int64_t right,
              std::int64_t bottom, Visit&& visit)
{
    using line_walk::Wide;
    const std::int64_t dx = p1.x > p0.x ? p1.x - p0.x : p0.x - p1.x;
    const std::int64_t dy = p1.y > p0.y ? p1.y - p0.y : p0.y - p1.y;
    const int sx = p0.x < p1.x ? 1 : -1, sy = p0.y < p1.y ? 1 : -1;
    const bool alongX = dx >= dy;
    const std::int64_t longer = alongX ? dx : dy, shorter = alongX ? dy : dx;
    if (longer == 0)
        return;
    Wide first = 0, last = longer - 1;
    const auto inside = [&](DevicePoint p) { return left <= p.x && p.x <= right && top <= p.y && p.y <= bottom; };
    // A line between two pixels inside stays inside: no narrowing.
    if (!inside(p0) || !inside(p1)) {
        Wide a, b;
        if (alongX)
            line_walk::StepsWithin(p0.x, sx, left, right, &a, &b);
        else
            line_walk::StepsWithin(p0.y, sy, top, bottom, &a, &b);
        first = std::max(first, a);
        last = std::min(last, b);
        Wide lo, hi;
        if (alongX)
            line_walk::StepsWithin(p0.y, sy, top, bottom, &lo, &hi);
        else
            line_walk::StepsWithin(p0.x, sx, left, right, &lo, &hi);
        if (shorter == 0) {
            if (lo > 0 || hi < 0)
                return;
        } else {
            // The steps whose shorter-axis offset lies in [lo, hi].
            first = std::max(first, line_walk::CeilDiv(2 * longer * lo - longer, Wide{2} * shorter));
            last = std::min(last, line_walk::CeilDiv(2 * longer * hi + longer, Wide{2} * shorter) - 1);
        }
        if (first > last)
            return;
    }
    std::int64_t err = dx - dy, x = p0.x, y = p0.y;
    if (first > 0) {
        const Wide moved = line_walk::FloorDiv(2 * shorter * first + longer, Wide{2} * longer);
        const Wide ox = alongX ? first : moved, oy = alongX ? moved : first;
        // The walk's error at offset (ox, oy); it stays within a few lengths
        // of the line, so 64 bits hold it from here on.
        err = static_cast<std::int64_t>(Wide{dx} * (oy + 1) - Wide{dy} * (ox + 1));
        x = static_cast<std::int64_t>(p0.x + sx * ox);
        y = static_cast<std::int64_t>(p0.y + sy * oy);
    }
    for (auto k = static_cast<std::int64_t>(first); k <= last; ++k) {
        visit(x, y, k);
        const std::int64_t e2 = 2 * err;
        if (e2 >= -dy) {
            err -= dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

} // namespace ostrel::platform
