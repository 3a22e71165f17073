#pragma once
// Level 6's piano keys: two fingers pressed on one key and spread more than 100 px apart make it
// huge, in front of everything in the playfield, and it booms. Once only.
#include "engine/animation.h"
#include "engine/math.h"
#include "levels/LevelScript.h"
#include "levels/mechanics/CountsFingers.h"

namespace trickery {

class Level56 : public mechanics::SpreadsFingers<LevelScript> {
  public:
    static constexpr float kSpread = 100;
    static constexpr eng::Vec3 kHugeScale{50, 50, 50};
    static constexpr eng::Vec3 kHugePlace{-100, 168, -11520};
    static constexpr const char* kBoomClip = "anim56-1";
    static constexpr double kMarkerWait = 1.2;
    static constexpr double kPanelWait = 2.0;

    eng::ComponentRef<eng::Animation> anim;  ///< plays the boom
    bool b = false;                          ///< the key has been enlarged

    Level56() : SpreadsFingers(kSpread) {}

    /// The enlargement without the gesture (once, like the gesture).
    void dcojodc();

    WinForm winForm() override;
    void start() override;
    void update() override;

  private:
    void enlarge();
};

}  // namespace trickery
