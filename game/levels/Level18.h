#pragma once
// Level 46's sum: the answer field takes exactly "13".
#include "engine/render.h"
#include "levels/LevelScript.h"

namespace trickery {

class Level18 : public LevelScript {
  public:
    static constexpr const char* kAnswer = "13";

    eng::ComponentRef<eng::InputField> inpF;

    void End() { checkAnswer(inpF.get(), kAnswer); }
};

}  // namespace trickery
