#pragma once
// Writes the level's task line, level number, hint label and hint in the stored language.
#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/render.h"
#include "localization/level_texts.h"

namespace trickery {

class GamePanelTranslate : public eng::Component {
  public:
    eng::ComponentRef<eng::Text> NumberLevel;
    eng::ComponentRef<eng::Text> TextLevel;
    eng::ComponentRef<eng::Text> brainText;
    eng::ComponentRef<eng::Text> brainConf;

    // The four tables, entry i for level i + 1 (shared with the menu, not copied).
    static inline const loc::LevelTexts& Leveltxt = loc::Leveltxt;
    static inline const loc::LevelTexts& LeveltxtRus = loc::LeveltxtRus;
    static inline const loc::LevelTexts& Brain = loc::Brain;
    static inline const loc::LevelTexts& BrainRus = loc::BrainRus;

    void start() override { UpdateUi(); }
    /// Also run by the menu after a language change.
    void UpdateUi();
};

}  // namespace trickery
