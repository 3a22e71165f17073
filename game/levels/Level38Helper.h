#pragma once
// Level 9's pocket: two fingers pressed on it and spread more than 200 px apart show the big
// pocket (`BilLunka`) and let the cue's next strike win.
#include "engine/component.h"
#include "engine/input.h"
#include "engine/object_ref.h"
#include "levels/mechanics/CountsFingers.h"

namespace trickery {

class Level38Helper : public mechanics::SpreadsFingers<eng::Component> {
  public:
    static constexpr float kSpread = 200;

    eng::ObjectRef BilLunka;  ///< the enlarged pocket, hidden at the start

    Level38Helper() : SpreadsFingers(kSpread) {}

    void update() override;
};

}  // namespace trickery
