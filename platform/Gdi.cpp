// Device contexts on QImage surfaces. Pens, brushes and blits are rasterised
// here pixel by pixel so that the raster operations and the edge rules of the
// window system hold exactly; text goes through QPainter.
#include "platform/Gdi.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTextLayout>
#include <QVarLengthArray>
#include <QWidget>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>

#include "platform/Files.h"
#include "platform/LineWalk.h"
#include "platform/UiThread.h"
#include "platform/Wnd.h"
#include "platform/qt/Internal.h"

namespace ostrel::platform {
namespace {

using Data = std::shared_ptr<GdiObjectData>;

Data MakeData(GdiObjectData::Kind kind)
{
    auto d = std::make_shared<GdiObjectData>();
    d->kind = kind;
    return d;
}

constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr QRgb kBlack = 0xFF000000u;

// COLORREF (0x00BBGGRR) as the surface's 0xRRGGBB.
inline std::uint32_t Pixel(COLORREF c)
{
    return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (static_cast<std::uint32_t>(GetGValue(c)) << 8) |
           static_cast<std::uint32_t>(GetBValue(c));
}

inline COLORREF ColorOfPixel(std::uint32_t p)
{
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

inline std::uint32_t Rop2(int mode, std::uint32_t p, std::uint32_t d)
{
    const int code = mode - 1;
    std::uint32_t r = 0;
    if (code & 8) r |= p & d;
    if (code & 4) r |= p & ~d;
    if (code & 2) r |= ~p & d;
    if (code & 1) r |= ~p & ~d;
    return r & 0xFFFFFFu;
}

// A ternary raster operation: bit i of the code is the result for pattern,
// source and destination bits (i >> 2, i >> 1, i) & 1.
inline std::uint32_t Rop3(std::uint8_t code, std::uint32_t p, std::uint32_t s, std::uint32_t d)
{
    std::uint32_t r = 0;
    for (int i = 0; i < 8; ++i)
        if (code & (1 << i))
            r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    return r & 0xFFFFFFu;
}

// A monochrome surface keeps black and white only.
inline std::uint32_t ToMono(std::uint32_t p)
{
    const int lum = static_cast<int>(((p >> 16) & 0xFF) * 30 + ((p >> 8) & 0xFF) * 59 + (p & 0xFF) * 11);
    return lum >= 12750 ? 0xFFFFFFu : 0;
}

// Pixel access of a device context within its surface and clip region.
class Raster {
public:
    explicit Raster(DcState& s)
        : s_(s), image_(*s.target), bits_(image_.bits()), stride_(image_.bytesPerLine())
    {
        bounds_ = image_.rect();
        if (s.has_clip) {
            for (const QRect& r : s.clip) {
                const QRect c = r & bounds_;
                if (!c.isEmpty())
                    rects_.push_back(c);
            }
            for (const QRect& c : rects_)
                covered_ |= c;
        } else {
            rects_.push_back(bounds_);
            covered_ = bounds_;
        }
    }

    bool Visible(int x, int y) const
    {
        for (const QRect& r : rects_)
            if (r.contains(x, y))
                return true;
        return false;
    }

    std::uint32_t Get(int x, int y) const { return reinterpret_cast<const QRgb*>(bits_ + y * stride_)[x] & 0xFFFFFFu; }

    void Put(int x, int y, std::uint32_t p)
    {
        if (s_.monochrome)
            p = ToMono(p);
        reinterpret_cast<QRgb*>(bits_ + y * stride_)[x] = 0xFF000000u | p;
    }

    // Combines `colour` with the pixel at (x, y) through the raster operation.
    void Plot(int x, int y, std::uint32_t colour, int rop)
    {
        if (!Visible(x, y))
            return;
        Put(x, y, rop == R2_COPYPEN ? colour : Rop2(rop, colour, Get(x, y)));
    }

    void FillSpan(const QRect& r, std::uint32_t colour, int rop)
    {
        for (const QRect& c : rects_) {
            const QRect a = r & c;
            for (int y = a.top(); y <= a.bottom(); ++y)
                for (int x = a.left(); x <= a.right(); ++x)
                    Put(x, y, rop == R2_COPYPEN ? colour : Rop2(rop, colour, Get(x, y)));
        }
    }

    const QVarLengthArray<QRect, 4>& Rects() const { return rects_; }
    // The smallest rectangle holding every pixel that can be drawn.
    const QRect& Bounds() const { return covered_; }
    QImage& Image() { return image_; }

private:
    DcState& s_;
    QImage& image_;
    // The surface's 32-bit pixels, detached once rather than at every pixel.
    uchar* bits_;
    qsizetype stride_;
    QRect bounds_;
    QRect covered_;
    QVarLengthArray<QRect, 4> rects_;  // no heap for the usual clip of a few rectangles
};

// Dash patterns of one-pixel pens, in pixels on and off.
std::vector<int> DashPattern(int style)
{
    switch (style) {
    case PS_DASH: return {18, 6};
    case PS_DOT: return {3, 3};
    case PS_DASHDOT: return {9, 6, 3, 6};
    case PS_DASHDOTDOT: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
}

// Renders `draw` into a coverage mask over the part of `bounds` on the
// surface and plots the covered pixels with `colour`.
template <class F>
void PlotMask(DcState& s, const QRectF& bounds, std::uint32_t colour, int rop, F&& draw)
{
    const QRect area = (bounds.adjusted(-2, -2, 2, 2) & QRectF(s.target->rect())).toAlignedRect();
    if (area.isEmpty())
        return;
    QImage mask(area.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.translate(-area.topLeft());
        draw(p);
    }
    Raster r(s);
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* line = mask.constScanLine(y);
        for (int x = 0; x < mask.width(); ++x)
            if (line[x] >= 128)
                r.Plot(area.left() + x, area.top() + y, colour, rop);
    }
}

bool PenIsNull(const DcState& s)
{
    return !s.pen || s.pen->style == PS_NULL;
}

bool BrushIsNull(const DcState& s)
{
    return !s.brush || s.brush->style == BS_NULL;
}

// A geometric pen's line, solid whatever its style, with round ends: every
// pixel whose centre lies within half the pen's width of the segment.
void DrawWideLine(DcState& s, DevicePoint p0, DevicePoint p1, std::uint32_t colour)
{
    const double half = s.pen->width / 2.0, r2 = half * half;
    const double ax = static_cast<double>(p0.x), ay = static_cast<double>(p0.y);
    const double bx = static_cast<double>(p1.x), by = static_cast<double>(p1.y);
    const double dx = bx - ax, dy = by - ay;
    const double l2 = dx * dx + dy * dy;
    // The pixels whose centres can lie within half a width of the segment,
    // on the surface: told in reals, so that ends far off it stay whole.
    const QRect t = s.target->rect();
    const auto within = [](double v, int lo, int hi) {
        return static_cast<int>(std::clamp(v, static_cast<double>(lo), static_cast<double>(hi)));
    };
    const int left = within(std::ceil(std::min(ax, bx) - half - 0.5), t.left(), t.right() + 1);
    const int top = within(std::ceil(std::min(ay, by) - half - 0.5), t.top(), t.bottom() + 1);
    const int right = within(std::floor(std::max(ax, bx) + half - 0.5), t.left() - 1, t.right());
    const int bottom = within(std::floor(std::max(ay, by) + half - 0.5), t.top() - 1, t.bottom());
    Raster r(s);
    for (int y = top; y <= bottom; ++y) {
        const double cy = y + 0.5 - ay;
        for (int x = left; x <= right; ++x) {
            const double cx = x + 0.5 - ax;
            const double t = l2 > 0 ? std::clamp((cx * dx + cy * dy) / l2, 0.0, 1.0) : 0.0;
            const double ex = cx - t * dx, ey = cy - t * dy;
            if (ex * ex + ey * ey <= r2)
                r.Plot(x, y, colour, s.rop2);
        }
    }
}

// A line from p0 to p1 without its last pixel. Only the part on the surface
// is walked, with the pixels (and the dashes) of the whole walk.
void DrawLine(DcState& s, DevicePoint p0, DevicePoint p1)
{
    if (PenIsNull(s))
        return;
    const std::uint32_t colour = Pixel(s.pen->color);
    if (s.pen->width > 1) {
        DrawWideLine(s, p0, p1, colour);
        return;
    }
    Raster r(s);
    const QRect b = r.Bounds();
    const std::vector<int> dashes = DashPattern(s.pen->style);
    if (dashes.empty()) {
        WalkLine(p0, p1, b.left(), b.top(), b.right(), b.bottom(), [&](std::int64_t x, std::int64_t y, std::int64_t) {
            r.Plot(static_cast<int>(x), static_cast<int>(y), colour, s.rop2);
        });
        return;
    }
    const std::uint32_t gap_colour = Pixel(s.bk_color);
    bool placed = false;
    std::size_t dash = 0;
    int left = 0;
    WalkLine(p0, p1, b.left(), b.top(), b.right(), b.bottom(), [&](std::int64_t x, std::int64_t y, std::int64_t k) {
        if (!placed) {
            // Where the pattern stands at the first pixel walked.
            int period = 0;
            for (int d : dashes)
                period += d;
            int at = static_cast<int>(k % period);
            while (at >= dashes[dash])
                at -= dashes[dash++];
            left = dashes[dash] - at;
            placed = true;
        }
        if (dash % 2 == 0)
            r.Plot(static_cast<int>(x), static_cast<int>(y), colour, s.rop2);
        else if (s.bk_mode == OPAQUE)
            r.Plot(static_cast<int>(x), static_cast<int>(y), gap_colour, s.rop2);
        if (--left == 0) {
            dash = (dash + 1) % dashes.size();
            left = dashes[dash];
        }
    });
}

void FillWithBrush(DcState& s, const QRect& area, int rop)
{
    if (BrushIsNull(s) || area.isEmpty())
        return;
    Raster raster(s);
    // A hatch is laid on the surface's own grid: only the part drawn counts.
    const QRect r = area & raster.Bounds();
    if (s.brush->style == BS_HATCHED) {
        const std::uint32_t fg = Pixel(s.brush->color), bg = Pixel(s.bk_color);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const int m = 8;
                bool on = false;
                switch (s.brush->hatch) {
                case HS_HORIZONTAL: on = y % m == m / 2; break;
                case HS_VERTICAL: on = x % m == m / 2; break;
                case HS_FDIAGONAL: on = (x - y) % m == 0; break;
                case HS_BDIAGONAL: on = (x + y) % m == 0; break;
                case HS_CROSS: on = y % m == m / 2 || x % m == m / 2; break;
                default: on = (x - y) % m == 0 || (x + y) % m == 0; break;
                }
                if (on)
                    raster.Plot(x, y, fg, rop);
                else if (s.bk_mode == OPAQUE)
                    raster.Plot(x, y, bg, rop);
            }
        return;
    }
    raster.FillSpan(r, Pixel(s.brush->color), rop);
}

DevicePoint Dev64(const DcState& s, int x, int y)
{
    return {std::int64_t{x} + s.origin.x(), std::int64_t{y} + s.origin.y()};
}

// Device coordinates become Qt's ints held within this of the surface's
// origin: beyond any surface, and near enough that the sides of a rectangle
// still subtract within an int. Every pixel on a surface stays where it was.
constexpr std::int64_t kFarPixel = std::int64_t{1} << 29;

int Held(std::int64_t v)
{
    return static_cast<int>(std::clamp(v, -kFarPixel, kFarPixel));
}

// a + b held within the int range: a far edge stays far.
int SaturatedSum(std::int64_t a, std::int64_t b)
{
    return static_cast<int>(std::clamp<std::int64_t>(a + b, INT_MIN, INT_MAX));
}

QPoint Dev(const DcState& s, int x, int y)
{
    const DevicePoint p = Dev64(s, x, y);
    return QPoint(Held(p.x), Held(p.y));
}

// The device pixels of a rectangle, its right and bottom edges left out.
QRect DevRect(const DcState& s, int l, int t, int r, int b)
{
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    const QPoint a = Dev(s, l, t), c = Dev(s, r, b);
    return QRect(a, QSize(c.x() - a.x(), c.y() - a.y()));
}

// The box Qt draws a shape of that rectangle in (inside its right and bottom
// edges), in reals: a far corner keeps the shape's curve where it belongs.
QRectF ShapeBox(const DcState& s, int l, int t, int r, int b)
{
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    const DevicePoint a = Dev64(s, l, t), c = Dev64(s, r, b);
    return QRectF(static_cast<double>(a.x), static_cast<double>(a.y), static_cast<double>(c.x - a.x - 1),
                  static_cast<double>(c.y - a.y - 1));
}

Data StockData(int index)
{
    static Data stock[18];
    if (index < 0 || index >= 18)
        return nullptr;
    if (stock[index])
        return stock[index];
    Data d;
    switch (index) {
    case WHITE_BRUSH: case LTGRAY_BRUSH: case GRAY_BRUSH: case DKGRAY_BRUSH: case BLACK_BRUSH: case NULL_BRUSH: {
        d = MakeData(GdiObjectData::Kind::Brush);
        static const COLORREF colours[] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128),
                                           RGB(64, 64, 64), RGB(0, 0, 0), 0};
        d->color = colours[index];
        d->style = index == NULL_BRUSH ? BS_NULL : BS_SOLID;
        break;
    }
    case WHITE_PEN: case BLACK_PEN: case NULL_PEN:
        d = MakeData(GdiObjectData::Kind::Pen);
        d->color = index == WHITE_PEN ? RGB(255, 255, 255) : 0;
        d->style = index == NULL_PEN ? PS_NULL : PS_SOLID;
        break;
    case SYSTEM_FONT: case DEFAULT_GUI_FONT:
        d = MakeData(GdiObjectData::Kind::Font);
        d->logfont.lfHeight = index == SYSTEM_FONT ? 16 : -11;
        d->logfont.lfWeight = index == SYSTEM_FONT ? FW_BOLD : FW_NORMAL;
        std::strcpy(d->logfont.lfFaceName, index == SYSTEM_FONT ? "System" : "MS Sans Serif");
        break;
    default:
        return nullptr;
    }
    stock[index] = d;
    return d;
}

