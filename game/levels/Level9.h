#pragma once
// Level 18's loudspeaker: two fingers pressed on it and spread grow it; once past the switch
// size it grows on alone and every frame starts the win, whose first step removes the monster.
#include "levels/LevelScript.h"
#include "levels/mechanics/CountsFingers.h"
#include "levels/mechanics/GrowThenFinish.h"

namespace trickery {

class Level9 : public mechanics::SpreadsFingers<LevelScript> {
  public:
    static constexpr float kSpread = 200;
    static constexpr float kFullScale = 0.7f;
    static constexpr float kSwitchScale = 0.5f;
    static constexpr float kRate = 5;

    eng::ObjectRef X;  ///< the monster, removed by the win

    Level9() : SpreadsFingers(kSpread) {}

    // Started again on every frame past the switch; removing X a second time does nothing.
    WinForm winForm() override {
        return WinForm::standard(0.3, 1.5).atFirst([this] { destroyObject(X); });
    }
    void update() override;

  private:
    mechanics::GrowThenFinish grow_{{kFullScale, kFullScale, 0}, kRate, kSwitchScale};
};

}  // namespace trickery
