#pragma once
// Two objects held with two fingers come together; once they are close the win text shows.
// No win sequence: the scene's own buttons call Restart and LastLevel.
#include "levels/HotSpotPinch.h"

namespace trickery {

class Levelthree : public HotSpotPinch {
  public:
    static constexpr float kPinchIn = 50;  // a pinch-in this far no longer counts as holding
    static constexpr eng::Vec2 kMeetOne{-1.29f, 2.57f};
    static constexpr eng::Vec2 kMeetTwo{-1.29f, 0.24f};
    static constexpr float kRate = 10;
    static constexpr float kClose = 4.6f;

    Levelthree();

    eng::ObjectRef WinTxt;

    void update() override;

  private:
    void bringTogether();
};

}  // namespace trickery
