#include "localization/ScrollMenu.h"

#include <string>

#include "engine/prefs.h"
#include "engine/registry.h"
#include "engine/world.h"
#include "localization/ui_texts.h"

namespace trickery {

ENG_COMPONENT(ScrollMenu) {
    t.field("LevelsTxt", &ScrollMenu::LevelsTxt).op("UpdateUi", &ScrollMenu::UpdateUi);
}

void ScrollMenu::UpdateUi() {
    eng::PrefStore& prefs = world().prefs();
    if (!prefs.hasKey("Translate")) prefs.setInt("Translate", 0);
    int t = prefs.getInt("Translate");
    // A value the game never stores keeps the title as it is.
    if (t != 0 && t != 1) return;
    if (auto* text = LevelsTxt.get()) text->text = std::string(loc::Levels[t]);
}

}  // namespace trickery
