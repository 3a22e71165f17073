/*
 * Latches the full jar once Value reaches four, then plays the turn on each update where the
 * spread test passes. The count is static and would outlive the scene, so start resets it.
 */
#include "levels/BankaLevel28.h"

#include "engine/animation.h"
#include "engine/world.h"

namespace trickery {

void BankaLevel28::start() {
    Value = 0;
    count_ = {};
    val = 1;
}

void BankaLevel28::update() {
    if (Value == kFull) isFinish = true;
    // Called ahead of the isFinish test, so the gesture is tested on every update, full jar or
    // not.
    bool spread = spreadApart();
    if (!spread || !isFinish) return;
    if (auto* anim = object().get<eng::Animation>()) anim->play("Povorot");
    if (val == 1) {
        val = 0;
        playLevelSound();
    }
}

ENG_COMPONENT(BankaLevel28) {
    t.field("aus", &LevelScript::aus).asset("auc", "sound", &LevelScript::auc);
    t.field("isFinish", &BankaLevel28::isFinish)
        .field("val", &BankaLevel28::val)
        .field("sensitivity", &BankaLevel28::sensitivity)
        .op("PressDown", &BankaLevel28::PressDown)
        .op("Pressup", &BankaLevel28::Pressup);
    t.clipsUsed({"Povorot"});
}

}  // namespace trickery
