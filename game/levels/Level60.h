#pragma once
// Level 60: the "0" of the level label is a piece. Dropped on the 200 banknote it joins it
// ("anim60-1"), and the note turns into a 2000 ("anim60-2", once).
#include "engine/animation.h"
#include "engine/physics.h"
#include "levels/LevelScript.h"

namespace trickery {

class Level60 : public LevelScript {
  public:
    static constexpr const char* kJoinClip = "anim60-1";
    static constexpr const char* kTurnClip = "anim60-2";
    static constexpr double kMarkerWait = 0.9;
    static constexpr double kPanelWait = 1.5;

    eng::ComponentRef<eng::Animation> anim;  ///< plays the join and the transformation
    bool b = false;                          ///< the transformation has been played

    /// The note becomes a 2000, once.
    void Transformation();

    WinForm winForm() override;
    void onTriggerEnter(eng::Collider& other) override;
};

}  // namespace trickery
