// The follow-finger drag and what happens to a piece on release, through fed touches, the
// frame loop and real trigger contacts.
#include "levels/Drag.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics.h"
#include "levels/Level10Drag.h"
#include "levels/LevelFour.h"
#include "levels/mechanics/ColumnSettle.h"
#include "levels/mechanics/FollowDrag.h"
#include "levels/mechanics/HoldToPull.h"
#include "levels/mechanics/ReturnHome.h"
#include "levels/mechanics/SettleOnZone.h"
#include "mechanics_world.h"

namespace {

using mechtest::MechWorld;
using namespace trickery::mechanics;

// Fed fingers drag pieces about, and the tests check where each piece ends up and what was counted
// on the way. Drag, Level10Drag and LevelFour are tested as they are; the other mechanics are
// hosted by small local components that forward pointer and trigger events and call update each
// frame. Where a host has both a release mechanic and a FollowDrag, the release mechanic is
// updated first and isTouch tells the drag whether to act. Some counters are static and outlive a
// world, so their tests reset them before placing pieces.
eng::Vec2 at(const eng::Object& o) {
    return o.position().xy();
}
float dist(eng::Vec2 a, eng::Vec2 b) {
    return (a - b).length();
}

TEST(Drag, FollowsOnlyInsideTheBand) {
    MechWorld w;
    eng::Object* p = w.piece("Piece", {0, 0});
    p->add<trickery::Drag>();
    p->setLocalPosition({0, 0, 5});
    w.wDown(0, {0, 0});
    w.frames();
    w.wMove(0, {0, 0.5f});
    w.frames();
    EXPECT_EQ(p->localPosition().z, 0);  // the first follow step flattens z
    float lastInBand = 0;
    // The finger climbs in steps of 0.3: 2.9 is the last position inside the band and 3.2 the
    // first outside. From then on the piece must hold the height it had reached, not creep towards
    // the edge.
    for (float y = 0.5f; y <= 4.1f; y += 0.3f) {
        w.wMove(0, {0, y});
        w.frames();
        EXPECT_LT(at(*p).y, 3);
        if (y < 2.99f)
            lastInBand = at(*p).y;
        else
            EXPECT_FLOAT_EQ(at(*p).y, lastInBand) << "finger at " << y;
    }
    // Leaving the band does not end the drag: once the same finger is back inside, the piece
    // follows it again. It eases towards the finger, hence the 20 frames.
    w.wMove(0, {0, 2});
    w.frames(20);
    EXPECT_NEAR(at(*p).y, 2, 1e-3);
    w.up(0);
    w.frames();
    w.wMove(0, {1, -1});  // a released piece stays put
    w.frames(10);
    EXPECT_NEAR(at(*p).y, 2, 1e-3);
}

struct SecondFingerCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*add)(eng::Object&);
    bool freezes;
};