Data DefaultBitmap()
{
    auto d = MakeData(GdiObjectData::Kind::Bitmap);
    d->image = std::make_shared<QImage>(1, 1, QImage::Format_RGB32);
    d->image->fill(kBlack);
    d->monochrome = true;
    return d;
}

// The objects answered by SelectObject for what a context had before anything
// was selected into it.
template <class T>
T* StockObject(int index)
{
    static std::map<int, std::unique_ptr<T>> objects;
    auto& o = objects[index];
    if (!o) {
        o = std::make_unique<T>();
        o->CreateStockObject(index);
    }
    return o.get();
}

std::string bitmap_folder;

} // namespace

void SetBitmapFolder(const std::string& folder)
{
    bitmap_folder = folder;
    if (!bitmap_folder.empty() && bitmap_folder.back() != '/')
        bitmap_folder += '/';
}

std::shared_ptr<QImage> LoadResourceBitmap(UINT id)
{
    static std::map<UINT, QImage> cache;
    auto it = cache.find(id);
    if (it == cache.end()) {
        const std::string folder = bitmap_folder.empty() ? ProgramFolder() + "bitmaps/" : bitmap_folder;
        QImage image(QString::fromStdString(folder + std::to_string(id) + ".png"));
        if (image.isNull())
            return nullptr;
        it = cache.emplace(id, image.convertToFormat(QImage::Format_RGB32)).first;
    }
    return std::make_shared<QImage>(it->second);
}

