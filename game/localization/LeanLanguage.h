#pragma once
#include <optional>
#include <string>
#include <vector>

namespace trickery {

/// A language and the culture codes that name it.
struct LeanLanguage {
    std::string Name;
    /// The culture list; reading it when none is set stores an empty one.
    std::vector<std::string>& Cultures() {
        if (!cultures_) cultures_.emplace();
        return *cultures_;
    }
    bool hasCultures() const { return cultures_.has_value(); }
    const std::vector<std::string>* culturesIfSet() const {
        return cultures_ ? &*cultures_ : nullptr;
    }

  private:
    std::optional<std::vector<std::string>> cultures_;
};

}  // namespace trickery