TEST(Drag, SecondFingerFreezesGuardedPiecesUntilItLifts) {
    const SecondFingerCase cases[] = {
        {"Drag", [](eng::Object& o) { o.add<trickery::Drag>(); }, true},
        {"Level10Drag", [](eng::Object& o) { o.add<trickery::Level10Drag>(); }, true},
        {"LevelFour", [](eng::Object& o) { o.add<trickery::LevelFour>(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MechWorld w;
        eng::Object* p = w.piece("Piece", {0, 0});
        c.add(*p);
        w.wDown(0, {0, 0});
        w.frames();
        w.wMove(0, {1, 1});
        w.frames(90);
        ASSERT_LT(dist(at(*p), {1, 1}), 1e-3);
        // The second finger lands away from the piece, so it is its mere presence that freezes a
        // guarded piece.
        w.wDown(1, {-2, -4});
        w.frames();
        w.wMove(0, {-1, 1});
        w.frames(90);
        // Finger 0 has moved to (-1, 1). A guarded piece must still be at (1, 1), while LevelFour
        // must have left it.
        EXPECT_EQ(dist(at(*p), {1, 1}) < 1e-3, c.freezes);
        // No further move is fed: finger 0 is still down at (-1, 1), and the piece must catch up
        // with it by itself.
        w.up(1);
        w.frames(2);
        w.frames(90);
        EXPECT_LT(dist(at(*p), {-1, 1}), 1e-3);
    }
}

// A coin: follows one touch (k 20), goes home unless it was released over the jar, and vanishes
// 0.25 s after it was counted.
class Coin : public eng::Component {
  public:
    explicit Coin(int* counted) : counted_(counted) {}
    eng::Vec2 home;
    bool isTouch = false;
    ReturnHome back;
    FollowDrag drag{FollowDragConfig{}};
    // Home is wherever the coin stands when it starts, so it has to be placed before its first
    // frame.
    void start() override { home = object().localPosition().xy(); }
    void onPointerDown(const eng::PointerEvent&) override {
        isTouch = true;
        back.press();
    }
    void onPointerUp(const eng::PointerEvent&) override {
        isTouch = false;
        back.release(*this);
    }
    void update() override {
        back.update(object(), home, world().time().deltaTime);
        drag.update(world(), object(), isTouch);
    }
    // A coin dragged into the jar is already inside when it is let go, so no new enter event
    // comes; the stay events are what report the release there.
    void onTriggerEnter(eng::Collider& other) override { jar(other); }
    void onTriggerStay(eng::Collider& other) override { jar(other); }

  private:
    void jar(eng::Collider& other) {
        // The tag is tested first so that contact with anything else never reaches jarContact. The
        // coin goes on touching the jar until it is destroyed, so jarContact must accept one
        // contact only, or the coin would count again.
        if (!other.compareTag("Finish") || !back.jarContact()) return;
        ++*counted_;
        startSequence(vanish());
    }
    eng::Task vanish() {
        co_await eng::wait(0.25);
        world().destroy(&object());
    }
    int* counted_;
};

struct CoinRig {
    MechWorld w;
    int counted = 0;
    // Held as a reference because a counted coin is destroyed: get() then returns null, and o()
    // may be called only while the coin lives.
    eng::ObjectRef coin;
    CoinRig() {
        w.piece("Jar", {0, 3}, {1.5f, 1.5f})->tag = "Finish";
        coin = w.piece("Coin", {0, -2}, {0.5f, 0.5f})->ref();
        coin.get()->add<Coin>(&counted);
        w.frames();
    }
    eng::Object& o() { return *coin.get(); }
};

TEST(ReturnHome, ReleasedOutsideTheJarWaitsThenGoesHome) {
    CoinRig rig;
    rig.w.wDown(0, {0, -2});
    rig.w.frames();
    rig.w.wMove(0, {2, -3});
    rig.w.frames(40);
    rig.w.up(0);
    rig.w.frames();
    eng::Vec2 dropped = at(rig.o());
    ASSERT_GT(dist(dropped, {0, -2}), 1.5f);
    rig.w.run(0.15);
    // Exact equality: the coin must not drift at all during the wait. It is still after 0.15 s and
    // must have moved by 0.25 s, so the wait ends in between.
    EXPECT_EQ(at(rig.o()), dropped);
    rig.w.run(0.1);
    EXPECT_LT(dist(at(rig.o()), {0, -2}), dist(dropped, {0, -2}));
    rig.w.run(3);
    EXPECT_LT(dist(at(rig.o()), {0, -2}), 1e-3);
    EXPECT_EQ(rig.counted, 0);
}

// The jar reaches from y 2.25 to 3.75, so a coin at y 4.6 is clear of it and meets it only while
// gliding home. That contact counts because the finger is up, while the drag across the jar does
// not.
TEST(ReturnHome, OnlyAReleasedCoinTouchingTheJarCountsAndOnce) {
    struct Case {
        const char* name;
        std::vector<eng::Vec2> path;
        int counted;  // 1: counted and gone; 0: back home
    } const cases[] = {
        {"released over the jar", {{0, 3}}, 1},
        {"dragged across the jar", {{0, 3}, {2, -3}}, 0},
        {"gliding home across the jar", {{0, 4.6f}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CoinRig rig;
        rig.w.wDown(0, {0, -2});
        rig.w.frames();
        for (eng::Vec2 p : c.path) {
            rig.w.wMove(0, p);
            rig.w.frames(40);
            EXPECT_EQ(rig.counted, 0) << "counted while held";
        }
        rig.w.up(0);
        rig.w.frames();
        rig.w.run(3);
        EXPECT_EQ(rig.counted, c.counted);
        // The 3 s run leaves ample time for the delayed destroy, so a counted coin must be gone
        // and not merely hidden.
        if (c.counted)
            EXPECT_EQ(rig.coin.get(), nullptr);
        else
            EXPECT_LT(dist(at(rig.o()), {0, -2}), 1e-3);
    }
}

// A piece that follows one touch and, released over its zone, settles onto `place`.
class SettlingPiece : public eng::Component {
  public:
    SettlingPiece(SettleOnZone settle, eng::Vec2 place) : settle(settle), place_(place) {}
    bool isTouch = false;
    SettleOnZone settle;
    FollowDrag drag{FollowDragConfig{}};
    void onPointerDown(const eng::PointerEvent&) override {
        isTouch = true;
        settle.press();
    }
    void onPointerUp(const eng::PointerEvent&) override {
        isTouch = false;
        settle.release();
    }
    void update() override {
        settle.update(object(), place_, world().time().deltaTime);
        drag.update(world(), object(), isTouch);
    }

  private:
    eng::Vec2 place_;
};

// A weight on a scale: counts while touching it, settles onto it when released there.
class Weight : public SettlingPiece {
  public:
    static constexpr float KGgm = 5;
    static constexpr float PosY = -2.8f;
    // Shared by all weights and kept between tests, so a test must zero it before its weight
    // touches the scale.
    static inline float total = 0;
    // KeepX leaves x where the weight was dropped: the test lets go at 0.7 and it settles at 0.7,
    // not at the 0 given here.
    Weight() : SettlingPiece({SettleOnZone::Place::KeepX, false}, {0, PosY}) {}
    void onTriggerEnter(eng::Collider& other) override {
        if (!other.compareTag("Player")) return;
        // Added on enter and taken off on exit, so the weight counts while still held and whether
        // or not it is ever released.
        total += KGgm;
        settle.contactBegin();
    }
    void onTriggerStay(eng::Collider& other) override {
        if (other.compareTag("Player")) settle.contactStay();
    }
    void onTriggerExit(eng::Collider& other) override {
        if (!other.compareTag("Player")) return;
        settle.contactEnd();
        total -= KGgm;
    }
};

TEST(SettleOnZone, AWeightCountsWhileHeldAndSettlesWhenDropped) {
    MechWorld w;
    Weight::total = 0;
    w.piece("Scale", {0, -3}, {3, 1})->tag = "Player";
    auto* weight = w.member<Weight>("Weight", {0.5f, 2}, {0.5f, 0.5f});
    w.frames();
    w.wDown(0, {0.5f, 2});
    w.frames();
    w.wMove(0, {0.7f, -3});
    w.frames(40);
    EXPECT_EQ(Weight::total, Weight::KGgm);
    EXPECT_FALSE(weight->settle.isMoving);
    // Lifting clear of the scale must bring the total back to 0; otherwise the second landing
    // would leave it at 10.
    w.wMove(0, {0.7f, 1});
    w.frames(40);
    EXPECT_EQ(Weight::total, 0);
    w.wMove(0, {0.7f, -3.2f});
    w.frames(40);
    w.up(0);
    w.frames();
    w.run(3);
    // The weight rests at y -2.8 with its lower edge at -3.05, below the scale's top at -2.5, so
    // contact lasts and the total stays 5.
    EXPECT_EQ(Weight::total, Weight::KGgm);
    EXPECT_NEAR(weight->object().localPosition().y, Weight::PosY, 1e-3);
    EXPECT_NEAR(weight->object().localPosition().x, 0.7f, 1e-3);
}

// A piece that settles onto its place and counts each drop once.
class Placed : public SettlingPiece {
  public:
    Placed() : SettlingPiece({SettleOnZone::Place::Fixed, true}, {-1, -3}) {}
    int drops = 0;
    void onTriggerEnter(eng::Collider& other) override {
        if (other.compareTag("Player")) settle.contactBegin();
    }
    void onTriggerStay(eng::Collider& other) override {
        // Stay events arrive frame after frame; contactStay returns true for just one of them per
        // release, which makes this a count of drops and not of frames.
        if (other.compareTag("Player") && settle.contactStay()) ++drops;
    }
    void onTriggerExit(eng::Collider& other) override {
        if (other.compareTag("Player")) settle.contactEnd();
    }
};

TEST(SettleOnZone, EachDropCountsOnceAndARedropCountsAgain) {
    MechWorld w;
    w.piece("Place", {0, -3}, {3, 1})->tag = "Player";
    auto* m = w.member<Placed>("Piece", {0, 2}, {0.5f, 0.5f});
    w.frames();
    for (int drop = 1; drop <= 2; ++drop) {
        SCOPED_TRACE(drop);
        // In the second round the piece lies where it settled, near (-1, -3), so the finger has to
        // go down there to pick it up.
        eng::Vec2 from = at(m->object());
        w.wDown(0, from);
        w.frames();
        // Lifted out of the zone first, so that the second drop begins with a fresh exit and
        // enter.
        w.wMove(0, {0, 1});
        w.frames(40);
        w.wMove(0, {0.5f, -3});
        w.frames(40);
        EXPECT_EQ(m->drops, drop - 1) << "counted while held";
        w.up(0);
        w.frames();
        w.run(3);
        EXPECT_EQ(m->drops, drop);
        EXPECT_LT(dist(at(m->object()), {-1, -3}), 1e-3);
    }
}

// A bolt that drops into its column once the level allows it.
class Bolt : public eng::Component {
  public:
    static inline bool IsFinish = false;
    static inline int MainValue = 5;
    int target = 4;
    ColumnSettle column;
    void update() override { column.update(object(), target, world().time().deltaTime); }
    void onTriggerStay(eng::Collider& other) override {
        // Until the level sets IsFinish, contact is ignored: the bolt overlaps the zone for ten
        // frames and MainValue stays 5.
        if (!other.compareTag("Finish") || !IsFinish) return;
        // Nothing here remembers an earlier contact. The count drops once, from 5 to 4, because
        // zoneContact leaves the bolt without an enabled collider and the stay events end.
        --MainValue;
        column.zoneContact(object(), other.object());
    }
};

TEST(ColumnSettle, LosesItsColliderCountsOnceAndGlidesIntoItsColumn) {
    MechWorld w;
    Bolt::IsFinish = false;
    Bolt::MainValue = 5;
    w.piece("Zone", {0, 0}, {2, 2})->tag = "Finish";
    auto* bolt = w.member<Bolt>("Bolt", {0.5f, 0.5f}, {0.5f, 0.5f});
    w.frames(10);
    EXPECT_EQ(Bolt::MainValue, 5);
    EXPECT_FALSE(bolt->column.isMove);
    Bolt::IsFinish = true;
    w.run(5);
    EXPECT_EQ(Bolt::MainValue, 4);
    EXPECT_FALSE(bolt->object().get<eng::BoxCollider>()->enabled());
    // Compared in local coordinates: with target 4 the bolt must come to rest at (100, -77).
    EXPECT_LT(dist(bolt->object().localPosition().xy(), {100, -77}), 1e-2);
}

// A cue on the canvas: pulled down to local y -452 while held.
class Cue : public eng::Component {
  public:
    bool isTouch = false;
    HoldToPull pull;
    void onPointerDown(const eng::PointerEvent&) override { isTouch = true; }
    void onPointerUp(const eng::PointerEvent&) override { isTouch = false; }
    void update() override {
        pull.update(world().input(), object(), isTouch, world().time().deltaTime);
    }
};

TEST(HoldToPull, MovesOnlyDownToItsHeightWhateverTheFinger) {
    MechWorld w;
    eng::Object* canvas = w.world.create("Canvas");
    float s = eng::kCanvasScale;
    canvas->setLocalScale({s, s, 1});
    eng::Object* cue = w.world.create("Cue", canvas);
    cue->setLocalPosition({100, 300, 0});
    cue->add<eng::BoxCollider>()->size = {100, 100};
    auto* m = cue->add<Cue>();
    w.frames();
    // The cue's local units are scaled by the canvas, so the finger goes to its world position and
    // not to (100, 300).
    w.wDown(0, at(*cue));
    w.frames();
    float lastY = cue->localPosition().y;
    // The finger jumps above, below and to the side of the cue. If the pull followed it, x would
    // change or y would rise in one of these frames.
    const eng::Vec2 finger[] = {{2, 4}, {-2, 4.5f}, {0, -4}, {2.5f, 0}};
    for (int i = 0; i < 120; ++i) {
        w.wMove(0, finger[i % 4]);
        w.frames();
        eng::Vec3 p = cue->localPosition();
        EXPECT_FLOAT_EQ(p.x, 100);
        EXPECT_LE(p.y, lastY);
        // From 300 down to -452 the cue travels 752 units and must stop without overshooting, even
        // for one frame.
        EXPECT_GE(p.y, -452);
        lastY = p.y;
    }
    EXPECT_NEAR(lastY, -452, 1e-2);
    EXPECT_TRUE(m->isTouch);
}

TEST(HoldToPull, StopsOnReleaseAndUnderASecondFinger) {
    MechWorld w;
    auto* m = w.member<Cue>("Cue", {0, 0}, {1, 1});
    w.frames();
    w.wDown(0, {0, 0});
    w.frames(3);
    w.wDown(1, {2, 4});
    w.frames();
    // Read one frame after the second finger lands, once the freeze is in effect. This cue starts
    // at y 0, far above -452, so standing still cannot mean that it has arrived.
    float frozen = m->object().localPosition().y;
    w.frames(10);
    EXPECT_EQ(m->object().localPosition().y, frozen);
    w.up(1);
    w.frames(3);
    // Finger 0 never lifted, so the pull resumes without a new press.
    EXPECT_LT(m->object().localPosition().y, frozen);
    w.up(0);
    // One frame delivers the release; from then on the height must stay exactly the same.
    w.frames();
    float released = m->object().localPosition().y;
    w.frames(10);
    EXPECT_EQ(m->object().localPosition().y, released);
}

}  // namespace