void DcState::Reset()
{
    pen = StockData(BLACK_PEN);
    brush = StockData(WHITE_BRUSH);
    font = StockData(SYSTEM_FONT);
    pen_obj = nullptr;
    brush_obj = nullptr;
    font_obj = nullptr;
    text_color = RGB(0, 0, 0);
    bk_color = RGB(255, 255, 255);
    bk_mode = OPAQUE;
    rop2 = R2_COPYPEN;
    text_align = TA_LEFT | TA_TOP;
    poly_fill_mode = ALTERNATE;
    position = QPoint();
    origin = QPoint();
    has_clip = false;
    clip = QRegion();
}

std::unique_ptr<DcState> DcState::Copy() const
{
    auto c = std::make_unique<DcState>();
    c->target = target;
    c->memory = memory;
    c->monochrome = monochrome;
    c->origin = origin;
    c->clip = clip;
    c->has_clip = has_clip;
    c->pen = pen;
    c->brush = brush;
    c->font = font;
    c->bitmap = bitmap;
    c->pen_obj = pen_obj;
    c->brush_obj = brush_obj;
    c->font_obj = font_obj;
    c->bitmap_obj = bitmap_obj;
    c->text_color = text_color;
    c->bk_color = bk_color;
    c->bk_mode = bk_mode;
    c->rop2 = rop2;
    c->text_align = text_align;
    c->poly_fill_mode = poly_fill_mode;
    c->position = position;
    c->window = window;
    return c;
}

} // namespace ostrel::platform

using namespace ostrel::platform;

COLORREF GetSysColor(int index)
{
    switch (index) {
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT: case COLOR_BTNTEXT: return RGB(0, 0, 0);
    case COLOR_HIGHLIGHT: return RGB(49, 106, 197);
    case COLOR_HIGHLIGHTTEXT: case COLOR_BTNHIGHLIGHT: return RGB(255, 255, 255);
    case COLOR_BTNFACE: return RGB(236, 233, 216);
    case COLOR_BTNSHADOW: return RGB(172, 168, 153);
    case COLOR_GRAYTEXT: return RGB(172, 168, 153);
    default: return RGB(236, 233, 216);
    }
}

int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    const long long p = static_cast<long long>(number) * numerator;
    const long long half = std::llabs(denominator) / 2;
    const long long q = (p >= 0) == (denominator > 0) ? (std::llabs(p) + half) / std::llabs(denominator)
                                                       : -((std::llabs(p) + half) / std::llabs(denominator));
    return static_cast<int>(q);
}

// Drawing objects.

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

std::shared_ptr<GdiObjectData> CGdiObject::Data() const
{
    return data_;
}

void CGdiObject::Attach(std::shared_ptr<GdiObjectData> data)
{
    DeleteObject();
    data_ = std::move(data);
    data_->owner = this;
    m_hObject = reinterpret_cast<HGDIOBJ>(data_.get());
}

BOOL CGdiObject::DeleteObject()
{
    if (!data_)
        return FALSE;
    if (data_->owner == this)
        data_->owner = nullptr;
    data_.reset();
    m_hObject = nullptr;
    return TRUE;
}

BOOL CGdiObject::CreateStockObject(int index)
{
    std::shared_ptr<GdiObjectData> d = StockData(index);
    if (!d)
        return FALSE;
    DeleteObject();
    data_ = d;
    m_hObject = reinterpret_cast<HGDIOBJ>(d.get());
    return TRUE;
}

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    auto d = MakeData(GdiObjectData::Kind::Pen);
    d->style = style & 0xF;
    d->width = std::max(1, width);
    d->color = color & 0xFFFFFF;
    Attach(d);
    return TRUE;
}

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    auto d = MakeData(GdiObjectData::Kind::Brush);
    d->style = BS_SOLID;
    d->color = color & 0xFFFFFF;
    Attach(d);
    return TRUE;
}

BOOL CBrush::CreateHatchBrush(int hatch, COLORREF color)
{
    auto d = MakeData(GdiObjectData::Kind::Brush);
    d->style = BS_HATCHED;
    d->hatch = hatch;
    d->color = color & 0xFFFFFF;
    Attach(d);
    return TRUE;
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strike_out, BYTE char_set, BYTE out_precision, BYTE clip_precision,
                       BYTE quality, BYTE pitch_and_family, const char* face_name)
{
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strike_out;
    lf.lfCharSet = char_set;
    lf.lfOutPrecision = out_precision;
    lf.lfClipPrecision = clip_precision;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = pitch_and_family;
    if (face_name)
        std::strncpy(lf.lfFaceName, face_name, sizeof lf.lfFaceName - 1);
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* font)
{
    if (!font)
        return FALSE;
    auto d = MakeData(GdiObjectData::Kind::Font);
    d->logfont = *font;
    d->logfont.lfFaceName[sizeof d->logfont.lfFaceName - 1] = '\0';
    Attach(d);
    return TRUE;
}

BOOL CFont::CreatePointFont(int point_size_tenths, const char* face_name, CDC*)
{
    LOGFONT lf;
    lf.lfHeight = -MulDiv(point_size_tenths, 96, 720);
    lf.lfWeight = FW_NORMAL;
    if (face_name)
        std::strncpy(lf.lfFaceName, face_name, sizeof lf.lfFaceName - 1);
    return CreateFontIndirect(&lf);
}

int CFont::GetLogFont(LOGFONT* font) const
{
    if (!font || !Data())
        return 0;
    *font = Data()->logfont;
    return sizeof(LOGFONT);
}

BOOL CBitmap::LoadBitmap(UINT resource_id)
{
    auto image = LoadResourceBitmap(resource_id);
    if (!image)
        return FALSE;
    auto d = MakeData(GdiObjectData::Kind::Bitmap);
    d->image = image;
    Attach(d);
    return TRUE;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height)
{
    const bool mono = dc && dc->IsMemoryDC() && dc->State().monochrome;
    return CreateBitmap(width, height, 1, mono ? 1 : 32, nullptr);
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bits_per_pixel, const void* bits)
{
    if (width <= 0 || height <= 0)
        return FALSE;
    auto d = MakeData(GdiObjectData::Kind::Bitmap);
    d->image = std::make_shared<QImage>(width, height, QImage::Format_RGB32);
    d->image->fill(kBlack);
    d->monochrome = planes * bits_per_pixel == 1;
    if (bits && d->monochrome) {
        // Rows of 1-bit pixels padded to 16 bits, 1 = white.
        const auto* b = static_cast<const std::uint8_t*>(bits);
        const int stride = ((width + 15) / 16) * 2;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (b[y * stride + x / 8] & (0x80 >> (x % 8)))
                    d->image->setPixel(x, y, kWhite);
    }
    Attach(d);
    return TRUE;
}

int CBitmap::GetBitmap(BITMAP* info) const
{
    if (!info || !Data() || !Data()->image)
        return 0;
    info->bmWidth = Data()->image->width();
    info->bmHeight = Data()->image->height();
    info->bmBitsPixel = Data()->monochrome ? 1 : 32;
    info->bmPlanes = 1;
    info->bmWidthBytes = Data()->monochrome ? ((info->bmWidth + 15) / 16) * 2 : info->bmWidth * 4;
    return sizeof(BITMAP);
}

CSize CBitmap::GetBitmapDimension() const
{
    if (!Data() || !Data()->image)
        return {};
    return {Data()->image->width(), Data()->image->height()};
}

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom)
{
    // Held as a device context holds its pixels: a far edge stays far.
    const int l = Held(std::min(left, right)), t = Held(std::min(top, bottom));
    const int r = Held(std::max(left, right)), b = Held(std::max(top, bottom));
    auto d = MakeData(GdiObjectData::Kind::Region);
    d->region = QRegion(QRect(QPoint(l, t), QSize(r - l, b - t)));
    Attach(d);
    return TRUE;
}

