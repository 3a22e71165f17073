/*
 * Checks a number answer in two ways. Plus, Minus and Reset change Score and redraw it, and Press
 * compares it with Value; ValueCheker instead compares the entered text with Value printed as a
 * string. A right answer on either path starts the win and sets win. A wrong one makes Press
 * animate the cross and vibrate, while ValueCheker shows the bad-answer marker.
 */
#include "levels/Level31.h"

#include <charconv>
#include <cmath>

#include "engine/animation.h"
#include "engine/world.h"
#include "menu/Vibration.h"
#include "shell/GameManager.h"
#include "shell/PrefKeys.h"

namespace trickery {

WinForm Level31::winForm() {
    WinForm form = WinForm::lateLookup(wait, kMarkerWait);
    // The marker joins the second step, so the form built by lateLookup must have at least two.
    form.steps[1].actions.push_back({WinOp::ShowMarker, {}});
    return form.atLast([this] { show(textwin, false); });
}

void Level31::start() {
    Score = 0;
    showScore();
}

void Level31::showScore() {
    if (scoreTxt) scoreTxt->text = std::to_string(Score);
}

void Level31::Plus() {
    ++Score;
    showScore();
}

void Level31::Minus() {
    --Score;
    showScore();
}

void Level31::Reset() {
    Score = 0;
    showScore();
}

void Level31::Press() {
    // Score is a whole number compared as a float, so only a whole Value can be reached with the
    // counter: 3 matches 3.0f, and nothing matches 2.5f.
    if (static_cast<float>(Score) == Value) {
        Win();
        win = true;  // a level watching the answer (the safe of Level55) sees it as ValueCheker's
        return;
    }
    wrongPress();
}

void Level31::wrongPress() {
    eng::Object* cross = X.get();
    if (cross) {
        if (auto* anim = cross->get<eng::Animation>()) {
            // A cross still fading from the last press pops again.
            anim->stop("Xanim");
            anim->play("Xanim");
        }
    }
    Vibration::Vibrate(world());
    // Only the sound depends on the cross and the sound setting; the vibration above is requested
    // on every wrong press.
    if (cross && keys::soundOn(world().prefs()))
        if (auto* sound = cross->get<eng::AudioSource>()) sound->play();
}

void Level31::ValueCheker() {
    if (eng::Object* panel = world().find("GamePanel"))
        if (auto* gm = panel->get<GameManager>()) gm->ClickSound();
    // An exact match of strings: for Value 3 the text "3" is right, while "3.0" and " 3" are
    // wrong.
    if (enteredText() == formatValue(Value)) {
        Win();
        win = true;
        return;
    }
    // A badAnswerClick set on the level takes precedence over the shared Instance. The result can
    // still be null, hence the test below.
    BadAnswerClick* bad = badAnswerClick ? badAnswerClick.get() : BadAnswerClick::Instance;
    eng::Object* at = targetPos ? targetPos.get() : &object();
    if (bad && at) {
        eng::Vec3 p = at->position();
        // PlayBad is given a screen point, so the world position is converted first, without its
        // z.
        bad->PlayBad(world().camera().worldToScreen({p.x, p.y}));
    }
}

std::string Level31::formatValue(float value) {
    // 17.0f gives "17". The 1e9 bound keeps the cast to long long in range, and infinities and NaN
    // fall through to to_chars.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e9f)
        return std::to_string(static_cast<long long>(value));
    char buf[32];
    // Writes the shortest text that reads back as the same float, so 2.5f gives "2.5". No
    // terminator is written, so the string's end comes from res.ptr.
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::string Level31::enteredText() const {
    eng::Object* o = textScore.get();
    // A missing object reads as empty text, which is always a wrong answer because formatValue
    // returns at least one character.
    if (!o) return {};
    if (auto* field = o->get<eng::InputField>()) return field->text;
    // The text element inside an input field shows the field's text; read the field itself.
    if (eng::Object* parent = o->parent())
        if (auto* field = parent->get<eng::InputField>()) return field->text;
    if (auto* text = o->get<eng::Text>()) return text->text;
    return {};
}

ENG_COMPONENT(Level31) {
    levelScriptFields(t, {.gms = nullptr});
    t.field("Value", &Level31::Value)
        .field("Score", &Level31::Score)
        .field("scoreTxt", &Level31::scoreTxt)
        .field("textScore", &Level31::textScore)
        .field("X", &Level31::X)
        .field("badAnswerClick", &Level31::badAnswerClick)
        .field("targetPos", &Level31::targetPos)
        .field("wait", &Level31::wait)
        .field("textwin", &Level31::textwin)
        .field("win", &Level31::win)
        .op("Plus", &Level31::Plus)
        .op("Minus", &Level31::Minus)
        .op("Reset", &Level31::Reset)
        .op("Press", &Level31::Press)
        .op("ValueCheker", &Level31::ValueCheker);
    t.clipsUsed({"Xanim"});
}

}  // namespace trickery
