/*
 * Displays the static total that the weights change, and wins once when it is 10.
 */
#include "levels/Level42.h"

#include <charconv>

namespace trickery {

std::string Level42::numberText(float value) {
    // A float's shortest form fits easily in 32 characters, so the error code is not looked at.
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);  // shortest form: 10 -> "10"
    return std::string(buf, res.ptr);
}

void Level42::start() {
    Value = 0;
    won_ = false;
    display(Value);
}

void Level42::display(float value) {
    if (eng::Text* text = KG.get()) text->text = numberText(value);
}

void Level42::update() {
    if (won_) return;
    display(Value);
    // Compared exactly, after the display is written: 3.5 + 6.5 wins with "10" showing, 9.5 does
    // not.
    if (Value != kGoal) return;
    won_ = true;
    Value = kSpent;
    Win();
}

ENG_COMPONENT(Level42) {
    levelScriptFields(t);
    t.field("KG", &Level42::KG);
}

}  // namespace trickery
