/*
 * Turns a tap that hits nothing useful on the playfield into a short wrong-answer marker with
 * sound and vibration. Each frame the touches go through a tap tracker, and a tap that misses
 * panels, colliders and controls spawns the marker. Separately, a restartable timer raises
 * CanShowAds once the pacing time has passed.
 */
#include "menu/BadAnswerClick.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/registry.h"
#include "engine/render.h"
#include "engine/world.h"
#include "menu/SoundManager2.h"
#include "menu/Vibration.h"
#include "shell/BackKey.h"

namespace trickery {

ENG_COMPONENT(BadAnswerClick) {
    t.clipsUsed({"Xanim"});
    t.field("badPrefab", &BadAnswerClick::badPrefab)
        .field("badParent", &BadAnswerClick::badParent)
        .field("detectSwipeOnlyAfterRelease", &BadAnswerClick::detectSwipeOnlyAfterRelease)
        .field("SWIPE_THRESHOLD", &BadAnswerClick::SWIPE_THRESHOLD);
}

void BadAnswerClick::awake() {
    Instance = this;
    InterstitialPacer::install(this);
}

void BadAnswerClick::start() {
    canShowX = true;
    allColliderOnScene.clear();
    // Colliders are gathered once, so one created later is not in the list; CheckColliders skips
    // references that have become null.
    for (eng::Collider* c : world().findAll<eng::Collider>()) allColliderOnScene.emplace_back(c);
    // Copied only here, so changing these fields after the start does not reach the tracker.
    taps_.detectSwipeOnlyAfterRelease = detectSwipeOnlyAfterRelease;
    taps_.SWIPE_THRESHOLD = SWIPE_THRESHOLD;
    CanShowAds = false;
    timer_ = startSequence(pacingWait());
}

void BadAnswerClick::onDestroy() {
    timer_.stop();
    // A newer instance may already have taken over in its awake, and its pointer must survive this
    // one's end.
    if (Instance == this) Instance = nullptr;
    InterstitialPacer::uninstall(this);
}

void BadAnswerClick::update() {
    if (!canShowX) return;
    const auto& touches = world().input().touches();
    // Judged where the press begins and kept until the next one: a press that closes a panel would
    // otherwise count as a playfield tap on release.
    for (const eng::Touch& t : touches)
        if (t.phase == eng::TouchPhase::Began)
            pressedInterface_ = hitsControl(t.position) || playfieldCovered();
    for (eng::Vec2 tap : taps_.track(touches)) onTap(tap);
}

void BadAnswerClick::onTap(eng::Vec2 screen) {
    if (pressedInterface_ || playfieldCovered()) return;
    if (!IsInRect(object(), screen)) return;
    if (CheckColliders(screen) || hitsControl(screen)) return;
    PlayBad(screen);
}

bool BadAnswerClick::playfieldCovered() const {
    for (const BackKey* key : world().findAll<BackKey>())
        if (key->anyPanelOpen()) return true;
    return false;
}

bool BadAnswerClick::IsInRect(const eng::Object& rectObject, eng::Vec2 screen) const {
    return rectObject.rect() && rectObject.screenPointInRect(screen);
}

// Colliders with a rect are tested in screen space without tolerance; the others at the tap and at
// four diagonal offsets. The view's full height, 2 * halfHeight, spans kScreenHeight pixels, so
// with a half height of 5 and a height of 1000, 15 pixels would become 0.15 units.
bool BadAnswerClick::CheckColliders(eng::Vec2 screen) const {
    const eng::Camera& cam = world().camera();
    eng::Vec2 w = cam.screenToWorld(screen);
    // The tolerance is meant in screen terms; 15 world units would cover the whole screen.
    float d = kTolerancePixels * 2 * cam.halfHeight / eng::kScreenHeight;
    const eng::Vec2 around[] = {{-d, -d}, {-d, d}, {d, -d}, {d, d}};
    bool hit = false;
    for (const auto& ref : allColliderOnScene) {
        eng::Collider* c = ref.get();
        if (!c) continue;
        if (c->object().rect()) {
            hit = IsInRect(c->object(), screen) || hit;
            continue;
        }
        bool near = c->overlapPoint(w);
        for (eng::Vec2 o : around) near = near || c->overlapPoint(w + o);
        hit = hit || near;
    }
    return hit;
}

// A tap on a button or a text field is a touch of the interface, not a wrong answer.
bool BadAnswerClick::hitsControl(eng::Vec2 screen) const {
    for (eng::Button* b : world().findAll<eng::Button>())
        if (b->enabled() && b->object().rect() && b->object().screenPointInRect(screen))
            return true;
    for (eng::InputField* f : world().findAll<eng::InputField>())
        if (f->enabled() && f->object().rect() && f->object().screenPointInRect(screen))
            return true;
    return false;
}

void BadAnswerClick::PlayBad(eng::Vec2 pos) {
    eng::Object* original = badPrefab.get();
    if (!original) return;
    eng::Object* copy = world().instantiate(*original, badParent.get());
    world().forceLayoutUpdate();
    copy->setLocalScale({0, 0, 1.252f});
    eng::Vec2 w = world().camera().screenToWorld(pos);
    copy->setPosition({w.x, w.y, 0});
    // Active before the clip and the sound start: an inactive source stays silent.
    copy->setActive(true);
    startSequence(markerSequence(copy->ref()));
}

// Takes a reference rather than a pointer because the marker may be destroyed during the
// one-second wait, so it is looked up again afterwards.
eng::Task BadAnswerClick::markerSequence(eng::ObjectRef marker) {
    if (auto* anim = marker->get<eng::Animation>()) anim->play("Xanim");
    if (auto* source = marker->get<eng::AudioSource>(); source && SoundManager2::soundOn(world()))
        source->play();
    Vibration::Vibrate(world());
    co_await eng::wait(1);
    if (eng::Object* m = marker.get()) {
        m->setActive(false);
        world().destroy(m);
    }
}

void BadAnswerClick::ResetTimer() {
    CanShowAds = false;
    // The old wait must end first, or it would raise CanShowAds before the new full interval has
    // passed.
    timer_.stop();
    timer_ = startSequence(pacingWait());
}

eng::Task BadAnswerClick::pacingWait() {
    co_await eng::wait(kPacingSeconds);
    CanShowAds = true;
}

}  // namespace trickery
