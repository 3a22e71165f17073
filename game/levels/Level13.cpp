#include "levels/Level13.h"

#include <algorithm>
#include <cmath>

#include "engine/animation.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "levels/Level13Helper.h"
#include "levels/mechanics/Glide.h"

namespace trickery {

namespace {
constexpr float kPlayTop = 420;  // screen px
constexpr float kPlayBottom = 1640;
}  // namespace

void Level13::start() {
    auto& r = world().random();
    Val = kWanderEvery;
    vec = {static_cast<float>(r.range(-2, 1)), r.range(-0.73f, 1.3f)};
    startSequence(heading());
}

eng::Task Level13::heading() {
    for (;;) {
        drawHeading();
        co_await eng::wait(kHeadingEvery);
    }
}

void Level13::drawHeading() {
    value = world().random().range(-1.0f, 1.0f);
    valueY = world().random().range(-1.0f, 1.0f);
}

void Level13::update() {
    if (caught_) return;
    turnAtWalls();
    float dt = world().time().deltaTime;
    Val -= dt;
    if (Val < 0) {
        vec = {world().random().range(-4.0f, 4.0f), world().random().range(-2.0f, 5.0f)};
        Val = kWanderEvery;
    }
    fly(dt);
}

void Level13::turnAtWalls() {
    if (value == 0) return;
    eng::Vec2 from = object().position().xy();
    if (!world().physics().raycast(from, {value, 0}, kRayLength, "Finish")) return;
    value = -value;
    valueY = -valueY;
}

eng::Vec2 Level13::boxMin() const {
    const eng::Camera& cam = world().camera();
    return cam.screenToWorld({margin, kPlayBottom - margin});
}

eng::Vec2 Level13::boxMax() const {
    const eng::Camera& cam = world().camera();
    return cam.screenToWorld({eng::kScreenWidth - margin, kPlayTop + margin});
}

// The wander point is drawn over a range wider than the screen; mapped onto the box it keeps
// the midges spread over the whole room instead of crowding its edges.
eng::Vec2 Level13::wanderTarget(eng::Vec2 lo, eng::Vec2 hi) const {
    auto map = [](float v, float from, float to, float a, float b) {
        return a + (std::clamp(v, from, to) - from) / (to - from) * (b - a);
    };
    return {map(vec.x, -4, 4, lo.x, hi.x), map(vec.y, -2, 5, lo.y, hi.y)};
}

// The heading moves the midge; the wander point bends its path. Both stay inside the box, and
// a midge pressed against an edge turns back, so all six remain catchable.
void Level13::fly(float dt) {
    eng::Vec2 lo = boxMin(), hi = boxMax();
    eng::Vec2 target = wanderTarget(lo, hi);
    eng::Vec2 p = object().position().xy();
    p = mechanics::glide(p, target, kPull, dt) + eng::Vec2{value, valueY} * (speed * dt);
    if (p.x < lo.x || p.x > hi.x) value = p.x < lo.x ? std::abs(value) : -std::abs(value);
    if (p.y < lo.y || p.y > hi.y) valueY = p.y < lo.y ? std::abs(valueY) : -std::abs(valueY);
    p = {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y)};
    object().setPosition({p.x, p.y, object().position().z});
}

void Level13::PressDown() {
    if (caught_) return;
    caught_ = true;
    if (eng::Object* poof = Poof.get()) {
        eng::Object* copy = world().instantiate(*poof, object().parent());
        copy->setPosition(object().position());
        copy->setActive(true);
    }
    if (Level13Helper* helper = lvl.get()) helper->PlusValue();
    if (auto* anim = object().get<eng::Animation>()) anim->stopAll();
    for (eng::Object* child : object().children()) child->setActive(false);
    if (world().input().touchCount() == 0) startSequence(removeNextFrame());
}

// The caught midge stays, unseen, until the finger is lifted, so that the lift does not read
// as a tap on nothing.
void Level13::onPointerUp(const eng::PointerEvent&) {
    if (caught_) startSequence(removeNextFrame());
}

eng::Task Level13::removeNextFrame() {
    co_await eng::wait(0);
    world().destroy(&object());
}

ENG_COMPONENT(Level13) {
    t.field("lvl", &Level13::lvl)
        .field("Poof", &Level13::Poof)
        .field("speed", &Level13::speed)
        .field("margin", &Level13::margin);
}

}  // namespace trickery
