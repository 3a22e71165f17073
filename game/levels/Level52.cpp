#include "levels/Level52.h"

#include "engine/world.h"

namespace trickery {

void Level52::reachedBy(eng::Collider& other) {
    if (other.object().tag == tags::Finish) Win();
}

// The lock opens at once (hiding the word ends the contact); the tick 1.5 s later, the win
// panel 1.5 s after that.
WinForm Level52::winForm() {
    WinForm form = WinForm::lateLookup(kMarkerWait, kPanelWait).atFirst([this] {
        playLevelSound();
        show(lock1, false);
        show(lock2);
        show(txt, false);
    });
    form.steps[1].actions.push_back({WinOp::ShowMarker, {}});
    return form;
}

ENG_COMPONENT(Level52) {
    levelScriptFields(t, {.ok = "Ok", .gms = nullptr});
    t.field("lock1", &Level52::lock1).field("lock2", &Level52::lock2).field("txt", &Level52::txt);
}

}  // namespace trickery
