#include "levels/Level44.h"

#include "engine/animation.h"
#include "engine/world.h"

namespace trickery {

void Level44::start() {
    isFinish = false;
    count_ = {};
}

void Level44::update() {
    bool slid = slide_.update(world().input(), count_.value, isFinish, object());
    sensitivity = slide_.sensitivity;
    if (!slid) return;
    if (auto* anim = object().get<eng::Animation>()) anim->play("Level44Anim");
    show(Gm2);
}

// A press lifted on the shut door: a tap, or a slide too short to open it. The rattle says the
// door is shut without showing which way it goes.
void Level44::onPointerClick(const eng::PointerEvent&) {
    if (isFinish) return;
    auto* anim = object().get<eng::Animation>();
    if (anim && !tapClip.empty()) anim->play(tapClip);
    playLevelSound();
}

void Level44::hideOwnPicture() {
    if (auto* sprite = object().get<eng::Sprite>()) sprite->setEnabled(false);
    if (auto* image = object().get<eng::Image>()) image->setEnabled(false);
}

ENG_COMPONENT(Level44) {
    levelScriptFields(t);
    t.field("Gm2", &Level44::Gm2)
        .field("isFinish", &Level44::isFinish)
        .field("sensitivity", &Level44::sensitivity)
        .asset("tapClip", "clip", &Level44::tapClip);
    t.clipsUsed({"Level44Anim"});
}

}  // namespace trickery
