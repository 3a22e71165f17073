#include "levels/Level51Sc.h"

#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"

namespace trickery {

void Level51Sc::start() {
    count_ = {};
}

void Level51Sc::update() {
    // Two fingers or more arm this spread.
    if (spreadApart(count_.value > 1)) open();
    if (val == kOpened) Win();
}

void Level51Sc::open() {
    if (eng::Object* cover = g1.get()) {
        for (eng::Graphic* g : cover->getAll<eng::Graphic>()) {
            g->color = {1, 1, 1, 0};
            // Invisible, it must not catch the tap meant for the part it uncovered.
            g->raycastTarget = false;
        }
        for (eng::Collider* c : cover->getAll<eng::Collider>()) c->setEnabled(false);
    }
    show(g2);
    count_.value = kOpened;
}

// The tick 1.5 s after the winning tap, the win panel 1.5 s after that.
WinForm Level51Sc::winForm() {
    WinForm form = WinForm::lateLookup(kMarkerWait, kPanelWait);
    form.steps[1].actions.push_back({WinOp::ShowMarker, {}});
    return form;
}

ENG_COMPONENT(Level51Sc) {
    levelScriptFields(t, {.ok = "Ok", .gms = nullptr});
    t.field("g1", &Level51Sc::g1)
        .field("g2", &Level51Sc::g2)
        .field("val", &Level51Sc::val)
        .field("sensitivity", &Level51Sc::sensitivity)
        .op("PressDown", &Level51Sc::PressDown)
        .op("Pressup", &Level51Sc::Pressup)
        .op("Click", &Level51Sc::Click);
}

}  // namespace trickery
