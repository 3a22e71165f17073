#pragma once
// Touch for people with a mouse, an accelerometer for people with a keyboard, and real touch
// screens mapped to small finger ids. Nothing here calls SDL, so scripted tests can drive it:
// events go in, Input feeds come out.
//
//   left button          finger 0 (tap, drag, slide, long hold)
//   right click          drops a pinned finger at the cursor, or lifts the one under it
//   Ctrl + left drag     two fingers mirrored about the press point (spread, pinch back)
//   S                    a shake (4 g spikes, alternating) for a burst, or as long as held
//   arrow keys           tip the phone 30 degrees that way
//   U (held)             upside down: (0, 1, 0)
#include <cstdint>
#include <map>
#include <vector>

#include "engine/input.h"
#include "engine/math.h"

namespace sdl {

class Emulation {
  public:
    enum class Button { Left, Right };
    enum class Key { Shake, UpsideDown, Left, Right, Up, Down };

    static constexpr float kPinRadius = 48;       ///< logical px: a right click this near lifts
    static constexpr float kShakeG = 4;           ///< spike above the resting reading
    static constexpr int kShakeBurstFrames = 12;  ///< a tap on S shakes this long
    static constexpr float kTiltDegrees = 30;

    explicit Emulation(eng::Input& input) : input_(input) {}

    // --- mouse, logical screen pixels (presses outside the screen are ignored) ---
    void mouseDown(Button b, eng::Vec2 p, bool ctrl);
    void mouseMove(eng::Vec2 p);
    void mouseUp(Button b, eng::Vec2 p);

    // --- real touch, by the platform's finger id ---
    void touchDown(std::int64_t finger, eng::Vec2 p);
    void touchMove(std::int64_t finger, eng::Vec2 p);
    void touchUp(std::int64_t finger, bool cancelled = false);

    // --- keys standing in for the accelerometer ---
    void keyDown(Key k);
    void keyUp(Key k);
    /// A real accelerometer reading, already in standard gravity and the game's axes.
    void sensor(eng::Vec3 g);

    /// The window lost focus: lift what the mouse drags and let go of every key. Pins stay.
    void releaseHeld();
    /// Once per frame, before World::frame: feeds this frame's accelerometer reading.
    void frame();

    /// What the keyboard (or the sensor) reads now.
    eng::Vec3 reading() const;

    /// Fingers worth showing on screen: pins and the mirrored pair.
    struct Dot {
        eng::Vec2 position;
        bool pinned;
    };
    std::vector<Dot> dots() const;
    int pinCount() const { return static_cast<int>(pins_.size()); }

  private:
    int freeId(int from) const;
    bool idUsed(int id) const;
    eng::Vec2 mirrored(eng::Vec2 p) const;
    eng::Vec3 keyboardReading() const;
    bool keyboardActive() const;
    bool held(Key k) const { return (keys_ & bit(k)) != 0; }
    static unsigned bit(Key k) { return 1u << static_cast<unsigned>(k); }

    eng::Input& input_;
    struct Pin {
        int id;
        eng::Vec2 position;
    };
    std::vector<Pin> pins_;
    int leftId_ = -1;    // finger held by the left button
    int mirrorId_ = -1;  // its mirrored twin during a Ctrl drag
    eng::Vec2 pressPoint_, cursor_;
    std::map<std::int64_t, int> touches_;  // platform finger -> game finger
    unsigned keys_ = 0;
    int shakeFrames_ = 0;
    int shakePhase_ = 0;
    bool hasSensor_ = false;
    eng::Vec3 sensor_{0, 0, -1};
};

/// Inside the 1080 x 1920 screen.
bool onScreen(eng::Vec2 p);
/// Clamped onto the screen (drags that leave it stay at its edge).
eng::Vec2 clampToScreen(eng::Vec2 p);

/// SDL reports m/s^2 with y towards the top of the device and the reaction to gravity; the
/// game reads gravity's direction in g (flat, screen up: (0, 0, -1)).
eng::Vec3 sensorToGame(const float metresPerSecond2[3]);

}  // namespace sdl
