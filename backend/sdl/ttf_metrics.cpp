/*
 * Measures text with SDL_ttf in a regular and a bold face and answers in logical pixels. Each
 * query first sets its face to the scaled, rounded size, unless it already has it, and divides the
 * result by the same scale. The scale therefore has to be set for the current frame before layout
 * asks.
 */
#include "sdl/ttf_metrics.h"

#include <algorithm>
#include <cmath>

#include "engine/files.h"

namespace sdl {

namespace {
TTF_Font* openFont(const std::vector<std::string>& dirs, const char* file, std::string& bytes) {
    for (const std::string& d : dirs) {
        auto data = eng::hostFileSystem().read(d + "/" + file);
        if (!data) continue;
        // The stream made below only points at these bytes, so the string must stay unchanged
        // until the font is closed.
        bytes = std::move(*data);
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        TTF_Font* f = TTF_OpenFontRW(rw, 1, 32);
        // The same hinting as the text the painter draws.
        if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        return f;
    }
    return nullptr;
}
}  // namespace

TtfTextMetrics::TtfTextMetrics(const std::vector<std::string>& dirs) {
    regular_ = openFont(dirs, "DejaVuSans.ttf", regularBytes_);
    bold_ = openFont(dirs, "DejaVuSans-Bold.ttf", boldBytes_);
}

TtfTextMetrics::~TtfTextMetrics() {
    if (bold_) TTF_CloseFont(bold_);
    if (regular_) TTF_CloseFont(regular_);
}

TTF_Font* TtfTextMetrics::sized(float px, bool bold) const {
    TTF_Font* font = bold ? bold_ : regular_;
    int& current = bold ? boldPx_ : regularPx_;
    // The painter renders at the rounded output size.
    int out = std::max(1, static_cast<int>(std::lround(px * scale_)));
    if (font && out != current) {
        TTF_SetFontSize(font, out);
        current = out;
    }
    return font;
}

float TtfTextMetrics::width(std::string_view text, float px, bool bold) const {
    TTF_Font* font = sized(px, bold);
    if (!font || text.empty()) return 0;
    buffer_.assign(text);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, buffer_.c_str(), &w, &h) != 0) return 0;
    // At scale 2, 16 px text is measured at 32, and 90 output pixels come back as 45.
    return static_cast<float>(w) / scale_;
}

float TtfTextMetrics::lineHeight(float px, bool bold) const {
    TTF_Font* font = sized(px, bold);
    return font ? static_cast<float>(TTF_FontLineSkip(font)) / scale_ : px * 1.17f;
}

}  // namespace sdl