BOOL CRgn::CreateEllipticRgn(int left, int top, int right, int bottom)
{
    const int l = Held(left), t = Held(top);
    auto d = MakeData(GdiObjectData::Kind::Region);
    d->region = QRegion(QRect(l, t, Held(right) - l, Held(bottom) - t), QRegion::Ellipse);
    Attach(d);
    return TRUE;
}

BOOL CRgn::CreatePolygonRgn(const POINT* points, int count, int fill_mode)
{
    QPolygon polygon;
    for (int i = 0; i < count; ++i)
        polygon << QPoint(points[i].x, points[i].y);
    auto d = MakeData(GdiObjectData::Kind::Region);
    d->region = QRegion(polygon, fill_mode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    Attach(d);
    return TRUE;
}

namespace {
int RegionType(const QRegion& r)
{
    return r.isEmpty() ? NULLREGION : r.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}
} // namespace

int CRgn::CombineRgn(const CRgn* a, const CRgn* b, int mode)
{
    if (!a || !a->Data())
        return RGN_ERROR;
    QRegion ra = a->Data()->region;
    QRegion rb = b && b->Data() ? b->Data()->region : QRegion();
    QRegion result;
    switch (mode) {
    case RGN_AND: result = ra & rb; break;
    case RGN_OR: result = ra | rb; break;
    case RGN_XOR: result = ra ^ rb; break;
    case RGN_DIFF: result = ra - rb; break;
    default: result = ra; break;
    }
    auto d = MakeData(GdiObjectData::Kind::Region);
    d->region = result;
    Attach(d);
    return RegionType(result);
}

BOOL CRgn::PtInRegion(int x, int y) const
{
    return Data() && Data()->region.contains(QPoint(x, y));
}

int CRgn::GetRgnBox(RECT* rect) const
{
    if (!Data() || !rect)
        return RGN_ERROR;
    const QRect b = Data()->region.boundingRect();
    *rect = CRect(b.left(), b.top(), b.left() + b.width(), b.top() + b.height());
    return RegionType(Data()->region);
}

// Device contexts.

CDC::CDC() : state_(std::make_unique<DcState>())
{
    state_->Reset();
}

CDC::~CDC() = default;

BOOL CDC::CreateCompatibleDC(CDC*)
{
    state_ = std::make_unique<DcState>();
    state_->Reset();
    state_->memory = true;
    state_->bitmap = DefaultBitmap();
    state_->target = state_->bitmap->image;
    state_->monochrome = true;
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    state_ = std::make_unique<DcState>();
    state_->Reset();
    return TRUE;
}

bool CDC::IsMemoryDC() const
{
    return state_->memory;
}

namespace {
// Selects `object` into `slot`; answers what was selected before (the stock
// object when nothing was).
template <class T>
T* SelectInto(std::shared_ptr<GdiObjectData>& slot, T*& object_slot, T* object, int stock)
{
    T* old = object_slot ? object_slot : StockObject<T>(stock);
    if (object && object->Data()) {
        slot = object->Data();
        object_slot = object;
    }
    return old;
}
} // namespace

CPen* CDC::SelectObject(CPen* pen)
{
    return SelectInto(state_->pen, state_->pen_obj, pen, BLACK_PEN);
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    return SelectInto(state_->brush, state_->brush_obj, brush, WHITE_BRUSH);
}

CFont* CDC::SelectObject(CFont* font)
{
    return SelectInto(state_->font, state_->font_obj, font, SYSTEM_FONT);
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    if (!state_->memory)
        return nullptr;
    static CBitmap default_bitmap;
    CBitmap* old = state_->bitmap_obj ? state_->bitmap_obj : &default_bitmap;
    if (bitmap && bitmap->Data() && bitmap->Data()->image) {
        state_->bitmap = bitmap->Data();
        state_->bitmap_obj = bitmap;
    } else if (bitmap == &default_bitmap) {
        state_->bitmap = DefaultBitmap();
        state_->bitmap_obj = nullptr;
    } else {
        return nullptr;
    }
    state_->target = state_->bitmap->image;
    state_->monochrome = state_->bitmap->monochrome;
    return old;
}

int CDC::SelectObject(CRgn* region)
{
    return SelectClipRgn(region);
}

CGdiObject* CDC::SelectStockObject(int index)
{
    switch (index) {
    case WHITE_PEN: case BLACK_PEN: case NULL_PEN: return SelectObject(StockObject<CPen>(index));
    case SYSTEM_FONT: case DEFAULT_GUI_FONT: return SelectObject(StockObject<CFont>(index));
    default: return SelectObject(StockObject<CBrush>(index));
    }
}

CBitmap* CDC::GetCurrentBitmap() const
{
    return state_->bitmap_obj;
}

CFont* CDC::GetCurrentFont() const
{
    return state_->font_obj ? state_->font_obj : StockObject<CFont>(SYSTEM_FONT);
}

COLORREF CDC::SetTextColor(COLORREF color)
{
    return std::exchange(state_->text_color, color & 0xFFFFFF);
}
COLORREF CDC::GetTextColor() const { return state_->text_color; }
COLORREF CDC::SetBkColor(COLORREF color) { return std::exchange(state_->bk_color, color & 0xFFFFFF); }
COLORREF CDC::GetBkColor() const { return state_->bk_color; }
int CDC::SetBkMode(int mode) { return std::exchange(state_->bk_mode, mode); }
int CDC::GetBkMode() const { return state_->bk_mode; }
int CDC::SetROP2(int mode) { return std::exchange(state_->rop2, std::clamp(mode, R2_BLACK, R2_WHITE)); }
int CDC::GetROP2() const { return state_->rop2; }
UINT CDC::SetTextAlign(UINT flags) { return std::exchange(state_->text_align, flags); }
UINT CDC::GetTextAlign() const { return state_->text_align; }
int CDC::SetPolyFillMode(int mode) { return std::exchange(state_->poly_fill_mode, mode); }

int CDC::SaveDC()
{
    state_->saved.push_back(state_->Copy());
    return static_cast<int>(state_->saved.size());
}

BOOL CDC::RestoreDC(int saved)
{
    auto& stack = state_->saved;
    const int n = static_cast<int>(stack.size());
    const int index = saved < 0 ? n + saved : saved - 1;
    if (index < 0 || index >= n)
        return FALSE;
    std::unique_ptr<DcState> restored = std::move(stack[static_cast<std::size_t>(index)]);
    stack.resize(static_cast<std::size_t>(index));
    restored->saved = std::move(stack);
    state_ = std::move(restored);
    return TRUE;
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    const QPoint old = std::exchange(state_->origin, QPoint(x, y));
    return {old.x(), old.y()};
}

CPoint CDC::GetViewportOrg() const
{
    return {state_->origin.x(), state_->origin.y()};
}

CPoint CDC::MoveTo(int x, int y)
{
    const QPoint old = std::exchange(state_->position, QPoint(x, y));
    return {old.x(), old.y()};
}

BOOL CDC::LineTo(int x, int y)
{
    DrawLine(*state_, Dev64(*state_, state_->position.x(), state_->position.y()), Dev64(*state_, x, y));
    state_->position = QPoint(x, y);
    return TRUE;
}

CPoint CDC::GetCurrentPosition() const
{
    return {state_->position.x(), state_->position.y()};
}

BOOL CDC::Polyline(const POINT* points, int count)
{
    if (!points || count < 2)
        return FALSE;
    for (int i = 1; i < count; ++i)
        DrawLine(*state_, Dev64(*state_, points[i - 1].x, points[i - 1].y), Dev64(*state_, points[i].x, points[i].y));
    return TRUE;
}

BOOL CDC::Polygon(const POINT* points, int count)
{
    if (!points || count < 2)
        return FALSE;
    DcState& s = *state_;
    std::vector<DevicePoint> corners;
    QPolygonF polygon;
    for (int i = 0; i < count; ++i) {
        corners.push_back(Dev64(s, points[i].x, points[i].y));
        polygon << QPointF(static_cast<double>(corners.back().x), static_cast<double>(corners.back().y));
    }
    if (!BrushIsNull(s)) {
        const std::uint32_t colour = Pixel(s.brush->color);
        const Qt::FillRule rule = s.poly_fill_mode == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
        // The box of the corners' pixels, the last row and column included.
        PlotMask(s, polygon.boundingRect().adjusted(0, 0, 1, 1), colour, s.rop2, [&](QPainter& p) {
            QPainterPath path;
            path.setFillRule(rule);
            path.addPolygon(polygon);
            p.fillPath(path, Qt::white);
        });
    }
    for (std::size_t i = 0; i < corners.size(); ++i)
        DrawLine(s, corners[i], corners[(i + 1) % corners.size()]);
    return TRUE;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom)
{
    DcState& s = *state_;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    // The corners inside the right and bottom edges.
    const DevicePoint tl = Dev64(s, left, top), end = Dev64(s, right, bottom), br{end.x - 1, end.y - 1};
    if (br.x < tl.x || br.y < tl.y)
        return TRUE;
    const QRect r = DevRect(s, left, top, right, bottom);
    if (PenIsNull(s)) {
        // Without a pen the filled area is one pixel smaller at the right and bottom.
        FillWithBrush(s, r.adjusted(0, 0, -1, -1), s.rop2);
        return TRUE;
    }
    FillWithBrush(s, r.adjusted(1, 1, -1, -1), s.rop2);
    // Four lines that each leave out their last pixel frame every edge pixel once.
    DrawLine(s, tl, DevicePoint{br.x, tl.y});
    DrawLine(s, DevicePoint{br.x, tl.y}, br);
    DrawLine(s, br, DevicePoint{tl.x, br.y});
    DrawLine(s, DevicePoint{tl.x, br.y}, tl);
    return TRUE;
}

namespace {
// Fills a shape with the brush and frames it with the pen, each through the
// raster operation; `shape` draws it with whatever pen and brush are set.
template <class F>
void FillAndFrame(DcState& s, const QRectF& r, F&& shape)
{
    if (!BrushIsNull(s))
        PlotMask(s, r, Pixel(s.brush->color), s.rop2, [&](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            shape(p);
        });
    if (!PenIsNull(s))
        PlotMask(s, r, Pixel(s.pen->color), s.rop2, [&](QPainter& p) {
            p.setPen(QPen(Qt::white, s.pen->width));
            p.setBrush(Qt::NoBrush);
            shape(p);
        });
}
} // namespace

BOOL CDC::RoundRect(int left, int top, int right, int bottom, int width, int height)
{
    const QRectF r = ShapeBox(*state_, left, top, right, bottom);
    FillAndFrame(*state_, r, [&](QPainter& p) { p.drawRoundedRect(r, width / 2.0, height / 2.0); });
    return TRUE;
}

namespace {
enum class ArcKind { Arc, Pie, Chord };

void DrawArcShape(DcState& s, ArcKind kind, int l, int t, int r, int b, int x1, int y1, int x2, int y2)
{
    const QRectF box = ShapeBox(s, l, t, r, b);
    const QPointF c = box.center();
    const DevicePoint p1 = Dev64(s, x1, y1), p2 = Dev64(s, x2, y2);
    const double a1 = std::atan2(-(static_cast<double>(p1.y) - c.y()), static_cast<double>(p1.x) - c.x()) * 180.0 / M_PI;
    const double a2 = std::atan2(-(static_cast<double>(p2.y) - c.y()), static_cast<double>(p2.x) - c.x()) * 180.0 / M_PI;
    double span = a2 - a1;
    while (span <= 0)
        span += 360.0;
    const int start16 = static_cast<int>(std::lround(a1 * 16)), span16 = static_cast<int>(std::lround(span * 16));
    if (kind != ArcKind::Arc && !BrushIsNull(s))
        PlotMask(s, box, Pixel(s.brush->color), s.rop2, [&](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            kind == ArcKind::Pie ? p.drawPie(box, start16, span16) : p.drawChord(box, start16, span16);
        });
    if (!PenIsNull(s))
        PlotMask(s, box, Pixel(s.pen->color), s.rop2, [&](QPainter& p) {
            p.setPen(QPen(Qt::white, s.pen->width));
            p.setBrush(Qt::NoBrush);
            if (kind == ArcKind::Arc)
                p.drawArc(box, start16, span16);
            else if (kind == ArcKind::Pie)
                p.drawPie(box, start16, span16);
            else
                p.drawChord(box, start16, span16);
        });
}
} // namespace

BOOL CDC::Ellipse(int left, int top, int right, int bottom)
{
    const QRectF r = ShapeBox(*state_, left, top, right, bottom);
    if (r.width() >= 1 && r.height() >= 1)
        FillAndFrame(*state_, r, [&](QPainter& p) { p.drawEllipse(r); });
    return TRUE;
}

BOOL CDC::Arc(int l, int t, int r, int b, int x1, int y1, int x2, int y2)
{
    DrawArcShape(*state_, ArcKind::Arc, l, t, r, b, x1, y1, x2, y2);
    return TRUE;
}

BOOL CDC::Pie(int l, int t, int r, int b, int x1, int y1, int x2, int y2)
{
    DrawArcShape(*state_, ArcKind::Pie, l, t, r, b, x1, y1, x2, y2);
    return TRUE;
}

BOOL CDC::Chord(int l, int t, int r, int b, int x1, int y1, int x2, int y2)
{
    DrawArcShape(*state_, ArcKind::Chord, l, t, r, b, x1, y1, x2, y2);
    return TRUE;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color)
{
    Raster r(*state_);
    const QPoint p = Dev(*state_, x, y);
    if (!r.Visible(p.x(), p.y()))
        return CLR_INVALID;
    r.Put(p.x(), p.y(), Pixel(color));
    return ColorOfPixel(r.Get(p.x(), p.y()));
}

COLORREF CDC::GetPixel(int x, int y) const
{
    const QPoint p = Dev(*state_, x, y);
    if (!state_->target || !state_->target->rect().contains(p))
        return CLR_INVALID;
    return ColorOfPixel(state_->target->pixel(p) & 0xFFFFFFu);
}

void CDC::FillRect(const RECT* rect, CBrush* brush)
{
    if (!rect || !brush || !brush->Data())
        return;
    DcState& s = *state_;
    auto saved = s.brush;
    s.brush = brush->Data();
    FillWithBrush(s, DevRect(s, rect->left, rect->top, rect->right, rect->bottom), R2_COPYPEN);
    s.brush = saved;
}

void CDC::FillSolidRect(const RECT* rect, COLORREF color)
{
    if (!rect)
        return;
    // Like the framework, this leaves `color` as the background colour.
    SetBkColor(color);
    Raster r(*state_);
    r.FillSpan(DevRect(*state_, rect->left, rect->top, rect->right, rect->bottom), Pixel(color), R2_COPYPEN);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    const CRect r(x, y, SaturatedSum(x, cx), SaturatedSum(y, cy));
    FillSolidRect(&r, color);
}

void CDC::FrameRect(const RECT* rect, CBrush* brush)
{
    if (!rect || !brush || !brush->Data())
        return;
    const CRect r(*rect);
    CBrush* b = brush;
    FillRect(CRect(r.left, r.top, r.right, SaturatedSum(r.top, 1)), b);
    FillRect(CRect(r.left, SaturatedSum(r.bottom, -1), r.right, r.bottom), b);
    FillRect(CRect(r.left, r.top, SaturatedSum(r.left, 1), r.bottom), b);
    FillRect(CRect(SaturatedSum(r.right, -1), r.top, r.right, r.bottom), b);
}

void CDC::InvertRect(const RECT* rect)
{
    if (!rect)
        return;
    Raster r(*state_);
    r.FillSpan(DevRect(*state_, rect->left, rect->top, rect->right, rect->bottom), 0, R2_NOT);
}

void CDC::Draw3dRect(const RECT* rect, COLORREF top_left, COLORREF bottom_right)
{
    const int l = rect->left, t = rect->top, r = rect->right, b = rect->bottom;
    // Rectangles by their edges: no width or height of a far rectangle is taken.
    const CRect edges[4] = {{l, t, SaturatedSum(r, -1), SaturatedSum(t, 1)},
                            {l, t, SaturatedSum(l, 1), SaturatedSum(b, -1)},
                            {SaturatedSum(r, -1), t, r, b},
                            {l, SaturatedSum(b, -1), r, b}};
    for (int i = 0; i < 4; ++i)
        FillSolidRect(&edges[i], i < 2 ? top_left : bottom_right);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF top_left, COLORREF bottom_right)
{
    const CRect r(x, y, SaturatedSum(x, cx), SaturatedSum(y, cy));
    Draw3dRect(&r, top_left, bottom_right);
}

void CDC::DrawFocusRect(const RECT* rect)
{
    if (!rect)
        return;
    const QRect r = DevRect(*state_, rect->left, rect->top, rect->right, rect->bottom);
    Raster raster(*state_);
    // Every other pixel from the corner, walked only over the surface.
    const QRect on = raster.Bounds();
    const auto from = [](int start, int lo) { return start >= lo ? start : start + (lo - start + 1) / 2 * 2; };
    for (int x = from(r.left(), on.left()); x <= std::min(r.right(), on.right()); x += 2) {
        raster.Plot(x, r.top(), 0xFFFFFF, R2_XORPEN);
        raster.Plot(x, r.bottom(), 0xFFFFFF, R2_XORPEN);
    }
    for (int y = from(r.top() + 2, on.top()); y < std::min(r.bottom(), on.bottom() + 1); y += 2) {
        raster.Plot(r.left(), y, 0xFFFFFF, R2_XORPEN);
        raster.Plot(r.right(), y, 0xFFFFFF, R2_XORPEN);
    }
}

namespace {

// Source pixel as the destination sees it: monochrome sources take the
// destination's text (0) and background (1) colours; colour sources going to a
// monochrome destination give white where they have the source's background colour.
std::uint32_t SourcePixel(const DcState& src, const DcState& dst, std::uint32_t p)
{
    if (src.monochrome && !dst.monochrome)
        return p ? Pixel(dst.bk_color) : Pixel(dst.text_color);
    if (!src.monochrome && dst.monochrome)
        return p == Pixel(src.bk_color) ? 0xFFFFFFu : 0;
    return p;
}

bool UsesSource(std::uint8_t code)
{
    return ((code >> 2) & 0x33) != (code & 0x33);
}

bool UsesPattern(std::uint8_t code)
{
    return ((code >> 4) & 0x0F) != (code & 0x0F);
}

// A plain copy between two different colour surfaces of the same size of
// rectangle, without a clip: row by row. False when the general path is needed.
bool CopyRows(DcState& dst, DevicePoint d0, int w, int h, const DcState& src, int sx, int sy, int sw, int sh)
{
    if (w <= 0 || h <= 0 || w != sw || h != sh || dst.has_clip || dst.monochrome || src.monochrome
        || src.target == dst.target || dst.target->format() != QImage::Format_RGB32
        || src.target->format() != QImage::Format_RGB32)
        return false;
    const DevicePoint s0 = Dev64(src, sx, sy);
    // Only the part inside both surfaces moves, as pixel by pixel.
    const QRect t = dst.target->rect();
    const std::int64_t left = std::max({d0.x, std::int64_t{t.left()}, d0.x - s0.x});
    const std::int64_t top = std::max({d0.y, std::int64_t{t.top()}, d0.y - s0.y});
    const std::int64_t right = std::min({d0.x + w, std::int64_t{t.right()} + 1, d0.x - s0.x + src.target->width()});
    const std::int64_t bottom =
        std::min({d0.y + h, std::int64_t{t.bottom()} + 1, d0.y - s0.y + src.target->height()});
    if (left >= right || top >= bottom)
        return true;
    const auto bytes = static_cast<std::size_t>(right - left) * 4;
    for (std::int64_t y = top; y < bottom; ++y) {
        const uchar* from = src.target->constScanLine(static_cast<int>(y - d0.y + s0.y)) + (left - d0.x + s0.x) * 4;
        std::memcpy(dst.target->scanLine(static_cast<int>(y)) + left * 4, from, bytes);
    }
    return true;
}

// The steps i of a blit's row or column, from `start` one pixel each way
// (backwards when `size` is negative), that land in [lo, hi]: a far or huge
// destination costs only the pixels on the surface.
void StepsOnSurface(std::int64_t start, std::int64_t size, int lo, int hi, std::int64_t* first, std::int64_t* end)
{
    const std::int64_t count = size < 0 ? -size : size;
    *first = std::max<std::int64_t>(0, size < 0 ? start - 1 - hi : lo - start);
    *end = std::min<std::int64_t>(count, (size < 0 ? start - 1 - lo : hi - start) + 1);
}

// Copies a source rectangle (stretched when sizes differ) through a ternary
// raster operation, or leaving out one transparent colour.
BOOL Blit(DcState& dst, int x, int y, int w, int h, CDC* src_dc, int sx, int sy, int sw, int sh, DWORD rop,
          bool transparent, COLORREF transparent_colour)
{
    const std::uint8_t code = static_cast<std::uint8_t>((rop >> 16) & 0xFF);
    const DevicePoint d0 = Dev64(dst, x, y);
    if (w == 0 || h == 0)
        return TRUE;
    const bool needs_source = transparent || UsesSource(code);
    if (needs_source && (!src_dc || !src_dc->State().target))
        return FALSE;
    if (code == 0xCC && !transparent && CopyRows(dst, d0, w, h, src_dc->State(), sx, sy, sw, sh))
        return TRUE;
    const DcState* src = needs_source ? &src_dc->State() : nullptr;
    QImage source;
    DevicePoint s0;
    if (src) {
        s0 = Dev64(*src, sx, sy);
        // A copy only when the source is the destination itself; any other
        // source is read in place (a background image may be large).
        source = src->target == dst.target ? src->target->copy() : *src->target;
    }
    const std::uint32_t pattern = !BrushIsNull(dst) && UsesPattern(code) ? Pixel(dst.brush->color) : 0;
    const std::uint32_t key = Pixel(transparent_colour);
    Raster r(dst);
    const QRect on = r.Bounds();
    const std::int64_t aw = w < 0 ? -std::int64_t{w} : w, ah = h < 0 ? -std::int64_t{h} : h;
    const std::int64_t asw = sw < 0 ? -std::int64_t{sw} : sw, ash = sh < 0 ? -std::int64_t{sh} : sh;
    std::int64_t i0, i1, j0, j1;
    StepsOnSurface(d0.x, w, on.left(), on.right(), &i0, &i1);
    StepsOnSurface(d0.y, h, on.top(), on.bottom(), &j0, &j1);
    for (std::int64_t j = j0; j < j1; ++j) {
        const int ty = static_cast<int>(d0.y + (h < 0 ? -j - 1 : j));
        for (std::int64_t i = i0; i < i1; ++i) {
            const int tx = static_cast<int>(d0.x + (w < 0 ? -i - 1 : i));
            if (!r.Visible(tx, ty))
                continue;
            std::uint32_t s = 0;
            if (src) {
                const std::int64_t px = s0.x + i * asw / aw * (sw < 0 ? -1 : 1);
                const std::int64_t py = s0.y + j * ash / ah * (sh < 0 ? -1 : 1);
                if (px < 0 || py < 0 || px >= source.width() || py >= source.height())
                    continue;
                s = source.pixel(static_cast<int>(px), static_cast<int>(py)) & 0xFFFFFFu;
                if (transparent) {
                    if (s == key)
                        continue;
                    r.Put(tx, ty, SourcePixel(*src, dst, s));
                    continue;
                }
                s = SourcePixel(*src, dst, s);
            }
            const std::uint32_t out = code == 0xCC ? s : Rop3(code, pattern, s, r.Get(tx, ty));
            r.Put(tx, ty, out);
        }
    }
    return TRUE;
}

} // namespace

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop)
{
    return Blit(*state_, x, y, width, height, nullptr, 0, 0, width, height, rop, false, 0);
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* src, int src_x, int src_y, DWORD rop)
{
    return Blit(*state_, x, y, width, height, src, src_x, src_y, width, height, rop, false, 0);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* src, int src_x, int src_y, int src_width,
                     int src_height, DWORD rop)
{
    if (src_width == 0 || src_height == 0)
        return FALSE;
    return Blit(*state_, x, y, width, height, src, src_x, src_y, src_width, src_height, rop, false, 0);
}

