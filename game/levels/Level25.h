#pragma once
// Level 26's book 9: held and slid sideways by more than 200 px, it turns over (and reads 6).
// Fires once; the book then takes no more presses.
#include "levels/LevelScript.h"
#include "levels/mechanics/CountsFingers.h"
#include "levels/mechanics/StretchGesture.h"

namespace trickery {

class Level25 : public mechanics::CountsFingers<LevelScript> {
  public:
    static constexpr float kSlide = 200;
    static constexpr const char* kClip = "25Anim";

    bool isFinish = false;
    float sensitivity = 0;

    void start() override;
    void update() override;

  private:
    mechanics::StretchGesture stretch_{mechanics::StretchAxis::X, kSlide};
};

}  // namespace trickery
