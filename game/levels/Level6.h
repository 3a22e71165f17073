#pragma once
// Level 11's bottle: two fingers pressed on it and spread grow it toward full size; once past
// the switch size it finishes growing alone, and at full size the ship may go in.
#include "engine/component.h"
#include "levels/mechanics/FingerCount.h"
#include "levels/mechanics/GrowThenFinish.h"
#include "levels/mechanics/PinchGesture.h"

namespace trickery {

class Level6 : public eng::Component {
  public:
    static constexpr float kSpread = 200;
    static constexpr float kFullScale = 0.3f;
    static constexpr float kSwitchScale = 0.2f;
    static constexpr float kRate = 10;
    static constexpr float kFullEpsilon = 0.00001f;

    Level6();

    float sensitivity = 0;

    void PressDown() { count_.PressDown(); }
    void Pressup() { count_.Pressup(); }
    /// Full size at once.
    void cds();
    int value() const { return count_.value; }

    void update() override;
    void onPointerDown(const eng::PointerEvent&) override { PressDown(); }
    void onPointerUp(const eng::PointerEvent&) override { Pressup(); }
    bool handlesPointer() const override { return true; }

  private:
    mechanics::FingerCount count_;
    mechanics::PinchGesture pinch_;
    mechanics::GrowThenFinish grow_;
};

}  // namespace trickery
