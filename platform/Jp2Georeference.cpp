// The georeference boxes of a JP2 file. A GeoJP2 box is a "uuid" box whose
// payload is a degenerate GeoTIFF (one IFD with the model tags and the
// GeoKey directory); a GML box is an "asoc" box holding a "gml.root-instance"
// label and an "xml " box with a gml:RectifiedGrid. Every length and offset
// read from the file is checked against what is there.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileHandle.h"
#include "platform/Jp2Boxes.h"
#include "platform/Jpeg2000.h"
#include "platform/NumberText.h"

namespace ostrel::platform {

namespace {

constexpr std::uint64_t MAXIMUM_BOX = 4u << 20;  // georeference boxes are small
constexpr unsigned char GEOJP2_UUID[16] = {0xB1, 0x4B, 0xF8, 0xBD, 0x08, 0x3D, 0x4B, 0x43,
                                           0xA5, 0xAE, 0x8C, 0xD7, 0xD5, 0xA6, 0xCE, 0x03};

// GeoTIFF tags and keys.
constexpr int TAG_PIXEL_SCALE = 33550;
constexpr int TAG_TIEPOINT = 33922;
constexpr int TAG_TRANSFORMATION = 34264;
constexpr int TAG_GEOKEYS = 34735;
constexpr int KEY_MODEL_TYPE = 1024;
constexpr int KEY_RASTER_TYPE = 1025;
constexpr int KEY_GEOGRAPHIC_TYPE = 2048;
constexpr int KEY_PROJECTED_TYPE = 3072;
constexpr int KEY_LINEAR_UNITS = 3076;
constexpr int MODEL_PROJECTED = 1;
constexpr int MODEL_GEOGRAPHIC = 2;
constexpr int RASTER_PIXEL_IS_POINT = 2;
constexpr int USER_DEFINED = 32767;

// What separates the values of a GML position or vector, and those of a
// gml:coordinates tuple.
constexpr const char* BLANKS = " \t\r\n";
constexpr const char* TUPLE_SEPARATORS = ", \t\r\n";
// The largest coordinate or cell size taken from GML: what the system's data
// files hold.
constexpr double LARGEST_COORDINATE = 1.0e9;

bool ReadPayload(std::FILE* f, const Jp2Box& b, std::string* out)
{
    if (b.size > MAXIMUM_BOX || std::fseek(f, static_cast<long>(b.start), SEEK_SET) != 0)
        return false;
    out->resize(b.size);
    return std::fread(out->data(), 1, b.size, f) == b.size;
}

// A GeoTIFF held in memory.
class Tiff {
public:
    explicit Tiff(const std::string& data) : d_(data) {}

    bool ReadDirectory()
    {
        if (d_.size() < 8)
            return false;
        if (d_.compare(0, 2, "II") == 0)
            little_ = true;
        else if (d_.compare(0, 2, "MM") != 0)
            return false;
        if (Unsigned(2, 2) != 42)
            return false;
        const std::uint64_t ifd = Unsigned(4, 4);
        if (ifd + 2 > d_.size())
            return false;
        const int n = static_cast<int>(Unsigned(ifd, 2));
        for (int i = 0; i < n; i++) {
            const std::uint64_t e = ifd + 2 + 12ull * i;
            if (e + 12 > d_.size())
                return false;
            Entry entry{static_cast<int>(Unsigned(e, 2)), static_cast<int>(Unsigned(e + 2, 2)), Unsigned(e + 4, 4), e + 8};
            const int width = entry.type == 3 ? 2 : entry.type == 12 ? 8 : entry.type == 4 ? 4 : 1;
            if (entry.count * width > 4)
                entry.offset = Unsigned(e + 8, 4);
            if (entry.count > d_.size() || entry.offset + entry.count * width > d_.size())
                continue;
            entries_.push_back(entry);
        }
        return true;
    }

    std::vector<double> Doubles(int tag) const
    {
        std::vector<double> v;
        if (const Entry* e = Find(tag, 12))
            for (std::uint64_t i = 0; i < e->count; i++) {
                const std::uint64_t bits = Unsigned(e->offset + 8 * i, 8);
                double x;
                std::memcpy(&x, &bits, sizeof x);
                v.push_back(x);
            }
        return v;
    }

    std::vector<int> Shorts(int tag) const
    {
        std::vector<int> v;
        if (const Entry* e = Find(tag, 3))
            for (std::uint64_t i = 0; i < e->count; i++)
                v.push_back(static_cast<int>(Unsigned(e->offset + 2 * i, 2)));
        return v;
    }

private:
    struct Entry {
        int tag, type;
        std::uint64_t count, offset;
    };

    const Entry* Find(int tag, int type) const
    {
        for (const Entry& e : entries_)
            if (e.tag == tag && e.type == type)
                return &e;
        return nullptr;
    }

