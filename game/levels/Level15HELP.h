#pragma once
// A picture spread open with two fingers: once its scale has passed 0.11 it grows to 0.25 on
// its own and the detailed picture (`Cube2`) takes the place of the small one (`Cube1`).
// It wins nothing itself; the level's other scripts do.
#include "engine/input.h"
#include "levels/LevelScript.h"
#include "levels/mechanics/CountsFingers.h"
#include "levels/mechanics/GrowThenFinish.h"

namespace trickery {

class Level15HELP : public mechanics::SpreadsFingers<eng::Component> {
  public:
    static constexpr float kSpread = 100;
    static constexpr float kTarget = 0.25f;
    static constexpr float kRate = 5;
    static constexpr float kSwitch = 0.11f;

    eng::ObjectRef Cube1;  // the small picture
    eng::ObjectRef Cube2;  // the large one

    Level15HELP() : SpreadsFingers(kSpread) {}

    void start() override;
    void update() override;

  private:
    mechanics::GrowThenFinish grow_{{kTarget, kTarget, 0}, kRate, kSwitch};
};

}  // namespace trickery
