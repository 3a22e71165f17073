#include "sdl/languages.h"

#include <array>
#include <cctype>
#include <utility>

namespace sdl {

namespace {
// English names, spelled the way the game's language setting expects them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 42> kNames{{
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},       {"cs", "Czech"},         {"da", "Danish"},     {"de", "German"},
    {"el", "Greek"},         {"en", "English"},       {"es", "Spanish"},    {"et", "Estonian"},
    {"eu", "Basque"},        {"fi", "Finnish"},       {"fo", "Faroese"},    {"fr", "French"},
    {"he", "Hebrew"},        {"hr", "SerboCroatian"}, {"hu", "Hungarian"},  {"id", "Indonesian"},
    {"is", "Icelandic"},     {"it", "Italian"},       {"ja", "Japanese"},   {"ko", "Korean"},
    {"lt", "Lithuanian"},    {"lv", "Latvian"},       {"nb", "Norwegian"},  {"nl", "Dutch"},
    {"nn", "Norwegian"},     {"no", "Norwegian"},     {"pl", "Polish"},     {"pt", "Portuguese"},
    {"ro", "Romanian"},      {"ru", "Russian"},       {"sk", "Slovak"},     {"sl", "Slovenian"},
    {"sr", "SerboCroatian"}, {"sv", "Swedish"},       {"th", "Thai"},       {"tr", "Turkish"},
    {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
}};
}  // namespace

std::string languageName(std::string_view code) {
    std::string lang;
    for (char c : code) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (lang == "zh") return "Chinese";
    for (const auto& [k, name] : kNames)
        if (k == lang) return std::string(name);
    return {};
}

std::string systemLanguageFrom(const std::vector<std::string>& codes) {
    if (codes.empty()) return "English";
    // A locale the table does not know is a language of its own, not English: the game's
    // detection then treats it as it treats every language but English.
    std::string name = languageName(codes.front());
    return name.empty() ? "Unknown" : name;
}

}  // namespace sdl
