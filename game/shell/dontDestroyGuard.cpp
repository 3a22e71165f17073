#include "shell/dontDestroyGuard.h"

#include "engine/registry.h"
#include "engine/world.h"

namespace trickery {

void dontDestroy::awake() {
    world().dontDestroyOnLoad(&object());
    // The first music object wins; a copy arriving with a later scene leaves at once, so the
    // music neither doubles nor restarts.
    if (world().findAll<dontDestroy>().size() >= 2) world().destroy(&object());
}

void dontDestroy::start() {
    IsValume = true;
    Valume = 0;
    audioData = object().get<eng::AudioSource>();
    if (eng::AudioSource* source = audioData.get()) source->play();
}

void dontDestroy::update() {
    if (!IsValume) return;
    Valume += kStep;
    if (eng::AudioSource* source = audioData.get()) source->priority = Valume;
    if (Valume >= kTop) IsValume = false;
}

ENG_COMPONENT(dontDestroy) {}

}  // namespace trickery
