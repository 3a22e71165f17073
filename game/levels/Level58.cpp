#include "levels/Level58.h"

#include "engine/world.h"

namespace trickery {

void Level58::start() {
    shake_ = mechanics::ShakeDetector(mechanics::ShakeDetector::Latch::OnWin);
    shake_.start(world().input().acceleration());
    Value = 0;
    isEnaible = false;
}

void Level58::ikjjc() {
    shake_.isEnaible = isEnaible;
    shake_.trigger();
    Value = static_cast<float>(shake_.Value);
}

void Level58::update() {
    // The scene may have set the fields; the detector holds the truth from here on.
    shake_.Value = Value == 1 ? 1 : 0;
    shake_.isEnaible = isEnaible;
    if (shake_.update(world()).winDue) Win();
    Value = static_cast<float>(shake_.Value);
    isEnaible = shake_.isEnaible;
}

// The morning comes at once; the tick 1.3 s later, the win panel 2 s after that.
WinForm Level58::winForm() {
    WinForm form = WinForm::lateLookup(kMarkerWait, kPanelWait).atFirst([this] {
        show(bg1, false);
        show(bg2);
    });
    form.steps[1].actions.push_back({WinOp::ShowMarker, {}});
    return form;
}

ENG_COMPONENT(Level58) {
    levelScriptFields(t, {.gms = nullptr});
    t.field("bg1", &Level58::bg1)
        .field("bg2", &Level58::bg2)
        .field("Value", &Level58::Value)
        .field("isEnaible", &Level58::isEnaible);
    t.op("ikjjc", &Level58::ikjjc);
}

}  // namespace trickery
