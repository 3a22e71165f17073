#include "levels/Level56.h"

#include "engine/world.h"

namespace trickery {

void Level56::start() {
    b = false;
    count_ = {};
}

void Level56::update() {
    if (spreadApart()) enlarge();
}

void Level56::dcojodc() {
    enlarge();
}

void Level56::enlarge() {
    if (b) return;
    b = true;
    eng::Object& key = object();
    key.setLocalScale(kHugeScale);
    key.setLocalPosition(kHugePlace);
    // Depth is draw order here, not z: the key comes in front of its siblings by being drawn
    // last among them, so the huge key is never hidden behind the others.
    if (eng::Object* parent = key.parent()) {
        key.setParent(nullptr);
        key.setParent(parent);
    }
    playLevelSound();
    if (eng::Animation* a = anim.get()) a->play(kBoomClip);
    Win();
}

// The tick 1.2 s after the boom, the win panel 2 s after that.
WinForm Level56::winForm() {
    WinForm form = WinForm::lateLookup(kMarkerWait, kPanelWait);
    form.steps[1].actions.push_back({WinOp::ShowMarker, {}});
    return form;
}

ENG_COMPONENT(Level56) {
    levelScriptFields(t, {.gms = nullptr});
    t.field("anim", &Level56::anim)
        .field("b", &Level56::b)
        .field("sensitivity", &Level56::sensitivity)
        .op("PressDown", &Level56::PressDown)
        .op("Pressup", &Level56::Pressup)
        .op("dcojodc", &Level56::dcojodc);
    t.clipsUsed({Level56::kBoomClip});
}

}  // namespace trickery
