#pragma once
// The tilt trigger: a fixed threshold on the raw accelerometer reading, y above `minY` and
// x below `maxX` in the same frame.
#include <limits>

namespace eng {
class World;
}

namespace trickery::mechanics {

class TiltTrigger {
  public:
    /// `once`: fires a single time (latched in `isFinish`); otherwise in every tipped frame.
    /// `logLine` is written each time it fires.
    TiltTrigger(float minY, float maxX, bool once, const char* logLine)
        : minY_(minY), maxX_(maxX), once_(once), logLine_(logLine) {}

    bool isFinish = false;

    /// Each frame; true when it fires.
    bool update(eng::World& world);

  private:
    float minY_;
    float maxX_;
    bool once_;
    const char* logLine_;
};

}  // namespace trickery::mechanics
