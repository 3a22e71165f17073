#pragma once
// Locale codes ("ru", "pt_BR") to the English language names the game expects ("Russian").
#include <string>
#include <string_view>
#include <vector>

namespace sdl {

/// The English name of a language code, ignoring case and any country part; empty when unknown.
std::string languageName(std::string_view code);

/// The first preferred locale's language: "English" when there is none, "Unknown" when the
/// table does not know it.
std::string systemLanguageFrom(const std::vector<std::string>& preferredCodes);

}  // namespace sdl