BOOL CDC::TransparentBlt(int x, int y, int width, int height, CDC* src, int src_x, int src_y, int src_width,
                         int src_height, COLORREF transparent)
{
    if (src_width <= 0 || src_height <= 0 || width <= 0 || height <= 0)
        return FALSE;
    return Blit(*state_, x, y, width, height, src, src_x, src_y, src_width, src_height, SRCCOPY, true, transparent);
}

BOOL CDC::PlgBlt(const POINT* points, CDC* src, int src_x, int src_y, int width, int height)
{
    if (points == nullptr || src == nullptr || width <= 0 || height <= 0)
        return FALSE;
    DcState& dst = *state_;
    const DcState& from = src->State();
    if (!dst.target || !from.target || dst.monochrome || from.monochrome)
        return FALSE;
    const QPoint p0 = Dev(dst, points[0].x, points[0].y);
    const QPoint p1 = Dev(dst, points[1].x, points[1].y);
    const QPoint p2 = Dev(dst, points[2].x, points[2].y);
    // The source rectangle's own pixel grid mapped onto the parallelogram:
    // one transform for the whole copy.
    const double w = width, h = height;
    const QTransform t((p1.x() - p0.x()) / w, (p1.y() - p0.y()) / w, (p2.x() - p0.x()) / h, (p2.y() - p0.y()) / h,
                       p0.x(), p0.y());
    const QImage source = from.target == dst.target ? from.target->copy() : *from.target;
    QPainter p(dst.target.get());
    if (dst.has_clip)
        p.setClipRegion(dst.clip);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setTransform(t);
    p.drawImage(QRectF(0, 0, width, height), source, QRectF(QPointF(Dev(from, src_x, src_y)), QSizeF(width, height)));
    return TRUE;
}

