#pragma once
// The backend's layer above the game: the F1 list of mouse and keyboard controls, the one-time
// hint that F1 exists, the share toast and the emulated fingers worth seeing.
#include <string>
#include <vector>

#include "sdl/emulation.h"
#include "sdl/feedback.h"
#include "sdl/painter.h"

namespace sdl {

class Overlay {
  public:
    static constexpr double kHintSeconds = 7;

    bool helpVisible() const { return help_; }
    void toggleHelp() {
        help_ = !help_;
        hintStart_ = -1;
    }
    void closeHelp() { help_ = false; }
    void showHint(double clock) { hintStart_ = clock; }

    void draw(Painter& p, const Feedback& feedback, const std::vector<Emulation::Dot>& dots) const;

  private:
    void drawHelp(Painter& p) const;
    void pill(Painter& p, const std::string& text, float y, float alpha) const;
    bool help_ = false;
    double hintStart_ = -1;
};

/// The controls listed by F1, one line each: keys, then what they do.
struct ControlLine {
    const char* keys;
    const char* action;
};
const std::vector<ControlLine>& controlLines();

}  // namespace sdl
