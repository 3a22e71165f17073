#pragma once
// Level 32's jar: each coin dropped in counts in `Value`; with all four inside, two fingers
// spread on the jar turn it over ("Povorot"), and its sound plays on the first turn only. It
// starts no win: the level's counter takes the answer.
#include "levels/LevelScript.h"
#include "levels/mechanics/CountsFingers.h"

namespace trickery {

class BankaLevel28 : public mechanics::SpreadsFingers<LevelScript> {
  public:
    static constexpr int kFull = 4;
    static constexpr float kSpread = 100;

    static inline int Value = 0;  ///< coins dropped into the jar
    bool isFinish = false;        ///< the jar is full; never cleared
    int val = 1;                  ///< 1 until the turning sound has played

    BankaLevel28() : SpreadsFingers(kSpread) {}

    void start() override;
    void update() override;
};

}  // namespace trickery
