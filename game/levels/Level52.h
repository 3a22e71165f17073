#pragma once
// Level 15: the task line stops short of its last word, and that word lies in the playfield.
// Dropped on the lock it opens the door: the lock swaps for the open one and the word is used up.
#include "engine/physics.h"
#include "levels/LevelScript.h"

namespace trickery {

class Level52 : public LevelScript {
  public:
    static constexpr double kMarkerWait = 1.5;
    static constexpr double kPanelWait = 1.5;

    eng::ObjectRef lock1, lock2;  ///< the closed and the open lock
    eng::ObjectRef txt;           ///< the word, used up when the lock opens

    WinForm winForm() override;
    void onTriggerEnter(eng::Collider& other) override { reachedBy(other); }
    void onTriggerStay(eng::Collider& other) override { reachedBy(other); }

  private:
    void reachedBy(eng::Collider& other);
};

}  // namespace trickery
