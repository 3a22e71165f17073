/*
 * Maps the device's language name to the stored number 0 for English or 1 for anything else.
 * start() fills the language list, searches it for the device's value and overwrites the
 * preference with the result.
 */
#include "localization/LangInitial.h"

#include "engine/prefs.h"
#include "engine/registry.h"
#include "engine/world.h"

namespace trickery {

ENG_COMPONENT(LangInitial) {}

std::vector<LeanLanguage> LangInitial::table() {
    LeanLanguage english;
    english.Name = "English";
    english.Cultures() = {"en",    "en-GB",    "en-US", "en-AU", "en-CA", "en-NZ", "en-IE", "en-ZA",
                          "en-JM", "en-en029", "en-BZ", "en-BZ", "en-TT", "en-ZW", "en-PH"};
    LeanLanguage russian;
    russian.Name = "Russian";
    russian.Cultures() = {"ru", "ru-RU"};
    return {english, russian};
}

std::optional<std::string> LangInitial::FindLanguageName(const std::string& alias) const {
    // The search runs backwards, so the last match wins. "en-US" passes the Russian record and
    // returns "English"; "French" matches nothing. The comparison is exact, including case.
    for (auto it = languages.rbegin(); it != languages.rend(); ++it) {
        if (it->Name == alias) return it->Name;
        // Cultures() would create a missing list, which a const method cannot do; culturesIfSet()
        // only looks.
        if (const auto* cultures = it->culturesIfSet())
            for (auto c = cultures->rbegin(); c != cultures->rend(); ++c)
                if (*c == alias) return it->Name;
    }
    return std::nullopt;
}

void LangInitial::start() {
    eng::PrefStore& prefs = world().prefs();
    prefs.setInt("Translate", 1);
    // Must come before the search, which would find nothing in an empty list.
    languages = table();
    auto name = FindLanguageName(world().device().systemLanguage());
    prefs.setInt("Translate", name && *name == "English" ? 0 : 1);
}

}  // namespace trickery
