#pragma once
// Level 31's puddle: dragged past the right edge (local x 2.7) it slips away on its own and the
// level is won once it is out of sight (4.24); past the left edge (-1.9) it is won at once.
// Either way the puddle keeps sliding and cannot be dragged back.
#include "engine/math.h"
#include "levels/LevelScript.h"

namespace trickery {

class Level15 : public LevelScript {
  public:
    static constexpr float kRightEdge = 2.7f;
    static constexpr float kGoneRight = 4.24f;
    static constexpr float kLeftEdge = -1.9f;
    static constexpr float kRate = 4;

    bool isFinish = false;
    eng::Vec2 vec;

    WinForm winForm() override { return WinForm::standard(0.4, 1.5); }
    void start() override { isFinish = false; }
    void update() override;

  private:
    void slipAway(float dx);
};

}  // namespace trickery
