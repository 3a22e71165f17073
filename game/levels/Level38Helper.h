#pragma once
// Level 9's pocket: two fingers pressed on it and spread more than 200 px apart show the big
// pocket (`BilLunka`) and let the cue's next strike win.
#include "engine/component.h"
#include "engine/input.h"
#include "engine/object_ref.h"
#include "levels/mechanics/FingerCount.h"
#include "levels/mechanics/PinchGesture.h"

namespace trickery {

class Level38Helper : public eng::Component {
  public:
    static constexpr float kSpread = 200;

    eng::ObjectRef BilLunka;  ///< the enlarged pocket, hidden at the start
    float sensitivity = 0;

    void PressDown() { count_.PressDown(); }
    void Pressup() { count_.Pressup(); }
    int value() const { return count_.value; }

    void update() override;
    void onPointerDown(const eng::PointerEvent&) override { PressDown(); }
    void onPointerUp(const eng::PointerEvent&) override { Pressup(); }
    bool handlesPointer() const override { return true; }

  private:
    mechanics::FingerCount count_;
    mechanics::PinchGesture pinch_{mechanics::PinchTest::Spread, kSpread};
};

}  // namespace trickery
