/*
 * Runs the win sequences of the level scripts: win starts run as a coroutine, which performs the
 * actions of each step in order and waits between steps. The remaining methods are helpers for
 * scene moves, sound, answers and visibility.
 */
#include "levels/LevelScript.h"

#include "engine/world.h"
#include "shell/LevelFlow.h"
#include "shell/PrefKeys.h"

namespace trickery {

eng::Sequence LevelScript::win(WinForm form) {
    return startSequence(run(std::move(form)));
}

// The form is taken by value so that the coroutine keeps its own steps alive across the waits.
eng::Task LevelScript::run(WinForm form) {
    for (std::size_t i = 0; i < form.steps.size(); ++i) {
        for (const WinAction& a : form.steps[i].actions) perform(a);
        // The last step's wait is ignored, since nothing follows it.
        if (i + 1 < form.steps.size()) co_await eng::wait(form.steps[i].wait);
    }
}

void LevelScript::perform(const WinAction& action) {
    switch (action.op) {
        case WinOp::FindPanel:
            // Fills Gms for a Finish in a later step; FinishLate does its own lookup and leaves
            // Gms alone.
            Gms = eng::ObjectRef(world().find("GamePanel"));
            break;
        case WinOp::ShowMarker:
            show(OK);
            break;
        case WinOp::Finish:
            show(Panel);
            show(Gms, false);
            break;
        case WinOp::FinishLate:
            show(Panel);
            if (eng::Object* panel = world().find("GamePanel")) panel->setActive(false);
            break;
        case WinOp::Hook:
            if (action.hook) action.hook();
            break;
    }
}

void LevelScript::Restart() {
    world().loadScene(world().sceneIndex());
}

void LevelScript::LastLevel() {
    loadLevelAfter(world(), world().sceneIndex());
}

void LevelScript::playLevelSound() {
    if (keys::soundOn(world().prefs()) && aus) aus->playOneShot(auc);
}

bool LevelScript::checkAnswer(eng::InputField* field, std::string_view answer) {
    if (!field) return false;
    if (field->text == answer) {
        Win();
        return true;
    }
    // The message replaces what the player typed, in the language that the Translate preference
    // selects.
    field->setText(std::string(wrongAnswerText(world().prefs().getInt(keys::Translate))));
    return false;
}

std::string_view LevelScript::wrongAnswerText(int translate) {
    return translate == 1 ? "Неверно" : "Wrong";
}

void LevelScript::destroyObject(const eng::ObjectRef& ref) {
    if (eng::Object* o = ref.get()) world().destroy(o);
}

void LevelScript::show(const eng::ObjectRef& ref, bool visible) {
    if (eng::Object* o = ref.get()) o->setActive(visible);
}

}  // namespace trickery
