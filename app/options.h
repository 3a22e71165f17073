#pragma once
// The command line (see --help).
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool help = false, version = false, headless = false, checkAssets = false;
    bool analyticsReport = false;
    std::string script, trace, prefsDir, assets, systemLanguage = "English";
    std::optional<int> level;
    std::optional<unsigned> seed;
    std::string screenshot;
    double screenshotAfter = 0;
    double monkey = 0;  ///< seconds of random play (--monkey), 0 = none
};

/// Parses argv; on a bad argument returns nullopt and fills `error`.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string* error);
extern const char* const kUsage;

}  // namespace app
