#pragma once
// Level 43, gear one: spins once slid (Level49Helper). Touching the meshing spot ("Finish")
// while spinning, it settles there and sets gear two `TwoGM` turning the other way, gliding
// back to its own seat, teeth in step with gear one's.
#include "engine/math.h"
#include "levels/LevelScript.h"

namespace trickery {

class Level49 : public LevelScript {
  public:
    static constexpr float kDegreesPerValue = 20;
    static constexpr eng::Vec2 kTwoPlace{-34, -49};  // gear two's seat, local to its parent
    static constexpr float kGlideRate = 5;
    static constexpr float kToothAngle = 30;  // both gears have twelve teeth

    int Value = 5;         ///< spin rate: Value x 20 degrees per second
    eng::ObjectRef TwoGM;  ///< gear two, with its own Drag
    static inline bool isRotate = false;
    bool isMoveTwo = false;  ///< gear two spins
    bool isMove = false;     ///< gear two glides to its seat

    WinForm winForm() override;
    void start() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override { touch(other); }
    void onTriggerStay(eng::Collider& other) override { touch(other); }

  private:
    void touch(eng::Collider& other);
    void switchOffDrag(eng::Object* o);
    eng::ObjectRef spot_;  // the meshing spot gear one settles on
};

}  // namespace trickery
