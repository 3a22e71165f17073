#pragma once
// Level 47's mechanism: turning the phone upside down (accelerometer y above 0.95) rights the
// two upside-down parts and starts the win; from then on the four parts glide into place,
// whatever the phone does afterwards.
#include <limits>

#include "engine/math.h"
#include "levels/LevelScript.h"
#include "levels/mechanics/TiltTrigger.h"

namespace trickery {

class Level30 : public LevelScript {
  public:
    static constexpr float kUpsideDownY = 0.95f;
    static constexpr float kRate = 2;
    static constexpr eng::Vec2 kPlace1{131.84f, -16.64f};
    static constexpr eng::Vec2 kPlace2{138.112f, -224.256f};
    static constexpr eng::Vec2 kPlace3{-161.664f, -181.376f};
    static constexpr eng::Vec2 kPlace4{-116.096f, -243.84f};

    eng::ObjectRef gm1, gm2, gm3, gm4;
    bool isFinish = false;

    WinForm winForm() override { return WinForm::standard(0.3, 3.5); }
    void start() override;
    void update() override;

  private:
    static void unflip(const eng::ObjectRef& part);
    mechanics::TiltTrigger tilt_{kUpsideDownY, std::numeric_limits<float>::infinity(), true,
                                 "down"};
};

}  // namespace trickery
