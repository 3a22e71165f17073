#pragma once
// The backend's layer above the game: the F1 list of mouse and keyboard controls, the one-time
// hint that F1 exists, the toasts and the emulated fingers worth seeing. It speaks the game's
// language: English, or Russian while the preference "Translate" is 1.
#include <string>
#include <vector>

#include "sdl/emulation.h"
#include "sdl/feedback.h"
#include "sdl/painter.h"

namespace sdl {

/// One line of the F1 list: keys, then what they do.
struct ControlLine {
    const char* keys;
    const char* action;
};

/// Every text the overlay and the device's toasts show, in one language.
struct OverlayTexts {
    const char* title;
    const char* footer;
    const char* hint;          ///< the first-run line about F1
    const char* linkCopied;    ///< share: the store address went to the clipboard
    const char* storeOpening;  ///< rate: the browser was asked to show the store page
    const char* storeCopied;   ///< rate with no browser: the address went to the clipboard
    std::vector<ControlLine> lines;
};

/// 1: Russian; anything else: English (as the game reads "Translate").
const OverlayTexts& overlayTexts(int language);

class Overlay {
  public:
    static constexpr double kHintSeconds = 7;
    // The F1 list's layout in logical pixels: font sizes and the two columns' widths.
    static constexpr float kRowPx = 38, kTitlePx = 56, kFooterPx = 34, kPillPx = 40;
    static constexpr float kKeysLeft = 60, kKeysWidth = 380, kActionWidth = 550;
    static constexpr float kPanelWidth = 1000;
    static constexpr float kPillMaxWidth = 1040, kPillPadding = 96;

    bool helpVisible() const { return help_; }
    void toggleHelp() {
        help_ = !help_;
        hintStart_ = -1;
    }
    void closeHelp() { help_ = false; }
    void showHint(double clock) { hintStart_ = clock; }
    void setLanguage(int language) { language_ = language; }

    void draw(Painter& p, const Feedback& feedback, const std::vector<Emulation::Dot>& dots) const;

  private:
    void drawHelp(Painter& p) const;
    void pill(Painter& p, const std::string& text, float y, float alpha) const;
    bool help_ = false;
    double hintStart_ = -1;
    int language_ = 0;
};

}  // namespace sdl
