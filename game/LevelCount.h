#pragma once
// How many levels the game has: scenes 1 to kLevelCount follow the intro (scene 0). Everything
// that needs the count (texts, the map, the last-level rule, --level) takes it from here.

namespace trickery {

inline constexpr int kLevelCount = 60;

}  // namespace trickery
