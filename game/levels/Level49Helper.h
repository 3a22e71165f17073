#pragma once
// Level 43: a sideways slide of more than 200 px with one finger on gear one sets it spinning.
// The gear keeps taking presses afterwards, so it can still be moved.
#include "levels/LevelScript.h"
#include "levels/mechanics/CountsFingers.h"
#include "levels/mechanics/StretchGesture.h"

namespace trickery {

class Level49Helper : public mechanics::CountsFingers<eng::Component> {
  public:
    static constexpr float kSlide = 200;
    static inline bool isFinish = false;  ///< the slide succeeded
    float sensitivity = 0;

    void start() override;
    void update() override;

  private:
    mechanics::StretchGesture slide_{mechanics::StretchAxis::X, kSlide,
                                     /*switchOffCollider=*/false};
};

}  // namespace trickery
