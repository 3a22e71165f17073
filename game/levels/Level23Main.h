#pragma once
// Level 16's curtains: both held (`GM1`, `GM2`) and spread more than 300 px apart, they open;
// daylight fills the room and the snail wakes up.
#include "engine/math.h"
#include "levels/HotSpotPinch.h"

namespace trickery {

class Level23Main : public HotSpotPinch {
  public:
    static constexpr float kSpread = 300;
    static constexpr eng::Color kDim{0.57f, 0.56f, 0.87f, 1};  ///< the room behind closed curtains
    static constexpr eng::Color kDaylight{1, 1, 1, 1};

    eng::ObjectRef UliSleep, UliWakeUp;        ///< the snail asleep and awake
    eng::ObjectRef OboiClosing, OboiClosing1;  ///< the curtains drawn aside

    Level23Main();

    void SetColorWhite();
    void SetColorBlack();

    WinForm winForm() override;
    void start() override { SetColorBlack(); }
    void update() override;

  private:
    void wake();
};

}  // namespace trickery