// Text.

namespace {

QFont FontOf(const DcState& s)
{
    if (!s.font)
        return FontFromLogFont(LOGFONT{});
    // A font object's description never changes: its font is made once.
    std::call_once(s.font->qfont_made,
                   [&] { s.font->qfont = std::make_shared<QFont>(FontFromLogFont(s.font->logfont)); });
    QFont f = *s.font->qfont;
    if (s.monochrome)
        f.setStyleStrategy(QFont::NoAntialias);
    return f;
}


void PrepareTextPainter(QPainter& p, DcState& s, const QFont& font)
{
    p.setFont(font);
    p.setPen(QColor(ToRgb(s.monochrome ? FromRgb(0xFF000000u | ToMono(Pixel(s.text_color))) : s.text_color)));
    if (s.has_clip)
        p.setClipRegion(s.clip);
}

int Escapement(const DcState& s)
{
    return s.font ? s.font->logfont.lfEscapement : 0;
}

// One run of text whose reference point is `at` (device pixels): the font's
// escapement turns the run about that point, counter-clockwise in tenths of
// a degree; `dx` and `top` place the run's cell relative to the point before
// the turn, and an opaque background fills that cell, turned with it.
void PaintTextRun(QPainter& p, const DcState& s, const QFontMetrics& fm, QPoint at, const QString& t, int dx,
                  int top, int width)
{
    p.save();
    p.translate(at);
    if (const int escapement = Escapement(s))
        p.rotate(-escapement / 10.0);
    if (s.bk_mode == OPAQUE)
        p.fillRect(QRect(dx, top, width, fm.ascent() + fm.descent()), QColor(ToRgb(s.bk_color)));
    p.drawText(QPoint(dx, top + fm.ascent()), t);
    p.restore();
}

// The lines of a formatted text as the window system breaks them: at line
// breaks (unless it is one line) and, with word breaking, at blanks so that
// each line fits the width.
QStringList FormattedLines(const QString& t, UINT format, const QFont& font, int width)
{
    if (format & DT_SINGLELINE)
        return {t};
    QStringList lines;
    for (const QString& paragraph : t.split('\n')) {
        if (!(format & DT_WORDBREAK) || paragraph.isEmpty()) {
            lines << paragraph;
            continue;
        }
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            QString part = paragraph.mid(line.textStart(), line.textLength());
            while (part.endsWith(' '))
                part.chop(1);
            lines << part;
        }
        layout.endLayout();
    }
    return lines;
}

