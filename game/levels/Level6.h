#pragma once
// Level 11's bottle: two fingers pressed on it and spread grow it toward full size; once past
// the switch size it finishes growing alone, and at full size the ship may go in.
#include "engine/component.h"
#include "levels/mechanics/CountsFingers.h"
#include "levels/mechanics/GrowThenFinish.h"

namespace trickery {

class Level6 : public mechanics::SpreadsFingers<eng::Component> {
  public:
    static constexpr float kSpread = 200;
    static constexpr float kFullScale = 0.3f;
    static constexpr float kSwitchScale = 0.2f;
    static constexpr float kRate = 10;
    static constexpr float kFullEpsilon = 0.00001f;

    Level6() : SpreadsFingers(kSpread) {}

    /// Full size at once.
    void cds();

    void update() override;

  private:
    mechanics::GrowThenFinish grow_{{kFullScale, kFullScale, 0}, kRate, kSwitchScale};
};

}  // namespace trickery
