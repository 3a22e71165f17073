#pragma once
// Where the words of a drawn text stand. The backend draws a Text by breaking it into lines and
// aligning each line in the object's rectangle; this redoes that layout with the widths of the
// same fonts, so a game can lay something over one word of a text (and follow it when the text
// changes, e.g. after a language switch).
//
// The layout rules (those of the SDL_ttf wrapped renderer the window backend draws with):
// - a line takes the characters that fit strictly inside the wrap width and is then cut after
//   the last space, tab or line break among them (mid-word when there is none);
// - a '\n' always ends a line; spaces at the end of a line do not count toward its width;
// - each line is aligned in the rectangle's width; lines stand one line height apart and the
//   block is centred vertically on the rectangle.
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/render.h"

namespace eng {

/// Widths of text in the game's fonts (DejaVu Sans, regular and bold).
class TextMetrics {
  public:
    virtual ~TextMetrics() = default;
    /// Width of one line of UTF-8 text at a font size of `px` logical pixels.
    virtual float width(std::string_view text, float px, bool bold) const = 0;
    /// Distance from the top of one line to the top of the next at `px`.
    virtual float lineHeight(float px, bool bold) const = 0;
    /// Output pixels per logical pixel the text is drawn at (the backend rounds sizes there).
    virtual float outputScale() const { return 1; }
};

/// The fonts' own advance widths, built in, with no font file and no kerning: what the
/// headless runner and the tests lay out with, within a few pixels of the drawn text.
class BuiltinTextMetrics : public TextMetrics {
  public:
    float width(std::string_view text, float px, bool bold) const override;
    float lineHeight(float px, bool bold) const override;
};

/// The metrics texts are laid out with: the backend's once it has installed them, otherwise
/// the built-in ones.
const TextMetrics& textMetrics();
/// Installs the backend's metrics (nullptr: back to the built-in ones). They must outlive
/// their installation.
void setTextMetrics(const TextMetrics* metrics);

/// One laid-out line: bytes [begin, end) of the text, without the break that ends it.
struct TextLine {
    std::size_t begin = 0, end = 0;
    float width = 0;  ///< without the spaces at its end
};

/// Breaks `text` into lines at `px` within `wrapWidth` (0 or less: only at '\n').
std::vector<TextLine> breakLines(std::string_view text, float px, bool bold, float wrapWidth,
                                 const TextMetrics& metrics);

/// A box in the local units of the text's object, y up.
struct TextBox {
    Vec2 min, max;
    Vec2 center() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
    Vec2 size() const { return {max.x - min.x, max.y - min.y}; }
};

/// How a text is drawn: its words, size, weight, alignment and wrapping in a rectangle.
struct TextSetting {
    std::string_view text;
    float px = 48;
    bool bold = false;
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    Vec2 rectMin, rectMax;  ///< the rectangle in local units
};

/// Where bytes [begin, end) of the text stand as drawn. Nullopt for an empty range, one
/// outside the text or one that runs over a line break.
std::optional<TextBox> rangeBox(const TextSetting& setting, std::size_t begin, std::size_t end,
                                const TextMetrics& metrics = textMetrics());

/// The first occurrence of `word` in the Text as drawn in its object's rectangle (or in the
/// default box the engine draws a text without a rectangle in). Nullopt when it is missing.
std::optional<TextBox> findWord(const Text& text, std::string_view word,
                                const TextMetrics& metrics = textMetrics());

}  // namespace eng
