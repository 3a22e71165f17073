/*
 * Fills the level panel's four labels from the text tables, using the scene index as the level
 * number. UpdateUi() reads the scene and the language afresh on each call, so running it again
 * after a language change is enough to refresh the panel.
 */
#include "localization/GamePanelTranslate.h"

#include <string>
#include <string_view>

#include "engine/prefs.h"
#include "engine/registry.h"
#include "engine/world.h"
#include "localization/ui_texts.h"

namespace trickery {

namespace {
// A label that is not assigned is skipped, so a panel may carry only some of the four.
void write(const eng::ComponentRef<eng::Text>& target, std::string_view text) {
    if (eng::Text* t = target.get()) t->text = std::string(text);
}
}  // namespace

void GamePanelTranslate::UpdateUi() {
    // Scene 1 is level 1, whose texts are at index 0; reordering the scenes therefore changes
    // which texts a level shows.
    const int scene = world().sceneIndex();
    const int translate = world().prefs().getInt("Translate");
    // Scene 0, a scene past the last level or an unknown language: nothing is written.
    if (!loc::hasLevelTexts(translate, scene)) return;
    write(brainConf, loc::pick(loc::brainConf, translate));
    write(brainText, loc::levelHint(translate, scene));
    write(TextLevel, loc::levelTask(translate, scene));
    write(NumberLevel, loc::levelNumberText(translate, scene));
}

ENG_COMPONENT(GamePanelTranslate) {
    t.field("NumberLevel", &GamePanelTranslate::NumberLevel)
        .field("TextLevel", &GamePanelTranslate::TextLevel)
        .field("brainText", &GamePanelTranslate::brainText)
        .field("brainConf", &GamePanelTranslate::brainConf)
        .op("UpdateUi", &GamePanelTranslate::UpdateUi);
}

}  // namespace trickery
