#pragma once
// Large compressed rasters for the drawing window's backgrounds: JPEG 2000
// files (JP2 or a bare codestream) decoded with OpenJPEG, only the part in
// view and only at the resolution the window needs. Other compressed raster
// formats (ECW among them) are recognised and refused.
//
// Paths are Windows-1252, as the system's files are.
#include <cstdint>
#include <memory>
#include <string>

namespace ostrel::platform {

enum class RasterError {
    None = 0,
    CannotOpen,        // the file does not exist or cannot be read
    NotSupported,      // a format other than JPEG 2000 (ECW, ...)
    Corrupt,           // a JPEG 2000 file whose header or data does not decode
    OutOfMemory,       // the decoder could not allocate what it needs
    BadRequest,        // a region or output size outside the image
    TooLarge,          // an image whose header or decoding would take more memory than it is given
};

// Units of the world coordinates in the file's own georeference.
enum class RasterUnit { Unknown = 0, Metres = 1, Degrees = 2, Feet = 3 };

// Where the image lies, as its GeoJP2 (GeoTIFF keys) or GML box says.
struct RasterGeoreference {
    bool present = false;
    // A georeference box is there but places nothing: a value that is no
    // number, or a turned or empty grid. Not `present` then.
    bool unreadable = false;
    RasterUnit unit = RasterUnit::Unknown;
    // The upper-left corner of the first pixel (its edge, not its centre) and
    // the step from one pixel to the next: `cell_y` negative for north-up.
    double origin_x = 0.0, origin_y = 0.0;
    double cell_x = 0.0, cell_y = 0.0;
    // "EPSG:4326"-style names when the file gives a code; empty otherwise.
    std::string datum;
    std::string projection;
};

// Reads the georeference boxes of a JP2 file: a GeoJP2 box (a small GeoTIFF
// inside a "uuid" box) first, else a GML box; false when it has neither or
// they hold no usable grid (`unreadable` then says that one was there).
bool ReadJp2Georeference(const std::string& path, RasterGeoreference* geo);

class Jpeg2000Image {
public:
    Jpeg2000Image();
    ~Jpeg2000Image();
    Jpeg2000Image(const Jpeg2000Image&) = delete;
    Jpeg2000Image& operator=(const Jpeg2000Image&) = delete;

    // Reads the main header and the georeference; the data is read only by
    // ReadRegion. `detail` (optional) gets the decoder's own words.
    RasterError Open(const std::string& path, std::string* detail = nullptr);
    void Close();
    bool IsOpen() const;

    int Width() const;
    int Height() const;
    int Bands() const;
    // Resolution levels: the full size and each halving below it.
    int Levels() const;
    const RasterGeoreference& Georeference() const;

    // Decodes the image pixels [x0, x1) x [y0, y1) scaled to `out_width` x
    // `out_height` into `bgra` (4 bytes a pixel: blue, green, red, 255; rows
    // top-down, `stride` bytes apart). The coarsest resolution level that
    // still has at least the output's pixels is decoded, then each output
    // pixel takes its nearest decoded one. Grey images come out grey.
    RasterError ReadRegion(int x0, int y0, int x1, int y1, int out_width, int out_height, std::uint8_t* bgra,
                           int stride, std::string* detail = nullptr);

    // The resolution level ReadRegion decodes for that region and output size
    // (0 = full size).
    int LevelFor(int region_width, int region_height, int out_width, int out_height) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace ostrel::platform
