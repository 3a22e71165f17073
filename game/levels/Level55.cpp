/*
 * Picks a code at random, gives it to the linked level31 and blinks it on the lamps until level31
 * reports a win. The digits entered live in level31's text, which Digit() and Reset() edit, so no
 * second copy has to be kept in step. Once the win is seen, the lamps stop, input is ignored and
 * the safe is shown open.
 */
#include "levels/Level55.h"

#include "engine/object.h"
#include "engine/render.h"
#include "engine/sequence.h"
#include "engine/world.h"

namespace trickery {

void Level55::start() {
    value = kCodes[world().random().range(0, static_cast<int>(kCodes.size()))];
    // The text form must be ready before showCode() starts, as the lamps are driven by its
    // characters.
    str = std::to_string(value);
    if (level31) level31->Value = static_cast<float>(value);
    startSequence(showCode());
}

bool Level55::open() const {
    // Without a linked level31 this stays false, so the lamps go on blinking and the safe stays
    // shut.
    return level31 && level31->win;
}

eng::Task Level55::showCode() {
    // One round lights the lamps in the code's order, the next lamp as the last goes out; the
    // rounds repeat, so a player who missed a lamp can watch again.
    while (!open()) {
        // For "3142" the lamps light in the order 3, 1, 4, 2, and a round lasts four times waiter
        // plus pause. A win in the middle of a round ends it after the current lamp has gone out,
        // so no lamp is left lit.
        for (std::size_t i = 0; i < str.size() && !open(); ++i) {
            light(str[i], true);
            co_await eng::wait(waiter);
            light(str[i], false);
        }
        if (!open()) co_await eng::wait(pause);
    }
}

void Level55::light(char c, bool on) {
    const eng::ObjectRef* lit[] = {&Lon1, &Lon2, &Lon3, &Lon4};
    const eng::ObjectRef* unlit[] = {&Loff1, &Loff2, &Loff3, &Loff4};
    // Maps a digit to an array index: '3' - '1' = 2, the third lamp. A '0' gives -1 and is
    // rejected by the range check before the arrays are read.
    int lamp = c - '1';
    if (lamp < 0 || lamp >= kLamps) return;
    LevelScript::show(*unlit[lamp], !on);
    LevelScript::show(*lit[lamp], on);
}

void Level55::update() {
    // The win is polled each frame, since level31 does not call back into this script.
    if (!open()) return;
    LevelScript::show(OpenSafe, true);
    LevelScript::show(CloseSafe, false);
}

std::string Level55::entered() const {
    return level31 ? level31->enteredText() : std::string();
}

void Level55::setEntered(const std::string& code) {
    if (!level31) return;
    eng::Object* o = level31->textScore.get();
    if (!o) return;
    if (auto* text = o->get<eng::Text>()) text->text = code;
}

void Level55::Digit(int digit) {
    // Only digits that have a lamp are accepted, so the entry cannot hold a character the code
    // could never show.
    if (open() || digit < 1 || digit > kLamps) return;
    std::string code = entered();
    if (static_cast<int>(code.size()) >= kLamps) return;  // the code has one digit per lamp
    // The sum is an int, and the cast makes it a character again: "12" with digit 3 becomes "123".
    setEntered(code + static_cast<char>('0' + digit));
}

void Level55::Reset() {
    // An opened safe keeps its entered code on display.
    if (open()) return;
    setEntered({});
}

ENG_COMPONENT(Level55) {
    t.field("level31", &Level55::level31)
        .field("waiter", &Level55::waiter)
        .field("pause", &Level55::pause)
        .field("value", &Level55::value)
        .field("str", &Level55::str)
        .field("OpenSafe", &Level55::OpenSafe)
        .field("CloseSafe", &Level55::CloseSafe);
    t.field("Lon1", &Level55::Lon1)
        .field("Lon2", &Level55::Lon2)
        .field("Lon3", &Level55::Lon3)
        .field("Lon4", &Level55::Lon4)
        .field("Loff1", &Level55::Loff1)
        .field("Loff2", &Level55::Loff2)
        .field("Loff3", &Level55::Loff3)
        .field("Loff4", &Level55::Loff4);
    t.op("Digit", &Level55::Digit).op("Reset", &Level55::Reset);
}

}  // namespace trickery
