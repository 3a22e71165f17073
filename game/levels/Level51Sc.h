#pragma once
// Level 37's small item: spread two fingers on it (more than 200 px) and its cover turns fully
// transparent while its hidden bigger part shows. The cover then takes no more touches, so the
// tap on the part behind it reaches Level51Helper, which starts this script's win.
#include "levels/LevelScript.h"
#include "levels/mechanics/CountsFingers.h"

namespace trickery {

class Level51Sc : public mechanics::SpreadsFingers<LevelScript> {
  public:
    static constexpr float kSpread = 200;
    static constexpr int kOpened = 100;  ///< finger count once the cover has gone
    static constexpr double kMarkerWait = 1.5;
    static constexpr double kPanelWait = 1.5;

    eng::ObjectRef g1;  ///< the cover, made transparent
    eng::ObjectRef g2;  ///< the hidden part, shown
    int val = 0;        ///< 100 starts the win sequence (set in the scene)

    Level51Sc() : SpreadsFingers(kSpread) {}

    /// The click control: the level sound only.
    void Click() { playLevelSound(); }

    WinForm winForm() override;
    void start() override;
    void update() override;

  private:
    void open();
};

}  // namespace trickery
