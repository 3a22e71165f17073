/*
 * Restarts a clip on each enable; stop() comes first because play() leaves a running clip where it
 * is.
 */
#include "shell/PlayOnEnable.h"

#include "engine/animation.h"
#include "engine/registry.h"

namespace trickery {

void PlayOnEnable::onEnable() {
    auto* anim = object().get<eng::Animation>();
    if (!anim || clip.empty()) return;
    anim->stop(clip);
    anim->play(clip);
}

ENG_COMPONENT(PlayOnEnable) {
    t.asset("clip", "clip", &PlayOnEnable::clip);
}

}  // namespace trickery
