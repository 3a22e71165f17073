#pragma once
// The window, its renderer and the services around one World, and the frame loop.
#include <SDL.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "sdl/art_cache.h"
#include "sdl/art_preparer.h"
#include "sdl/emulation.h"
#include "sdl/feedback.h"
#include "sdl/frame_budget.h"
#include "sdl/held_frame.h"
#include "sdl/letterbox.h"
#include "sdl/overlay.h"
#include "sdl/painter.h"
#include "sdl/sdl_app.h"
#include "sdl/sdl_device.h"
#include "sdl/sdl_mixer.h"
#include "sdl/text_cache.h"
#include "sdl/ttf_metrics.h"
#include "sdl/window_state.h"

namespace eng {
class PrefStore;
class World;
}  // namespace eng

namespace sdl {

class WindowApp {
  public:
    WindowApp(const AppConfig& config, eng::PrefStore& prefs);
    ~WindowApp();
    WindowApp(const WindowApp&) = delete;
    WindowApp& operator=(const WindowApp&) = delete;

    int run(const std::function<bool(eng::World&)>& boot);

  private:
    // start-up (window_app.cpp)
    bool openWindow();
    bool openRenderer();
    void openServices();
    void setIcon();
    void openSensor();
    // frames
    int loop();
    int screenshotRun();
    int drivenRun();
    void fixedFrame();
    void step(float dt);
    void drawFrame(bool capture);
    bool capturePng(const std::string& file);
    void limitFrameRate(Uint64 frameStart);
    // events (window_events.cpp)
    void pollEvents();
    void handleEvent(const SDL_Event& e);
    void handleKey(const SDL_KeyboardEvent& k, bool down);
    void handleWindow(const SDL_WindowEvent& w);
    void handleMouseButton(const SDL_MouseButtonEvent& b, bool down);
    void handleFinger(const SDL_TouchFingerEvent& f);
    void handleWheel(const SDL_MouseWheelEvent& w);
    static constexpr float kWheelNotchPixels = 120;  ///< logical pixels of travel per notch
    void setMinimized(bool minimized);
    void syncTextInput();
    void toggleFullscreen();
    void setFullscreen(bool on, bool remember = true);
    bool fullscreenNow() const;
    void rememberPlacement();
    void settlePlacement();
    void updateLetterbox();
    eng::Vec2 windowToLogical(float x, float y) const;

    void log(const std::string& message);
    bool interactive() const {
        return config_.screenshot.empty() && config_.exitAfterFrames == 0 && !config_.drive;
    }
    bool capturing() const { return !config_.screenshot.empty() || config_.drive; }

    const AppConfig& config_;
    eng::PrefStore& prefs_;
    std::ofstream logFile_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Sensor* sensor_ = nullptr;
    std::unique_ptr<ArtCache> art_;
    std::unique_ptr<TextCache> text_;
    std::unique_ptr<TtfTextMetrics> metrics_;  // installed for the engine's text layout
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<ArtPreparer> preparer_;
    FrameBudget prepareBudget_;
    Feedback feedback_;
    Overlay overlay_;
    std::unique_ptr<SdlDevice> device_;
    std::unique_ptr<SdlMixer> mixer_;
    std::unique_ptr<eng::World> world_;  // after the services it uses, so it goes first
    std::unique_ptr<Emulation> emulation_;
    HeldFrame held_;  // for a screenshot taken while a new scene waits for its start
    WindowState placement_;
    Letterbox box_;
    int windowW_ = 1, windowH_ = 1;
    bool running_ = true, minimized_ = false, textInput_ = false, vsyncOn_ = false;
    Uint8 swallowedButton_ = 0;  // a click that closed the help list
    // Frames until the restored window's place is checked (0: done); a window manager places a
    // new window a moment after it is shown.
    static constexpr int kSettleFrames = 12, kSettleTries = 2;
    int settleFrames_ = 0;
    int settleTries_ = 0;
    bool byHand_ = false;  // full screen made by covering the display (no window manager)
};

}  // namespace sdl
