#pragma once
// What a monkey run (trickery --headless --monkey) presses and checks in this game: the shell's
// buttons and notices, both win buttons together, the ad screens; and after every frame that a
// level start ends in at most one win, the hint balance "BrainX" never goes below 0 and
// "MaxLevel" never goes back.
#include <string>
#include <utility>
#include <vector>

#include "engine/monkey.h"

namespace trickery {

class GameMonkeyRules : public eng::MonkeyRules {
  public:
    std::vector<std::string> buttons() const override;
    std::vector<std::pair<std::string, std::string>> buttonPairs() const override;
    /// "win the level": the level script's win sequence, as its trick would start it.
    std::vector<std::string> shortcuts() const override;
    void takeShortcut(eng::World& world, const std::string& name) override;
    void observe(eng::World& world, const std::string& traceLine) override;
    std::string check(eng::World& world) override;

  private:
    int scene_ = -1;
    int wins_ = 0;           // "Level ended" since the scene's last start
    std::string secondWin_;  // set when a start ended in a second win
    int maxLevel_ = 0;       // the highest "MaxLevel" seen
    bool maxLevelSeen_ = false;
};

}  // namespace trickery
