#pragma once
// Words as textures with SDL2_ttf (DejaVu Sans, regular and bold), rendered white and tinted when
// drawn. One texture per string, pixel size, weight, wrap width and alignment; unused ones go.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render.h"

namespace sdl {

class TextCache {
  public:
    using Log = std::function<void(const std::string&)>;
    /// Looks for the fonts in `fontDirs` in order (the asset folder's fonts/, then the system's).
    TextCache(SDL_Renderer* renderer, const std::vector<std::string>& fontDirs, Log log);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Block {
        SDL_Texture* texture = nullptr;  ///< null for an empty string
        int w = 0, h = 0;
        int lineHeight = 0;
        int lastLineWidth = 0;  ///< where a caret after the text goes
        int lastLineTop = 0;
        std::uint64_t lastUsed = 0;
    };
    /// nullptr when the font is missing (reported once).
    const Block* get(const std::string& text, int px, bool bold, int wrapPx, eng::TextAlign align);

    /// The pixel size to render `text` at when it is drawn at `px` this frame: `px` itself for
    /// a text that keeps its size, or for one whose size is changing (a clip scaling it) the
    /// next of a few fixed sizes above, drawn scaled down, so it is not rendered every frame.
    int renderSize(const std::string& text, int px, bool bold);

    /// Starts a frame: `exact` renders every text at its own size (screenshots, whose frame is
    /// drawn at another scale than the window's).
    void beginFrame(bool exact) { exact_ = exact; }

    void endFrame();
    bool fontsReady() const { return regular_ && bold_; }

  private:
    TTF_Font* open(const std::vector<std::string>& dirs, const char* file);
    Block render(const std::string& text, TTF_Font* font, int wrapPx, eng::TextAlign align);
    void measureLastLine(const std::string& text, TTF_Font* font, int wrapPx, Block& b);

    SDL_Renderer* renderer_;
    Log log_;
    std::string regularBytes_, boldBytes_;
    TTF_Font* regular_ = nullptr;
    TTF_Font* bold_ = nullptr;
    std::unordered_map<std::string, Block> blocks_;
    struct Seen {
        int px = 0;
        std::uint64_t since = 0, last = 0;  // drawn at this size since (0: from the start), last
    };
    std::unordered_map<std::string, std::vector<Seen>> seen_;  // by text and weight
    std::uint64_t frame_ = 0;
    bool exact_ = false;
};

}  // namespace sdl
