/*
 * Renders strings to textures and keeps each until it has gone unused for a while. renderSize
 * suggests a pixel size and get returns the block for a size, rendering it on a miss. Ages are
 * counted in frame_, which only endFrame advances, so it has to be called once per frame. Each
 * weight has one font object whose size and alignment are changed for each render. A block from
 * get belongs to the cache, and a later endFrame may destroy it.
 */
#include "sdl/text_cache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/files.h"

namespace sdl {

namespace {
// About three seconds at 60 frames a second.
constexpr std::uint64_t kKeepFrames = 180;

int wrappedAlign(eng::TextAlign a) {
    switch (a) {
        case eng::TextAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case eng::TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case eng::TextAlign::Center:
            break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

int width(TTF_Font* f, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
    return w;
}
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, const std::vector<std::string>& dirs, Log log)
    : renderer_(renderer), log_(std::move(log)) {
    regular_ = open(dirs, "DejaVuSans.ttf");
    bold_ = open(dirs, "DejaVuSans-Bold.ttf");
    // One missing weight borrows the other's font, so both pointers are set or both are null.
    if (!bold_) bold_ = regular_;
    if (!regular_) regular_ = bold_;
}

TextCache::~TextCache() {
    // Textures belong to the renderer, so the cache has to be destroyed before it.
    for (auto& [key, b] : blocks_)
        if (b.texture) SDL_DestroyTexture(b.texture);
    // A borrowed font sits in both pointers and must be closed only once.
    if (bold_ && bold_ != regular_) TTF_CloseFont(bold_);
    if (regular_) TTF_CloseFont(regular_);
}

TTF_Font* TextCache::open(const std::vector<std::string>& dirs, const char* file) {
    // SDL reads the font straight from this buffer without copying it, so the bytes must stay in
    // place, unchanged, for as long as the font is open.
    std::string& bytes =
        std::string(file).find("Bold") != std::string::npos ? boldBytes_ : regularBytes_;
    for (const std::string& d : dirs) {
        auto data = eng::hostFileSystem().read(d + "/" + file);
        if (!data) continue;
        bytes = std::move(*data);
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // The 1 hands rw over to SDL_ttf, which frees it even on failure. The size 32 is a
        // placeholder, since get sets the real one before rendering.
        if (TTF_Font* f = TTF_OpenFontRW(rw, 1, 32)) {
            TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
            return f;
        }
        log_("cannot read the font " + d + "/" + file + ": " + TTF_GetError());
        bytes.clear();
        // The first readable file decides: a damaged one is reported and later folders are not
        // tried.
        return nullptr;
    }
    std::string where;
    for (const std::string& d : dirs) where += (where.empty() ? "" : ", ") + d;
    log_(std::string("missing font ") + file + " (looked in " + where +
         "; install fonts-dejavu-core); texts show as magenta boxes");
    return nullptr;
}

// The font must still have the size used for rendering. If "aa bb cc" fits two words to a line,
// flush runs for "aa bb" and then "cc", leaving the width of "cc" and a top of one line height.
void TextCache::measureLastLine(const std::string& text, TTF_Font* font, int wrapPx, Block& b) {
    // A greedy word wrap like SDL_ttf's, only to find where the last line ends.
    int lines = 0;
    std::string line;
    auto flush = [&] {
        ++lines;
        b.lastLineWidth = width(font, line);
        line.clear();
    };
    std::size_t start = 0;
    while (true) {
        std::size_t nl = text.find('\n', start);
        std::string para =
            text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        line.clear();
        std::size_t p = 0;
        // The test includes the end so that an empty paragraph still makes one pass. Text ending
        // in a newline thus gets an empty last line of width 0, where the caret belongs.
        while (p <= para.size()) {
            std::size_t sp = para.find(' ', p);
            std::string word = para.substr(p, sp == std::string::npos ? std::string::npos : sp - p);
            std::string tryLine = line.empty() ? word : line + " " + word;
            // A single word wider than the wrap width stays on its line here, rather than leaving
            // an empty line before it.
            if (wrapPx > 0 && !line.empty() && width(font, tryLine) > wrapPx) {
                flush();
                line = word;
            } else {
                line = tryLine;
            }
            if (sp == std::string::npos) break;
            p = sp + 1;
        }
        flush();
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    b.lastLineTop = (lines - 1) * b.lineHeight;
}

TextCache::Block TextCache::render(const std::string& text, TTF_Font* font, int wrapPx,
                                   eng::TextAlign align) {
    Block b;
    b.lineHeight = TTF_FontLineSkip(font);
    b.h = b.lineHeight;
    // An empty string has no texture but keeps a line's height, so a caret can still be placed.
    if (text.empty()) return b;
    TTF_SetFontWrappedAlign(font, wrappedAlign(align));
    SDL_Surface* s =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                       static_cast<Uint32>(wrapPx > 0 ? wrapPx : 0));
    if (!s) return b;
    b.texture = SDL_CreateTextureFromSurface(renderer_, s);
    b.w = s->w;
    b.h = s->h;
    SDL_FreeSurface(s);
    if (b.texture) SDL_SetTextureBlendMode(b.texture, SDL_BLENDMODE_BLEND);
    measureLastLine(text, font, wrapPx, b);
    return b;
}

const TextCache::Block* TextCache::get(const std::string& text, int px, bool bold, int wrapPx,
                                       eng::TextAlign align) {
    TTF_Font* font = bold ? bold_ : regular_;
    if (!font) return nullptr;
    px = std::max(px, 1);
    std::string key = text;
    // The separator keeps text apart from numbers: "A1" at size 2 and "A" at size 12 would
    // otherwise start alike.
    key += '\x1f';
    key += std::to_string(px) + (bold ? "b" : "r") + std::to_string(wrapPx) + "a" +
           std::to_string(static_cast<int>(align));
    auto it = blocks_.find(key);
    if (it == blocks_.end()) {
        // Only a miss touches the font, so between renders it holds whatever size the last one
        // left.
        TTF_SetFontSize(font, px);
        it = blocks_.emplace(std::move(key), render(text, font, wrapPx, align)).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

int TextCache::renderSize(const std::string& text, int px, bool bold) {
    // Drawn at one size this many frames, a text is rendered at that size.
    constexpr std::uint64_t kSettleFrames = 6;
    if (exact_) return px;
    const std::uint64_t now = frame_ + 1;  // frames count from 1 here
    std::string key = text;
    // The literal is split because "\x1fb" would be read as one longer hex escape.
    key += bold ? "\x1f"
                  "b"
                : "\x1f"
                  "r";
    std::vector<Seen>& sizes = seen_[key];
    // What remains was drawn in the last frame or already in this one, so a text that skipped a
    // frame counts as newly appeared.
    std::erase_if(sizes, [&](const Seen& s) { return s.last + 1 < now; });  // gone a frame
    bool drawnBefore =
        std::any_of(sizes.begin(), sizes.end(), [&](const Seen& s) { return s.last + 1 == now; });
    auto at = std::find_if(sizes.begin(), sizes.end(), [&](const Seen& s) { return s.px == px; });
    if (at == sizes.end()) {
        // The sizes of a text that has just appeared are its own until it changes (since 0).
        sizes.push_back({px, drawnBefore ? now : 0, now});
        at = sizes.end() - 1;
    }
    at->last = now;
    // A text first drawn at 20 gets 20. Moving to 21 on frame 11 gives 23, the next step up, until
    // frame 17, when 21 has held for six frames and is used itself.
    if (at->since == 0 || now - at->since >= kSettleFrames) return px;
    // Sizes a quarter octave apart: at most 19 % larger, drawn scaled down.
    double step = std::ceil(4 * std::log2(static_cast<double>(px)) - 1e-9);
    return std::max(px, static_cast<int>(std::ceil(std::exp2(step / 4) - 1e-6)));
}

void TextCache::endFrame() {
    // Sweeps every 30 frames, so a block last used at frame 0 survives the sweep at 180 and goes
    // at 210.
    if (++frame_ % 30 != 0) return;
    std::erase_if(seen_, [&](auto& kv) {
        // The last field runs one ahead of frame_, hence the + 1.
        return kv.second.empty() || frame_ + 1 - kv.second.back().last > kKeepFrames;
    });
    std::erase_if(blocks_, [&](auto& kv) {
        if (frame_ - kv.second.lastUsed <= kKeepFrames) return false;
        // Block does not own its texture, so erasing the entry alone would leak it.
        if (kv.second.texture) SDL_DestroyTexture(kv.second.texture);
        return true;
    });
}

}  // namespace sdl
