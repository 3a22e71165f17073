#pragma once
// The finger count a level script keeps for its own object, as one base: derive from
// `CountsFingers<LevelScript>` (or `<eng::Component>`) instead of the component class.
//
// Scenes bind buttons to "PressDown" / "Pressup" by name; the registry takes these inherited
// members as they are: `t.op("PressDown", &Level19::PressDown)`.
#include "engine/component.h"
#include "engine/world.h"
#include "levels/mechanics/FingerCount.h"
#include "levels/mechanics/PinchGesture.h"

namespace trickery::mechanics {

/// Counts only what the scene reports through "PressDown" / "Pressup".
template <class Base>
class CountsPresses : public Base {
  public:
    void PressDown() { count_.PressDown(); }
    void Pressup() { count_.Pressup(); }
    int value() const { return count_.value; }

  protected:
    FingerCount count_;
};

/// Counts the fingers pressed on the object itself too. A release reaches the object that got
/// the press wherever the finger lifts, so the count comes back to 0.
template <class Base>
class CountsFingers : public CountsPresses<Base> {
  public:
    void onPointerDown(const eng::PointerEvent&) override { this->PressDown(); }
    void onPointerUp(const eng::PointerEvent&) override { this->Pressup(); }
    bool handlesPointer() const override { return true; }
};

/// Counts the fingers on the object and measures two of them spreading apart by more than
/// `threshold` px.
template <class Base>
class SpreadsFingers : public CountsFingers<Base> {
  public:
    float sensitivity = 0;  ///< the last measurement; below 0 when the fingers moved apart

  protected:
    explicit SpreadsFingers(float threshold) : pinch_(PinchTest::Spread, threshold) {}

    /// One frame of the spread, armed while exactly two fingers are counted on the object.
    /// True in every frame the spread is past the threshold.
    bool spreadApart() { return spreadApart(this->count_.value == 2); }
    bool spreadApart(bool armed) {
        bool apart = pinch_.updateByCount(this->world().input(), armed);
        sensitivity = pinch_.measure.sensitivity;
        return apart;
    }

  private:
    PinchGesture pinch_;
};

}  // namespace trickery::mechanics
