#pragma once
// The shake detector: a per-frame low-pass filter over the accelerometer and a threshold on the
// squared deviation of a reading from the filtered value. A detection makes the win due on the
// next frame.
#include "engine/math.h"

namespace eng {
class World;
}

namespace trickery::mechanics {

class ShakeDetector {
  public:
    enum class Latch {
        OnWin,  ///< the first win spends the detector
        None,   ///< every shake detects again
    };
    explicit ShakeDetector(Latch latch) : latch_(latch) {}

    float accelerometerUpdateInterval = 0.5f;
    float lowPassKernelWidthInSeconds = 1;
    float shakeDetectionThreshold = 2;  ///< squared in start()
    float lowPassFilterFactor = 0;
    eng::Vec3 lowPassValue;
    int Value = 0;           ///< 1: a shake was detected, the win is due next frame
    bool isEnaible = false;  ///< the detection is spent

    struct Step {
        bool winDue = false;    ///< start the win sequence now
        bool detected = false;  ///< a shake was detected in this frame
    };

    /// When the component starts: the threshold is squared and the filter starts at `reading`.
    void start(eng::Vec3 reading);
    /// Each frame: reads the accelerometer, writes the detection's log line.
    Step update(eng::World& world);
    /// A detection without a shake (unless spent).
    void trigger() {
        if (!isEnaible) Value = 1;
    }

  private:
    bool detect(eng::Vec3 reading);
    Latch latch_;
};

}  // namespace trickery::mechanics
