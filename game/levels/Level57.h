#pragma once
// Level 36: the night comes to a player who touches nothing for 20 s. Any new press starts the
// wait over; a finger kept down does not. The win's first step swaps the day `bg1` for the
// night `bg2`.
#include "levels/LevelScript.h"
#include "levels/mechanics/IdleCountdown.h"

namespace trickery {

class Level57 : public LevelScript {
  public:
    static constexpr double kMarkerWait = 1.3;
    static constexpr double kPanelWait = 2.0;

    eng::ObjectRef bg1, bg2;                        ///< day and night
    float value = mechanics::IdleCountdown::kFull;  ///< seconds left

    /// Starts the wait over.
    void cheker() { value = mechanics::IdleCountdown::kFull; }
    /// The wait has run out (and stays out until a press).
    bool expired() const { return value <= 0; }

    WinForm winForm() override;
    void awake() override;
    void update() override;

  private:
    mechanics::IdleCountdown idle_;
    bool started_ = false;
};

}  // namespace trickery
