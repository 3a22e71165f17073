#pragma once
// Derives the interface language from the device's system language and stores it under
// "Translate": English for an English device, Russian for every other. It overwrites the key
// whenever it starts, so the scenes carry it where it runs only on a fresh install.
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "localization/LeanLanguage.h"

namespace trickery {

class LangInitial : public eng::Component {
  public:
    std::vector<LeanLanguage> languages;

    std::vector<LeanLanguage>& Languages() { return languages; }
    /// The name of the last record whose name, or one of whose culture codes, equals `alias`.
    std::optional<std::string> FindLanguageName(const std::string& alias) const;
    void start() override;

    /// The two records English and Russian with their culture codes.
    static std::vector<LeanLanguage> table();
};

}  // namespace trickery
