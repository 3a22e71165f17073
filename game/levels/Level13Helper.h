#pragma once
// Level 1's counter: six midges caught win the level.
#include "levels/LevelScript.h"

namespace trickery {

class Level13Helper : public LevelScript {
  public:
    static constexpr int kAll = 6;
    static constexpr int kDone = 10;  // out of range, so the win starts once

    static inline int Value = 0;  // midges caught

    WinForm winForm() override { return WinForm::standard(0.3, 1.5); }

    /// One more midge caught; plays the catch sound.
    void PlusValue();

    void start() override { Value = 0; }
    void update() override;
};

}  // namespace trickery
