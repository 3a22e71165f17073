#pragma once
// --check-assets' text check with the fonts the window draws with (the built-in widths when the
// build has no SDL_ttf or the fonts are missing).
#include <string>
#include <vector>

namespace app {

/// Every text of every scene that does not fit, one line each; `note` says which widths were
/// used.
std::vector<std::string> checkTexts(const std::string& assets, std::string& note);

}  // namespace app
