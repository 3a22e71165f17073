/*
 * Fills in the closing screen's words when it is enabled, choosing both by one language index, and
 * loads the first level again on request.
 */
#include "shell/ClosingScreen.h"

#include "engine/registry.h"
#include "engine/world.h"
#include "shell/PrefKeys.h"

namespace trickery {

namespace {
// Element 0 is English and element 1 Russian, the order that the index in onEnable relies on.
constexpr const char* kTitle[2] = {"All sixty levels solved!", "Все шестьдесят уровней пройдены!"};
constexpr const char* kButton[2] = {"Play from level 1", "Играть с 1 уровня"};
}  // namespace

void ClosingScreen::onEnable() {
    int lang = keys::russian(world().prefs()) ? 1 : 0;
    if (title) title->text = kTitle[lang];
    if (button) button->text = kButton[lang];
}

void ClosingScreen::PlayAgain() {
    world().loadScene(1);
}

void ClosingScreen::show(eng::World& world) {
    // A scene without the panel is left as it is.
    if (eng::Object* panel = world.findAny("FinalPanel")) panel->setActive(true);
}

ENG_COMPONENT(ClosingScreen) {
    t.field("title", &ClosingScreen::title)
        .field("button", &ClosingScreen::button)
        .op("PlayAgain", &ClosingScreen::PlayAgain);
}

}  // namespace trickery
