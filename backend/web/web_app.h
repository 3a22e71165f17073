#pragma once
// The game in a browser page: the World on the page's device, mixer, storage and canvas, fed
// by the browser's touches, mouse, keys and motion, one frame per animation frame.
#include <memory>
#include <optional>
#include <string>

#include "engine/prefs.h"
#include "engine/world.h"
#include "sdl/emulation.h"
#include "sdl/feedback.h"
#include "web/storage_files.h"
#include "web/web_device.h"
#include "web/web_mixer.h"
#include "web/web_painter.h"

namespace web {

struct PageOptions {
    std::optional<int> level;  ///< ?level=N
    bool trace = false;        ///< ?trace=1: the trace lines go to the console
    std::optional<unsigned> seed;
};

class WebApp {
  public:
    explicit WebApp(const PageOptions& options);
    WebApp(const WebApp&) = delete;
    WebApp& operator=(const WebApp&) = delete;

    /// Reads the scene list and loads the first scene; false (with a console error) without one.
    bool boot();
    /// One animation frame: steps the game by the time since the last one and draws it.
    void frame();

    // The browser's events (logical screen pixels).
    void touch(int kind, int id, eng::Vec2 p);
    void mouse(int kind, int button, eng::Vec2 p, bool ctrl);
    /// True when the page should not act on the key itself.
    bool key(const std::string& name, const std::string& text, bool down, bool repeat);
    void motion(const float metresPerSecond2[3]);
    /// 0: the page lost the focus, 1: it is hidden, 2: shown again.
    void focus(int change);
    /// Whether a touch ending at `p` lands on an active input field (the page then focuses its
    /// own text field at once, inside the touch, where phones open their keyboard).
    bool fieldAt(eng::Vec2 p, float& x, float& y, float& w, float& h) const;

    eng::World& world() { return *world_; }

  private:
    void draw(double frameMs);
    void syncTextInput();
    /// The screen rectangle (logical pixels) of an input field's object; false without one.
    bool fieldRect(const eng::InputField& field, float& x, float& y, float& w, float& h) const;

    PageOptions options_;
    sdl::Feedback feedback_;
    StorageFiles files_{"local storage"};
    std::unique_ptr<eng::PrefStore> prefs_;
    WebDevice device_{feedback_};
    WebMixer mixer_;
    WebPainter painter_;
    std::unique_ptr<eng::World> world_;
    std::unique_ptr<sdl::Emulation> emulation_;
    double last_ = -1;
    bool hidden_ = false;
};

}  // namespace web
