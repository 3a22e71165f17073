/*
 * A repeating timer and the player's taps lead to the same two outcomes, chosen by val: a wobble
 * with a flash while the stake is in place, or the roll and the win once it is away. The pull
 * gesture and imitaded() both end in pulled(), which sets val but leaves the roll to the next tick
 * or tap.
 */
#include "levels/Level54.h"

#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"

namespace trickery {

void Level54::start() {
    isFinish = false;
    count_ = {};
}

void Level54::update() {
    if (timer <= 0) {
        // The timer is set afresh, not added to, so time overshot is dropped: at -0.01 it becomes
        // 2, not 1.99. The first tick uses the longer kFirstTick.
        timer = kTickEvery;
        if (val == 1) {
            roll();
            Win();
        } else {
            threaten();
        }
    }
    timer -= static_cast<float>(world().time().deltaTime);
    // The gesture is read after the tick, so a pull that completes in this frame is acted on by a
    // later one. With 1.2 s left on the timer, the ball rolls about 1.2 s later unless it is
    // tapped first.
    bool done = pull_.update(world().input(), count_.value, isFinish, object());
    sensitivity = pull_.sensitivity;
    if (done) pulled();
}

void Level54::ClickBall() {
    // A tap leaves the timer alone, so a timed wobble can follow soon after a tapped one.
    if (val != 1) {
        threaten();
        return;
    }
    // The ball rolls once; a tap after the roll changes nothing.
    if (b) return;
    roll();
    Win();
}

void Level54::imitaded() {
    // The gesture is handed this same flag, so a stake already pulled is not pulled a second time
    // here.
    if (isFinish) return;
    isFinish = true;
    if (auto* box = object().get<eng::BoxCollider>()) box->setEnabled(false);
    pulled();
}

void Level54::pulled() {
    if (eng::Animation* a = anim2.get()) a->play(kPulled);
    val = 1;
}

void Level54::roll() {
    // Ticks go on after the pull and come here each time; the guard keeps the roll clip from
    // starting over.
    if (b) return;
    b = true;
    if (eng::Animation* a = anim1.get()) a->play(kRoll);
}

void Level54::threaten() {
    if (eng::Animation* a = anim1.get()) a->play(kWobble);
    startSequence(flash());
}

// The flash art shows from 0.5 s to 0.75 s after the wobble starts, then the usual art returns.
eng::Task Level54::flash() {
    co_await eng::wait(kFlashDelay);
    setArt(sp2);
    co_await eng::wait(kFlashLength);
    setArt(sp1);
}

void Level54::setArt(const std::string& art) {
    eng::Object* o = obj.get();
    // An empty art name keeps the current picture, so a ball without flash art only wobbles.
    if (!o || art.empty()) return;
    if (auto* sprite = o->get<eng::Sprite>())
        sprite->art = art;
    else if (auto* image = o->get<eng::Image>())
        image->art = art;
}

// The tick 1.8 s after the roll starts (the ball is down by then), the win panel 1.5 s later.
WinForm Level54::winForm() {
    WinForm form = WinForm::lateLookup(kMarkerWait, kPanelWait);
    form.steps[1].actions.push_back({WinOp::ShowMarker, {}});
    return form;
}

ENG_COMPONENT(Level54) {
    levelScriptFields(t, {.gms = nullptr});
    t.field("anim1", &Level54::anim1)
        .field("anim2", &Level54::anim2)
        .field("obj", &Level54::obj)
        .asset("sp1", "art", &Level54::sp1)
        .asset("sp2", "art", &Level54::sp2)
        .field("timer", &Level54::timer)
        .field("val", &Level54::val)
        .field("b", &Level54::b)
        .field("isFinish", &Level54::isFinish)
        .field("sensitivity", &Level54::sensitivity)
        .op("PressDown", &Level54::PressDown)
        .op("Pressup", &Level54::Pressup)
        .op("ClickBall", &Level54::ClickBall)
        .op("imitaded", &Level54::imitaded);
    t.clipsUsed({Level54::kWobble, Level54::kPulled, Level54::kRoll});
}

}  // namespace trickery
