/*
 * Brings up SDL, a window, its renderer and the services around one game world, then runs one of
 * three frame drivers: a real-time loop, a fixed-step run that ends in a screenshot, or a scripted
 * run that asks for each frame itself. A frame takes in events, steps the world, fits the
 * letterbox to the window and draws through the painter and its caches. The window must exist
 * before the renderer, and both before the services that draw with them; teardown removes the
 * world before the services it points to.
 */
#include "sdl/window_app.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>

#include "engine/assets.h"
#include "engine/prefs.h"
#include "engine/world.h"

namespace sdl {

namespace {
constexpr float kFixedStep = 1.0f / 60.0f;
// Longest step the loop passes on: after a 2 s stall the world advances by 0.1 s, not 2 s.
constexpr float kMaxFrame = 0.1f;
constexpr double kHintDelay = 0.8;
const char* const kSystemFonts = "/usr/share/fonts/truetype/dejavu";

bool noWindow(const std::string& why) {
    std::fprintf(stderr,
                 "trickery: cannot open a window: %s\n"
                 "To play without a window, use --headless --script FILE.\n",
                 why.c_str());
    return false;
}

// Tests only the centre of the window. One of 400x800 saved at (1900, 100) has its centre at
// (2100, 500), so with a single 1920x1080 display at the origin it counts as lost and is centred
// instead.
bool onSomeDisplay(int x, int y, int w, int h) {
    SDL_Point centre{x + w / 2, y + h / 2};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayBounds(i, &r) == 0 && SDL_PointInRect(&centre, &r)) return true;
    }
    return false;
}
}  // namespace

int runApp(const AppConfig& config, eng::PrefStore& prefs,
           const std::function<bool(eng::World&)>& boot) {
    WindowApp app(config, prefs);
    return app.run(boot);
}

WindowApp::WindowApp(const AppConfig& config, eng::PrefStore& prefs)
    : config_(config), prefs_(prefs) {
    if (!config_.prefsDir.empty() && interactive())
        logFile_.open(config_.prefsDir + "/log.txt", std::ios::trunc);
}

