#pragma once
// Level 24: a ball sits on the point of the top stake. Every few seconds, or when tapped, it
// wobbles toward bursting and its picture flashes; it never bursts. Pulled more than 200 px
// with one finger, the stake slides away; the next tick or tap rolls the ball down it and wins.
#include <string>

#include "engine/animation.h"
#include "levels/LevelScript.h"
#include "levels/mechanics/CountsFingers.h"
#include "levels/mechanics/StretchGesture.h"

namespace trickery {

class Level54 : public mechanics::CountsFingers<LevelScript> {
  public:
    static constexpr float kPull = 200;
    static constexpr float kFirstTick = 5;
    static constexpr float kTickEvery = 2;
    static constexpr double kFlashDelay = 0.5;
    static constexpr double kFlashLength = 0.25;
    static constexpr const char* kWobble = "anim54-1";
    static constexpr const char* kPulled = "anim54-2";
    static constexpr const char* kRoll = "anim54-3";

    eng::ComponentRef<eng::Animation> anim1;  ///< the ball
    eng::ComponentRef<eng::Animation> anim2;  ///< the top stake
    eng::ObjectRef obj;                       ///< the picture that flashes
    std::string sp1, sp2;                     ///< its usual and its flash art
    float timer = kFirstTick;                 ///< seconds to the next tick
    int val = 0;                              ///< 1 once the stake is away
    bool b = false;                           ///< the ball has rolled
    bool isFinish = false;                    ///< the pull's once-only guard
    float sensitivity = 0;

    static constexpr double kMarkerWait = 1.8;
    static constexpr double kPanelWait = 1.5;

    WinForm winForm() override;

    void ClickBall();
    /// The stake's pull without the gesture.
    void imitaded();

    void start() override;
    void update() override;

  private:
    void pulled();
    void threaten();
    void roll();
    eng::Task flash();
    void setArt(const std::string& art);
    mechanics::StretchGesture pull_{mechanics::StretchAxis::Plane, kPull};
};

}  // namespace trickery
