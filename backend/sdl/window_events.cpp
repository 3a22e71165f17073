// Window, mouse, touch, keyboard and sensor events, turned into the game's input.
#include <algorithm>
#include <cmath>

#include "engine/render.h"
#include "engine/world.h"
#include "sdl/window_app.h"
#include "sdl/window_manager.h"

namespace sdl {

// Refreshes both sizes together: box_ is in output pixels, windowW_ and windowH_ in window units,
// and the conversions between them need a matching pair.
void WindowApp::updateLetterbox() {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    SDL_GetWindowSize(window_, &windowW_, &windowH_);
    box_ = fitScreen(ow, oh);
}

eng::Vec2 WindowApp::windowToLogical(float x, float y) const {
    // Window units and drawable pixels differ on high-DPI screens.
    float sx = static_cast<float>(box_.outputW) / std::max(windowW_, 1);
    float sy = static_cast<float>(box_.outputH) / std::max(windowH_, 1);
    // A window 360 units wide over a 720 pixel output gives a factor of 2, so x = 90 becomes
    // output pixel 180 before the letterbox turns it into a logical position. The lower limit of 1
    // above avoids a division by zero.
    return box_.toLogical({x * sx, y * sy});
}

void WindowApp::pollEvents() {
    if (!window_) return;
    updateLetterbox();
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent(e);
    // Counts down once per poll and acts on the step from 1 to 0; settlePlacement may start the
    // count again.
    if (settleFrames_ > 0 && --settleFrames_ == 0) settlePlacement();
}

void WindowApp::settlePlacement() {
    if (placement_.fullscreen && settleTries_ == 0) {
        // Full screen is entered once the window is up, when it is known who places it; the
        // windowed place to come back to is the one read at start.
        placement_.fullscreen = false;
        setFullscreen(true, false);
        settleTries_ = kSettleTries;
        return;
    }
    if (!placement_.x || fullscreenNow()) return;
    int x = 0, y = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    int dx = x - *placement_.x, dy = y - *placement_.y;
    if (dx == 0 && dy == 0) return;
    // First ask for the saved place; should the manager add its frame to that too, ask for less
    // by what it added.
    int back = settleTries_ == 0 ? 0 : 1;
    // Say the saved y is 100 and the manager adds 30. The first check finds 130 and asks for 100
    // again; if that ends at 130 too, the second asks for 70, which lands at 100. After
    // kSettleTries attempts the window is left where it is.
    SDL_SetWindowPosition(window_, *placement_.x - back * dx, *placement_.y - back * dy);
    if (++settleTries_ < kSettleTries) settleFrames_ = kSettleFrames;
}

void WindowApp::handleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            running_ = false;
            break;
        case SDL_WINDOWEVENT:
            handleWindow(e.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleMouseButton(e.button, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                emulation_->mouseMove(windowToLogical(static_cast<float>(e.motion.x),
                                                      static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEWHEEL:
            handleWheel(e.wheel);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(e.tfinger);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(e.key, e.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            world_->input().feedText(e.text.text);
            break;
        case SDL_SENSORUPDATE:
            if (sensor_ && e.sensor.which == SDL_SensorGetInstanceID(sensor_))
                emulation_->sensor(sensorToGame(e.sensor.data));
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            setMinimized(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            setMinimized(false);
            break;
        default:
            break;
    }
}

void WindowApp::handleMouseButton(const SDL_MouseButtonEvent& b, bool down) {
    if (b.which == SDL_TOUCH_MOUSEID) return;
    if (down && overlay_.helpVisible()) {
        overlay_.closeHelp();  // the click only closes the list
        swallowedButton_ = b.button;
        return;
    }
    // The release that belongs to the click on the help list is dropped too, so the game gets no
    // up without its down. A button already held when the list opened is released normally, since
    // its number was not stored. Zero stands for none, as SDL numbers buttons from 1.
    if (!down && swallowedButton_ == b.button) {
        swallowedButton_ = 0;
        return;
    }
    Emulation::Button button;
    if (b.button == SDL_BUTTON_LEFT)
        button = Emulation::Button::Left;
    else if (b.button == SDL_BUTTON_RIGHT)
        button = Emulation::Button::Right;
    else
        return;
    eng::Vec2 p = windowToLogical(static_cast<float>(b.x), static_cast<float>(b.y));
    if (down)
        emulation_->mouseDown(button, p, (SDL_GetModState() & KMOD_CTRL) != 0);
    else
        emulation_->mouseUp(button, p);
}

void WindowApp::handleWheel(const SDL_MouseWheelEvent& w) {
    if (w.which == SDL_TOUCH_MOUSEID || overlay_.helpVisible()) return;
    float notches = w.preciseY;
    // Flipped reports carry the opposite sign, so they are turned back first. Two notches away
    // from the user then feed -240 logical pixels.
    if (w.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    // Turning the wheel away from you shows what is above, as a finger sliding down would.
    world_->input().feedWheel(windowToLogical(static_cast<float>(x), static_cast<float>(y)),
                              -notches * kWheelNotchPixels);
}

void WindowApp::handleFinger(const SDL_TouchFingerEvent& f) {
    // Touchpads report fingers too; only a touch screen is touch.
    if (SDL_GetTouchDeviceType(f.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // Finger positions arrive as fractions of the window, so they are scaled straight to output
    // pixels without passing through window units: 0.5 across a 720 pixel output is 360.
    eng::Vec2 p = box_.toLogical({f.x * box_.outputW, f.y * box_.outputH});
    if (f.type == SDL_FINGERDOWN)
        emulation_->touchDown(f.fingerId, p);
    else if (f.type == SDL_FINGERMOTION)
        emulation_->touchMove(f.fingerId, p);
    else
        emulation_->touchUp(f.fingerId);
}

void WindowApp::handleKey(const SDL_KeyboardEvent& k, bool down) {
    SDL_Scancode sc = k.keysym.scancode;
    // Handles a key that stands in for the sensor. Releases go through even while text is typed,
    // since a letter held from before the field got focus would otherwise stay pressed. Letters
    // pressed during typing are left to the text; the arrows still act.
    auto sensorKey = [&](Emulation::Key key, bool letter) {
        if (!down)
            emulation_->keyUp(key);
        else if (!(letter && textInput_))
            emulation_->keyDown(key);
    };
    switch (sc) {
        case SDL_SCANCODE_S:
            return sensorKey(Emulation::Key::Shake, true);
        case SDL_SCANCODE_U:
            return sensorKey(Emulation::Key::UpsideDown, true);
        case SDL_SCANCODE_LEFT:
            return sensorKey(Emulation::Key::Left, false);
        case SDL_SCANCODE_RIGHT:
            return sensorKey(Emulation::Key::Right, false);
        case SDL_SCANCODE_UP:
            return sensorKey(Emulation::Key::Up, false);
        case SDL_SCANCODE_DOWN:
            return sensorKey(Emulation::Key::Down, false);
        default:
            break;
    }
    if (!down) return;
    eng::Input& in = world_->input();
    bool alt = (k.keysym.mod & KMOD_ALT) != 0;
    switch (sc) {
        case SDL_SCANCODE_F1:
            if (!k.repeat) overlay_.toggleHelp();
            break;
        case SDL_SCANCODE_F11:
            if (!k.repeat) toggleFullscreen();
            break;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            if (k.repeat) break;
            if (overlay_.helpVisible())
                overlay_.closeHelp();
            else
                in.feedKey(eng::Input::Key::Escape);  // the game decides what back means
            break;
        case SDL_SCANCODE_BACKSPACE:
            in.feedKey(eng::Input::Key::Backspace);
            break;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            // Alt+Enter is a window command and is not fed to the game; its repeats match neither
            // branch and do nothing.
            if (alt && !k.repeat)
                toggleFullscreen();
            else if (!alt)
                in.feedKey(eng::Input::Key::Return);
            break;
        default:
            break;
    }
}

// Both window events and mobile app events lead here, so a repeated state is ignored and the mixer
// is told once per change. Held input is let go on the way out, because its release events may not
// arrive.
void WindowApp::setMinimized(bool minimized) {
    if (minimized == minimized_) return;
    minimized_ = minimized;
    mixer_->setPaused(minimized);
    if (minimized) emulation_->releaseHeld();
}

void WindowApp::handleWindow(const SDL_WindowEvent& w) {
    switch (w.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            setMinimized(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            setMinimized(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            emulation_->releaseHeld();
            break;
        default:
            break;
    }
}

// Covering the display by hand sets no full-screen flag in SDL, so byHand_ has to be checked as
// well.
bool WindowApp::fullscreenNow() const {
    return byHand_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

// Does nothing if the state is already the wanted one. Pass remember as false when the window's
// present position must not replace the stored one, as settlePlacement does after start-up.
void WindowApp::setFullscreen(bool on, bool remember) {
    if (on == fullscreenNow()) return;
    if (on && remember && interactive()) rememberPlacement();  // the place for the way back
    if (on && withoutWindowManager(window_)) {
        // Nobody to ask: the window itself covers the display, without its frame.
        SDL_Rect d{0, 0, 0, 0};
        if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &d) == 0) {
            SDL_SetWindowBordered(window_, SDL_FALSE);
            SDL_SetWindowPosition(window_, d.x, d.y);
            SDL_SetWindowSize(window_, d.w, d.h);
            byHand_ = true;
        }
    } else if (on) {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        if (byHand_) SDL_SetWindowBordered(window_, SDL_TRUE);
        byHand_ = false;
        SDL_SetWindowFullscreen(window_, 0);
        // These values are still the windowed ones, because rememberPlacement leaves them alone
        // while full screen is on. A width of 0 counts as no stored size.
        if (placement_.w > 0) SDL_SetWindowSize(window_, placement_.w, placement_.h);
        if (placement_.x) SDL_SetWindowPosition(window_, *placement_.x, *placement_.y);
    }
    placement_.fullscreen = on;
    updateLetterbox();  // this frame is laid out for the size SDL reports now
}

void WindowApp::toggleFullscreen() {
    setFullscreen(!fullscreenNow());
}

// Saves the state to the preferences directory. While the window is full screen, maximized or
// minimized, the last normal position and size are kept, so there is still a windowed place to go
// back to; only the full-screen flag is updated.
void WindowApp::rememberPlacement() {
    Uint32 flags = SDL_GetWindowFlags(window_);
    placement_.fullscreen = fullscreenNow();
    if (!placement_.fullscreen && !(flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))) {
        int x = 0, y = 0, w = 0, h = 0;
        SDL_GetWindowPosition(window_, &x, &y);
        SDL_GetWindowSize(window_, &w, &h);
        placement_.x = x;
        placement_.y = y;
        placement_.w = w;
        placement_.h = h;
    }
    saveWindowState(config_.prefsDir, placement_);
}

void WindowApp::syncTextInput() {
    eng::InputField* field = world_->focusedField();
    bool want = field != nullptr;
    // SDL is told only when focus appears or goes, not on every step. textInput_ also lets
    // handleKey know that letters are being typed.
    if (want != textInput_) {
        textInput_ = want;
        if (want)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    if (!field || !field->object().rect()) return;
    // Tell an input method where the field is, so its window opens beside it.
    const eng::Object& o = field->object();
    // Two opposite corners are carried from the field's own space through world and screen to
    // output pixels. The corner of least x and greatest y gives the rectangle's origin, the other
    // one its size.
    eng::Vec2 lo = o.rect()->min(), hi = o.rect()->max();
    eng::Vec2 a = world_->camera().worldToScreen(o.transformPoint({lo.x, hi.y}));
    eng::Vec2 b = world_->camera().worldToScreen(o.transformPoint({hi.x, lo.y}));
    eng::Vec2 oa = box_.toOutput(a), ob = box_.toOutput(b);
    // The reverse of the factors in windowToLogical, since SDL takes window units here: with 360
    // units over 720 pixels, output pixel 180 becomes 90.
    float sx = std::max(windowW_, 1) / static_cast<float>(box_.outputW);
    float sy = std::max(windowH_, 1) / static_cast<float>(box_.outputH);
    SDL_Rect r{static_cast<int>(oa.x * sx), static_cast<int>(oa.y * sy),
               static_cast<int>((ob.x - oa.x) * sx), static_cast<int>((ob.y - oa.y) * sy)};
    SDL_SetTextInputRect(&r);
}

}  // namespace sdl
