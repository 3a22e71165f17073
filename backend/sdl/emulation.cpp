/*
 * Turns mouse, touch, key and sensor events into finger and accelerometer feeds on one Input.
 * Presses take a free finger id, and moves and lifts reuse it until release, so mouse, pins and
 * real touches can be down together without sharing an id. Keys only set state; frame() turns that
 * state into one reading per call and then advances the shake, so it has to run once per frame.
 */
#include "sdl/emulation.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"

namespace sdl {

bool onScreen(eng::Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < eng::kScreenWidth && p.y < eng::kScreenHeight;
}

eng::Vec2 clampToScreen(eng::Vec2 p) {
    // The far edge is size - 1 because onScreen() excludes the size itself: x = 1080 becomes 1079.
    return {std::clamp(p.x, 0.0f, eng::kScreenWidth - 1),
            std::clamp(p.y, 0.0f, eng::kScreenHeight - 1)};
}

eng::Vec3 sensorToGame(const float v[3]) {
    constexpr float kStandardGravity = 9.80665f;
    // A device lying flat reports about +9.8 on z, which becomes (0, 0, -1).
    return {-v[0] / kStandardGravity, -v[1] / kStandardGravity, -v[2] / kStandardGravity};
}

bool Emulation::idUsed(int id) const {
    if (id == leftId_ || id == mirrorId_) return true;
    for (const Pin& p : pins_)
        if (p.id == id) return true;
    for (const auto& [finger, game] : touches_)
        if (game == id) return true;
    return false;
}

// Lowest unused id from `from` up: with a real touch on 0, a Ctrl press gets 1 and its mirror 2.
int Emulation::freeId(int from) const {
    int id = from;
    while (idUsed(id)) ++id;
    return id;
}

eng::Vec2 Emulation::mirrored(eng::Vec2 p) const {
    // Pressed at x = 500 and dragged to 600, the twin is at 400; at an edge it stops, and the pair
    // is no longer symmetric.
    return clampToScreen(pressPoint_ * 2 - p);
}

// --- mouse ---

void Emulation::mouseDown(Button b, eng::Vec2 p, bool ctrl) {
    if (!onScreen(p)) return;
    if (b == Button::Right) {
        auto near = std::find_if(pins_.begin(), pins_.end(), [&](const Pin& pin) {
            return (pin.position - p).length() <= kPinRadius;
        });
        if (near != pins_.end()) {
            // Lift before erasing, which invalidates `near`.
            input_.feedUp(near->id);
            pins_.erase(near);
        } else {
            Pin pin{freeId(2), p};
            pins_.push_back(pin);
            input_.feedDown(pin.id, p);
        }
        return;
    }
    if (leftId_ >= 0) return;  // a second press without a release: keep the first
    pressPoint_ = cursor_ = p;
    // Must be set before the mirror's id is chosen, or both could get the same one.
    leftId_ = freeId(0);
    input_.feedDown(leftId_, p);
    if (ctrl) {
        mirrorId_ = freeId(1);
        input_.feedDown(mirrorId_, p);
    }
}

void Emulation::mouseMove(eng::Vec2 p) {
    if (leftId_ < 0) return;
    // Clamped before comparing, so movement beyond an edge feeds no repeated moves.
    p = clampToScreen(p);
    if (p == cursor_) return;
    cursor_ = p;
    input_.feedMove(leftId_, p);
    if (mirrorId_ >= 0) input_.feedMove(mirrorId_, mirrored(p));
}

void Emulation::mouseUp(Button b, eng::Vec2 p) {
    if (b != Button::Left || leftId_ < 0) return;
    // Brings the finger, and its twin, to the release point while their ids are still set.
    mouseMove(p);
    input_.feedUp(leftId_);
    if (mirrorId_ >= 0) input_.feedUp(mirrorId_);
    leftId_ = mirrorId_ = -1;
}

// --- real touch ---

void Emulation::touchDown(std::int64_t finger, eng::Vec2 p) {
    // A finger that lands off screen is never recorded, so its later moves and lift are ignored.
    if (touches_.count(finger) || !onScreen(p)) return;
    int id = freeId(0);
    touches_[finger] = id;
    input_.feedDown(id, p);
}

void Emulation::touchMove(std::int64_t finger, eng::Vec2 p) {
    auto it = touches_.find(finger);
    if (it != touches_.end()) input_.feedMove(it->second, clampToScreen(p));
}

void Emulation::touchUp(std::int64_t finger, bool cancelled) {
    auto it = touches_.find(finger);
    if (it == touches_.end()) return;
    if (cancelled)
        input_.feedCancel(it->second);
    else
        input_.feedUp(it->second);
    touches_.erase(it);
}

// --- keys and the accelerometer ---

void Emulation::keyDown(Key k) {
    if (held(k)) return;  // auto-repeat
    keys_ |= bit(k);
    if (k == Key::Shake) shakeFrames_ = std::max(shakeFrames_, kShakeBurstFrames);
}

void Emulation::keyUp(Key k) {
    // A burst already started runs on, as shakeFrames_ is left alone.
    keys_ &= ~bit(k);
}

void Emulation::sensor(eng::Vec3 g) {
    hasSensor_ = true;
    sensor_ = g;
}

void Emulation::releaseHeld() {
    if (leftId_ >= 0) mouseUp(Button::Left, cursor_);
    keys_ = 0;
}

bool Emulation::keyboardActive() const {
    return keys_ != 0 || shakeFrames_ > 0;
}

eng::Vec3 Emulation::keyboardReading() const {
    eng::Vec3 g{0, 0, -1};
    if (held(Key::UpsideDown)) {
        g = {0, 1, 0};
    } else {
        float s = std::sin(kTiltDegrees * 3.14159265f / 180);
        float tx = static_cast<float>(held(Key::Right)) - static_cast<float>(held(Key::Left));
        float ty = static_cast<float>(held(Key::Up)) - static_cast<float>(held(Key::Down));
        g.x = s * tx;
        g.y = s * ty;
        // Keeps the reading 1 g long: Right alone gives (0.5, 0, -0.87), Right and Up (0.5, 0.5,
        // -0.71).
        g.z = -std::sqrt(std::max(0.0f, 1 - g.x * g.x - g.y * g.y));
    }
    if (shakeFrames_ > 0 || held(Key::Shake)) {
        // Alternate every second frame so detectors that look for direction changes see them.
        float sign = (shakePhase_ / 2) % 2 == 0 ? 1.0f : -1.0f;
        g.x += sign * kShakeG;
    }
    return g;
}

eng::Vec3 Emulation::reading() const {
    // Keys and a running burst override the real sensor.
    if (hasSensor_ && !keyboardActive()) return sensor_;
    return keyboardReading();
}

void Emulation::frame() {
    // Fed before the counters move, so a tap yields all 12 shaken readings, starting with two
    // positive ones.
    input_.feedAcceleration(reading());
    if (shakeFrames_ > 0 || held(Key::Shake)) {
        ++shakePhase_;
        if (shakeFrames_ > 0) --shakeFrames_;
    } else {
        shakePhase_ = 0;
    }
}

std::vector<Emulation::Dot> Emulation::dots() const {
    std::vector<Dot> out;
    for (const Pin& p : pins_) out.push_back({p.position, true});
    if (mirrorId_ >= 0) {
        out.push_back({cursor_, false});
        out.push_back({mirrored(cursor_), false});
    }
    return out;
}

}  // namespace sdl
