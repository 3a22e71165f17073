#pragma once
// Level 11's ship: once the bottle is full size, its touch puts the ship in the bottle; the
// bottle with the ship then glides to the middle of the scene.
#include "levels/LevelScript.h"

namespace trickery {

class Level6Helper : public LevelScript {
  public:
    static inline bool IsFinish = false;  ///< the bottle is full size (set by Level6)
    static inline bool IsWin = false;     ///< the ship is in the bottle

    static constexpr eng::Vec2 kRest{2.55f, 2.64f};
    static constexpr float kRate = 5;

    eng::ObjectRef Battle;     ///< the empty bottle
    eng::ObjectRef BattleBot;  ///< the bottle with the ship

    void start() override;
    void update() override;
    void onTriggerEnter(eng::Collider&) override { touched(); }
    void onTriggerStay(eng::Collider&) override { touched(); }

  private:
    void touched();
};

}  // namespace trickery
