// Drawing on memory device contexts, checked pixel by pixel against the rules
// of the window system that the system's painting code was written for.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Gdi.h"

namespace {

// The letters are those Map prints for these colours, except that white prints as a dot.
constexpr COLORREF W = RGB(255, 255, 255);
constexpr COLORREF K = RGB(0, 0, 0);
constexpr COLORREF R = RGB(255, 0, 0);
constexpr COLORREF B = RGB(0, 0, 255);
constexpr COLORREF G = RGB(0, 255, 0);
constexpr COLORREF M = RGB(255, 0, 255);

// A memory device context holding a white bitmap.
struct Surface {
    CDC dc;
    CBitmap bitmap;
    CBitmap* old = nullptr;
    int w, h;
    Surface(int width, int height, COLORREF fill = W) : w(width), h(height)
    {
        dc.CreateCompatibleDC(nullptr);
        // The depth is given outright, since a bitmap made compatible with this fresh context
        // would be monochrome.
        bitmap.CreateBitmap(width, height, 1, 32, nullptr);
        old = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, width, height, fill);
        // FillSolidRect in MFC leaves its colour behind as the background colour, so white is set
        // again whatever the fill.
        dc.SetBkColor(W);
    }
    // Rows of one letter per pixel, from a legend of colours.
    std::string Map(int x0, int y0, int x1, int y1) const
    {
        // Covers x0 to x1 - 1 and y0 to y1 - 1, with a newline after each row. C is cyan, which
        // red gives when inverted or combined with white by XOR; a colour outside the legend
        // prints as a question mark.
        std::string out;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const COLORREF c = const_cast<CDC&>(dc).GetPixel(x, y);
                out += c == W ? '.' : c == K ? 'K' : c == R ? 'R' : c == B ? 'B' : c == G ? 'G' : c == M ? 'M'
                     : c == RGB(0, 255, 255) ? 'C' : '?';
            }
            out += '\n';
        }
        return out;
    }
};

// The 3 x 2 picture R M B / M G M, magenta standing for a transparent colour.
void PaintPicture(CDC& dc)
{
    const COLORREF rows[2][3] = {{R, M, B}, {M, G, M}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            dc.SetPixel(x, y, rows[y][x]);
}

struct PixelCase {
    const char* label;
    // Each drawing runs on a surface of its own, so it may leave pens, modes, clip and origin
    // changed.
    std::function<void(CDC&)> draw;
    const char* expected;  // 6 x 5 pixels at the top-left
};

} // namespace

