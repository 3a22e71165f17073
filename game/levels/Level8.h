#pragma once
// Level 17's piggy bank: the fifth click breaks it into its two halves and wins. The counter
// then jumps out of range, so later clicks count on without breaking it again.
#include "levels/LevelScript.h"

namespace trickery {

class Level8 : public LevelScript {
  public:
    static constexpr int kClicksToBreak = 5;
    static constexpr int kBroken = -20;

    int Value = 0;            ///< clicks so far
    eng::ObjectRef GM1, GM2;  ///< the broken halves

    void Click();

    WinForm winForm() override {
        return WinForm::standard(0.3, 1.0).atFirst([this] { playLevelSound(); });
    }
    void start() override;

  private:
    void hideOwnPicture();
};

}  // namespace trickery
