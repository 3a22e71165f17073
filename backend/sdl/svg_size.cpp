/*
 * Finds an SVG's declared size by searching the text of its opening tag, then turns that size and
 * the wanted box into a request for one side of the raster. rasterRequest divides by the natural
 * size, so both sides must be positive, as svgNaturalSize ensures for what it returns.
 */
#include "sdl/svg_size.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace sdl {

namespace {

// The value of attribute `name` inside the tag text, or empty.
std::string_view attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos;
         at = tag.find(name, at + 1)) {
        // Without this check "width" would also match inside "stroke-width".
        bool boundary = at == 0 || std::isspace(static_cast<unsigned char>(tag[at - 1]));
        std::size_t p = at + name.size();
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        if (!boundary || p >= tag.size() || tag[p] != '=') continue;
        ++p;
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) continue;
        std::size_t end = tag.find(tag[p], p + 1);
        if (end == std::string_view::npos) return {};
        return tag.substr(p + 1, end - p - 1);
    }
    return {};
}

// A length in pixels ("120", "120px"); other units and percentages do not count.
std::optional<float> pixels(std::string_view v) {
    // strtof needs terminated text, which a view does not promise.
    std::string s(v);
    char* end = nullptr;
    float f = std::strtof(s.c_str(), &end);
    // Written as a negated test so that NaN is refused along with zero and negatives.
    if (end == s.c_str() || !(f > 0) || !std::isfinite(f)) return std::nullopt;
    std::string unit(end);
    if (!unit.empty() && unit != "px") return std::nullopt;
    return f;
}

}  // namespace

std::optional<eng::Vec2> svgNaturalSize(std::string_view svg) {
    std::size_t open = svg.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    std::size_t close = svg.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view tag = svg.substr(open + 4, close - open - 4);
    auto w = pixels(attribute(tag, "width")), h = pixels(attribute(tag, "height"));
    // Both must be usable: a width of "100%" or a lone height falls back to the viewBox.
    if (w && h) return eng::Vec2{*w, *h};
    std::string box(attribute(tag, "viewBox"));
    // strtof skips spaces but not commas. "0,0,64,32" then reads as four numbers, of which the
    // last two are the size, 64 by 32.
    std::replace(box.begin(), box.end(), ',', ' ');
    float v[4];
    const char* p = box.c_str();
    for (float& f : v) {
        char* end = nullptr;
        f = std::strtof(p, &end);
        if (end == p) return std::nullopt;
        p = end;
    }
    if (!(v[2] > 0) || !(v[3] > 0) || !std::isfinite(v[2]) || !std::isfinite(v[3]))
        return std::nullopt;
    return eng::Vec2{v[2], v[3]};
}

RasterRequest rasterRequest(eng::Vec2 natural, int wantW, int wantH, int maxSide, double maxArea) {
    wantW = std::max(wantW, 1);
    wantH = std::max(wantH, 1);
    float sx = wantW / natural.x, sy = wantH / natural.y;
    // The larger scale covers the box: 100x50 wanted at 200x200 gives scales 2 and 4, so a height
    // of 200 is requested and the width follows as 400.
    float s = std::max(sx, sy);
    // Never beyond what a texture may hold, nor more pixels than memory should give one picture.
    const double bySide = maxSide / std::max(natural.x, natural.y);
    const double byArea = std::sqrt(maxArea / (static_cast<double>(natural.x) * natural.y));
    const double limit = std::min(bySide, byArea);
    const bool capped = s > limit;
    if (capped) s = static_cast<float>(limit);
    RasterRequest r;
    // For 1000x500 wanted at 8000x1000 with maxSide 4096, scale 8 is cut to 4.096 and the request
    // is a width of 4096.
    const bool byWidth = capped ? natural.x >= natural.y : sx >= sy;
    if (byWidth)
        r.width = std::max(1, static_cast<int>(std::lround(natural.x * s)));
    else
        r.height = std::max(1, static_cast<int>(std::lround(natural.y * s)));
    return r;
}

}  // namespace sdl
