/*
 * Prepares the win panel once, at start: it hides two other screen objects, sets the panel's sound
 * from the preferences and fills four labels in the stored language. The labels come last because
 * an unknown language ends start() early.
 */
#include "localization/GameOverTranslate.h"

#include <string>

#include "engine/audio.h"
#include "engine/prefs.h"
#include "engine/registry.h"
#include "engine/world.h"
#include "localization/ui_texts.h"

namespace trickery {

ENG_COMPONENT(GameOverTranslate) {
    t.field("WinText", &GameOverTranslate::WinText)
        .field("WinText2", &GameOverTranslate::WinText2)
        .field("ContinueTxt", &GameOverTranslate::ContinueTxt)
        .field("ContinueTxt2", &GameOverTranslate::ContinueTxt2);
}

namespace {
void write(const eng::ComponentRef<eng::Text>& t, const std::string& s) {
    if (auto* text = t.get()) text->text = s;
}
}  // namespace

void GameOverTranslate::start() {
    // The objects are found by name, so renaming one in the scene leaves it visible without an
    // error.
    for (const char* name : {"Scroll View", "MainMenu (1)"})
        if (eng::Object* o = world().find(name)) o->setActive(false);
    if (auto* source = object().get<eng::AudioSource>())
        source->setEnabled(world().prefs().getInt("Sound") == 0);
    int t = world().prefs().getInt("Translate");
    // t indexes the two-language tables below, so only 0 and 1 may pass.
    if (t != 0 && t != 1) return;
    write(ContinueTxt, std::string(loc::ContinueTxt[t]));
    write(ContinueTxt2, std::string(loc::ContinueTxt[t]));
    write(WinText, std::string(loc::WinText[t]));
    write(WinText2, loc::winText2(t, world().sceneIndex()));
}

}  // namespace trickery