TEST(DeviceContext, LinesFillsAndRasterOperationsFollowTheWindowSystemRules)
{
    const PixelCase cases[] = {
        {"a line leaves out its last pixel",
         [](CDC& dc) {
             CPen pen(PS_SOLID, 1, R);
             dc.SelectObject(&pen);
             dc.MoveTo(0, 0);
             // Paints x 0 to 3; the point (4, 0) is only where the line stops.
             dc.LineTo(4, 0);
             dc.MoveTo(0, 2);
             dc.LineTo(3, 5);
         },
         "RRRR..\n"
         "......\n"
         "R.....\n"
         ".R....\n"
         "..R...\n"},
        {"a line drawn backwards leaves out its own last pixel",
         [](CDC& dc) {
             CPen pen(PS_SOLID, 1, B);
             dc.SelectObject(&pen);
             dc.MoveTo(5, 4);
             // Paints x 5 down to 2: the pixel left out is the one the line would reach last, at x
             // 1, not the one furthest right.
             dc.LineTo(1, 4);
             dc.MoveTo(2, 3);
             dc.LineTo(2, 0);
         },
         "......\n"
         "..B...\n"
         "..B...\n"
         "..B...\n"
         "..BBBB\n"},
        {"a rectangle frames inside its right and bottom edges and fills within",
         [](CDC& dc) {
             CPen pen(PS_SOLID, 1, R);
             CBrush brush(B);
             dc.SelectObject(&pen);
             dc.SelectObject(&brush);
             // The corner (5, 4) is exclusive, so the frame runs in columns 1 and 4 and rows 0 and
             // 3, with columns 2 and 3 left for the brush.
             dc.Rectangle(1, 0, 5, 4);
         },
         ".RRRR.\n"
         ".RBBR.\n"
         ".RBBR.\n"
         ".RRRR.\n"
         "......\n"},
        {"without a pen the filled rectangle is one pixel smaller",
         [](CDC& dc) {
             CBrush brush(B);
             dc.SelectStockObject(NULL_PEN);
             dc.SelectObject(&brush);
             dc.Rectangle(1, 1, 5, 4);
         },
         "......\n"
         ".BBB..\n"
         ".BBB..\n"
         "......\n"
         "......\n"},
        {"FillRect leaves out the right and bottom edge and ignores the raster operation",
         [](CDC& dc) {
             CBrush brush(G);
             dc.SetROP2(R2_XORPEN);
             const CRect r(0, 1, 3, 3);
             // With the XOR operation obeyed, green on white would come out magenta; the pure
             // green shows that it is not.
             dc.FillRect(&r, &brush);
         },
         "......\n"
         "GGG...\n"
         "GGG...\n"
         "......\n"
         "......\n"},
        {"R2_XORPEN twice restores; a rectangle frame touches each pixel once",
         [](CDC& dc) {
             CPen pen(PS_SOLID, 1, R);
             dc.SelectObject(&pen);
             dc.SelectStockObject(NULL_BRUSH);
             dc.SetROP2(R2_XORPEN);
             dc.MoveTo(0, 4);
             dc.LineTo(6, 4);
             dc.MoveTo(0, 4);
             dc.LineTo(6, 4);
             // White XOR red is cyan. A corner painted by two sides would be back to white, so the
             // unbroken frame shows that each pixel is touched once.
             dc.Rectangle(0, 0, 4, 3);
         },
         "CCCC..\n"
         "C..C..\n"
         "CCCC..\n"
         "......\n"
         "......\n"},
        {"R2_NOT inverts what is under the pen",
         [](CDC& dc) {
             dc.FillSolidRect(0, 0, 3, 1, R);
             dc.SetROP2(R2_NOT);
             dc.MoveTo(0, 0);
             // Red inverts to cyan at x 0 to 2, white to black at x 3 and 4, and x 5 is the end
             // left out.
             dc.LineTo(5, 0);
         },
         "CCCKK.\n"
         "......\n"
         "......\n"
         "......\n"
         "......\n"},
        {"clipping keeps drawing inside the clip rectangle",
         [](CDC& dc) {
             dc.IntersectClipRect(1, 1, 3, 3);
             dc.FillSolidRect(0, 0, 6, 5, K);
         },
         "......\n"
         ".KK...\n"
         ".KK...\n"
         "......\n"
         "......\n"},
        {"the viewport origin moves what is drawn",
         [](CDC& dc) {
             dc.SetViewportOrg(2, 1);
             dc.SetPixel(0, 0, R);
             dc.SetPixel(3, 3, B);
         },
         "......\n"
         "..R...\n"
         "......\n"
         "......\n"
         ".....B\n"},
    };
    for (const PixelCase& c : cases) {
        Surface s(6, 5);
        c.draw(s.dc);
        s.dc.SelectClipRgn(nullptr);
        // Map reads through the viewport origin, so it is put back first: with (2, 1) still set,
        // Map would start at the surface's pixel (2, 1).
        s.dc.SetViewportOrg(0, 0);
        EXPECT_EQ(s.Map(0, 0, 6, 5), c.expected) << c.label;
    }
}

