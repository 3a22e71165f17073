#pragma once
// Level 39's box: two fingers pressed on it and spread more than 200 px apart open it. The lid
// (`GM1`) rises and the body (`GM2`) drops, showing what is inside.
#include "engine/math.h"
#include "levels/LevelScript.h"
#include "levels/mechanics/CountsFingers.h"

namespace trickery {

class Level19 : public mechanics::SpreadsFingers<LevelScript> {
  public:
    static constexpr float kSpread = 200;
    static constexpr eng::Vec2 kLidOpen{-0.02399993f, 1.59f};
    static constexpr eng::Vec2 kBodyOpen{-0.07f, -0.42f};
    static constexpr float kRate = 5;

    eng::ObjectRef GM1, GM2;  ///< the lid and the body
    bool isFinish = false;

    Level19() : SpreadsFingers(kSpread) {}

    WinForm winForm() override { return WinForm::panel(1.5); }
    void start() override;
    void update() override;

  private:
    void open();
};

}  // namespace trickery
