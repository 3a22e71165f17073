#pragma once
// Every text of every scene, in every language, laid out with the game's fonts: a text that
// overflows its box or runs into a control or text beside it is an asset fault, so
// `trickery --check-assets` reports it with the scene or prefab, the object, the language and
// the words.
#include <string>
#include <vector>

#include "engine/text_layout.h"

namespace trickery::loc {

/// Plays each scene of the scene list under `assetRoot` once per language (the stored
/// "Translate" value), so that the components write their texts from the tables, then shows
/// every panel (menu, notices, win panel, map, ...) and checks every text (eng::checkTextFit).
/// One line per fault:
///   prefabs/menu.json: MainMenu (1)/Main/Face/ShareTxt [ru] "Поделиться": runs into ...
std::vector<std::string> checkTextsFit(const std::string& assetRoot,
                                       const eng::TextMetrics& metrics);

}  // namespace trickery::loc