// Lines whose ends lie far off the surface, anywhere a caller's int can put
// them: the pixels on the surface are those of the whole walk. A line
// p0 + m * (a, b) walks the pixels of p0 + (a, b) for any m, which gives
// each far line its expected pixels.
TEST(DeviceContext, LinesToFarPointsCrossTheSurfaceAtThePixelsOfTheirWholeWalk)
{
    const PixelCase cases[] = {
        {"a slope of a half to 2e9: a pixel down every second, ties going down",
         [](CDC& dc) {
             CPen pen(PS_SOLID, 1, R);
             dc.SelectObject(&pen);
             dc.MoveTo(0, 0);
             // At x 1 the exact height is 0.5, a tie that goes down to row 1; x 2 gives 1, x 3
             // gives 1.5 and so row 2, and x 5 gives 2.5 and so row 3.
             dc.LineTo(2000000000, 1000000000);
         },
         "R.....\n"
         ".RR...\n"
         "...RR.\n"
         ".....R\n"
         "......\n"},
        {"a slope of three to -2e9, steep and leftwards, from inside",
         [](CDC& dc) {
             CPen pen(PS_SOLID, 1, B);
             dc.SelectObject(&pen);
             dc.MoveTo(4, 0);
             // The step is 1 to the left for 3 down, as 3 x 666666666 is 1999999998. At y 1 the
             // exact x is 3.67, painted at 4; at y 2 it is 3.33, painted at 3.
             dc.LineTo(4 - 666666666, 1999999998);
         },
         "....B.\n"
         "....B.\n"
         "...B..\n"
         "...B..\n"
         "...B..\n"},
        {"both ends at the ends of the int range, through the surface",
         [](CDC& dc) {
             CPen pen(PS_SOLID, 1, R);
             dc.SelectObject(&pen);
             dc.MoveTo(INT_MIN, 2);
             // The distance between the ends is 4294967295, more than an int holds, so the walk
             // has to be computed in a wider type.
             dc.LineTo(INT_MAX, 2);
             dc.MoveTo(1, INT_MAX);
             dc.LineTo(1, INT_MIN);
         },
         ".R....\n"
         ".R....\n"
         "RRRRRR\n"
         ".R....\n"
         ".R....\n"},
        {"the viewport origin carries an end past the int range",
         [](CDC& dc) {
             CPen pen(PS_SOLID, 1, G);
             dc.SelectObject(&pen);
             // INT_MIN - 3 is no int: the origin must be added in a wider type, or the left end
             // would wrap round to the far right. The second line does the same at INT_MAX + 3.
             dc.SetViewportOrg(-3, 0);
             dc.MoveTo(INT_MIN, 1);
             dc.LineTo(INT_MAX, 1);
             dc.SetViewportOrg(3, 0);
             dc.MoveTo(INT_MAX, 3);
             dc.LineTo(INT_MIN, 3);
         },
         "......\n"
         "GGGGGG\n"
         "......\n"
         "GGGGGG\n"
         "......\n"},
        {"dashes keep their phase from the far start: 18 on, 6 off",
         [](CDC& dc) {
             CPen pen(PS_DASH, 1, R);
             dc.SelectObject(&pen);
             dc.SetBkMode(OPAQUE);
             dc.SetBkColor(B);
             // From -20 the first dash covers x -20 to -3, the gap -2 to 3 and the next dash 4 to
             // 21. The surface thus shows four gap pixels, blue because of the opaque mode, and
             // then two of the pen.
             dc.MoveTo(-20, 1);
             dc.LineTo(INT_MAX, 1);
         },
         "......\n"
         "BBBBRR\n"
         "......\n"
         "......\n"
         "......\n"},
        {"a polyline from a far vertex, through the surface, to another",
         [](CDC& dc) {
             CPen pen(PS_SOLID, 1, R);
             dc.SelectObject(&pen);
             // The first segment leaves out its end (5, 4), which the second one paints as its
             // start before climbing leftwards through (4, 3) to (1, 0).
             const POINT points[] = {{-1000000000, 4}, {5, 4}, {5 - 1000000000, 4 - 1000000000}};
             dc.Polyline(points, 3);
         },
         ".R....\n"
         "..R...\n"
         "...R..\n"
         "....R.\n"
         "RRRRRR\n"},
        {"a rectangle far wider than the int range frames and fills its rows",
         [](CDC& dc) {
             CPen pen(PS_SOLID, 1, R);
             CBrush brush(B);
             dc.SelectObject(&pen);
             dc.SelectObject(&brush);
             dc.SetViewportOrg(0, 1);
             // Origin y 1 puts the frame's top on row 1 and its bottom on row 3, with row 2
             // filled; the left and right sides lie far off the surface.
             dc.Rectangle(INT_MIN, 0, INT_MAX, 3);
         },
         "......\n"
         "RRRRRR\n"
         "BBBBBB\n"
         "RRRRRR\n"
         "......\n"},
        {"a wide pen keeps its width to far ends",
         [](CDC& dc) {
             CPen pen(PS_SOLID, 3, R);
             dc.SelectObject(&pen);
             dc.MoveTo(INT_MIN, 2);
             dc.LineTo(INT_MAX, 2);
         },
         "RRRRRR\n"
         "RRRRRR\n"
         "RRRRRR\n"
         "RRRRRR\n"
         "......\n"},
    };
    for (const PixelCase& c : cases) {
        Surface s(6, 5);
        c.draw(s.dc);
        s.dc.SetViewportOrg(0, 0);
        EXPECT_EQ(s.Map(0, 0, 6, 5), c.expected) << c.label;
    }
}

