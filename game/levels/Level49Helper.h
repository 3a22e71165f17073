#pragma once
// Level 43: a sideways slide of more than 200 px with one finger on gear one sets it spinning.
// The gear keeps taking presses afterwards, so it can still be moved.
#include "levels/LevelScript.h"
#include "levels/mechanics/FingerCount.h"
#include "levels/mechanics/StretchGesture.h"

namespace trickery {

class Level49Helper : public eng::Component {
  public:
    static constexpr float kSlide = 200;
    static inline bool isFinish = false;  ///< the slide succeeded
    float sensitivity = 0;

    void start() override;
    void update() override;
    void onPointerDown(const eng::PointerEvent&) override { count_.PressDown(); }
    void onPointerUp(const eng::PointerEvent&) override { count_.Pressup(); }
    bool handlesPointer() const override { return true; }
    int value() const { return count_.value; }

  private:
    mechanics::FingerCount count_;
    mechanics::StretchGesture slide_{mechanics::StretchAxis::X, kSlide,
                                     /*switchOffCollider=*/false};
};

}  // namespace trickery
