#pragma once
// Level 50's drawing of squares: the answer field takes exactly "17".
#include "engine/render.h"
#include "levels/LevelScript.h"

namespace trickery {

class Level26 : public LevelScript {
  public:
    static constexpr const char* kAnswer = "17";

    eng::ComponentRef<eng::InputField> inpF;

    void End() { checkAnswer(inpF.get(), kAnswer); }
};

}  // namespace trickery
