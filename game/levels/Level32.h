#pragma once
// Level 56's sponge: tipping the phone so its top edge lies lower than its bottom edge pours
// the water: both water pictures show, the sponge soaks ("Gubka"), the dry sponge picture goes
// and the win starts. No latch: every tipped frame does it again.
#include "levels/LevelScript.h"
#include "levels/mechanics/TiltTrigger.h"

namespace trickery {

class Level32 : public LevelScript {
  public:
    static constexpr float kMinY = 0.2f;  ///< y above this: the top edge is the lower one
    static constexpr float kMaxX = 0.9f;  ///< x below this: not turned onto the right edge

    eng::ObjectRef Gm1, Gm2;  ///< shown when the phone is tipped
    eng::ObjectRef Gub;       ///< the sponge, with the clip "Gubka"

    WinForm winForm() override { return WinForm::standard(0.3, 1.5); }
    void update() override;

  private:
    mechanics::TiltTrigger tilt_{kMinY, kMaxX, false, "Down"};
};

}  // namespace trickery
