#pragma once
// Level 13's letter zone: the missing piece dropped on it turns into the finished letter, which
// slides into its place in the row.
#include "levels/LevelScript.h"

namespace trickery {

class Level5 : public LevelScript {
  public:
    static constexpr eng::Vec2 kRest{1.56f, 3.03f};
    static constexpr float kRate = 5;

    bool isStart = false;  ///< the finished letter is sliding
    eng::ObjectRef Fbot;   ///< the finished letter, hidden until the swap

    /// Starts the slide without the swap and without the win.
    void yycf() { isStart = true; }

    void start() override { isStart = false; }
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;
};

}  // namespace trickery
