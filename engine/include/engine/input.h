#pragma once
// Touches, the primary pointer and the accelerometer, as the game sees them in one frame.
// Backends (window or headless script) feed raw events; the World turns them into phases at
// the start of each frame.
#include <string>
#include <vector>

#include "engine/math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       ///< logical screen pixels, origin top left, y down
    Vec2 deltaPosition;  ///< movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

class Object;

/// What a pointer handler receives.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position;  ///< logical screen pixels
    Object* target = nullptr;
};

class Input {
  public:
    // --- what the game reads ---
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch* touchById(int id) const;
    /// The first finger's position (or the last known one when no finger is down).
    Vec2 mousePosition() const { return mousePosition_; }
    /// Finger 0 went down this frame.
    bool primaryPressedThisFrame() const { return primaryPressed_; }
    bool primaryHeld() const;
    bool primaryReleasedThisFrame() const { return primaryReleased_; }
    /// Device acceleration in standard gravity (1 g lying flat screen up reads (0, 0, -1)).
    Vec3 acceleration() const { return acceleration_; }
    /// A mouse wheel turned this frame, in logical pixels of travel (positive: the content moves
    /// up, as under a finger sliding up), over the screen point `wheelPosition()`; 0 on a phone.
    float wheelThisFrame() const { return wheel_; }
    Vec2 wheelPosition() const { return wheelAt_; }

    // --- what backends feed (takes effect at the next frame) ---
    void feedDown(int id, Vec2 position);
    void feedMove(int id, Vec2 position);
    void feedUp(int id);
    void feedCancel(int id);
    void feedAcceleration(Vec3 g) { acceleration_ = g; }
    void feedWheel(Vec2 at, float travel) {
        pendingWheel_ += travel;
        pendingWheelAt_ = at;
    }
    enum class Key { None, Backspace, Return, Escape };
    void feedText(const std::string& utf8) { pendingEdits_.push_back({Key::None, utf8}); }
    void feedKey(Key k) { pendingEdits_.push_back({k, {}}); }

    /// Typed text or one editing key, in the order they arrived.
    struct Edit {
        Key key;           ///< None for text
        std::string text;  ///< UTF-8
    };
    /// Edits that arrived for this frame (consumed by the focused input field).
    const std::vector<Edit>& editsThisFrame() const { return edits_; }
    /// Escape was pressed this frame (the back key).
    bool backPressedThisFrame() const;

    /// Applies the fed events: begins, moves, ends, and drops touches that ended last frame.
    void beginFrame();
    /// Cancels every touch (scene changes keep nothing pressed).
    void cancelAll();

  private:
    struct Pending {
        enum Kind { Down, Move, Up, Cancel } kind;
        int id;
        Vec2 position;
    };
    std::vector<Touch> touches_;
    std::vector<Pending> pending_, later_;  // later_: reused so a frame allocates nothing
    Vec2 mousePosition_{540, 960};
    bool primaryPressed_ = false;
    bool primaryReleased_ = false;
    Vec3 acceleration_{0, 0, -1};
    float wheel_ = 0, pendingWheel_ = 0;
    Vec2 wheelAt_{}, pendingWheelAt_{};
    std::vector<Edit> pendingEdits_, edits_;
};

}  // namespace eng