// Formatted text in a turned font. Lines are placed in the rectangle as for
// upright text, each at the top-left of its cell; every line then turns
// about that point, as plain text output turns about its reference point.
int DrawTurnedText(DcState& s, const QString& t, const QRect& box, UINT format)
{
    const QFont font = FontOf(s);
    const QFontMetrics fm(font);
    const int height = fm.ascent() + fm.descent();
    const QStringList lines = FormattedLines(t, format, font, box.width());
    const int total = height * static_cast<int>(lines.size());
    int top = box.top();
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            top = box.top() + (box.height() - height) / 2;
        else if (format & DT_BOTTOM)
            top = box.top() + box.height() - height;
    }
    QPainter p(s.target.get());
    PrepareTextPainter(p, s, font);
    if (!(format & DT_NOCLIP))
        p.setClipRect(box, s.has_clip ? Qt::IntersectClip : Qt::ReplaceClip);
    for (const QString& line : lines) {
        const int width = fm.horizontalAdvance(line);
        int x = box.left();
        if (format & DT_CENTER)
            x += (box.width() - width) / 2;
        else if (format & DT_RIGHT)
            x += box.width() - width;
        PaintTextRun(p, s, fm, QPoint(x, top), line, 0, 0, width);
        top += height;
    }
    return total;
}

} // namespace

BOOL CDC::TextOut(int x, int y, const char* text, int count)
{
    return ExtTextOut(x, y, 0, nullptr, text, static_cast<UINT>(count < 0 ? std::strlen(text) : count), nullptr);
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, const RECT* rect, const char* text, UINT count, const int*)
{
    DcState& s = *state_;
    if (!s.target)
        return FALSE;
    const QString t = ToQt(text, static_cast<int>(count));
    const QFont font = FontOf(s);
    const QFontMetrics fm(font);
    // The width costs a second shaping of the text: only alignment and an
    // opaque background need it.
    const bool needs_width = (s.text_align & 6) != 0 || s.bk_mode == OPAQUE;
    const int width = needs_width ? fm.horizontalAdvance(t) : 0;
    const int height = fm.ascent() + fm.descent();
    QPainter p(s.target.get());
    PrepareTextPainter(p, s, font);
    // ETO_OPAQUE fills the rectangle with the background colour.
    if (rect && (options & 0x0002))
        p.fillRect(DevRect(s, rect->left, rect->top, rect->right, rect->bottom), QColor(ToRgb(s.bk_color)));
    if (rect && (options & 0x0004))
        p.setClipRect(DevRect(s, rect->left, rect->top, rect->right, rect->bottom), Qt::IntersectClip);
    int dx = 0;
    switch (s.text_align & 6) {
    case TA_CENTER: dx = -width / 2; break;
    case TA_RIGHT: dx = -width; break;
    default: break;
    }
    int top = 0;
    if ((s.text_align & TA_BASELINE) == TA_BASELINE)
        top = -fm.ascent();
    else if (s.text_align & TA_BOTTOM)
        top = -height;
    PaintTextRun(p, s, fm, Dev(s, x, y), t, dx, top, width);
    return TRUE;
}

