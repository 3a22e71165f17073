/*
 * Detects a shake as a sudden departure from the smoothed accelerometer reading and reports the
 * win one frame later. start() must run once before update(), as it prepares the threshold and the
 * filter that detect() uses.
 */
#include "levels/mechanics/ShakeDetector.h"

#include <charconv>
#include <string>

#include "engine/world.h"

namespace trickery::mechanics {

void ShakeDetector::start(eng::Vec3 reading) {
    Value = 0;
    // Squared to match sqrMagnitude() and avoid a root: 2 becomes 4. A second start() would make
    // it 16.
    shakeDetectionThreshold *= shakeDetectionThreshold;
    lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
    lowPassValue = reading;
}

bool ShakeDetector::detect(eng::Vec3 reading) {
    // The factor applies per frame, whatever the frame time.
    lowPassValue = lowPassValue + (reading - lowPassValue) * lowPassFilterFactor;
    // Measured after the filter has moved: at factor 0.5 a jump of 4 leaves a deviation of 2,
    // which just reaches the threshold.
    eng::Vec3 deviation = reading - lowPassValue;
    return deviation.sqrMagnitude() >= shakeDetectionThreshold;
}

ShakeDetector::Step ShakeDetector::update(eng::World& world) {
    Step step;
    // Handled before detection, so a shake found below waits for the next call.
    if (Value == 1) {
        Value = 0;
        if (latch_ == Latch::OnWin) isEnaible = true;
        step.winDue = true;
    }
    // detect() stands first so that the filter keeps following the readings even when the
    // detection is spent.
    if (detect(world.input().acceleration()) && !isEnaible && Value == 0) {
        Value = 1;
        step.detected = true;
        char time[32];
        auto end = std::to_chars(time, time + sizeof time, static_cast<float>(world.time().time));
        world.info("Shake event detected at time " + std::string(time, end.ptr));
    }
    return step;
}

}  // namespace trickery::mechanics
