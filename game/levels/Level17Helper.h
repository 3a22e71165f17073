#pragma once
// Level 33's referee: the third swallow among the boxes wins.
#include "levels/LevelScript.h"

namespace trickery {

class Level17Helper : public LevelScript {
  public:
    static constexpr int kSwallowsToWin = 3;

    /// Swallows in this level run; kept in a static that the boxes count up.
    static inline int VALUE = 0;

    void start() override { VALUE = 0; }
    void update() override {
        if (VALUE >= kSwallowsToWin) Win();
    }
};

}  // namespace trickery
