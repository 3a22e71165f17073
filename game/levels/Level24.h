#pragma once
// Level 42's receiver: two fingers pressed on it and spread grow it; past the switch size it
// finishes growing alone and shows its detailed picture, whose bolts can be counted. The
// answer field takes exactly "17".
#include "engine/input.h"
#include "engine/render.h"
#include "levels/LevelScript.h"
#include "levels/mechanics/CountsFingers.h"
#include "levels/mechanics/GrowThenFinish.h"

namespace trickery {

class Level24 : public mechanics::SpreadsFingers<LevelScript> {
  public:
    static constexpr float kSpread = 200;
    static constexpr float kFullScale = 1.5f;
    static constexpr float kSwitchScale = 1.1f;
    static constexpr float kRate = 5;
    static constexpr const char* kAnswer = "17";

    eng::ComponentRef<eng::InputField> inpF;
    eng::ObjectRef Cube1;  ///< the receiver as first seen
    eng::ObjectRef Cube2;  ///< the receiver up close, bolts and all

    Level24() : SpreadsFingers(kSpread) {}

    void End() { checkAnswer(inpF.get(), kAnswer); }

    WinForm winForm() override { return WinForm::standard(0.3, 1.5); }
    void start() override;
    void update() override;

  private:
    mechanics::GrowThenFinish grow_{{kFullScale, kFullScale, 0}, kRate, kSwitchScale};
};

}  // namespace trickery
