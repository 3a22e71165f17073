#pragma once
// Level 52: a shake brings the morning. The win starts on the frame after the shake and spends
// the detector; its first step swaps the night picture `bg1` for the morning `bg2`.
#include "levels/LevelScript.h"
#include "levels/mechanics/ShakeDetector.h"

namespace trickery {

class Level58 : public LevelScript {
  public:
    static constexpr double kMarkerWait = 1.3;
    static constexpr double kPanelWait = 2.0;

    eng::ObjectRef bg1, bg2;  ///< night and morning
    float Value = 0;          ///< 1: a shake is pending
    bool isEnaible = false;   ///< latch: the win sequence has been started

    /// A shake without shaking (for a binding in the scene).
    void ikjjc();

    WinForm winForm() override;
    void start() override;
    void update() override;

  private:
    mechanics::ShakeDetector shake_{mechanics::ShakeDetector::Latch::OnWin};
};

}  // namespace trickery
