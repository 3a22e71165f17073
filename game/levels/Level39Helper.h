#pragma once
// The count of pieces on their targets (`Level39`): the second one wins.
#include "levels/LevelScript.h"

namespace trickery {

class Level39Helper : public LevelScript {
  public:
    static constexpr int kPieces = 2;
    static constexpr int kSpent = 100;

    static inline int Val = 0;  ///< pieces placed

    WinForm winForm() override { return WinForm::standard(0.3, 1.5); }
    void start() override { Val = 0; }
    void update() override;
};

}  // namespace trickery
