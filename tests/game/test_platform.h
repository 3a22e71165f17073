#pragma once
// What the game's test worlds share: a platform on the real assets with in-memory preferences
// and a silent log, and counting trace lines.
#include <string>
#include <vector>

#include "engine/prefs.h"
#include "engine/world.h"

namespace gametest {

/// The real assets, `prefs` for preferences, `device` (none by default), no log output.
inline eng::Platform quietPlatform(eng::PrefStore& prefs, eng::Device* device = nullptr) {
    eng::Platform p;
    p.prefs = &prefs;
    p.device = device;
    p.assetRoot = TRICKERY_ASSET_DIR;
    p.log = [](const std::string&) {};
    return p;
}

/// How many of `lines` contain `part`.
inline int linesWith(const std::vector<std::string>& lines, const std::string& part) {
    int n = 0;
    for (auto& l : lines)
        if (l.find(part) != std::string::npos) ++n;
    return n;
}

}  // namespace gametest
