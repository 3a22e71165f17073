#pragma once
// Level 9's cue: held with one finger it pulls down onto the ball, whatever the finger does.
// Striking the ball plays the level sound and sends the ball off: into the enlarged pocket
// (the win) or, while the pocket is still small, past it ("BallAnim"). Running on into the
// reset zone the cue springs back ("KiyAnim").
//
// A strike spends the press: after the reset zone, or when the finger lets go, the cue returns
// to its start height, so the next press starts a new strike from the top.
#include "engine/input.h"
#include "levels/LevelScript.h"
#include "levels/mechanics/HoldToPull.h"

namespace trickery {

class Kiy38 : public LevelScript {
  public:
    static constexpr float kStrikeY = -452;  ///< local height the held cue pulls down to
    static constexpr float kRate = 10;
    static constexpr const char* kBackClip = "KiyAnim";
    static constexpr const char* kMissClip = "BallAnim";
    static constexpr const char* kWinClip = "BallWinAnim";

    static inline bool isFinish = false;  ///< the pocket has been enlarged
    bool isTouch = false;                 ///< the cue is held

    // Gms is wired in the scene; no success marker.
    WinForm winForm() override { return WinForm::panel(2.0).wiredPanel(); }

    void start() override;
    void update() override;
    void onPointerDown(const eng::PointerEvent&) override { isTouch = true; }
    void onPointerUp(const eng::PointerEvent&) override { isTouch = false; }
    bool handlesPointer() const override { return true; }
    void onTriggerEnter(eng::Collider& other) override;

    float startY() const { return startY_; }

  private:
    mechanics::HoldToPull pull_{kStrikeY, kRate};
    float startY_ = 0;
};

}  // namespace trickery
