#pragma once
// Level 41: the palm tree dragged over to the far island ("Player") stops following the finger
// and plays "anim59-1", in which it falls across as a bridge and the snail crawls over. The
// scene starts the win when that state ends.
#include "engine/animation.h"
#include "levels/LevelScript.h"

namespace trickery {

class Level59 : public LevelScript {
  public:
    static constexpr const char* kBridge = "anim59-1";
    static constexpr double kPanelWait = 2.0;

    eng::ComponentRef<eng::Animator> anim;

    // Marker first, 2 s, then the win panel over whatever in-level panel is up.
    WinForm winForm() override { return WinForm::lateLookupMarkerFirst(kPanelWait); }
    void onTriggerEnter(eng::Collider& other) override;
};

}  // namespace trickery
