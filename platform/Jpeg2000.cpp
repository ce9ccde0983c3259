#include "platform/Jpeg2000.h"

#include <malloc.h>
#include <openjpeg.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <mutex>
#include <vector>

#include "platform/FileHandle.h"
#include "platform/Files.h"
#include "platform/Jp2Boxes.h"

namespace ostrel::platform {

namespace {

enum class Kind { Unknown, Jp2, Codestream };

Kind KindOf(std::FILE* f)
{
    unsigned char head[12] = {};
    const std::size_t n = std::fread(head, 1, sizeof head, f);
    std::rewind(f);
    static const unsigned char jp2[12] = {0, 0, 0, 0x0C, 'j', 'P', ' ', ' ', 0x0D, 0x0A, 0x87, 0x0A};
    if (n == sizeof head && std::memcmp(head, jp2, sizeof jp2) == 0)
        return Kind::Jp2;
    if (n >= 4 && head[0] == 0xFF && head[1] == 0x4F && head[2] == 0xFF && head[3] == 0x51)
        return Kind::Codestream;
    return Kind::Unknown;
}

// Where the codestream lies in the file: all of a bare one, the payload of
// the "jp2c" box of a JP2 file. false when there is none.
bool FindCodestream(std::FILE* f, Kind kind, std::uint64_t size, std::uint64_t* start, std::uint64_t* length)
{
    if (kind == Kind::Codestream) {
        *start = 0;
        *length = size;
        return true;
    }
    for (const Jp2Box& b : ReadJp2Boxes(f, 0, size))
        if (std::strcmp(b.type, "jp2c") == 0) {
            *start = b.start;
            *length = b.size;
            return true;
        }
    return false;
}

// The image and tile grid of a codestream's SIZ marker segment.
struct MainHeader {
    std::uint64_t width = 0, height = 0;
    std::uint64_t tiles = 0;
    std::uint64_t components = 0;
    std::uint64_t length = 0;  // of the whole codestream
};

// false when the codestream or its SIZ segment cannot be read here: it is
// then left to OpenJPEG.
bool ReadMainHeader(std::FILE* f, Kind kind, std::uint64_t size, MainHeader* h)
{
    std::uint64_t start = 0;
    unsigned char siz[42];
    const bool read = FindCodestream(f, kind, size, &start, &h->length)
                      && std::fseek(f, static_cast<long>(start), SEEK_SET) == 0
                      && std::fread(siz, 1, sizeof siz, f) == sizeof siz;
    std::rewind(f);
    if (!read || ReadBigEndian(siz, 2) != 0xFF4F || ReadBigEndian(siz + 2, 2) != 0xFF51)
        return false;
    // Image and tile grid: Xsiz, Ysiz, XOsiz, YOsiz, XTsiz, YTsiz, XTOsiz, YTOsiz; then Csiz.
    const std::uint64_t x1 = ReadBigEndian(siz + 8, 4), y1 = ReadBigEndian(siz + 12, 4);
    const std::uint64_t x0 = ReadBigEndian(siz + 16, 4), y0 = ReadBigEndian(siz + 20, 4);
    const std::uint64_t tile_width = ReadBigEndian(siz + 24, 4), tile_height = ReadBigEndian(siz + 28, 4);
    const std::uint64_t tx0 = ReadBigEndian(siz + 32, 4), ty0 = ReadBigEndian(siz + 36, 4);
    if (tile_width == 0 || tile_height == 0 || x1 <= tx0 || y1 <= ty0 || x1 <= x0 || y1 <= y0)
        return false;
    h->width = x1 - x0;
    h->height = y1 - y0;
    h->tiles = ((x1 - tx0 + tile_width - 1) / tile_width) * ((y1 - ty0 + tile_height - 1) / tile_height);
    h->components = ReadBigEndian(siz + 40, 2);
    return true;
}

// OpenJPEG sets every tile up while it reads the header, some 0.1 ms a
// tile, so a header of a hundred bytes that names tens of thousands of
// tiles took seconds at every opening and every region read. Each tile of a
// whole codestream takes at least its tile-part's SOT and SOD markers: a
// header that names more tiles than the codestream holds is refused before
// OpenJPEG sees it.
constexpr std::uint64_t MINIMUM_TILE_BYTES = 14;

// What OpenJPEG holds for a header, as measured with its version 2.5: some
// 9 KB for each tile and 1.1 KB for each component of each tile, from the
// reading of the main header on, and again at every region read. A file
// whose tiles hold a few bytes each still names ten thousand of them in a
// megabyte; past this budget (some 20,000 tiles of three components) the
// image is refused as larger than the program can show.
constexpr std::uint64_t HEADER_BYTES_PER_TILE = 9 << 10;
constexpr std::uint64_t HEADER_BYTES_PER_TILE_COMPONENT = 1100;
constexpr std::uint64_t MAXIMUM_HEADER_BYTES = 256ull << 20;

// What OpenJPEG holds while it decodes a region: some 4.5 bytes for each
// decoded sample (an int32 in the output image, and its tile buffers), for
// every component. A header may declare an image of gigabytes over data of a
// few bytes (empty packets decode to grey), so no region is decoded at a
// level that makes more samples than this, some 300 MB: the whole image at
// its coarsest level must fit, or it is refused as larger than the program
// can show.
constexpr std::uint64_t MAXIMUM_DECODED_SAMPLES = 64ull << 20;

// What OpenJPEG sets up for each tile it decodes: a structure of some 250
// bytes for every code-block of every resolution, whatever level is decoded.
// Code-blocks of 4 x 4 samples in a tile of 58688 x 8480 are forty million
// of them, named by a header of a hundred bytes; past this budget (some
// 250 MB) the image is refused as larger than the program can show.
constexpr std::uint64_t MAXIMUM_CODE_BLOCKS_PER_TILE = 1 << 20;

// The code-blocks of one whole tile, from the main header's coding style,
// counted until they pass MAXIMUM_CODE_BLOCKS_PER_TILE. A band of a
// resolution above the first is half that resolution's size, and a
// precinct smaller than a code-block makes the code-blocks smaller.
std::uint64_t CodeBlocksPerTile(const opj_codestream_info_v2_t& info, std::uint64_t image_width,
                                std::uint64_t image_height)
{
    const std::uint64_t tile_width = std::min<std::uint64_t>(std::max<OPJ_UINT32>(info.tdx, 1), image_width);
    const std::uint64_t tile_height = std::min<std::uint64_t>(std::max<OPJ_UINT32>(info.tdy, 1), image_height);
    const opj_tccp_info_t* components = info.m_default_tile_info.tccp_info;
    if (components == nullptr)
        return 0;
    std::uint64_t total = 0;
    for (OPJ_UINT32 c = 0; c < info.nbcomps && total <= MAXIMUM_CODE_BLOCKS_PER_TILE; c++) {
        const opj_tccp_info_t& t = components[c];
        const OPJ_UINT32 resolutions = std::min<OPJ_UINT32>(t.numresolutions, OPJ_J2K_MAXRLVLS);
        for (OPJ_UINT32 r = 0; r < resolutions && total <= MAXIMUM_CODE_BLOCKS_PER_TILE; r++) {
            const OPJ_UINT32 halvings = std::min<OPJ_UINT32>(resolutions - 1 - r + (r > 0 ? 1 : 0), 62);
            const std::uint64_t w = (tile_width + (std::uint64_t{1} << halvings) - 1) >> halvings;
            const std::uint64_t h = (tile_height + (std::uint64_t{1} << halvings) - 1) >> halvings;
            // Without precincts of its own (the coding style's first bit) a
            // resolution is one precinct of 2^15.
            const bool precincts = (t.csty & 0x01) != 0;
            const OPJ_UINT32 pw = precincts ? t.prcw[r] : 15, ph = precincts ? t.prch[r] : 15;
            const OPJ_UINT32 precinct_w = r > 0 && pw > 0 ? pw - 1 : pw;
            const OPJ_UINT32 precinct_h = r > 0 && ph > 0 ? ph - 1 : ph;
            const OPJ_UINT32 bw = std::min<OPJ_UINT32>({t.cblkw, precinct_w, 62});
            const OPJ_UINT32 bh = std::min<OPJ_UINT32>({t.cblkh, precinct_h, 62});
            const std::uint64_t across = (w + (std::uint64_t{1} << bw) - 1) >> bw;
            const std::uint64_t down = (h + (std::uint64_t{1} << bh) - 1) >> bh;
            total += across * down * (r > 0 ? 3 : 1);
        }
    }
    return total;
}

// Samples of the region [x0, x1) x [y0, y1) of every component at resolution
// `level`: each halving rounds up.
std::uint64_t DecodedSamples(std::uint64_t x0, std::uint64_t y0, std::uint64_t x1, std::uint64_t y1, int level,
                             std::uint64_t components)
{
    const std::uint64_t scale = std::uint64_t{1} << level;
    const std::uint64_t w = (x1 + scale - 1) / scale - x0 / scale;
    const std::uint64_t h = (y1 + scale - 1) / scale - y0 / scale;
    constexpr std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
    if (w != 0 && h > most / w)
        return most;
    if (components != 0 && w * h > most / components)
        return most;
    return w * h * components;
}

// OpenJPEG reads through these, so that the file is opened with the system's
// path rules (Windows-1252 names, case-insensitive lookup).
OPJ_SIZE_T StreamRead(void* buffer, OPJ_SIZE_T bytes, void* user)
{
    const std::size_t n = std::fread(buffer, 1, bytes, static_cast<std::FILE*>(user));
    return n == 0 ? static_cast<OPJ_SIZE_T>(-1) : n;
}

OPJ_OFF_T StreamSkip(OPJ_OFF_T bytes, void* user)
{
    return std::fseek(static_cast<std::FILE*>(user), bytes, SEEK_CUR) == 0 ? bytes : -1;
}

OPJ_BOOL StreamSeek(OPJ_OFF_T position, void* user)
{
    return std::fseek(static_cast<std::FILE*>(user), position, SEEK_SET) == 0 ? OPJ_TRUE : OPJ_FALSE;
}

void KeepMessage(const char* message, void* user)
{
    auto* text = static_cast<std::string*>(user);
    if (text->empty())
        *text = message;
    while (!text->empty() && (text->back() == '\n' || text->back() == '\r'))
        text->pop_back();
}

void Ignore(const char*, void*) {}

// One decoding pass: a codec and a stream over the open file. OpenJPEG lets
// a codec decode one area only, so each region gets a fresh one.
struct Decoder {
    opj_codec_t* codec = nullptr;
    opj_stream_t* stream = nullptr;
    opj_image_t* image = nullptr;
    std::string message;

