#pragma once
// Scene 0: waits while the title plays, then opens the first level not yet completed.
#include "engine/component.h"
#include "localization/level_texts.h"

namespace trickery {

class Intro : public eng::Component {
  public:
    float Value = 5;  ///< seconds left; the start sets the real wait

    void start() override;
    void update() override;

    /// The scene a run begins with, given whether "MaxLevel" is stored and its value.
    static int firstScene(bool hasMaxLevel, int maxLevel);

    static constexpr float kWait = 4;
};

}  // namespace trickery
