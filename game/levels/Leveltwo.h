#pragma once
// Two objects held with two fingers and pinched together: the win, and from then on both glide
// to their resting places.
#include "levels/HotSpotPinch.h"

namespace trickery {

class Leveltwo : public HotSpotPinch {
  public:
    static constexpr float kPinchIn = 50;
    static constexpr eng::Vec2 kRestOne{2.8f, 0.5f};
    static constexpr eng::Vec2 kRestTwo{-0.6f, 0.5f};
    static constexpr float kRate = 10;

    Leveltwo();

    bool isMove = false;

    WinForm winForm() override { return WinForm::marker(2.0); }
    void start() override { isMove = false; }
    void update() override;
};

}  // namespace trickery