// Every line between ends up to 40 pixels off a small surface, solid and
// dashed, against the same line drawn whole on a large surface where both
// ends lie inside it and nothing is cut.
TEST(DeviceContext, CutLinesPaintThePixelsOfTheUncutWalk)
{
    int lines = 0, mismatches = 0;
    for (int style : {PS_SOLID, PS_DASHDOT}) {
        // The steps give 13 x 10 x 8 x 7 combinations of ends, 7280 lines in each style and 14560
        // in all.
        for (int x0 = -40; x0 <= 46; x0 += 7)
            for (int y0 = -41; y0 <= 45; y0 += 9)
                for (int x1 = -37; x1 <= 46; x1 += 11)
                    for (int y1 = -38; y1 <= 45; y1 += 13) {
                        Surface whole(100, 100), cut(6, 5);
                        for (Surface* s : {&whole, &cut}) {
                            CPen pen(style, 1, R);
                            s->dc.SelectObject(&pen);
                            s->dc.SetBkColor(B);
                            // Coordinates from -41 to 46 become 9 to 96, all inside the 100 x 100
                            // surface, so this drawing needs no cutting.
                            if (s == &whole)
                                s->dc.SetViewportOrg(50, 50);
                            s->dc.MoveTo(x0, y0);
                            s->dc.LineTo(x1, y1);
                        }
                        // Read through the origin: the pixels under the small surface.
                        const std::string expected = whole.Map(0, 0, 6, 5);
                        lines++;
                        // The counter goes up only when the maps differ, as && stops before it
                        // otherwise; the first five are reported in full and the rest only
                        // counted.
                        if (cut.Map(0, 0, 6, 5) != expected && mismatches++ < 5)
                            ADD_FAILURE() << "line (" << x0 << ", " << y0 << ")-(" << x1 << ", " << y1 << ") style "
                                          << style << "\n" << cut.Map(0, 0, 6, 5) << "instead of\n" << expected;
                    }
    }
    EXPECT_EQ(mismatches, 0) << "of " << lines << " lines";
}

// Every primitive with coordinates at the ends of the int range, under a
// viewport origin that carries them further: nothing overflows (the
// sanitized build reports any that does) and nothing walks the far pixels.
// Shapes wholly off the surface leave it white.
TEST(DeviceContext, PrimitivesAtTheEndsOfTheIntRangeDrawWithoutFault)
{
    const int far[] = {INT_MIN, INT_MIN + 1, -1000000000, 1000000000, INT_MAX - 1, INT_MAX};
    const std::function<void(CDC&, int, int)> primitives[] = {
        [](CDC& dc, int a, int b) {
            dc.MoveTo(a, a);
            dc.LineTo(b, a);
        },
        [](CDC& dc, int a, int b) {
            const POINT p[] = {{a, a}, {b, a}, {b, b}, {a, b}};
            dc.Polyline(p, 4);
            dc.Polygon(p, 4);
        },
        [](CDC& dc, int a, int b) { dc.Rectangle(a, a, b, b); },
        [](CDC& dc, int a, int b) { dc.RoundRect(a, a, b, b, 8, 8); },
        [](CDC& dc, int a, int b) { dc.Ellipse(a, a, b, b); },
        [](CDC& dc, int a, int b) {
            dc.Arc(a, a, b, b, a, b, b, a);
            dc.Pie(a, a, b, b, b, a, a, b);
            dc.Chord(a, b, b, a, a, a, b, b);
        },
        [](CDC& dc, int a, int b) {
            const RECT r{a, a, b, b};
            CBrush brush(G);
            dc.FillRect(&r, &brush);
            dc.FrameRect(&r, &brush);
            // Here a and b are a corner and a size, not two corners as in r, so the far edge lies
            // at a + b, up to 4294967294.
            dc.FillSolidRect(a, a, b, b, G);
            dc.Draw3dRect(&r, G, G);
            dc.Draw3dRect(a, a, b, b, G, G);
            dc.DrawFocusRect(&r);
            dc.InvertRect(&r);
            dc.InvertRect(&r);
        },
        [](CDC& dc, int a, int b) {
            CBrush hatch;
            hatch.CreateHatchBrush(HS_CROSS, G);
            dc.SelectObject(&hatch);
            dc.SelectStockObject(NULL_PEN);
            dc.Rectangle(a, a, b, b);
        },
        [](CDC& dc, int a, int b) {
            dc.TextOut(a, b, "Lejos", 5);
            RECT r{a, a, b, b};
            dc.DrawText("Lejos", 5, &r, DT_CENTER);
            // DT_CALCRECT draws nothing and writes the measured size into r, which is why this
            // comes after the drawing call.
            dc.DrawText("Lejos", 5, &r, DT_CALCRECT);
            dc.IntersectClipRect(a, a, b, b);
            dc.SelectClipRgn(nullptr);
        },
        [](CDC& dc, int a, int b) {
            Surface picture(3, 2);
            dc.BitBlt(a, a, b, b, &picture.dc, 0, 0, SRCCOPY);
            // Width and height are b and a here, so one or both may be negative, and the source
            // corner (a, b) lies far outside the 3 x 2 picture.
            dc.StretchBlt(a, b, b, a, &picture.dc, a, b, 3, 2, SRCCOPY);
            dc.StretchBlt(a, a, b, b, &picture.dc, a, b, a, b, SRCCOPY);
            dc.PatBlt(a, a, b, b, PATINVERT);
            dc.PatBlt(a, a, b, b, PATINVERT);
            dc.TransparentBlt(a, b, 3, 2, &picture.dc, 0, 0, 3, 2, M);
        },
    };
    for (std::size_t i = 0; i < std::size(primitives); ++i)
        for (int origin : {0, -7, 7})
            for (int a : far)
                for (int b : far) {
                    Surface s(6, 5);
                    CPen pen(PS_SOLID, 1, R);
                    s.dc.SelectObject(&pen);
                    s.dc.SetViewportOrg(origin, origin);
                    primitives[i](s.dc, a, b);
                    s.dc.SetViewportOrg(0, 0);
                    // Only when both values lie on the same side is the shape sure to miss the
                    // surface. With opposite signs it may cross it, and then the run itself is the
                    // check.
                    const bool off = (a > 100 && b > 100) || (a < -100 && b < -100);
                    if (off) {
                        EXPECT_EQ(s.Map(0, 0, 6, 5), "......\n......\n......\n......\n......\n")
                            << "primitive " << i << " at " << a << ", " << b << ", origin " << origin;
                    }
                }
}

