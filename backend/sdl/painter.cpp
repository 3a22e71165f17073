/*
 * Draws the scene and the backend's marks through SDL, with pictures from ArtCache, texts from
 * TextCache and plain boxes from one stretched white texel. begin() comes first in a frame: it
 * stores the letterbox and shake that later calls use for placement and sets the clip, which end()
 * removes. Scene items go from world units to logical pixels to output pixels, while marks start
 * as logical pixels. Both end in copy(), which tints the texture and draws it.
 */
#include "sdl/painter.h"

#include <algorithm>
#include <cmath>

namespace sdl {

namespace {
const eng::Color kMagenta{1, 0, 1, 1};

// Clamps before scaling, so out-of-range channels cannot wrap around in the byte: 1.5 gives 255
// and -0.2 gives 0.
Uint8 byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// Whole turns in either direction count as upright, with 0.01 degree of tolerance: 360, -720 and
// 359.995 all pass. Callers then snap to whole pixels and copy() can take the plain path.
bool upright(float degrees) {
    float r = std::fmod(std::fabs(degrees), 360.0f);
    return r < 0.01f || r > 359.99f;
}

// Rotates `p` about `c` by SDL's clockwise angle (y down).
SDL_FPoint rotateAbout(SDL_FPoint p, SDL_FPoint c, float angle) {
    // With y pointing down, this formula turns clockwise on screen: at 90 degrees a point 1 to the
    // right of `c` lands 1 below it.
    float r = angle * 3.14159265f / 180, s = std::sin(r), k = std::cos(r);
    float dx = p.x - c.x, dy = p.y - c.y;
    return {c.x + dx * k - dy * s, c.y + dx * s + dy * k};
}
}  // namespace

Painter::Painter(SDL_Renderer* renderer, ArtCache& art, TextCache& text)
    : renderer_(renderer), art_(art), text_(text) {
    // A single white texel that copy() tints and stretches lets a plain box be rotated and blended
    // just like a picture.
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    Uint32 pixel = 0xffffffff;
    if (white_) {
        SDL_UpdateTexture(white_, nullptr, &pixel, 4);
        SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    }
    art_.addBuiltin(":dot",
                    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'>"
                    "<circle cx='50' cy='50' r='44' fill='#118AB2' fill-opacity='0.45' "
                    "stroke='#FFFFFF' stroke-opacity='0.9' stroke-width='8'/>"
                    "<circle cx='50' cy='50' r='10' fill='#FFFFFF' fill-opacity='0.9'/></svg>");
}

Painter::~Painter() {
    if (white_) SDL_DestroyTexture(white_);
}

eng::Vec2 Painter::toOutput(eng::Vec2 logical) const {
    // Shake is added before scaling, so it moves the picture by the same share of the screen at
    // every window size.
    return box_.toOutput(logical + shake_);
}

void Painter::begin(const Letterbox& box, eng::Color bg, eng::Vec2 shake) {
    // Channels above 1 (an over-range white such as 255) draw as full white, the bars too.
    bg = {std::clamp(bg.r, 0.0f, 1.0f), std::clamp(bg.g, 0.0f, 1.0f), std::clamp(bg.b, 0.0f, 1.0f),
          bg.a};
    box_ = box;
    shake_ = shake;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Rect screen{static_cast<int>(box.x), static_cast<int>(box.y),
                    static_cast<int>(std::lround(box.width())),
                    static_cast<int>(std::lround(box.height()))};
    // Without bars the screen covers the whole output, and one clear with the background colour is
    // enough.
    bool bars = screen.x > 0 || screen.y > 0 || screen.w < box.outputW || screen.h < box.outputH;
    if (bars) {
        // The bars: the background, darker, so the screen's edge is plain to see.
        SDL_SetRenderDrawColor(renderer_, byte(bg.r * 0.55f), byte(bg.g * 0.55f),
                               byte(bg.b * 0.55f), 255);
        SDL_RenderClear(renderer_);
    }
    // The background is opaque: written, not blended pixel by pixel.
    SDL_SetRenderDrawColor(renderer_, byte(bg.r), byte(bg.g), byte(bg.b), 255);
    if (bars) {
        // The draw blend mode is renderer state, so it is read here and put back after the fill.
        // The initial value stands if the query fails.
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        SDL_GetRenderDrawBlendMode(renderer_, &mode);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &screen);
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    } else {
        SDL_RenderClear(renderer_);
    }
    // From here until end(), anything reaching past the game screen is cut off and cannot spill
    // onto the bars.
    SDL_RenderSetClipRect(renderer_, &screen);
}

