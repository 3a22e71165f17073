#pragma once
// Level 5: a zone that counts the "Finish" pieces inside it; a press on it wins once it is
// empty. A press while a piece is still inside runs the scene's `onWrongPress` calls (the
// board's shake), so that only a wrong try shakes and the winning press does not.
#include <vector>

#include "engine/binding.h"
#include "levels/LevelScript.h"

namespace trickery {

class Level1 : public LevelScript {
  public:
    int value = 0;                           // "Finish" pieces inside the zone
    std::vector<eng::Binding> onWrongPress;  // called by a press that does not win

    WinForm winForm() override { return WinForm::marker(1.5); }

    void PressDown();

    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;
    void onPointerDown(const eng::PointerEvent&) override { PressDown(); }
    bool handlesPointer() const override { return true; }
};

}  // namespace trickery
