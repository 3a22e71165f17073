#pragma once
// An SVG picture parsed once and rasterised into RGBA pixels, whole or a band of rows at a time,
// so that a large picture can be made across several frames. The pixels are those SDL2_image
// gives for the same picture and size: it is the same rasteriser.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

struct NSVGimage;
struct NSVGrasterizer;

namespace sdl {

class SvgPicture {
  public:
    /// nullptr when `svg` is not a picture with a size.
    static std::unique_ptr<SvgPicture> parse(std::string svg);
    ~SvgPicture();
    SvgPicture(const SvgPicture&) = delete;
    SvgPicture& operator=(const SvgPicture&) = delete;

    float width() const;
    float height() const;

    /// The raster for a request of `width` or `height` pixels (the other 0; both 0 is the
    /// picture's own size): its pixel size and the scale from the picture's units.
    struct Fit {
        int w = 0, h = 0;
        float scale = 1;
    };
    Fit fit(int width, int height) const;

  private:
    explicit SvgPicture(NSVGimage* image) : image_(image) {}
    NSVGimage* image_;
    friend class SvgRasterizer;
};

class SvgRasterizer {
  public:
    SvgRasterizer();
    ~SvgRasterizer();
    SvgRasterizer(const SvgRasterizer&) = delete;
    SvgRasterizer& operator=(const SvgRasterizer&) = delete;

    /// Rows [firstRow, firstRow + rows) of `picture` at `fit` into `dst`, which points at the
    /// first of those rows; rows lie `pitch` bytes apart. False when out of memory.
    bool rows(const SvgPicture& picture, const SvgPicture::Fit& fit, int firstRow, int rows,
              unsigned char* dst, int pitch);

  private:
    NSVGrasterizer* r_;
};

/// `rows` rows of `w` pixels rasterised above, converted into the SDL pixel format `format` in
/// `out`; false when SDL cannot convert them.
bool convertRows(Uint32 format, int w, int rows, const unsigned char* pixels,
                 std::vector<unsigned char>& out);

}  // namespace sdl