void Painter::end() {
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void Painter::copy(SDL_Texture* t, SDL_FRect dst, float angle, const SDL_FPoint* center,
                   SDL_RendererFlip flip, eng::Color color) {
    // Colour and alpha modulation stay on a texture after a draw. They are set for every copy, or
    // a shared texture would keep the tint of its previous use.
    SDL_SetTextureColorMod(t, byte(color.r), byte(color.g), byte(color.b));
    SDL_SetTextureAlphaMod(t, byte(color.a));
    if (upright(angle) && flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer_, t, nullptr, &dst);
        return;
    }
    SDL_RenderCopyExF(renderer_, t, nullptr, &dst, angle, center, flip);
}

void Painter::box(SDL_FRect dst, float angle, eng::Color color) {
    if (white_) copy(white_, dst, angle, nullptr, SDL_FLIP_NONE, color);
}

void Painter::items(const std::vector<eng::DrawItem>& list, const eng::Camera& camera,
                    double clock) {
    // The camera shows 2 * halfHeight units over the screen's full height: with halfHeight 5 and
    // scale 0.5, one unit is 1920 / 10 * 0.5 = 96 output pixels.
    float ppu = eng::kScreenHeight / (2 * camera.halfHeight) * box_.scale;  // output px per unit
    for (const eng::DrawItem& item : list) {
        eng::Vec2 c = toOutput(camera.worldToScreen(item.center));
        if (item.kind == eng::DrawItem::Kind::Text)
            text(item, c, ppu, clock);
        else
            art(item, c, ppu);
    }
}

void Painter::art(const eng::DrawItem& item, eng::Vec2 c, float ppu) {
    // Only the magnitude of the size counts; mirroring comes from flipX and flipY alone. Items
    // thinner than half a pixel are skipped.
    float w = std::fabs(item.size.x) * ppu, h = std::fabs(item.size.y) * ppu;
    if (w < 0.5f || h < 0.5f) return;
    SDL_FRect dst{c.x - w / 2, c.y - h / 2, w, h};
    // Item rotation runs opposite to SDL's clockwise angle, hence the sign change.
    float angle = -item.rotation;
    bool up = upright(angle);
    if (up) dst = {std::round(dst.x), std::round(dst.y), std::round(w), std::round(h)};
    if (item.kind == eng::DrawItem::Kind::Box) return box(dst, angle, item.color);
    const ArtCache::Raster* r = item.art ? art_.get(*item.art, static_cast<int>(std::lround(w)),
                                                    static_cast<int>(std::lround(h)))
                                         : nullptr;
    // A picture that cannot be had shows as a magenta box of the same place and size. It keeps the
    // item's alpha, so a faded-out item stays invisible.
    if (!r) return box(dst, angle, {kMagenta.r, kMagenta.g, kMagenta.b, item.color.a});
    // The raster may differ slightly from the requested size. Within 2 pixels it is drawn at its
    // own size, still centred on `c`: a 100-pixel raster for a 101-pixel box is not stretched.
    if (up && std::fabs(r->w - dst.w) <= 2 && std::fabs(r->h - dst.h) <= 2) {
        // Texel for pixel: no resampling, so edges stay crisp (and software drawing is fast).
        dst = {std::round(c.x - r->w / 2.0f), std::round(c.y - r->h / 2.0f),
               static_cast<float>(r->w), static_cast<float>(r->h)};
    }
    int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
    copy(r->texture, dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip), item.color);
}

void Painter::text(const eng::DrawItem& item, eng::Vec2 c, float ppu, double clock) {
    float rw = std::fabs(item.size.x) * ppu, rh = std::fabs(item.size.y) * ppu;
    int px = static_cast<int>(std::lround(item.fontSize * ppu));
    if (px < 1 || !item.text) return;
    // A text whose size is changing is rendered at a fixed size step and drawn scaled.
    int renderPx = text_.renderSize(*item.text, px, item.bold);
    // k scales the rendered block to the wanted size, and the wrap width is divided by it so lines
    // break in the right places. With px 50 and renderPx 40, k is 1.25 and a 500-pixel box wraps
    // at 400.
    float k = static_cast<float>(px) / static_cast<float>(renderPx);
    int wrap = item.wrap ? static_cast<int>(std::lround(rw / k)) : 0;
    const TextCache::Block* b = text_.get(*item.text, renderPx, item.bold, wrap, item.align);
    float angle = -item.rotation;
    if (!b) return box({c.x - rw / 2, c.y - rh / 2, rw, rh}, angle, kMagenta);
    float bw = b->w * k, bh = b->h * k;
    float x = item.align == eng::TextAlign::Left    ? c.x - rw / 2
              : item.align == eng::TextAlign::Right ? c.x + rw / 2 - bw
                                                    : c.x - bw / 2.0f;
    float y = c.y - bh / 2.0f;
    bool up = upright(angle);
    if (up) x = std::round(x), y = std::round(y);
    // SDL measures the pivot from the corner of the target rectangle. This one is the item's
    // centre, so left- or right-aligned text turns about its box and not about its own middle.
    SDL_FPoint pivot{c.x - x, c.y - y};
    // A block can come without a texture and still carry line metrics, which the caret below
    // needs.
    if (b->texture) copy(b->texture, {x, y, bw, bh}, angle, &pivot, SDL_FLIP_NONE, item.color);
    // The caret shows for the first 0.6 s of each second of `clock`.
    if (!item.caret || std::fmod(clock, 1.0) >= 0.6) return;
    // The caret follows the last line; for an empty text it stands where the first letter would.
    float lastW = b->lastLineWidth * k, lineH = b->lineHeight * k;
    float lineX = item.align == eng::TextAlign::Left    ? x
                  : item.align == eng::TextAlign::Right ? x + bw - lastW
                                                        : x + (bw - lastW) / 2.0f;
    if (b->w == 0 && item.align == eng::TextAlign::Right) lineX = c.x + rw / 2;
    float cw = std::max(2.0f, std::round(px * 0.08f));
    SDL_FPoint top{lineX + lastW + cw * 0.5f, y + b->lastLineTop * k + lineH * 0.12f};
    float ch = lineH * 0.76f;
    // The caret is placed as if the text were upright. Its middle is then turned about the item's
    // centre, and box() turns the bar about its own middle, so together it moves rigidly with the
    // text.
    SDL_FPoint mid = rotateAbout({top.x + cw / 2, top.y + ch / 2}, {c.x, c.y}, angle);
    box({mid.x - cw / 2, mid.y - ch / 2, cw, ch}, angle, item.color);
}

