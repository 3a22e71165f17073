/*
 * Plays the two interface sounds, each with its own source and clip. Both go through playOnce(),
 * which reads the stored switch just before playing, so a change in the settings counts from the
 * next sound on. Callers get the player from find() and must expect null.
 */
#include "menu/SoundManager2.h"

#include "engine/prefs.h"
#include "engine/registry.h"
#include "engine/world.h"

namespace trickery {

ENG_COMPONENT(SoundManager2) {
    t.field("aus1", &SoundManager2::aus1)
        .field("aus2", &SoundManager2::aus2)
        .asset("buttonAuc", "sound", &SoundManager2::buttonAuc)
        .asset("hintAuc", "sound", &SoundManager2::hintAuc)
        .op("ClickSound", &SoundManager2::ClickSound)
        .op("GetHintSound", &SoundManager2::GetHintSound);
}

namespace {
void playOnce(eng::World& world, const eng::ComponentRef<eng::AudioSource>& source,
              const std::string& clip) {
    if (!SoundManager2::soundOn(world)) return;
    if (auto* s = source.get()) s->playOneShot(clip);
}
}  // namespace

void SoundManager2::ClickSound() {
    playOnce(world(), aus1, buttonAuc);
}

void SoundManager2::GetHintSound() {
    playOnce(world(), aus2, hintAuc);
}

SoundManager2* SoundManager2::find(eng::World& world) {
    eng::Object* base = world.find("BaseManagers");
    return base ? base->get<SoundManager2>() : nullptr;
}

bool SoundManager2::soundOn(eng::World& world) {
    // The key is inverted: MenuButtons::SoundOn() stores 1 to mute.
    return world.prefs().getInt("Sound") == 0;
}

}  // namespace trickery