TEST(DeviceContext, BlitsCopyStretchAndLeaveOutTheTransparentColour)
{
    Surface picture(3, 2);
    PaintPicture(picture.dc);

    {
        Surface s(6, 4, K);
        s.dc.TransparentBlt(1, 1, 3, 2, &picture.dc, 0, 0, 3, 2, M);
        EXPECT_EQ(s.Map(0, 0, 6, 4), "KKKKKK\nKRKBKK\nKKGKKK\nKKKKKK\n") << "magenta is left out";
    }
    {
        Surface s(6, 4, K);
        s.dc.StretchBlt(0, 0, 6, 4, &picture.dc, 0, 0, 3, 2, SRCCOPY);
        EXPECT_EQ(s.Map(0, 0, 6, 4), "RRMMBB\nRRMMBB\nMMGGMM\nMMGGMM\n") << "each pixel doubled";
    }
    {
        Surface s(4, 2, B);
        s.dc.BitBlt(0, 0, 2, 1, &picture.dc, 1, 0, SRCCOPY);
        s.dc.BitBlt(2, 1, 2, 1, nullptr, 0, 0, BLACKNESS);
        // DSTINVERT and BLACKNESS use no source, hence the null context. Blue inverts to yellow,
        // which is not in Map's legend, so the question mark is checked again by its exact colour.
        s.dc.BitBlt(0, 1, 1, 1, nullptr, 0, 0, DSTINVERT);
        EXPECT_EQ(s.Map(0, 0, 4, 2), "MBBB\n?BKK\n") << "copy, blackness, inverted blue";
        EXPECT_EQ(s.dc.GetPixel(0, 1), RGB(255, 255, 0));
    }
}

