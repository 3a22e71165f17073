#pragma once
// Level 44's bottle: a shake pops its cork. Every shake replays the opening and shows the tick
// again, and the win starts on the next frame; the sound plays on the first shake only.
#include "levels/LevelScript.h"
#include "levels/mechanics/ShakeDetector.h"

namespace trickery {

class Level47 : public LevelScript {
  public:
    static constexpr const char* kOpenClip = "OpenBattle";

    eng::ObjectRef Open;  ///< the bottle, whose animation plays the opening
    int Value = 0;        ///< 1: a shake was detected, the win is due next frame
    bool b = false;       ///< the sound has played

    WinForm winForm() override { return WinForm::panel(1.5); }
    void start() override;
    void update() override;

  private:
    void opened();
    // No latch: the detector rearms as soon as the win has been started.
    mechanics::ShakeDetector shake_{mechanics::ShakeDetector::Latch::None};
};

}  // namespace trickery