int CDC::DrawText(const char* text, int count, RECT* rect, UINT format)
{
    DcState& s = *state_;
    if (!rect || !text)
        return 0;
    QString t = ToQt(text, count);
    if (!(format & DT_NOPREFIX))
        t = StripPrefix(t);
    const QFont font = FontOf(s);
    const QFontMetrics fm(font);
    int flags = 0;
    flags |= (format & DT_CENTER) ? Qt::AlignHCenter : (format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    if (format & DT_SINGLELINE) {
        flags |= (format & DT_VCENTER) ? Qt::AlignVCenter : (format & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
        t.replace('\n', ' ');
        t.remove('\r');
    } else {
        flags |= Qt::AlignTop;
        t.remove('\r');
    }
    if (format & DT_WORDBREAK)
        flags |= Qt::TextWordWrap;
    if (format & DT_EXPANDTABS)
        flags |= Qt::TextExpandTabs;
    // Qt clips text that overflows its rectangle unless told not to.
    if (format & DT_NOCLIP)
        flags |= Qt::TextDontClip;
    const QRect box = DevRect(s, rect->left, rect->top, rect->right, rect->bottom);
    if (format & DT_END_ELLIPSIS)
        t = fm.elidedText(t, Qt::ElideRight, box.width());
    if (format & DT_CALCRECT) {
        const QRect need = fm.boundingRect(QRect(box.left(), box.top(), (format & DT_WORDBREAK) ? box.width() : 100000, 100000),
                                           flags & ~(Qt::AlignVCenter | Qt::AlignBottom | Qt::AlignHCenter | Qt::AlignRight), t);
        rect->right = SaturatedSum(rect->left, need.width());
        rect->bottom = SaturatedSum(rect->top, need.height());
        return need.height();
    }
    if (Escapement(s) != 0 && s.target)
        return DrawTurnedText(s, t, box, format);
    QPainter p(s.target.get());
    PrepareTextPainter(p, s, font);
    if (!(format & DT_NOCLIP))
        p.setClipRect(box, s.has_clip ? Qt::IntersectClip : Qt::ReplaceClip);
    const QRect drawn = fm.boundingRect(box, flags, t);
    if (s.bk_mode == OPAQUE)
        p.fillRect(drawn, QColor(ToRgb(s.bk_color)));
    p.drawText(box, flags, t);
    return drawn.height();
}

CSize CDC::GetTextExtent(const char* text, int count) const
{
    const QFontMetrics fm(FontOf(*state_));
    return {fm.horizontalAdvance(ToQt(text, count)), fm.ascent() + fm.descent()};
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* metrics) const
{
    if (!metrics)
        return FALSE;
    const QFont font = FontOf(*state_);
    const QFontMetrics fm(font);
    metrics->tmAscent = fm.ascent();
    metrics->tmDescent = fm.descent();
    metrics->tmHeight = fm.ascent() + fm.descent();
    metrics->tmInternalLeading = std::max(0, metrics->tmHeight - font.pixelSize());
    metrics->tmExternalLeading = std::max(0, fm.leading());
    metrics->tmAveCharWidth = fm.averageCharWidth();
    metrics->tmMaxCharWidth = fm.maxWidth();
    metrics->tmWeight = state_->font ? state_->font->logfont.lfWeight : FW_NORMAL;
    return TRUE;
}

// Clipping.

namespace {
QRegion CurrentClip(const DcState& s)
{
    return s.has_clip ? s.clip : QRegion(s.target ? s.target->rect() : QRect());
}
} // namespace

int CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    DcState& s = *state_;
    s.clip = CurrentClip(s) & QRegion(DevRect(s, left, top, right, bottom));
    s.has_clip = true;
    return RegionType(s.clip);
}

int CDC::ExcludeClipRect(int left, int top, int right, int bottom)
{
    DcState& s = *state_;
    s.clip = CurrentClip(s) - QRegion(DevRect(s, left, top, right, bottom));
    s.has_clip = true;
    return RegionType(s.clip);
}

int CDC::SelectClipRgn(CRgn* region)
{
    DcState& s = *state_;
    if (!region || !region->Data()) {
        s.has_clip = false;
        s.clip = QRegion();
        return SIMPLEREGION;
    }
    s.clip = region->Data()->region.translated(s.origin);
    s.has_clip = true;
    return RegionType(s.clip);
}

int CDC::GetClipBox(RECT* rect) const
{
    const QRegion c = CurrentClip(*state_);
    const QRect b = c.boundingRect().translated(-state_->origin);
    if (rect)
        *rect = CRect(b.left(), b.top(), b.left() + b.width(), b.top() + b.height());
    return RegionType(c);
}

int CDC::GetDeviceCaps(int index) const
{
    QSize size(240, 320);
    if (state_->window && state_->target)
        size = state_->target->size();
    else if (QGuiApplication::primaryScreen())
        size = QGuiApplication::primaryScreen()->geometry().size();
    switch (index) {
    case HORZRES: return size.width();
    case VERTRES: return size.height();
    case HORZSIZE: return MulDiv(size.width(), 254, 960);
    case VERTSIZE: return MulDiv(size.height(), 254, 960);
    case LOGPIXELSX: case LOGPIXELSY: return 96;
    case BITSPIXEL: return state_->monochrome ? 1 : 32;
    default: return 0;
    }
}

// Window device contexts draw on the window's surface; the window shows it
// at its next repaint, which they ask for.

namespace {
void OpenWindowDc(DcState& s, CWnd* wnd, bool paint)
{
    WindowData* d = wnd ? wnd->Data() : nullptr;
    if (!d || !d->widget)
        return;
    if (!d->surface || d->surface->size() != d->widget->size().expandedTo(QSize(1, 1))) {
        d->surface = std::make_shared<QImage>(d->widget->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        d->surface->fill(ToRgb(GetSysColor(COLOR_BTNFACE)));
    }
    s.target = d->surface;
    s.window = d;
    if (d->font && d->font->Data())
        s.font = d->font->Data();
    else {
        static Data widget_font;
        LOGFONT lf;
        const QFont f = d->widget->font();
        lf.lfHeight = -f.pixelSize();
        lf.lfWeight = f.bold() ? FW_BOLD : FW_NORMAL;
        std::strncpy(lf.lfFaceName, f.family().toLatin1().constData(), sizeof lf.lfFaceName - 1);
        auto fd = MakeData(GdiObjectData::Kind::Font);
        fd->logfont = lf;
        s.font = fd;
    }
    if (paint && !d->painting.isEmpty()) {
        s.clip = d->painting;
        s.has_clip = true;
    }
}

void CloseWindowDc(CWnd* wnd)
{
    WindowData* d = wnd ? wnd->Data() : nullptr;
    if (d && d->widget)
        d->widget->update();
}
} // namespace

CPaintDC::CPaintDC(CWnd* wnd) : wnd_(wnd)
{
    OpenWindowDc(*state_, wnd, true);
}

CPaintDC::~CPaintDC()
{
    if (WindowData* d = wnd_ ? wnd_->Data() : nullptr)
        d->invalid = QRegion();
}

CClientDC::CClientDC(CWnd* wnd) : wnd_(wnd)
{
    if (!IsUiThread()) {
        CallOnUiThread([&] { OpenWindowDc(*state_, wnd, false); });
        return;
    }
    OpenWindowDc(*state_, wnd, false);
}

CClientDC::~CClientDC()
{
    CWnd* wnd = wnd_;
    if (!IsUiThread()) {
        RunWindowCall([wnd] { CloseWindowDc(wnd); });
        return;
    }
    CloseWindowDc(wnd);
}
