#include "levels/Level57.h"

#include "engine/world.h"

namespace trickery {

// Whatever the scene holds, the wait is 20 s.
void Level57::awake() {
    value = mechanics::IdleCountdown::kFull;
}

void Level57::update() {
    idle_.value = value;
    bool out = idle_.update(world().input(), static_cast<float>(world().time().deltaTime));
    value = idle_.value;
    // Once out, every frame would start the win again until a press; only the first run shows.
    if (out && !started_) {
        started_ = true;
        Win();
    }
}

// The night falls at once; the tick 1.3 s later, the win panel 2 s after that.
WinForm Level57::winForm() {
    WinForm form = WinForm::lateLookup(kMarkerWait, kPanelWait).atFirst([this] {
        show(bg1, false);
        show(bg2);
    });
    form.steps[1].actions.push_back({WinOp::ShowMarker, {}});
    return form;
}

ENG_COMPONENT(Level57) {
    levelScriptFields(t, {.gms = nullptr});
    t.field("bg1", &Level57::bg1).field("bg2", &Level57::bg2).field("value", &Level57::value);
    t.op("cheker", &Level57::cheker);
}

}  // namespace trickery
