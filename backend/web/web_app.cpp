/*
 * Runs the game's world inside the page: browser events feed the emulation or the world's input,
 * and each animation frame steps the world and draws it. The constructor builds the preference
 * store, hands it to the world with the device and mixer, then attaches those two; boot has to
 * load a scene before the frames start. While the page is hidden or held sideways, drawing goes on
 * but the world and its sound stand still.
 */
#include "web/web_app.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/headless.h"
#include "engine/input.h"
#include "engine/render.h"
#include "web/js.h"

namespace web {

namespace {
constexpr float kFirstFrame = 1.0f / 60.0f;
constexpr float kMaxFrame = 0.1f;

void warn(const std::string& message) {
    tw_console(("trickery: " + message).c_str(), 1);
}
}  // namespace

WebApp::WebApp(const PageOptions& options) : options_(options) {
    // Decided once for the whole run: storage that becomes available later is not picked up.
    if (StorageFiles::available()) {
        prefs_ = std::make_unique<eng::PrefStore>(files_, "local storage", warn);
    } else {
        warn("local storage is unavailable; progress and settings are kept in memory only");
        prefs_ = std::make_unique<eng::PrefStore>();
    }
    eng::Platform p;
    p.device = &device_;
    p.mixer = &mixer_;
    p.prefs = prefs_.get();
    p.assetRoot = "/assets";
    // The game's messages reach the console through the trace below, as warnings or as info.
    p.log = [](const std::string&) {};
    // The world receives raw pointers to the device, mixer and preference store. They are declared
    // before world_ in the class, so they are destroyed after it; keep that order.
    world_ = std::make_unique<eng::World>(p);
    device_.attach(*world_);
    mixer_.attach(*world_);
    emulation_ = std::make_unique<sdl::Emulation>(world_->input());
    if (options_.seed) world_->random().seed(*options_.seed);
    // The sink copies the trace flag instead of reaching into this object. With tracing on, a log
    // line appears twice: raw here, then as a readable message below.
    world_->trace().addSink([trace = options_.trace](const std::string& line) {
        if (trace) tw_console(line.c_str(), 0);
        if (line.find("\"ev\":\"log\"") == std::string::npos) return;
        if (auto warning = eng::warningIn(line)) return warn(*warning);
        auto json = nlohmann::json::parse(line, nullptr, false);
        if (json.is_object())
            tw_console(("trickery: " + json.value("message", std::string())).c_str(), 0);
    });
}

bool WebApp::boot() {
    std::string error;
    if (!eng::bootWorld(*world_, &error)) {
        tw_console(("trickery: " + error).c_str(), 2);
        return false;
    }
    std::optional<int> level = options_.level;
    // Scene 0 is not a level, so 54 scenes give last = 53 and accept levels 1 to 53.
    int last = static_cast<int>(world_->sceneList().size()) - 1;
    if (level && (*level < 1 || *level > last)) {
        warn("level " + std::to_string(*level) + " does not exist (1-" + std::to_string(last) +
             "); starting from the title");
        level.reset();
    }
    eng::startScenes(*world_, level);
    return true;
}

void WebApp::frame() {
    double start = emscripten_get_now();
    // A negative last_ means there is no earlier frame to measure from, so the step is 1/60 s.
    // Otherwise the times are milliseconds: 1000 to 1016 gives 0.016 s.
    float dt = last_ < 0 ? kFirstFrame : static_cast<float>((start - last_) / 1000.0);
    // Updated even while the game waits behind the card, so turning the phone back gives an
    // ordinary step and not the whole wait at once.
    last_ = start;
    // Held sideways the game waits behind the card, silent.
    bool turned = tw_landscape() != 0;
    // Called on every frame; the mixer passes on changes alone.
    mixer_.setPaused(turned || hidden_);
    if (!turned && !hidden_) {
        emulation_->frame();
        // A stall of 2 s moves the game by 0.1 s. The feedback clock below takes the same
        // shortened step, so shake and caret keep to game time.
        world_->frame(std::min(dt, kMaxFrame));
        feedback_.clock += std::min(dt, kMaxFrame);
        // Comes after the step, so a focus change made during it moves the page's text field in
        // the same frame.
        syncTextInput();
    }
    draw(emscripten_get_now() - start);
}

void WebApp::draw(double stepMs) {
    double start = emscripten_get_now();
    const eng::Color& bg = world_->camera().background;
    eng::Vec2 shake = feedback_.shakeOffset();
    tw_begin(std::clamp(bg.r, 0.0f, 1.0f), std::clamp(bg.g, 0.0f, 1.0f),
             std::clamp(bg.b, 0.0f, 1.0f), shake.x, shake.y);
    painter_.items(world_->drawList(), world_->camera(), feedback_.clock);
    tw_end(world_->sceneIndex(), stepMs + (emscripten_get_now() - start));
}

bool WebApp::fieldRect(const eng::InputField& field, float& x, float& y, float& w, float& h) const {
    const eng::Object& o = field.object();
    if (!o.rect()) return false;
    eng::Vec2 lo = o.rect()->min(), hi = o.rect()->max();
    // World y runs up and screen y down, hence the pairing of low x with high y for the first
    // corner. The min and fabs below keep the result positive for a mirrored object: corners (300,
    // 500) and (100, 440) give x 100, y 440, w 200, h 60.
    eng::Vec2 a = world_->camera().worldToScreen(o.transformPoint({lo.x, hi.y}));
    eng::Vec2 b = world_->camera().worldToScreen(o.transformPoint({hi.x, lo.y}));
    x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    w = std::fabs(b.x - a.x), h = std::fabs(b.y - a.y);
    return true;
}

// Takes the first enabled field whose rectangle holds the point, edges included. On false the four
// outputs may hold the rectangle of a field that was missed, so test the result before using them.
bool WebApp::fieldAt(eng::Vec2 p, float& x, float& y, float& w, float& h) const {
    for (eng::InputField* f : world_->findAll<eng::InputField>()) {
        if (!f->enabled() || !fieldRect(*f, x, y, w, h)) continue;
        if (p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h) return true;
    }
    return false;
}

void WebApp::syncTextInput() {
    eng::InputField* field = world_->focusedField();
    float x = 0, y = 0, w = 0, h = 0;
    if (!field || !fieldRect(*field, x, y, w, h)) {
        // Also takes away a text field a touch put up for a field that did not take the focus.
        tw_text_input(0, 0, 0, 0, 0);
        return;
    }
    // The page's own field over the game's, so that a phone opens its keyboard there.
    tw_text_input(1, x, y, w, h);
}

void WebApp::touch(int kind, int id, eng::Vec2 p) {
    switch (kind) {
        case 0:
            emulation_->touchDown(id, p);
            break;
        case 1:
            emulation_->touchMove(id, p);
            break;
        default:
            // Kinds other than 0 and 1 end the touch; kind 3 alone sets the flag given to touchUp.
            emulation_->touchUp(id, kind == 3);
            break;
    }
}

void WebApp::mouse(int kind, int button, eng::Vec2 p, bool ctrl) {
    // Moves go through before the button test, since their button value has no meaning here.
    // Presses and releases of buttons other than 0 and 2 are dropped.
    if (kind == 1) return emulation_->mouseMove(p);
    if (button != 0 && button != 2) return;
    auto b = button == 0 ? sdl::Emulation::Button::Left : sdl::Emulation::Button::Right;
    if (kind == 0)
        emulation_->mouseDown(b, p, ctrl);
    else
        emulation_->mouseUp(b, p);
}

bool WebApp::key(const std::string& name, const std::string& text, bool down, bool repeat) {
    using K = sdl::Emulation::Key;
    bool typing = world_->focusedField() != nullptr;
    // Releases are passed on even while typing, so a letter held down before a field took the
    // focus does not stay pressed. For a letter typed into a field it returns false, which lets
    // "s" fall through to feedText below; arrows act on the emulation in either case.
    auto sensorKey = [&](K k, bool letter) {
        if (!down)
            emulation_->keyUp(k);
        else if (!(letter && typing))
            emulation_->keyDown(k);
        return !(letter && typing);
    };
    bool used = false;
    if (name == "s" || name == "S")
        used = sensorKey(K::Shake, true);
    else if (name == "u" || name == "U")
        used = sensorKey(K::UpsideDown, true);
    else if (name == "ArrowLeft")
        return sensorKey(K::Left, false);
    else if (name == "ArrowRight")
        return sensorKey(K::Right, false);
    else if (name == "ArrowUp")
        return sensorKey(K::Up, false);
    else if (name == "ArrowDown")
        return sensorKey(K::Down, false);
    if (!down) return used;
    eng::Input& in = world_->input();
    if (name == "Escape" || name == "GoBack") {
        // A held key feeds Escape once, yet its repeats are still claimed from the page.
        if (!repeat) in.feedKey(eng::Input::Key::Escape);  // the game decides what back means
        return true;
    }
    // From here on the keys edit the focused field, and repeats count: holding Backspace feeds it
    // again each time.
    if (!typing) return used;
    if (name == "Backspace") {
        in.feedKey(eng::Input::Key::Backspace);
        return true;
    }
    if (name == "Enter") {
        in.feedKey(eng::Input::Key::Return);
        return true;
    }
    if (!text.empty()) {
        in.feedText(text);
        return true;
    }
    return used;
}

void WebApp::motion(const float metresPerSecond2[3]) {
    emulation_->sensor(sdl::sensorToGame(metresPerSecond2));
}

void WebApp::focus(int change) {
    // Held input is let go on every change, the return included, because a release made while the
    // page is away may never arrive here. Change 0 does nothing more, so a visible page without
    // the focus keeps playing.
    emulation_->releaseHeld();
    if (change == 0) return;
    hidden_ = change == 1;
    if (!hidden_) last_ = -1;  // the time away is no game time
}

}  // namespace web
