#pragma once
// Level 59's tape: two fingers pressed on it and spread more than 200 px stretch it; once past
// the switch width it finishes stretching alone. Only a stretched tape takes the five items
// (`Level36Helper`), and the fifth one wins.
#include "engine/input.h"
#include "levels/LevelScript.h"
#include "levels/mechanics/CountsFingers.h"
#include "levels/mechanics/GrowThenFinish.h"

namespace trickery {

class Level36 : public mechanics::SpreadsFingers<LevelScript> {
  public:
    static constexpr int kItems = 5;
    static constexpr int kSpent = 100;
    static constexpr float kSpread = 200;
    static constexpr eng::Vec3 kFullScale{268.8f, 230.4f, 0};
    static constexpr float kRate = 10;
    static constexpr float kSwitchScale = 170;

    static inline int MainValue = kItems;  ///< items still to place
    static inline bool IsFinish = false;   ///< the tape has been stretched

    Level36() : SpreadsFingers(kSpread) {}

    void start() override;
    void update() override;

  private:
    mechanics::GrowThenFinish grow_{kFullScale, kRate, kSwitchScale};
};

}  // namespace trickery
