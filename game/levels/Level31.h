#pragma once
// A number answer: the player sets a counter with plus and minus and presses, or confirms a
// text that must read as the answer. Serves several levels, each with its own `Value`.
#include <string>

#include "engine/render.h"
#include "levels/LevelScript.h"
#include "menu/BadAnswerClick.h"

namespace trickery {

class Level31 : public LevelScript {
  public:
    static constexpr double kMarkerWait = 2.0;

    float Value = 0;  ///< the right answer
    int Score = 0;    ///< the counter
    eng::ComponentRef<eng::Text> scoreTxt;
    eng::ObjectRef textScore;  ///< the answer ValueCheker tests: an input field or a text
    eng::ObjectRef X;          ///< the cross of a wrong press (clip "Xanim", own audio source)
    eng::ComponentRef<BadAnswerClick> badAnswerClick;
    eng::ObjectRef targetPos;  ///< where the wrong-tap marker of a wrong text shows
    float wait = 0.3f;         ///< first wait of the win sequence
    eng::ObjectRef textwin;    ///< hidden with the in-level panel
    bool win = false;          ///< Press or ValueCheker accepted the answer

    // Waits `wait`, shows the marker, waits 2 s, then shows the win panel and hides whatever
    // "GamePanel" is active and `textwin`.
    WinForm winForm() override;
    void start() override;

    void Plus();
    void Minus();
    void Reset();
    void Press();
    void ValueCheker();

    /// `Value` as the platform prints a number: a whole number has no decimals ("3").
    static std::string formatValue(float value);
    /// What the player entered on `textScore`: an input field's own text (never its placeholder
    /// or caret), else the text element's words.
    std::string enteredText() const;

  private:
    void showScore();
    void wrongPress();
};

}  // namespace trickery