    ~Decoder()
    {
        if (image)
            opj_image_destroy(image);
        if (stream)
            opj_stream_destroy(stream);
        if (codec)
            opj_destroy_codec(codec);
    }

    bool Start(std::FILE* f, Kind kind, std::uint64_t size)
    {
        std::rewind(f);
        codec = opj_create_decompress(kind == Kind::Jp2 ? OPJ_CODEC_JP2 : OPJ_CODEC_J2K);
        stream = opj_stream_create(1 << 16, OPJ_TRUE);
        if (!codec || !stream)
            return false;
        opj_stream_set_user_data(stream, f, nullptr);
        opj_stream_set_user_data_length(stream, size);
        opj_stream_set_read_function(stream, StreamRead);
        opj_stream_set_skip_function(stream, StreamSkip);
        opj_stream_set_seek_function(stream, StreamSeek);
        opj_set_error_handler(codec, KeepMessage, &message);
        opj_set_warning_handler(codec, Ignore, nullptr);
        opj_set_info_handler(codec, Ignore, nullptr);
        opj_dparameters_t parameters;
        opj_set_default_decoder_parameters(&parameters);
        return opj_setup_decoder(codec, &parameters) && opj_read_header(stream, codec, &image);
    }

    RasterError Failure(std::string* detail) const
    {
        if (detail)
            *detail = message;
        if (message.find("emory") != std::string::npos)
            return RasterError::OutOfMemory;
        return RasterError::Corrupt;
    }
};

// Sample of a component as 8 bits, whatever its precision and sign.
struct Sampler {
    int shift_right = 0, shift_left = 0, offset = 0;

