/*
 * Contact with an object tagged Player stops the drag, plays the join clip and starts the win. The
 * turn clip is a separate operation, which b limits to one run.
 */
#include "levels/Level60.h"

#include "engine/world.h"
#include "levels/Drag.h"

namespace trickery {

void Level60::onTriggerEnter(eng::Collider& other) {
    if (other.object().tag != tags::Player) return;
    if (auto* drag = object().get<Drag>()) drag->setEnabled(false);
    if (eng::Animation* a = anim.get()) a->play(kJoinClip);
    Win();
}

void Level60::Transformation() {
    if (b) return;
    b = true;
    if (eng::Animation* a = anim.get()) a->play(kTurnClip);
}

// Marker 0.9 s after the drop, the win panel 1.5 s after that.
WinForm Level60::winForm() {
    WinForm form = WinForm::lateLookup(kMarkerWait, kPanelWait);
    // The sequence reaches steps[1] after the wait of steps[0], so the marker belongs there; the
    // form must have at least two steps.
    form.steps[1].actions.push_back({WinOp::ShowMarker, {}});
    return form;
}

ENG_COMPONENT(Level60) {
    levelScriptFields(t, {.ok = "Ok", .gms = nullptr});
    t.field("anim", &Level60::anim).field("b", &Level60::b);
    t.op("Transformation", &Level60::Transformation);
    t.clipsUsed({Level60::kJoinClip, Level60::kTurnClip});
}

}  // namespace trickery