// The order matters. The placement is read while the window still exists. The world holds bare
// pointers to the device and mixer, so it goes before them, and the engine lets go of the metrics
// before they are freed. The painter and the caches hold the renderer, so they go before it, and
// the fonts must be closed before TTF_Quit.
WindowApp::~WindowApp() {
    if (window_ && interactive()) rememberPlacement();
    emulation_.reset();
    world_.reset();
    eng::setTextMetrics(nullptr);
    metrics_.reset();
    mixer_.reset();
    device_.reset();
    preparer_.reset();
    painter_.reset();
    text_.reset();
    art_.reset();
    if (sensor_) SDL_SensorClose(sensor_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
}

void WindowApp::log(const std::string& message) {
    std::fprintf(stderr, "trickery: %s\n", message.c_str());
    if (logFile_) logFile_ << message << std::endl;
}

bool WindowApp::openWindow() {
    // Nothing arrives twice: real touches stay touches and the mouse stays the mouse.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");  // the intro's setter widens it
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, "Trickery");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return noWindow(SDL_GetError());
    // With no display SDL falls back to an invisible window; only run in one when asked to.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy"))
        return noWindow("there is no display (DISPLAY and WAYLAND_DISPLAY are unset)");
    SDL_InitSubSystem(SDL_INIT_HAPTIC);  // optional, as is the sensor
    SDL_InitSubSystem(SDL_INIT_SENSOR);

    if (interactive()) placement_ = loadWindowState(config_.prefsDir);
    SDL_Rect usable{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(0, &usable);
    Size size = defaultWindowSize(usable.w, usable.h);
    if (placement_.w > 0) size = {placement_.w, placement_.h};
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    // The y is read whenever x is set, so the two must be stored together. With no saved place, or
    // one off every display, the window is centred.
    bool placed = placement_.x && onSomeDisplay(*placement_.x, *placement_.y, size.w, size.h);
    if (placed) x = *placement_.x, y = *placement_.y;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow("Trickery", x, y, size.w, size.h, flags);
    if (!window_) return noWindow(SDL_GetError());
    SDL_SetWindowMinimumSize(window_, 180, 320);
    // The saved place is where SDL_GetWindowPosition found the inside of the window; a window
    // manager may take a new window's position for its frame's instead, which would put the
    // inside lower by the title bar at every start. Once it has placed the window, the inside
    // is moved back to the saved place (settlePlacement).
    if ((placed || placement_.fullscreen) && interactive()) settleFrames_ = kSettleFrames;
    return true;
}

bool WindowApp::openRenderer() {
    Uint32 vsync = config_.vsync && interactive() ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer_ = SDL_CreateRenderer(window_, -1,
                                   SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
    // The software renderer is asked for without vsync, which leaves the waiting to
    // limitFrameRate. Both requests need texture targets, because capturePng draws into one.
    if (!renderer_)
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) {
        std::fprintf(stderr,
                     "trickery: cannot draw into the window: %s\n"
                     "To play without a window, use --headless --script FILE.\n",
                     SDL_GetError());
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0)
        vsyncOn_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

void WindowApp::setIcon() {
    std::string path = config_.assetRoot + "/art/ui/app_icon.svg";
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return;
    if (SDL_Surface* icon = IMG_LoadSizedSVG_RW(rw, 256, 256)) {
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
    }
    SDL_RWclose(rw);
}

void WindowApp::openSensor() {
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        sensor_ = SDL_SensorOpen(i);
        if (sensor_) return;
    }
}

// Built in order of dependence: SDL_ttf before anything that opens fonts, the caches before the
// painter that refers to them, and the device and mixer before the world, which gets bare pointers
// to them. Connecting those two to the world has to wait until it exists.
void WindowApp::openServices() {
    auto logger = [this](const std::string& m) { log(m); };
    if (TTF_Init() != 0) log(std::string("cannot start the text renderer: ") + TTF_GetError());
    art_ = std::make_unique<ArtCache>(renderer_, config_.assetRoot + "/art", logger);
    std::vector<std::string> fontDirs{config_.assetRoot + "/fonts", kSystemFonts};
    text_ = std::make_unique<TextCache>(renderer_, fontDirs, logger);
    metrics_ = std::make_unique<TtfTextMetrics>(fontDirs);
    if (metrics_->ready()) eng::setTextMetrics(metrics_.get());
    painter_ = std::make_unique<Painter>(renderer_, *art_, *text_);
    preparer_ = std::make_unique<ArtPreparer>(*art_);
    device_ = std::make_unique<SdlDevice>(feedback_);
    if (!config_.systemLanguage.empty()) device_->setSystemLanguage(config_.systemLanguage);
    mixer_ = std::make_unique<SdlMixer>();
    eng::Platform p;
    p.device = device_.get();
    p.mixer = mixer_.get();
    p.prefs = &prefs_;
    p.assetRoot = config_.assetRoot;
    p.log = logger;
    world_ = std::make_unique<eng::World>(p);
    device_->attach(*world_);
    mixer_->open(*world_);
    emulation_ = std::make_unique<Emulation>(world_->input());
    if (config_.seed) world_->random().seed(*config_.seed);
    openSensor();
    SDL_StopTextInput();  // on until a field is focused
}

// Returns 1 when the window or renderer cannot be opened, 2 when boot fails, and otherwise the
// result of the chosen run. A drive callback takes precedence over a screenshot path, since
// drivenRun takes the screenshot itself at its end.
int WindowApp::run(const std::function<bool(eng::World&)>& boot) {
    if (!openWindow() || !openRenderer()) return 1;
    setIcon();
    openServices();
    if (!boot(*world_)) return 2;
    if (interactive() && !placement_.hintShown) {
        overlay_.showHint(kHintDelay);
        placement_.hintShown = true;
        rememberPlacement();
    }
    if (config_.drive) return drivenRun();
    return config_.screenshot.empty() ? loop() : screenshotRun();
}

// Advances everything by dt without drawing. Emulated input goes in ahead of the world's frame so
// that it counts in the same step; text input is synced afterwards because the frame may have
// moved the focus.
void WindowApp::step(float dt) {
    // A scripted run sets the accelerometer itself; the keyboard's resting reading would undo it.
    if (!config_.drive) emulation_->frame();
    overlay_.setLanguage(prefs_.getInt("Translate"));
    world_->frame(dt);
    updateLetterbox();  // the pictures are prepared for the size drawn next
    preparer_->afterStep(*world_, box_);
    feedback_.clock += dt;
    syncTextInput();
}

// Draws the current state but does not present it. With capture set it is laid out at the engine's
// own screen size, so a screenshot's size does not depend on the window.
void WindowApp::drawFrame(bool capture) {
    Letterbox box = capture ? fitScreen(static_cast<int>(eng::kScreenWidth),
                                        static_cast<int>(eng::kScreenHeight))
                            : box_;
    metrics_->setScale(box.scale);  // the next layout measures at the size drawn now
    art_->beginFrame(capture);
    text_->beginFrame(capture);
    // A scene loaded this frame has not run start() yet (which hides or places much of what its
    // file shows): the screen keeps the frame before.
    bool held = world_->sceneAwaitingStart() && held_.held();
    const eng::Camera& camera = held ? held_.camera() : world_->camera();
    const std::vector<eng::DrawItem>& items = held ? held_.items() : world_->drawList();
    // Kept only in screenshot and scripted runs: capturePng may have to draw in the middle of a
    // scene change, whereas loop and fixedFrame skip drawing then.
    if (!held && capturing()) held_.hold(items, camera);
    painter_->begin(box, camera.background, feedback_.shakeOffset());
    painter_->items(items, camera, feedback_.clock);
    overlay_.draw(*painter_, feedback_, emulation_->dots());
    painter_->end();
    art_->endFrame();
    text_->endFrame();
}

void WindowApp::limitFrameRate(Uint64 frameStart) {
    if (!config_.vsync) return;
    SDL_DisplayMode mode;
    int hz = SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0
                 ? mode.refresh_rate
                 : 60;
    double period = 1.0 / hz;
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                   static_cast<double>(SDL_GetPerformanceFrequency());
    // With working vsync the present already waited; otherwise do not spin the processor.
    if (spent < period * 0.9) SDL_Delay(static_cast<Uint32>((period - spent) * 1000));
}

int WindowApp::loop() {
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    int frames = 0;
    while (running_) {
        pollEvents();
        if (!running_) break;
        if (minimized_) {
            SDL_WaitEventTimeout(nullptr, 200);
            last = SDL_GetPerformanceCounter();  // the pause is no game time
            continue;
        }
        Uint64 now = SDL_GetPerformanceCounter();
        float dt = frames == 0 ? kFixedStep : static_cast<float>((now - last) / freq);
        last = now;
        step(std::min(dt, kMaxFrame));
        if (world_->sceneAwaitingStart()) continue;  // the screen keeps the frame before
        updateLetterbox();
        art_->setPrepareBudget(prepareBudget_.seconds());
        drawFrame(false);
        // Time spent preparing pictures is taken out, so the budget is judged by the frame's other
        // work. The clock is read before the present, whose wait for vsync would otherwise count
        // as work.
        prepareBudget_.frame(static_cast<double>(SDL_GetPerformanceCounter() - now) / freq -
                             art_->lastPrepareSeconds());
        if (config_.beforePresent) {
            SDL_RenderFlush(renderer_);  // the drawing is done, only the presenting is left
            config_.beforePresent(art_->lastPrepareSeconds());
        }
        SDL_RenderPresent(renderer_);
        ++frames;
        if (config_.onPresented) config_.onPresented(*world_, frames);
        if (config_.exitAfterFrames > 0 && frames >= config_.exitAfterFrames) break;
        limitFrameRate(now);
    }
    return 0;
}

// Advances by 1/60 s however long the call takes, so game time follows the number of calls and not
// the clock.
void WindowApp::fixedFrame() {
    pollEvents();
    step(kFixedStep);
    if (world_->sceneAwaitingStart()) return;  // the screen keeps the frame before
    updateLetterbox();
    drawFrame(false);
    SDL_RenderPresent(renderer_);
}

int WindowApp::screenshotRun() {
    // The small subtraction keeps a rounding excess from costing an extra frame: 0.5 s gives 30
    // frames, and 0 s still gives one.
    int frames =
        std::max(1, static_cast<int>(std::ceil(config_.screenshotAfter / kFixedStep - 1e-6)));
    for (int i = 0; i < frames && running_; ++i) fixedFrame();
    return capturePng(config_.screenshot) ? 0 : 1;
}

int WindowApp::drivenRun() {
    // Closing the window does not cut a scripted run short: its frames are its clock.
    int rc = config_.drive([this] { fixedFrame(); });
    // A failed screenshot turns a successful result into 1 but leaves the script's own failure
    // code as it was.
    if (!config_.screenshot.empty() && !capturePng(config_.screenshot) && rc == 0) rc = 1;
    return rc;
}

// Draws the present state once more, without a step, into a texture instead of the window. The
// pixels are read before the target is reset, since the read takes them from the current target.
// Returns false if a stage fails; whatever was created is freed either way.
bool WindowApp::capturePng(const std::string& file) {
    const int w = static_cast<int>(eng::kScreenWidth), h = static_cast<int>(eng::kScreenHeight);
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    bool ok = target && shot && SDL_SetRenderTarget(renderer_, target) == 0;
    if (ok) {
        drawFrame(true);
        ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                  shot->pitch) == 0;
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    if (ok) ok = IMG_SavePNG(shot, file.c_str()) == 0;
    if (!ok)
        std::fprintf(stderr, "trickery: cannot write the screenshot %s: %s\n", file.c_str(),
                     SDL_GetError());
    if (shot) SDL_FreeSurface(shot);
    if (target) SDL_DestroyTexture(target);
    return ok;
}

}  // namespace sdl