// A block copy onto a parallelogram: the picture R M B / M G M turned a
// quarter, mirrored and stretched, the target's pixels around it kept.
TEST(DeviceContext, ParallelogramBlitsTurnMirrorAndStretchInPlace)
{
    Surface picture(3, 2);
    PaintPicture(picture.dc);
    const struct {
        const char* caso;
        // Where the picture's upper left, upper right and lower left corners go, as edges between
        // pixels. In the quarter turn these are (1, 4), (1, 1) and (3, 4): the top row starts at
        // the bottom, so R lands on (1, 3) and B on (1, 1).
        POINT esquinas[3];
        const char* esperado;
    } casos[] = {
        {"the same place: a plain copy", {{1, 1}, {4, 1}, {1, 3}}, "KKKKKK\nKRMBKK\nKMGMKK\nKKKKKK\nKKKKKK\n"},
        {"a quarter turn counter-clockwise: the top row runs up the left side", {{1, 4}, {1, 1}, {3, 4}},
         "KKKKKK\nKBMKKK\nKMGKKK\nKRMKKK\nKKKKKK\n"},
        {"a half turn", {{4, 3}, {1, 3}, {4, 1}}, "KKKKKK\nKMGMKK\nKBMRKK\nKKKKKK\nKKKKKK\n"},
        {"mirrored left to right and stretched twice down", {{4, 0}, {1, 0}, {4, 4}},
         "KBMRKK\nKBMRKK\nKMGMKK\nKMGMKK\nKKKKKK\n"},
        {"running off the target: the part on it drawn", {{-1, 0}, {2, 0}, {-1, 2}},
         "MBKKKK\nGMKKKK\nKKKKKK\nKKKKKK\nKKKKKK\n"},
    };
    for (const auto& c : casos) {
        Surface s(6, 5, K);
        EXPECT_TRUE(s.dc.PlgBlt(c.esquinas, &picture.dc, 0, 0, 3, 2)) << c.caso;
        EXPECT_EQ(s.Map(0, 0, 6, 5), c.esperado) << c.caso;
    }

    // A part of the source, under the target's clip and viewport origin.
    Surface s(6, 5, K);
    s.dc.SetViewportOrg(1, 0);
    // In device pixels the clip is column 1 alone. The 2 x 1 target covers (1, 1) and (2, 1), so G
    // is drawn and M is cut off.
    s.dc.IntersectClipRect(0, 0, 1, 5);
    const POINT esquinas[3] = {{0, 1}, {2, 1}, {0, 2}};
    s.dc.PlgBlt(esquinas, &picture.dc, 1, 1, 2, 1);
    s.dc.SetViewportOrg(0, 0);
    EXPECT_EQ(s.Map(0, 0, 6, 5), "KKKKKK\nKGKKKK\nKKKKKK\nKKKKKK\nKKKKKK\n") << "G M from (1, 1), clipped after G";
}

// The way pictures are drawn transparent through a monochrome mask:
// image XOR, mask AND, image XOR again.
TEST(DeviceContext, MonochromeMaskMakesTheTransparentColourShowTheBackground)
{
    Surface picture(3, 1);
    picture.dc.SetPixel(0, 0, R);
    picture.dc.SetPixel(1, 0, W);
    picture.dc.SetPixel(2, 0, B);

    CDC mask_dc;
    mask_dc.CreateCompatibleDC(&picture.dc);
    CBitmap mask;
    mask.CreateBitmap(3, 1, 1, 1, nullptr);
    mask_dc.SelectObject(&mask);
    // A copy from colour to monochrome turns pixels of the source's background colour white and
    // all others black, so this call chooses the transparent colour.
    picture.dc.SetBkColor(W);
    mask_dc.BitBlt(0, 0, 3, 1, &picture.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(mask_dc.GetPixel(1, 0), W) << "white where the picture has the transparent colour";
    EXPECT_EQ(mask_dc.GetPixel(0, 0), K);

    Surface target(3, 1, G);
    // On the way back, a monochrome source takes the target's text colour for black and its
    // background colour for white. With these two set, the mask acts in SRCAND as all zeros or all
    // ones.
    target.dc.SetBkColor(W);
    target.dc.SetTextColor(K);
    // At x 0 green XOR red is yellow, the mask clears it to black, and XOR red leaves red. At x 1
    // green XOR white is magenta, the mask keeps it, and XOR white brings the green back.
    target.dc.BitBlt(0, 0, 3, 1, &picture.dc, 0, 0, SRCINVERT);
    target.dc.BitBlt(0, 0, 3, 1, &mask_dc, 0, 0, SRCAND);
    target.dc.BitBlt(0, 0, 3, 1, &picture.dc, 0, 0, SRCINVERT);
    EXPECT_EQ(target.Map(0, 0, 3, 1), "RGB\n");
}

TEST(DeviceContext, CompatibleBitmapOfAFreshMemoryContextIsMonochrome)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    // Nothing has been selected into dc, so the bitmap takes its format from the one the context
    // came with, not from the screen.
    bitmap.CreateCompatibleBitmap(&dc, 4, 4);
    BITMAP info;
    bitmap.GetBitmap(&info);
    EXPECT_EQ(info.bmBitsPixel, 1) << "as the window system does: the context holds a 1x1 monochrome bitmap";
}

