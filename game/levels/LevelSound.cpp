/*
 * Plays one clip through an audio source set in the scene, reading the sound preference at each
 * call rather than keeping a copy.
 */
#include "levels/LevelSound.h"

#include "engine/registry.h"
#include "engine/world.h"
#include "shell/PrefKeys.h"

namespace trickery {

void LevelSound::Play() {
    if (keys::soundOn(world().prefs()) && aus) aus->playOneShot(auc);
}

ENG_COMPONENT(LevelSound) {
    t.field("aus", &LevelSound::aus).asset("auc", "sound", &LevelSound::auc);
    t.op("Play", &LevelSound::Play);
}

}  // namespace trickery
