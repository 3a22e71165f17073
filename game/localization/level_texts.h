#pragma once

#include <array>
#include <string_view>

#include "LevelCount.h"

namespace trickery::loc {

using trickery::kLevelCount;

// One text per level scene: entry i belongs to level i + 1 (scene 0, the intro, has none).
using LevelTexts = std::array<std::string_view, kLevelCount>;

// The in-level panel's tables; the menu writes the same two task tables into "textLevel".
extern const LevelTexts Leveltxt;     // English task lines
extern const LevelTexts LeveltxtRus;  // Russian task lines
extern const LevelTexts Brain;        // English hints; a few levels have none (empty)
extern const LevelTexts BrainRus;     // Russian hints

// `translate` is the stored "Translate" value: 0 English, 1 Russian. Any other value has no
// text, nor has a level outside 1..kLevelCount; both lookups then return an empty view.
std::string_view levelTask(int translate, int level);
std::string_view levelHint(int translate, int level);

// False where the panel writes nothing; tells "no text" apart from a level's empty hint.
bool hasLevelTexts(int translate, int level);

}  // namespace trickery::loc
