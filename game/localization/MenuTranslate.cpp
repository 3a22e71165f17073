/*
 * Writes ten menu labels in English at start, and only if the stored language is 0. The preference
 * is read once, so a language change made later does not reach these labels through this
 * component.
 */
#include "localization/MenuTranslate.h"

#include <string>

#include "engine/prefs.h"
#include "engine/registry.h"
#include "engine/world.h"
#include "localization/ui_texts.h"

namespace trickery {

ENG_COMPONENT(MenuTranslate) {
    t.field("SoundTxt", &MenuTranslate::SoundTxt)
        .field("MusicTxt", &MenuTranslate::MusicTxt)
        .field("VibrationTxt", &MenuTranslate::VibrationTxt)
        .field("LanguageTxt", &MenuTranslate::LanguageTxt)
        .field("BonusTxt", &MenuTranslate::BonusTxt)
        .field("OcenkaTxt", &MenuTranslate::OcenkaTxt)
        .field("OtsivTxt", &MenuTranslate::OtsivTxt)
        .field("UsloviaIspTxt", &MenuTranslate::UsloviaIspTxt)
        .field("PolitikaTxt", &MenuTranslate::PolitikaTxt)
        .field("ShareTxt", &MenuTranslate::ShareTxt);
}

void MenuTranslate::start() {
    eng::PrefStore& prefs = world().prefs();
    // An absent key is stored as English. From then on the key exists, so a later
    // hasKey("Translate") test no longer sees a fresh store.
    if (!prefs.hasKey("Translate")) prefs.setInt("Translate", 0);
    Value = prefs.getInt("Translate");
    if (Value != 0) return;
    // Each row pairs a label with its own text. A new label needs a row here as well as a field
    // entry in the registration above.
    const std::pair<eng::ComponentRef<eng::Text>*, const loc::TwoLang*> rows[] = {
        {&SoundTxt, &loc::Sound},         {&MusicTxt, &loc::Music},
        {&VibrationTxt, &loc::Vibration}, {&LanguageTxt, &loc::Language},
        {&BonusTxt, &loc::Bonus},         {&OcenkaTxt, &loc::Ocenka},
        {&OtsivTxt, &loc::Otsiv},         {&UsloviaIspTxt, &loc::UsloviaIsp},
        {&PolitikaTxt, &loc::Politika},   {&ShareTxt, &loc::Share},
    };
    // Value is 0 by now, so the index picks the English entry; labels that are not assigned are
    // skipped.
    for (auto [field, table] : rows)
        if (auto* text = field->get()) text->text = std::string((*table)[Value]);
}

}  // namespace trickery