    std::uint64_t Unsigned(std::uint64_t at, int n) const
    {
        std::uint64_t v = 0;
        for (int i = 0; i < n; i++) {
            const auto byte = static_cast<unsigned char>(d_[at + (little_ ? n - 1 - i : i)]);
            v = v << 8 | byte;
        }
        return v;
    }

    const std::string& d_;
    bool little_ = false;
    std::vector<Entry> entries_;
};

std::string Epsg(int code)
{
    return code > 0 && code != USER_DEFINED ? "EPSG:" + std::to_string(code) : std::string();
}

bool FromGeoTiff(const std::string& payload, RasterGeoreference* geo)
{
    Tiff tiff(payload);
    if (!tiff.ReadDirectory())
        return false;
    int model = 0, raster = 0, geographic = 0, projected = 0, linear = 0;
    const std::vector<int> keys = tiff.Shorts(TAG_GEOKEYS);
    if (keys.size() >= 4) {
        const std::size_t n = static_cast<std::size_t>(keys[3]);
        for (std::size_t k = 0; k < n && 4 + 4 * k + 3 < keys.size(); k++) {
            const int* key = &keys[4 + 4 * k];
            if (key[1] != 0)
                continue;  // values kept elsewhere are names and doubles we do not need
            switch (key[0]) {
            case KEY_MODEL_TYPE: model = key[3]; break;
            case KEY_RASTER_TYPE: raster = key[3]; break;
            case KEY_GEOGRAPHIC_TYPE: geographic = key[3]; break;
            case KEY_PROJECTED_TYPE: projected = key[3]; break;
            case KEY_LINEAR_UNITS: linear = key[3]; break;
            default: break;
            }
        }
    }

    const std::vector<double> m = tiff.Doubles(TAG_TRANSFORMATION);
    const std::vector<double> scale = tiff.Doubles(TAG_PIXEL_SCALE);
    const std::vector<double> tie = tiff.Doubles(TAG_TIEPOINT);
    if (m.size() >= 16) {
        if (m[1] != 0.0 || m[4] != 0.0)
            return false;  // a rotated grid
        geo->cell_x = m[0];
        geo->cell_y = m[5];
        geo->origin_x = m[3];
        geo->origin_y = m[7];
    } else if (scale.size() >= 2 && tie.size() >= 6) {
        geo->cell_x = scale[0];
        geo->cell_y = -scale[1];
        geo->origin_x = tie[3] - tie[0] * scale[0];
        geo->origin_y = tie[4] + tie[1] * scale[1];
    } else {
        return false;
    }
    if (raster == RASTER_PIXEL_IS_POINT) {
        geo->origin_x -= geo->cell_x / 2;
        geo->origin_y -= geo->cell_y / 2;
    }
    if (model == MODEL_GEOGRAPHIC || (model == 0 && geographic != 0 && projected == 0)) {
        geo->unit = RasterUnit::Degrees;
        geo->projection = "GEODETIC";
    } else if (model == MODEL_PROJECTED || projected != 0) {
        geo->unit = linear == 9002 || linear == 9003 ? RasterUnit::Feet
                    : linear == 0 || linear == 9001  ? RasterUnit::Metres
                                                     : RasterUnit::Unknown;
        geo->projection = Epsg(projected);
    }
    geo->datum = Epsg(geographic);
    return true;
}

// The numbers of an element's text, from the '>' that follows `from`, split
// at `separators`. Empty when any item is no number whole or lies past
// LARGEST_COORDINATE: a grid read from an item's leading digits ("1,5" as 1)
// would put the image somewhere else.
std::vector<double> NumbersAfter(const std::string& xml, std::size_t from, const char* separators)
{
    std::vector<double> v;
    const std::size_t open = xml.find('>', from);
    if (open == std::string::npos)
        return v;
    const std::size_t close = xml.find('<', open);
    const std::string_view text =
        std::string_view(xml).substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    for (std::size_t at = text.find_first_not_of(separators); at != std::string_view::npos;
         at = text.find_first_not_of(separators, at)) {
        const std::size_t end = std::min(text.find_first_of(separators, at), text.size());
        double x = 0.0;
        if (!ReadWholeReal(text.substr(at, end - at), x, LARGEST_COORDINATE))
            return {};
        v.push_back(x);
        at = end;
    }
    return v;
}

// The position of `name` in the first start tag (not an end tag) at or
// after `from`.
std::size_t StartTag(const std::string& xml, const char* name, std::size_t from)
{
    for (std::size_t at = xml.find(name, from); at != std::string::npos; at = xml.find(name, at + 1)) {
        const std::size_t open = xml.rfind('<', at);
        if (open != std::string::npos && open + 1 < xml.size() && xml[open + 1] != '/')
            return at;
    }
    return std::string::npos;
}

bool FromGml(const std::string& xml, RasterGeoreference* geo)
{
    const std::size_t grid = xml.find("RectifiedGrid");
    if (grid == std::string::npos)
        return false;
    const std::size_t origin = xml.find("origin", grid);
    if (origin == std::string::npos)
        return false;
    std::size_t at = StartTag(xml, "pos", origin);
    const std::size_t coordinates = StartTag(xml, "coordinates", origin);
    if (at == std::string::npos || (coordinates != std::string::npos && coordinates < at))
        at = coordinates;
    if (at == std::string::npos)
        return false;
    // A decimal comma in a position or a vector is no number.
    std::vector<double> o = NumbersAfter(xml, at, at == coordinates ? TUPLE_SEPARATORS : BLANKS);
    const std::size_t first = StartTag(xml, "offsetVector", origin);
    const std::size_t second = first == std::string::npos ? first : StartTag(xml, "offsetVector", first + 1);
    if (o.size() < 2 || second == std::string::npos)
        return false;
    std::vector<double> v1 = NumbersAfter(xml, first, BLANKS);
    std::vector<double> v2 = NumbersAfter(xml, second, BLANKS);
    if (v1.size() < 2 || v2.size() < 2)
        return false;

    int code = 0;
    bool urn = false;
    const std::size_t srs = xml.find("srsName=\"", grid);
    if (srs != std::string::npos) {
        const std::size_t end = xml.find('"', srs + 9);
        const std::string name = xml.substr(srs + 9, end == std::string::npos ? 0 : end - srs - 9);
        urn = name.rfind("urn:", 0) == 0;
        const std::size_t digits = name.find_last_not_of("0123456789");
        // Digits past any whole number name no system: the code stays 0.
        if (digits != std::string::npos)
            ReadWholeInteger(std::string_view(name).substr(digits + 1), code, 1, INT_MAX);
    }
    // EPSG's geographic systems lie in 4000-4999; their URN form lists
    // latitude before longitude.
    const bool geographic = code >= 4000 && code <= 4999;
    if (geographic && urn) {
        std::swap(o[0], o[1]);
        std::swap(v1[0], v1[1]);
        std::swap(v2[0], v2[1]);
    }
    if (v1[1] != 0.0 || v2[0] != 0.0 || v1[0] == 0.0 || v2[1] == 0.0)
        return false;  // a rotated or empty grid
    geo->cell_x = v1[0];
    geo->cell_y = v2[1];
    // The GML origin is the centre of the first pixel.
    geo->origin_x = o[0] - v1[0] / 2;
    geo->origin_y = o[1] - v2[1] / 2;
    if (geographic) {
        geo->unit = RasterUnit::Degrees;
        geo->datum = Epsg(code);
        geo->projection = "GEODETIC";
    } else if (code != 0) {
        geo->unit = RasterUnit::Metres;
        geo->projection = Epsg(code);
    }
    return true;
}

// The text of the GML box: an "xml " box inside an association whose label
// names the GML root instance (or any association holding a grid).
bool FindGml(std::FILE* f, const std::vector<Jp2Box>& boxes, int depth, std::string* xml)
{
    for (const Jp2Box& b : boxes) {
        if (std::strcmp(b.type, "asoc") == 0 && depth < 4) {
            if (FindGml(f, ReadJp2Boxes(f, b.start, b.start + b.size), depth + 1, xml))
                return true;
        } else if (std::strcmp(b.type, "xml ") == 0 && depth > 0) {
            if (ReadPayload(f, b, xml) && xml->find("RectifiedGrid") != std::string::npos)
                return true;
        }
    }
    return false;
}

bool Usable(const RasterGeoreference& g)
{
    return std::isfinite(g.origin_x) && std::isfinite(g.origin_y) && std::isfinite(g.cell_x)
           && std::isfinite(g.cell_y) && g.cell_x != 0.0 && g.cell_y != 0.0;
}

} // namespace

bool ReadJp2Georeference(const std::string& path, RasterGeoreference* geo)
{
    *geo = RasterGeoreference{};
    const FileHandle file(path, "rb");
    if (!file)
        return false;
    std::FILE* f = file.Get();
    bool unreadable = false;
    std::fseek(f, 0, SEEK_END);
    const long end = std::ftell(f);
    const std::vector<Jp2Box> boxes = ReadJp2Boxes(f, 0, end > 0 ? static_cast<std::uint64_t>(end) : 0);
    bool found = false;
    for (const Jp2Box& b : boxes) {
        std::string payload;
        if (std::strcmp(b.type, "uuid") != 0 || b.size < 16 || !ReadPayload(f, b, &payload)
            || std::memcmp(payload.data(), GEOJP2_UUID, 16) != 0)
            continue;
        RasterGeoreference g;
        if (FromGeoTiff(payload.substr(16), &g) && Usable(g)) {
            *geo = g;
            found = true;
            break;
        }
        unreadable = true;
    }
    std::string xml;
    if (!found && FindGml(f, boxes, 0, &xml)) {
        RasterGeoreference g;
        if (FromGml(xml, &g) && Usable(g)) {
            *geo = g;
            found = true;
        } else {
            unreadable = true;
        }
    }
    geo->present = found;
    geo->unreadable = !found && unreadable;
    return found;
}

} // namespace ostrel::platform
