#pragma once
// trickery --headless --monkey SECONDS: random play on the game with its invariants checked.
#include <string>

#include "headless_session.h"
#include "options.h"

namespace app {

/// Plays for o.monkey seconds of game time from scene 0 (then --level, if given) with seed
/// o.seed (1 when absent). 0 when every check held; 1, after printing the seed and the step,
/// when one broke; 2 when the game could not start.
int runMonkey(const Options& o, const std::string& assets, const PrefsOpener& openPrefs);

}  // namespace app
