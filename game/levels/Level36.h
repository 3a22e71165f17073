#pragma once
// Level 59's tape: two fingers pressed on it and spread more than 200 px stretch it; once past
// the switch width it finishes stretching alone. Only a stretched tape takes the five items
// (`Level36Helper`), and the fifth one wins.
#include "engine/input.h"
#include "levels/LevelScript.h"
#include "levels/mechanics/FingerCount.h"
#include "levels/mechanics/GrowThenFinish.h"
#include "levels/mechanics/PinchGesture.h"

namespace trickery {

class Level36 : public LevelScript {
  public:
    static constexpr int kItems = 5;
    static constexpr int kSpent = 100;
    static constexpr float kSpread = 200;
    static constexpr eng::Vec3 kFullScale{268.8f, 230.4f, 0};
    static constexpr float kRate = 10;
    static constexpr float kSwitchScale = 170;

    static inline int MainValue = kItems;  ///< items still to place
    static inline bool IsFinish = false;   ///< the tape has been stretched

    float sensitivity = 0;

    void PressDown() { count_.PressDown(); }
    void Pressup() { count_.Pressup(); }
    int value() const { return count_.value; }

    void start() override;
    void update() override;
    void onPointerDown(const eng::PointerEvent&) override { PressDown(); }
    void onPointerUp(const eng::PointerEvent&) override { Pressup(); }
    bool handlesPointer() const override { return true; }

  private:
    mechanics::FingerCount count_;
    mechanics::PinchGesture pinch_{mechanics::PinchTest::Spread, kSpread};
    mechanics::GrowThenFinish grow_{kFullScale, kRate, kSwitchScale};
};

}  // namespace trickery