TEST(DeviceContext, FontHeightIsTheCellHeightAndBackgroundSettingsPersist)
{
    Surface s(80, 40);
    CFont font;
    font.CreateFont(20, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, NONANTIALIASED_QUALITY, FF_SWISS, "Arial");
    s.dc.SelectObject(&font);
    TEXTMETRIC tm;
    s.dc.GetTextMetrics(&tm);
    EXPECT_NEAR(tm.tmHeight, 20, 1) << "a positive height is the cell height";
    EXPECT_EQ(s.dc.GetTextExtent("X", 1).cy, tm.tmHeight);

    s.dc.SetBkColor(G);
    s.dc.SetBkMode(OPAQUE);
    // The cell's top-left corner is the point given to TextOut, so with a height of 20 it covers
    // rows 2 to 21 and row 22 must be white.
    s.dc.TextOut(2, 2, "i", 1);
    EXPECT_EQ(s.dc.GetPixel(2, 2), G) << "opaque text fills its cell with the background colour";
    EXPECT_EQ(s.dc.GetPixel(2, 2 + tm.tmHeight - 1), G);
    EXPECT_EQ(s.dc.GetPixel(2, 2 + tm.tmHeight), W) << "and nothing below the cell";
    EXPECT_EQ(s.dc.GetBkColor(), G) << "the background colour stays set";

    s.dc.SetBkMode(TRANSPARENT);
    s.dc.TextOut(40, 2, "i", 1);
    EXPECT_EQ(s.dc.GetPixel(40, 2), W) << "transparent text leaves the background";
    EXPECT_EQ(s.dc.GetBkMode(), TRANSPARENT);
}

TEST(DeviceContext, RotatedTextRunsUpwardsFromItsStartPoint)
{
    Surface s(40, 60);
    CFont font;
    font.CreateFont(14, 0, 900, 900, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, NONANTIALIASED_QUALITY, FF_SWISS, "Arial");
    s.dc.SelectObject(&font);
    s.dc.SetBkMode(TRANSPARENT);
    s.dc.SetTextColor(K);
    s.dc.TextOut(5, 55, "EEEE", 4);
    // Start values beyond every pixel: the first ink replaces them, and with no ink top stays 60
    // and fails the check below.
    int top = 60, bottom = -1, right = -1;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 40; ++x)
            if (s.dc.GetPixel(x, y) != W) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                right = std::max(right, x);
            }
    EXPECT_LE(bottom, 55) << "text at 90 degrees runs up from the start point";
    EXPECT_LT(top, 30) << "four letters reach well above it";
    EXPECT_LE(right, 5 + 15) << "and it is one line wide";
}

namespace {

// Every pixel of a surface: '.' white, '#' any other colour.
std::string Ink(Surface& s)
{
    // A row takes w + 1 characters because of the newline, which the test of clipped text relies
    // on to cut rows out.
    std::string out;
    for (int y = 0; y < s.h; ++y) {
        for (int x = 0; x < s.w; ++x)
            out += s.dc.GetPixel(x, y) == W ? '.' : '#';
        out += '\n';
    }
    return out;
}

// The exact colours of every pixel, to compare two drawings.
std::vector<COLORREF> Pixels(Surface& s)
{
    // Ink would hide differences in shade, and the fonts compared here are made with
    // DEFAULT_QUALITY, which allows smoothed edges.
    std::vector<COLORREF> out;
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x)
            out.push_back(s.dc.GetPixel(x, y));
    return out;
}

// The font belongs to the caller and stays selected, so it has to last as long as the drawing. The
// same angle is given for the line and for the letters, in tenths of a degree.
void SelectFont(Surface& s, CFont& font, int height, int escapement, const char* face = "Arial")
{
    font.CreateFont(height, 0, escapement, escapement, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, DEFAULT_QUALITY,
                    FF_SWISS, face);
    s.dc.SelectObject(&font);
    s.dc.SetBkMode(TRANSPARENT);
    s.dc.SetTextColor(K);
}

} // namespace

// A text of several lines drawn into a rectangle one line high without
// clipping: every line shows, below the rectangle; clipped, only the first.
TEST(DeviceContext, FormattedTextOverflowsItsRectangleOnlyWithoutClipping)
{
    for (const UINT clip : {DT_NOCLIP, 0u}) {
        Surface s(80, 60);
        CFont font;
        SelectFont(s, font, 12, 0);
        CRect box(2, 2, 70, 14);
        s.dc.DrawText("Dist. 53.488\nHz 148.1424\nZ 712.830", -1, &box, clip | DT_NOPREFIX);
        const std::string ink = Ink(s);
        int lowest = -1;
        for (int y = 0; y < s.h; ++y)
            if (ink.substr(static_cast<std::size_t>(y) * (s.w + 1), s.w).find('#') != std::string::npos)
                lowest = y;
        // Unclipped, the third line begins at 2 + 2 x 12 = 26 and must reach row 31 at least;
        // clipped, nothing may pass row 13, the last in the box.
        if (clip)
            EXPECT_GE(lowest, 2 + 2 * 12 + 5) << "the third line shows\n" << ink;
        else
            EXPECT_LT(lowest, 14) << "clipped to the rectangle\n" << ink;
    }
}

