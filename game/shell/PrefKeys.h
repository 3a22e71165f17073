#pragma once
// The persisted keys and the small rules every reader of them shares. Values are read at the
// moment they are needed and written back at once; nothing here caches.
#include <limits>
#include <string>

#include "LevelCount.h"
#include "engine/prefs.h"

namespace trickery::keys {

inline constexpr const char* BrainX = "BrainX";        // hint balance
inline constexpr const char* MaxLevel = "MaxLevel";    // highest level completed or paid-skipped
inline constexpr const char* Level0 = "level0";        // always "true", never read
inline constexpr const char* Translate = "Translate";  // 0 English, 1 Russian
inline constexpr const char* Sound = "Sound";          // 0 on, 1 off
inline constexpr const char* Music = "Music";          // 0 on, 1 off
inline constexpr const char* Vibration = "Vibration";  // 0 on, 1 off (only exactly 1 is off)
inline constexpr const char* Keys = "Keys";            // created, never read
inline constexpr const char* RegionType = "RegionType";

inline constexpr const char* True = "true";
inline constexpr const char* False = "false";

/// The last level scene; there is no scene after it.
inline constexpr int kLastLevel = kLevelCount;

/// The flag key of level n: "level" + n in plain decimal ("level7").
inline std::string level(int n) {
    return "level" + std::to_string(n);
}

/// Only the exact text "true" opens a level.
inline bool levelOpen(const eng::PrefStore& prefs, int n) {
    return prefs.getString(level(n)) == True;
}

/// Writes `value` under `key` only when the key is absent.
inline void createInt(eng::PrefStore& prefs, const char* key, int value = 0) {
    if (!prefs.hasKey(key)) prefs.setInt(key, value);
}

/// `value` + `delta`, held at the ends of int instead of wrapping: a balance at its largest
/// stays there after a reward, and a negative one read from a damaged file cannot underflow.
inline int saturatingAdd(int value, int delta) {
    const long long sum = static_cast<long long>(value) + delta;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

/// Adds `delta` to the integer under `key` (0 when absent), saturating; returns the new value.
inline int addInt(eng::PrefStore& prefs, const char* key, int delta) {
    const int value = saturatingAdd(prefs.getInt(key), delta);
    prefs.setInt(key, value);
    return value;
}

inline bool soundOn(const eng::PrefStore& prefs) {
    return prefs.getInt(Sound) == 0;
}
inline bool vibrationOn(const eng::PrefStore& prefs) {
    return prefs.getInt(Vibration) != 1;
}
inline bool russian(const eng::PrefStore& prefs) {
    return prefs.getInt(Translate) != 0;
}

}  // namespace trickery::keys