    explicit Sampler(const opj_image_comp_t& c)
    {
        const int prec = c.prec >= 1 && c.prec <= 31 ? static_cast<int>(c.prec) : 8;
        if (prec > 8)
            shift_right = prec - 8;
        else
            shift_left = 8 - prec;
        offset = c.sgnd ? 1 << (prec - 1) : 0;
    }
    std::uint8_t operator()(OPJ_INT32 v) const
    {
        int u = ((v + offset) >> shift_right) << shift_left;
        return static_cast<std::uint8_t>(std::clamp(u, 0, 255));
    }
};

// OpenJPEG allocates and zeroes tile buffers of several megabytes on every
// decode. glibc serves blocks that large by mapping fresh pages and unmaps
// them on release, so every redraw paged its way through new memory: a
// zoomed-in view of a 20,000-pixel image redrew 8 times slower. Fixed
// thresholds keep such blocks in the heap for the next redraw.
void KeepDecoderMemory()
{
    static std::once_flag once;
    std::call_once(once, [] {
        mallopt(M_MMAP_THRESHOLD, 64 << 20);
        mallopt(M_TRIM_THRESHOLD, 128 << 20);
    });
}

} // namespace

struct Jpeg2000Image::State {
    FileHandle file;
    Kind kind = Kind::Unknown;
    std::uint64_t size = 0;
    int width = 0, height = 0, bands = 0, levels = 1;
    int x0 = 0, y0 = 0;  // the image's offset on the reference grid
    RasterGeoreference geo;
};

Jpeg2000Image::Jpeg2000Image() = default;
Jpeg2000Image::~Jpeg2000Image() = default;

void Jpeg2000Image::Close()
{
    state_.reset();
}

bool Jpeg2000Image::IsOpen() const
{
    return state_ != nullptr;
}

int Jpeg2000Image::Width() const { return state_ ? state_->width : 0; }
int Jpeg2000Image::Height() const { return state_ ? state_->height : 0; }
int Jpeg2000Image::Bands() const { return state_ ? state_->bands : 0; }
int Jpeg2000Image::Levels() const { return state_ ? state_->levels : 0; }

const RasterGeoreference& Jpeg2000Image::Georeference() const
{
    static const RasterGeoreference none;
    return state_ ? state_->geo : none;
}

RasterError Jpeg2000Image::Open(const std::string& path, std::string* detail)
{
    Close();
    KeepDecoderMemory();
    auto state = std::make_unique<State>();
    state->file = FileHandle(path, "rb");
    if (!state->file)
        return RasterError::CannotOpen;
    state->kind = KindOf(state->file.Get());
    if (state->kind == Kind::Unknown)
        return RasterError::NotSupported;
    std::fseek(state->file.Get(), 0, SEEK_END);
    const long end = std::ftell(state->file.Get());
    state->size = end > 0 ? static_cast<std::uint64_t>(end) : 0;
    MainHeader header;
    if (ReadMainHeader(state->file.Get(), state->kind, state->size, &header)) {
        if (header.tiles > header.length / MINIMUM_TILE_BYTES) {
            if (detail)
                *detail = "the header names more tiles than the file holds";
            return RasterError::Corrupt;
        }
        const std::uint64_t per_tile = HEADER_BYTES_PER_TILE + header.components * HEADER_BYTES_PER_TILE_COMPONENT;
        if (header.tiles > MAXIMUM_HEADER_BYTES / per_tile) {
            if (detail)
                *detail = "the header names more tiles than can be held";
            return RasterError::TooLarge;
        }
    }

    Decoder d;
    if (!d.Start(state->file.Get(), state->kind, state->size))
        return d.Failure(detail);
    const opj_image_t& im = *d.image;
    if (im.numcomps == 0 || im.x1 <= im.x0 || im.y1 <= im.y0 || im.comps == nullptr) {
        if (detail)
            *detail = "empty image";
        return RasterError::Corrupt;
    }
    // The window places images by int pixels.
    constexpr OPJ_UINT32 most = std::numeric_limits<int>::max();
    if (im.x1 > most || im.y1 > most) {
        if (detail)
            *detail = "larger than the window can place";
        return RasterError::TooLarge;
    }
    state->x0 = static_cast<int>(im.x0);
    state->y0 = static_cast<int>(im.y0);
    state->width = static_cast<int>(im.x1 - im.x0);
    state->height = static_cast<int>(im.y1 - im.y0);
    state->bands = static_cast<int>(im.numcomps);
    std::uint64_t code_blocks = 0;
    if (opj_codestream_info_v2_t* info = opj_get_cstr_info(d.codec)) {
        if (info->m_default_tile_info.tccp_info)
            state->levels = static_cast<int>(std::max<OPJ_UINT32>(1, info->m_default_tile_info.tccp_info[0].numresolutions));
        code_blocks = CodeBlocksPerTile(*info, im.x1 - im.x0, im.y1 - im.y0);
        opj_destroy_cstr_info(&info);
    }
    if (code_blocks > MAXIMUM_CODE_BLOCKS_PER_TILE) {
        if (detail)
            *detail = "its tiles hold more code-blocks than can be held";
        return RasterError::TooLarge;
    }
    // The whole image at its coarsest level is what a view of all of it decodes.
    if (DecodedSamples(im.x0, im.y0, im.x1, im.y1, state->levels - 1, im.numcomps) > MAXIMUM_DECODED_SAMPLES) {
        if (detail)
            *detail = "even its coarsest level is larger than can be decoded";
        return RasterError::TooLarge;
    }
    if (state->kind == Kind::Jp2)
        ReadJp2Georeference(path, &state->geo);
    state_ = std::move(state);
    return RasterError::None;
}

int Jpeg2000Image::LevelFor(int region_width, int region_height, int out_width, int out_height) const
{
    int level = 0;
    while (level + 1 < Levels() && (region_width >> (level + 1)) >= out_width
           && (region_height >> (level + 1)) >= out_height)
        level++;
    return level;
}

RasterError Jpeg2000Image::ReadRegion(int x0, int y0, int x1, int y1, int out_width, int out_height,
                                      std::uint8_t* bgra, int stride, std::string* detail)
{
    if (!state_)
        return RasterError::CannotOpen;
    if (x0 < 0 || y0 < 0 || x1 > state_->width || y1 > state_->height || x1 <= x0 || y1 <= y0 || out_width <= 0
        || out_height <= 0 || stride < out_width * 4 || bgra == nullptr)
        return RasterError::BadRequest;

    Decoder d;
    if (!d.Start(state_->file.Get(), state_->kind, state_->size))
        return d.Failure(detail);
    // A view whose shape is far from the region's may ask for a level that
    // decodes too much: a coarser one then serves.
    int level = LevelFor(x1 - x0, y1 - y0, out_width, out_height);
    auto samples = [&](int l) {
        return DecodedSamples(static_cast<std::uint64_t>(state_->x0) + x0, static_cast<std::uint64_t>(state_->y0) + y0,
                              static_cast<std::uint64_t>(state_->x0) + x1, static_cast<std::uint64_t>(state_->y0) + y1,
                              l, static_cast<std::uint64_t>(state_->bands));
    };
    while (level + 1 < Levels() && samples(level) > MAXIMUM_DECODED_SAMPLES)
        level++;
    if (samples(level) > MAXIMUM_DECODED_SAMPLES)
        return RasterError::TooLarge;
    if (!opj_set_decoded_resolution_factor(d.codec, static_cast<OPJ_UINT32>(level))
        || !opj_set_decode_area(d.codec, d.image, state_->x0 + x0, state_->y0 + y0, state_->x0 + x1,
                                state_->y0 + y1)
        || !opj_decode(d.codec, d.stream, d.image) || !opj_end_decompress(d.codec, d.stream))
        return d.Failure(detail);

    const opj_image_t& im = *d.image;
    const int bands = im.numcomps >= 3 ? 3 : 1;
    std::vector<int> columns[3];
    std::vector<int> rows[3];
    const OPJ_INT32* data[3] = {};
    std::vector<Sampler> samplers;
    for (int b = 0; b < bands; b++) {
        const opj_image_comp_t& c = im.comps[b];
        if (c.data == nullptr || c.w == 0 || c.h == 0)
            return d.Failure(detail);
        data[b] = c.data;
        samplers.emplace_back(c);
        columns[b].resize(out_width);
        rows[b].resize(out_height);
        for (int x = 0; x < out_width; x++)
            columns[b][x] = static_cast<int>(static_cast<std::int64_t>(x) * c.w / out_width);
        for (int y = 0; y < out_height; y++)
            rows[b][y] = static_cast<int>(static_cast<std::int64_t>(y) * c.h / out_height * c.w);
    }
    for (int y = 0; y < out_height; y++) {
        std::uint8_t* out = bgra + static_cast<std::ptrdiff_t>(y) * stride;
        if (bands == 3) {
            const OPJ_INT32* r = data[0] + rows[0][y];
            const OPJ_INT32* g = data[1] + rows[1][y];
            const OPJ_INT32* b = data[2] + rows[2][y];
            for (int x = 0; x < out_width; x++, out += 4) {
                out[0] = samplers[2](b[columns[2][x]]);
                out[1] = samplers[1](g[columns[1][x]]);
                out[2] = samplers[0](r[columns[0][x]]);
                out[3] = 255;
            }
        } else {
            const OPJ_INT32* v = data[0] + rows[0][y];
            for (int x = 0; x < out_width; x++, out += 4) {
                out[0] = out[1] = out[2] = samplers[0](v[columns[0][x]]);
                out[3] = 255;
            }
        }
    }
    return RasterError::None;
}

} // namespace ostrel::platform
