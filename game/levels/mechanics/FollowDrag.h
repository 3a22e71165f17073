#pragma once
// The follow-finger drag: while armed, the piece's world position glides each frame toward the
// point under the finger, within the member's guard, band and target rule.
#include <limits>

#include "engine/math.h"
#include "engine/object.h"

namespace eng {
class Input;
class World;
}  // namespace eng

namespace trickery::mechanics {

struct FollowDragConfig {
    enum class Source {
        TouchOrMouse,  ///< touch 0, else the mouse position
        TouchOnly,     ///< touch 0; nothing happens without a touch
    };
    enum class Target {
        Finger,         ///< the finger world point
        OwnXFingerY,    ///< the piece keeps its x
        FixedXFingerY,  ///< x = fixedX
    };
    Source source = Source::TouchOnly;
    bool singleTouch = true;  ///< a second finger freezes the piece
    Target target = Target::Finger;
    float fixedX = 0;
    /// The finger world y must lie strictly between these.
    float bandLow = -std::numeric_limits<float>::infinity();
    float bandHigh = std::numeric_limits<float>::infinity();
    float k = 20;
};

class FollowDrag {
  public:
    explicit FollowDrag(FollowDragConfig config) : config(config) {}

    FollowDragConfig config;
    eng::Vec2 vec;  ///< the last target point of the glide

    /// One frame's follow step; true when the piece moved toward the finger.
    bool update(eng::World& world, eng::Object& piece, bool armed);

  private:
    bool pointer(const eng::Input& input, eng::Vec2& screen) const;
};

}  // namespace trickery::mechanics