// Formatted text in a turned font draws each line as plain text output
// draws it from the line's top-left corner: lines are placed as if upright,
// then turn about that corner.
TEST(DeviceContext, TurnedFormattedTextDrawsEachLineAsPlainTextFromItsCorner)
{
    const struct {
        const char* label;
        int escapement;
        UINT format;
    } cases[] = {
        {"30 degrees, left", 300, DT_LEFT},
        {"90 degrees, left", 900, DT_LEFT},
        {"upside down, centred", 1800, DT_CENTER},
        {"330 degrees, right", 3300, DT_RIGHT},
        {"30 degrees, centred, two lines", 300, DT_CENTER},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The label decides how many lines are drawn, so its wording is part of the case.
        const bool two = std::string(c.label).find("two") != std::string::npos;
        const char* text = two ? "PK 120\nEje" : "PK 120";
        const CRect box(40, 40, 110, 52);

        Surface formatted(150, 100);
        CFont f1;
        SelectFont(formatted, f1, 12, c.escapement);
        CRect r = box;
        // DT_NOCLIP is needed because turned lines leave the box; it is added here so that
        // c.format holds the alignment alone, which the comparisons below rely on.
        formatted.dc.DrawText(text, -1, &r, c.format | DT_NOCLIP | DT_NOPREFIX);

        Surface plain(150, 100);
        CFont f2;
        SelectFont(plain, f2, 12, c.escapement);
        TEXTMETRIC tm;
        plain.dc.GetTextMetrics(&tm);
        int top = box.top;
        for (const char* line : two ? std::vector<const char*>{"PK 120", "Eje"} : std::vector<const char*>{"PK 120"}) {
            const int width = plain.dc.GetTextExtent(line, static_cast<int>(std::strlen(line))).cx;
            int x = box.left;
            if (c.format == DT_CENTER)
                x += (box.Width() - width) / 2;
            else if (c.format == DT_RIGHT)
                x += box.Width() - width;
            plain.dc.TextOut(x, top, line, static_cast<int>(std::strlen(line)));
            top += tm.tmHeight;
        }
        EXPECT_EQ(Pixels(formatted), Pixels(plain)) << "formatted:\n" << Ink(formatted) << "plain:\n" << Ink(plain);
        // Two blank surfaces would compare equal, so ink is asked for as well.
        EXPECT_NE(Ink(formatted).find('#'), std::string::npos);
    }
}

// At 90 degrees with opaque cells in the text colour, each line is its cell
// turned up from the corner where the upright layout puts it: "ab" (8
// pixels wide) centred in a 20-pixel rectangle starts at x 6, "cde" (12
// wide) at x 4 one line lower; both run upwards from there.
TEST(DeviceContext, TurnedFormattedLinesRunUpFromTheirUprightCorners)
{
    Surface s(20, 24);
    CFont font;
    font.CreateFont(8, 0, 900, 900, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, NONANTIALIASED_QUALITY, FF_MODERN,
                    "Courier New");
    s.dc.SelectObject(&font);
    // Stops the test when the font found has other measures, as the rows of the map depend on
    // them.
    ASSERT_EQ(s.dc.GetTextExtent("ab", 2).cx, 8) << "the map below is drawn for a 4-pixel advance";
    TEXTMETRIC tm;
    s.dc.GetTextMetrics(&tm);
    ASSERT_EQ(tm.tmHeight, 8);
    s.dc.SetBkMode(OPAQUE);
    s.dc.SetBkColor(G);
    // With letters and cells in the same green, a line is a solid block and the letter shapes have
    // no part in the result.
    s.dc.SetTextColor(G);
    CRect box(0, 14, 20, 22);
    // The ab line starts at (6, 14) and fills columns 6 to 13 and rows 13 up to 6. The cde line
    // starts at (4, 22) and fills columns 4 to 11 and rows 21 up to 10, so both blocks have ink in
    // rows 10 to 13.
    s.dc.DrawText("ab\ncde", -1, &box, DT_CENTER | DT_NOCLIP | DT_NOPREFIX);
    EXPECT_EQ(Ink(s),
              "....................\n"
              "....................\n"
              "....................\n"
              "....................\n"
              "....................\n"
              "....................\n"
              "......########......\n"
              "......########......\n"
              "......########......\n"
              "......########......\n"
              "....##########......\n"
              "....##########......\n"
              "....##########......\n"
              "....##########......\n"
              "....########........\n"
              "....########........\n"
              "....########........\n"
              "....########........\n"
              "....########........\n"
              "....########........\n"
              "....########........\n"
              "....########........\n"
              "....................\n"
              "....................\n");
}
