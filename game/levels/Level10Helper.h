#pragma once
// Level 8, the right answer: its click wins. The scene shows it only once the bugs are out.
#include "levels/LevelScript.h"

namespace trickery {

class Level10Helper : public LevelScript {
  public:
    WinForm winForm() override { return WinForm::marker(1.5); }
    void Click() { Win(); }
};

}  // namespace trickery
