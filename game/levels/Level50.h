#pragma once
// Level 40: the socket, not the plug, is what moves. The counted object starts in a "Finish"
// area and wins once it has left every "Finish" area and touches a "Player" area; then the
// dragged piece `Ogm` glides into its place.
#include "engine/math.h"
#include "levels/LevelScript.h"

namespace trickery {

class Level50 : public LevelScript {
  public:
    static constexpr int kSolved = 40;  // never 1 again, so the win starts once
    static constexpr eng::Vec2 kPlace{-200, 151};
    static constexpr float kGlideRate = 3;
    static constexpr double kPanelWait = 2.5;

    eng::ObjectRef Ogm;  ///< the piece the player drags, with its own Drag
    int Finished = 0;    ///< "Player" areas touched minus "Finish" areas touched
    bool isExit = false;
    bool isCome = false;

    WinForm winForm() override { return WinForm::panel(kPanelWait); }

    void start() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;
};

}  // namespace trickery
