#pragma once
// Level 15's loose word: the word the task line stops before, in the language of the game. A
// language switch rewrites it, and its touch area is fitted to the word as drawn, so the short
// "Hint" and the long "подсказку" are both grabbed where they show.
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/render.h"

namespace trickery {

class Level52Word : public eng::Component {
  public:
    static constexpr std::string_view kEnglish = "Hint";
    static constexpr std::string_view kRussian = "подсказку";
    static constexpr float kPadding = 30;  ///< around the word, so a finger finds it

    eng::ComponentRef<eng::Text> word;  ///< the word's text (default: on this object)

    /// The word for a "Translate" value; empty for values other than 0 and 1 (the scene's text
    /// stays then).
    static std::string_view wordFor(int translate);

    void start() override;
    void update() override;

  private:
    void write(int translate);
    void fit();
    int written_ = -2;  ///< the "Translate" value last written (-2: none yet)
};

}  // namespace trickery
