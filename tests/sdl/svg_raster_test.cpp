// The SVG rasteriser the art cache calls directly: the same pixels as SDL2_image gives, and a
// picture made a band of rows at a time is the picture made whole.
#include "sdl/svg_raster.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/files.h"

namespace {

std::string fixture(const std::string& name) {
    auto bytes = eng::hostFileSystem().read(TRICKERY_SDL_FIXTURE "/art/" + name);
    return bytes ? *bytes : std::string();
}

std::vector<unsigned char> whole(const sdl::SvgPicture& p, const sdl::SvgPicture::Fit& fit) {
    std::vector<unsigned char> px(static_cast<std::size_t>(fit.w) * fit.h * 4);
    sdl::SvgRasterizer r;
    EXPECT_TRUE(r.rows(p, fit, 0, fit.h, px.data(), fit.w * 4));
    return px;
}

TEST(SvgRaster, GivesWhatSdlImageGives) {
    std::string svg = fixture("gem.svg");
    auto picture = sdl::SvgPicture::parse(svg);
    ASSERT_NE(picture, nullptr);
    sdl::SvgPicture::Fit fit = picture->fit(0, 173);
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, 0, 173);
    SDL_RWclose(rw);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
    EXPECT_EQ(fit.w, s->w);
    EXPECT_EQ(fit.h, s->h);
    std::vector<unsigned char> ours = whole(*picture, fit);
    bool same = true;
    for (int y = 0; y < s->h && same; ++y)
        same = std::memcmp(ours.data() + static_cast<std::size_t>(y) * fit.w * 4,
                           static_cast<unsigned char*>(s->pixels) + y * s->pitch,
                           static_cast<std::size_t>(fit.w) * 4) == 0;
    EXPECT_TRUE(same);
    SDL_FreeSurface(s);
}

TEST(SvgRaster, BandsMakeThePictureMadeWhole) {
    for (const char* name : {"gem.svg", "ball.svg", "button.svg"}) {
        SCOPED_TRACE(name);
        auto picture = sdl::SvgPicture::parse(fixture(name));
        ASSERT_NE(picture, nullptr);
        sdl::SvgPicture::Fit fit = picture->fit(301, 0);
        std::vector<unsigned char> one = whole(*picture, fit);
        std::vector<unsigned char> banded(one.size(), 0xAB);  // every byte must be written
        sdl::SvgRasterizer r;
        const int pitch = fit.w * 4;
        for (int row = 0, band = 1; row < fit.h; row += band, band = band * 2 + 1) {
            int rows = std::min(band, fit.h - row);
            ASSERT_TRUE(r.rows(*picture, fit, row, rows,
                               banded.data() + static_cast<std::size_t>(row) * pitch, pitch));
        }
        // The same picture but for where an edge falls within a pixel: a band works out its
        // edges afresh at its first row, the whole picture steps them down from the top, and
        // the steps add up their rounding. So each row covers the same, and few pixels differ
        // by more than a trace.
        int differing = 0;
        for (int y = 0; y < fit.h; ++y) {
            long coverOne = 0, coverBanded = 0;
            for (int x = 0; x < fit.w; ++x) {
                std::size_t a = (static_cast<std::size_t>(y) * fit.w + x) * 4 + 3;
                coverOne += one[a];
                coverBanded += banded[a];
                if (std::abs(one[a] - banded[a]) > 8) ++differing;
            }
            EXPECT_NEAR(coverBanded, coverOne, 255 + coverOne / 100) << "row " << y;
        }
        EXPECT_LE(differing, fit.w * fit.h / 200);
    }
}

TEST(SvgRaster, RefusesWhatIsNoPicture) {
    for (const char* text : {"", "not svg at all", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"})
        EXPECT_EQ(sdl::SvgPicture::parse(text), nullptr) << text;
}

}  // namespace
