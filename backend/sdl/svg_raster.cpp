#include "sdl/svg_raster.h"

#include <nanosvg.h>
#include <nanosvgrast.h>

#include <algorithm>
#include <cmath>

namespace sdl {

std::unique_ptr<SvgPicture> SvgPicture::parse(std::string svg) {
    // The parser writes into its text as it goes and needs it terminated.
    NSVGimage* image = nsvgParse(svg.data(), "px", 96.0f);
    if (!image) return nullptr;
    if (!(image->width > 0 && image->height > 0)) {
        nsvgDelete(image);
        return nullptr;
    }
    return std::unique_ptr<SvgPicture>(new SvgPicture(image));
}

SvgPicture::~SvgPicture() {
    nsvgDelete(image_);
}

float SvgPicture::width() const {
    return image_->width;
}

float SvgPicture::height() const {
    return image_->height;
}

SvgPicture::Fit SvgPicture::fit(int width, int height) const {
    // As SDL2_image sizes it, so a picture comes out as it did through IMG_LoadSizedSVG_RW.
    Fit f;
    if (width > 0 && height > 0)
        f.scale = std::min(static_cast<float>(width) / image_->width,
                           static_cast<float>(height) / image_->height);
    else if (width > 0)
        f.scale = static_cast<float>(width) / image_->width;
    else if (height > 0)
        f.scale = static_cast<float>(height) / image_->height;
    f.w = std::max(1, static_cast<int>(std::ceil(image_->width * f.scale)));
    f.h = std::max(1, static_cast<int>(std::ceil(image_->height * f.scale)));
    return f;
}

SvgRasterizer::SvgRasterizer() : r_(nsvgCreateRasterizer()) {}

SvgRasterizer::~SvgRasterizer() {
    if (r_) nsvgDeleteRasterizer(r_);
}

bool SvgRasterizer::rows(const SvgPicture& picture, const SvgPicture::Fit& fit, int firstRow,
                         int rows, unsigned char* dst, int pitch) {
    if (!r_ || rows <= 0) return r_ != nullptr;
    // The band is the whole picture moved up by its first row, clipped to the band's height.
    nsvgRasterize(r_, picture.image_, 0.0f, -static_cast<float>(firstRow), fit.scale, dst, fit.w,
                  rows, pitch);
    return true;
}

bool convertRows(Uint32 format, int w, int rows, const unsigned char* pixels,
                 std::vector<unsigned char>& out) {
    out.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(rows) * 4);
    return SDL_ConvertPixels(w, rows, SDL_PIXELFORMAT_RGBA32, pixels, w * 4, format, out.data(),
                             w * 4) == 0;
}

}  // namespace sdl
