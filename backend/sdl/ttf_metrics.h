#pragma once
// The text widths of the fonts the window draws with, for the engine's text layout (where a
// word of a drawn text stands). Measures at the output size the painter renders at, so line
// breaks come out as drawn.
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "engine/text_layout.h"

namespace sdl {

class TtfTextMetrics : public eng::TextMetrics {
  public:
    /// Opens DejaVu Sans and DejaVu Sans Bold from the first of `fontDirs` that has them.
    explicit TtfTextMetrics(const std::vector<std::string>& fontDirs);
    ~TtfTextMetrics() override;
    TtfTextMetrics(const TtfTextMetrics&) = delete;
    TtfTextMetrics& operator=(const TtfTextMetrics&) = delete;

    /// Both fonts opened; otherwise the engine's built-in widths are the better guess.
    bool ready() const { return regular_ && bold_; }
    /// Output pixels per logical pixel of the current frame (the letterbox scale).
    void setScale(float scale) { scale_ = scale > 0 ? scale : 1; }

    float width(std::string_view text, float px, bool bold) const override;
    float lineHeight(float px, bool bold) const override;
    float outputScale() const override { return scale_; }

  private:
    TTF_Font* sized(float px, bool bold) const;
    std::string regularBytes_, boldBytes_;
    TTF_Font* regular_ = nullptr;
    TTF_Font* bold_ = nullptr;
    mutable int regularPx_ = 0, boldPx_ = 0;
    float scale_ = 1;
    mutable std::string buffer_;
};

}  // namespace sdl