void Painter::panel(eng::Vec2 center, eng::Vec2 size, float radius, eng::Color color) {
    int lw = static_cast<int>(std::lround(size.x)), lh = static_cast<int>(std::lround(size.y));
    // Size and radius form the key, so the SVG for a given shape is registered once. Colour is
    // left out because the shape is white and gets its tint in copy().
    std::string name = ":panel" + std::to_string(lw) + "x" + std::to_string(lh) + "r" +
                       std::to_string(static_cast<int>(radius));
    if (!art_.hasBuiltin(name))
        art_.addBuiltin(name, "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " +
                                  std::to_string(lw) + " " + std::to_string(lh) +
                                  "'><rect width='" + std::to_string(lw) + "' height='" +
                                  std::to_string(lh) + "' rx='" + std::to_string(radius) +
                                  "' fill='#FFFFFF'/></svg>");
    eng::Vec2 c = toOutput(center);
    float w = size.x * box_.scale, h = size.y * box_.scale;
    SDL_FRect dst{std::round(c.x - w / 2), std::round(c.y - h / 2), std::round(w), std::round(h)};
    if (const ArtCache::Raster* r =
            art_.get(name, static_cast<int>(dst.w), static_cast<int>(dst.h)))
        copy(r->texture, dst, 0, nullptr, SDL_FLIP_NONE, color);
}

void Painter::dot(eng::Vec2 center, float radius, float alpha) {
    eng::Vec2 c = toOutput(center);
    float d = std::round(2 * radius * box_.scale);
    if (const ArtCache::Raster* r = art_.get(":dot", static_cast<int>(d), static_cast<int>(d)))
        copy(r->texture, {std::round(c.x - d / 2), std::round(c.y - d / 2), d, d}, 0, nullptr,
             SDL_FLIP_NONE, {1, 1, 1, alpha});
}

float Painter::label(const std::string& s, eng::Vec2 center, float px, bool bold, eng::Color color,
                     float wrapWidth, eng::TextAlign align) {
    const TextCache::Block* b =
        text_.get(s, static_cast<int>(std::lround(px * box_.scale)), bold,
                  static_cast<int>(std::lround(wrapWidth * box_.scale)), align);
    // With no block to measure, the font size stands in for the height.
    if (!b) return px;
    eng::Vec2 c = toOutput(center);
    // Left alignment starts half a wrap width left of the centre, so it needs a wrapWidth; with 0
    // the text would start at the centre itself.
    float x = align == eng::TextAlign::Left ? c.x - wrapWidth * box_.scale / 2 : c.x - b->w / 2.0f;
    if (b->texture)
        copy(b->texture,
             {std::round(x), std::round(c.y - b->h / 2.0f), static_cast<float>(b->w),
              static_cast<float>(b->h)},
             0, nullptr, SDL_FLIP_NONE, color);
    return b->h / box_.scale;
}

}  // namespace sdl

namespace sdl {

float Painter::labelWidth(const std::string& s, float px, bool bold) {
    // Asks for the same size, weight, wrap and alignment as label() with its defaults, so the
    // measured width matches what is drawn.
    const TextCache::Block* b = text_.get(s, static_cast<int>(std::lround(px * box_.scale)), bold,
                                          0, eng::TextAlign::Center);
    return b ? b->w / box_.scale : 0;
}

}  // namespace sdl
