#pragma once
// Level 49's lamp: a finger pressed on it and slid more than 150 px sideways unscrews it (clip
// "23AnimLamp"); the room goes dark and the snail falls asleep. Slides up or down do nothing.
#include "engine/input.h"
#include "levels/LevelScript.h"
#include "levels/mechanics/CountsFingers.h"
#include "levels/mechanics/StretchGesture.h"

namespace trickery {

class Level23 : public mechanics::CountsFingers<LevelScript> {
  public:
    static constexpr float kSlide = 150;
    static constexpr eng::Color kDusk{0.57f, 0.56f, 0.87f, 1};
    static constexpr const char* kUnscrewClip = "23AnimLamp";

    eng::ObjectRef GM1;  ///< the snail asleep, shown by the win
    eng::ObjectRef GM2;  ///< the snail awake, hidden by the win
    bool isFinish = false;
    float sensitivity = 0;

    WinForm winForm() override;
    void start() override;
    void update() override;

  private:
    mechanics::StretchGesture stretch_{mechanics::StretchAxis::X, kSlide};
};

}  // namespace trickery
