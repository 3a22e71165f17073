/*
 * Gives the monkey run its button names and one shortcut, and judges the game's state. observe()
 * counts wins from trace lines; check() returns the first broken rule as text, or an empty string.
 * They share secondWin_, which is never cleared, so a double win is reported by every later check.
 */
#include "monkey/GameMonkeyRules.h"

#include <nlohmann/json.hpp>

#include "engine/prefs.h"
#include "engine/world.h"
#include "levels/LevelScript.h"
#include "shell/PrefKeys.h"

namespace trickery {

std::vector<std::string> GameMonkeyRules::buttons() const {
    return {"HintButton",    "SkipButton",       "RestartButton",   "MenuButton",
            "MapButton",     "NextLevel1",       "WatchAds1",       "NextLevel2",
            "WatchAds2",     "BrainCloseButton", "CloseTabButton",  "CloseTab2Button",
            "AdCloseButton", "MenuCloseButton",  "MapCloseButton",  "BonusButton",
            "MusicButton",   "SoundButton",      "VibrationButton", "LanguageButton",
            "RateButton",    "ShareButton",      "LevelButton1",    "LevelButton2"};
}

std::vector<std::pair<std::string, std::string>> GameMonkeyRules::buttonPairs() const {
    return {{"NextLevel1", "WatchAds1"}, {"NextLevel2", "WatchAds2"}};
}

std::vector<std::string> GameMonkeyRules::shortcuts() const {
    return {"win the level"};
}

void GameMonkeyRules::takeShortcut(eng::World& world, const std::string&) {
    auto scripts = world.findAll<LevelScript>();
    if (!scripts.empty()) scripts.front()->Win();
}

void GameMonkeyRules::observe(eng::World&, const std::string& line) {
    // Only the two kinds of line that matter are parsed.
    const bool scene = line.find("\"ev\":\"scene\"") != std::string::npos;
    // Counting only the attribution service's line keeps an ending that another service also logs
    // from counting twice.
    const bool ended = line.find("\"Level ended: ") != std::string::npos &&
                       line.find("\"service\":\"attribution\"") != std::string::npos;
    if (!scene && !ended) return;
    // With exceptions turned off, malformed text gives a discarded value, which is skipped below.
    auto json = nlohmann::json::parse(line, nullptr, false);
    if (json.is_discarded()) return;
    if (scene) {
        scene_ = json.value("index", -1);
        // Each scene line starts a new count, so replaying a level and winning again is no
        // violation.
        wins_ = 0;
        return;
    }
    if (json.value("ev", "") != "analytics") return;
    // Only the first double win is recorded; later ones do not overwrite its text.
    if (++wins_ == 2 && secondWin_.empty())
        secondWin_ = "level " + std::to_string(scene_) + " ended twice after one start (" +
                     json.value("name", "") + ")";
}

std::string GameMonkeyRules::check(eng::World& world) {
    if (!secondWin_.empty()) return secondWin_;
    const eng::PrefStore& prefs = world.prefs();
    if (prefs.getInt(keys::BrainX) < 0)
        return "\"BrainX\" is negative: " + std::to_string(prefs.getInt(keys::BrainX));
    const int maxLevel = prefs.getInt(keys::MaxLevel);
    // The first check has nothing to compare with and only records. After a drop from 5 to 3 the
    // stored 5 stays, so the report repeats until the value recovers.
    if (maxLevelSeen_ && maxLevel < maxLevel_)
        return "\"MaxLevel\" went back from " + std::to_string(maxLevel_) + " to " +
               std::to_string(maxLevel);
    maxLevel_ = maxLevel;
    maxLevelSeen_ = true;
    return {};
}

}  // namespace trickery
