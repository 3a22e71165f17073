#pragma once
// Level 21's plates: shaking the phone breaks them. The shake detector reports a shake; the win
// starts on the next frame and spends the detector, so a second shake does nothing.
#include "levels/LevelScript.h"
#include "levels/mechanics/ShakeDetector.h"

namespace trickery {

class Level41 : public LevelScript {
  public:
    static constexpr const char* kBreakClip = "level41";
    static constexpr const char* kShardsClip = "level41-2";

    int Value = 0;           ///< 1: a shake is pending
    bool isEnaible = false;  ///< latch: the win sequence has been started

    /// A shake without shaking (for a binding in the scene).
    void ikjjc();

    WinForm winForm() override;
    void start() override;
    void update() override;

  private:
    void play(const char* clip);
    void stop(const char* clip);
    mechanics::ShakeDetector shake_{mechanics::ShakeDetector::Latch::OnWin};
};

}  // namespace trickery
