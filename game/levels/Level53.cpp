/*
 * Runs a puzzle whose steps are tied together by three values: b blocks the hook during a
 * transformation, value counts the completed ones, and val closes the hook after its success. A
 * hook press needs b set to swing and value above zero to win.
 */
#include "levels/Level53.h"

#include "engine/world.h"

namespace trickery {

void Level53::OpenButton() {
    show(g1, false);
    show(g2);
    show(b1, false);
    show(b2);
}

void Level53::PlusValue() {
    startSequence(transform());
}

// The pictures swap and the count rises only after the wait, so a transformation in progress does
// not yet satisfy ClickHook().
eng::Task Level53::transform() {
    if (eng::Animator* a = anim3.get()) a->Play(kTransformState);
    b = false;
    co_await eng::wait(kTransformTime);
    show(ob1, false);
    show(ob2);
    b = true;
    ++value;
}

void Level53::ClickHook() {
    // Once val is 1 further presses do nothing, so neither the clips nor the win can be started
    // again from here.
    if (!b || val == 1) return;
    if (eng::Animation* a = anim.get()) a->play(kHookClip);
    playLevelSound();        // the swing is heard, right or wrong
    // This test comes after the swing and its sound, so a press made too early still gets an
    // answer from the hook.
    if (value == 0) return;  // nothing transformed yet: the hook only swings
    if (eng::Animation* a = anim2.get()) a->play(kSuccessClip);
    val = 1;
    Win();
}

// Marker 1 s after the hook, then 1.5 s; the overlay goes with the in-level panel.
WinForm Level53::winForm() {
    WinForm form = WinForm::lateLookup(kMarkerWait, kPanelWait);
    form.steps[1].actions.push_back({WinOp::ShowMarker, {}});
    // Inserted at the front of the last step, so the overlay is hidden before that step's other
    // actions run. That step comes 1 + 1.5 = 2.5 s after the hook succeeds.
    form.steps[2].actions.insert(form.steps[2].actions.begin(),
                                 {WinOp::Hook, [this] { show(bg, false); }});
    return form;
}

ENG_COMPONENT(Level53) {
    levelScriptFields(t, {.ok = "Ok", .gms = nullptr});
    t.field("g1", &Level53::g1)
        .field("g2", &Level53::g2)
        .field("b1", &Level53::b1)
        .field("b2", &Level53::b2)
        .field("ob1", &Level53::ob1)
        .field("ob2", &Level53::ob2)
        .field("bg", &Level53::bg)
        .field("anim", &Level53::anim)
        .field("anim2", &Level53::anim2)
        .field("anim3", &Level53::anim3)
        .field("value", &Level53::value)
        .field("b", &Level53::b)
        .field("val", &Level53::val);
    t.op("OpenButton", &Level53::OpenButton)
        .op("PlusValue", &Level53::PlusValue)
        .op("ClickHook", &Level53::ClickHook)
        .op("closeimg", &Level53::closeimg);
    t.clipsUsed({Level53::kHookClip, Level53::kSuccessClip, Level53::kTransformState});
}

}  // namespace trickery
