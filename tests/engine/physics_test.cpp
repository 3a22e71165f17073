/*
 * Tests the 2D trigger physics: which collider pairs count as touching, when enter, stay and exit
 * are reported, and what point and ray queries find. A fixture builds named objects in a world,
 * and the Recorder on an object writes its trigger calls as text lines into a Journal. A test then
 * runs physics steps, directly or through world.frame, and compares the counts for a receiver and
 * another object with the expected ones. Larger groups are tables of cases run through one
 * parameterised body. Lines are matched by object name, so objects that a test tells apart need
 * different names.
 */
#include "engine/physics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/world.h"

namespace {

using eng::Collider;
using eng::Object;
using eng::Vec2;
using eng::Vec3;

// Compared as a whole, so one expectation checks all three numbers and a failure prints them
// together through operator<<.
struct Counts {
    int enter = 0, stay = 0, exit = 0;
    friend bool operator==(const Counts&, const Counts&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Counts& c) {
        return os << "{enter " << c.enter << ", stay " << c.stay << ", exit " << c.exit << "}";
    }
};

// Every trigger call of every recorder, as "enter Receiver Other"; it outlives the objects.
struct Journal {
    std::vector<std::string> lines;
    int count(const std::string& line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    // Direction matters: of("A", "B") counts what A heard about B, not what B heard about A. Lines
    // must match exactly, so "A" does not also match "AHolder".
    Counts of(const std::string& receiver, const std::string& other) const {
        std::string pair = " " + receiver + " " + other;
        return {count("enter" + pair), count("stay" + pair), count("exit" + pair)};
    }
};

class Recorder : public eng::Component {
  public:
    using Reaction = std::function<void(Recorder&, Collider&)>;
    explicit Recorder(Journal& j, Reaction onEnter = {}) : journal_(&j), onEnter_(onEnter) {}

    // Logs first and reacts afterwards, so a reaction that destroys or disables something still
    // leaves its enter line in the journal.
    void onTriggerEnter(Collider& other) override {
        note("enter", other);
        if (onEnter_) onEnter_(*this, other);
    }
    void onTriggerStay(Collider& other) override { note("stay", other); }
    void onTriggerExit(Collider& other) override { note("exit", other); }

  private:
    // Stores names rather than pointers, so the lines stay readable after either object is freed.
    // Both objects must still exist during the call itself.
    void note(const char* what, Collider& other) {
        journal_->lines.push_back(std::string(what) + " " + object().name() + " " +
                                  other.object().name());
    }
    Journal* journal_;
    Reaction onEnter_;
};

enum class Kind { Box, Circle, Triangle };

// One collider object; `size` is the box side, the circle diameter or the triangle's extent.
struct Piece {
    // The tables fill these fields by position, so reordering them would change the meaning of
    // cases: {Kind::Box, {0, 0}, 1, 0, {1, 1}, 2} is size 1, no rotation, own scale 1 and parent
    // scale 2.
    Kind kind = Kind::Box;
    Vec2 position{};
    float size = 1;
    // In degrees: 45 turns a box onto its corner.
    float rotation = 0;
    Vec2 scale{1, 1};
    float parentScale = 1;  // a parent holding the piece, scaled
    Vec2 offset{};
};

class PhysicsTest : public ::testing::Test {
  protected:
    eng::Physics& physics() { return world.physics(); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) physics().step();
    }

    Object* place(const std::string& name, const Piece& p, Recorder::Reaction onEnter = {}) {
        // Each piece gets a holder, even at scale 1, so that the leave cases have a parent to move
        // or deactivate without touching the piece itself.
        Object* holder = world.create(name + "Holder");
        holder->setLocalScale({p.parentScale, p.parentScale, 1});
        Object* o = world.create(name, holder);
        // Local to the holder, so parentScale shrinks or grows the position along with the size: x
        // = 290 under kCanvas lies at 290 * kCanvas in the world.
        o->setLocalPosition({p.position.x, p.position.y, 0});
        o->setLocalRotation(p.rotation);
        o->setLocalScale({p.scale.x, p.scale.y, 1});
        Collider* c = addCollider(*o, p);
        c->offset = p.offset;
        o->add<Recorder>(journal, onEnter);
        return o;
    }
    static Collider* addCollider(Object& o, const Piece& p) {
        float h = p.size / 2;
        switch (p.kind) {
            case Kind::Box: {
                auto* c = o.add<eng::BoxCollider>();
                c->size = {p.size, p.size};
                return c;
            }
            case Kind::Circle: {
                auto* c = o.add<eng::CircleCollider>();
                c->radius = h;
                return c;
            }
            case Kind::Triangle:
                // Triangles leave the switch for the polygon code below it, so the function also
                // returns a collider on the path past the switch.
                break;
        }
        auto* c = o.add<eng::PolygonCollider>();
        // The base runs along the bottom and the tip is at the top centre: size 1 gives (-0.5,
        // -0.5), (0.5, -0.5) and (0, 0.5).
        c->points = {{-h, -h}, {h, -h}, {0, h}};
        return c;
    }
    // Shorthand for an unrotated, unscaled box whose Recorder has no reaction. `size` is the full
    // side, so 1 reaches 0.5 to each side of `at`.
    Object* box(const std::string& name, Vec2 at, std::string tag = {}, float size = 1) {
        Object* o = place(name, {Kind::Box, at, size});
        o->tag = std::move(tag);
        return o;
    }

    eng::World world{eng::Platform{}};
    Journal journal;
};

// --- contacts between shapes (none of the bodies is ever moved) ---

struct ContactCase {
    const char* name;
    Piece a, b;
    bool touch;
};
// GoogleTest finds this overload by argument type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const ContactCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsContactTest : public PhysicsTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(PhysicsContactTest, EntersOnceAndStaysOrNeverEnters) {
    const ContactCase& c = GetParam();
    place("A", c.a);
    place("B", c.b);
    steps(3);
    // The step that reports an enter also reports a stay, so three steps of contact give one enter
    // and three stays. Both sides must hear the same.
    Counts want = c.touch ? Counts{1, 3, 0} : Counts{};
    EXPECT_EQ(journal.of("A", "B"), want);
    EXPECT_EQ(journal.of("B", "A"), want);
}

// Interface-style scale: sizes in the hundreds shrink to a few world units or less, which checks
// that contact is still exact to ten local units.
constexpr float kCanvas = eng::kCanvasScale;

// Gaps come from adding half extents. Unit boxes touch below 1 apart; turned by 45 degrees one
// reaches 0.707, so 1.207 in total covers 1.15. Parent scale 2 gives 1 + 0.5 = 1.5, past 1.4. A
// circle scaled {1, 3} has radius 1.5 even along x, so 1.5 + 0.5 covers 1.9. For the slant, the
// box's nearest corner is (0.25, 0.1) while the triangle's edge at y = 0.1 is at x = 0.2: the
// bounds overlap but the shapes do not. Canvas boxes of 300 touch at 290 and part at 310.
INSTANTIATE_TEST_SUITE_P(
    PhysicsShapes, PhysicsContactTest,
    ::testing::Values(
        ContactCase{"BoxesOverlap", {Kind::Box, {0, 0}}, {Kind::Box, {0.9f, 0}}, true},
        ContactCase{"BoxesAGapApart", {Kind::Box, {0, 0}}, {Kind::Box, {1.1f, 0}}, false},
        ContactCase{"CircleAndBox", {Kind::Circle, {0, 0}}, {Kind::Box, {0.95f, 0}}, true},
        ContactCase{"CirclesApart", {Kind::Circle, {0, 0}}, {Kind::Circle, {1.05f, 0}}, false},
        ContactCase{"RotatedBoxReaches", {Kind::Box, {0, 0}, 1, 45}, {Kind::Box, {1.15f, 0}}, true},
        ContactCase{"UnrotatedBoxFallsShort", {Kind::Box, {0, 0}}, {Kind::Box, {1.15f, 0}}, false},
        ContactCase{"ScaledParentGrowsBox",
                    {Kind::Box, {0, 0}, 1, 0, {1, 1}, 2},
                    {Kind::Box, {1.4f, 0}},
                    true},
        ContactCase{
            "OwnScaleGrowsBox", {Kind::Box, {0, 0}, 1, 0, {2, 1}}, {Kind::Box, {1.4f, 0}}, true},
        ContactCase{"CircleTakesLargerAxisScale",
                    {Kind::Circle, {0, 0}, 1, 0, {1, 3}},
                    {Kind::Box, {1.9f, 0}},
                    true},
        ContactCase{"OffsetMovesShapeOnto",
                    {Kind::Box, {0, 0}, 1, 0, {1, 1}, 1, {1, 0}},
                    {Kind::Box, {1.9f, 0}},
                    true},
        ContactCase{"OffsetMovesShapeAway",
                    {Kind::Box, {0, 0}, 1, 0, {1, 1}, 1, {-1, 0}},
                    {Kind::Box, {0.9f, 0}},
                    false},
        ContactCase{"TriangleTip", {Kind::Triangle, {0, 0}}, {Kind::Box, {0, 0.95f}}, true},
        ContactCase{"TriangleSlantMissesBoxInItsBounds",
                    {Kind::Triangle, {0, 0}},
                    {Kind::Box, {0.45f, 0.3f}, 0.4f},
                    false},
        ContactCase{"CanvasBoxesOverlap",
                    {Kind::Box, {0, 0}, 300, 0, {1, 1}, kCanvas},
                    {Kind::Box, {290, 0}, 300, 0, {1, 1}, kCanvas},
                    true},
        ContactCase{"CanvasBoxesTenPixelsApart",
                    {Kind::Box, {0, 0}, 300, 0, {1, 1}, kCanvas},
                    {Kind::Box, {310, 0}, 300, 0, {1, 1}, kCanvas},
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- fixed steps ---

struct StepCase {
    const char* name;
    float frameTime;
    int frames;
    float timeScale;
    // Expected total after all the frames, not per frame.
    int steps;
};
void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsStepTest : public PhysicsTest, public ::testing::WithParamInterface<StepCase> {};

// The two boxes overlap from the start, so the number of stays equals the number of steps and
// shows that each step reports once, even when one frame makes several.
TEST_P(PhysicsStepTest, FramesMakeFixedStepsEachReportingStay) {
    const StepCase& c = GetParam();
    box("A", {0, 0});
    box("B", {0.5f, 0});
    world.setTimeScale(c.timeScale);
    for (int i = 0; i < c.frames; ++i) world.frame(c.frameTime);
    EXPECT_EQ(physics().stepCount(), static_cast<std::uint64_t>(c.steps));
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces. With no step made there is not even an enter.
    EXPECT_EQ(journal.of("A", "B"), (Counts{c.steps > 0 ? 1 : 0, c.steps, 0}));
}

// A step covers 0.02 s of scaled time and the remainder carries over. One frame of 0.1 s makes 5
// steps; two of 0.01 s make none and then one; at half speed 0.1 s counts as 0.05 s, so 2 steps
// with 0.01 s left over. Sixty frames of 1/60 s must add up to 50 steps in spite of float
// rounding.
INSTANTIATE_TEST_SUITE_P(
    PhysicsFrames, PhysicsStepTest,
    ::testing::Values(StepCase{"LongFrameMakesFive", 0.1f, 1, 1, 5},
                      StepCase{"SixtyPerSecondForASecond", 1 / 60.0f, 60, 1, 50},
                      StepCase{"ShortFrameMakesNone", 0.01f, 1, 1, 0},
                      StepCase{"ShortFramesAddUp", 0.01f, 2, 1, 1},
                      StepCase{"HalfSpeed", 0.1f, 1, 0.5f, 2}, StepCase{"Paused", 0.1f, 10, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, LongUntouchedPiecesStillReportAndNoticeMoves) {
    box("Zone", {0, 0});
    Object* inside = box("Inside", {0.5f, 0});
    Object* outside = box("Outside", {3, 0});
    steps(600);  // twelve seconds, far past the time a resting body would fall asleep
    EXPECT_EQ(journal.of("Zone", "Inside"), (Counts{1, 600, 0}));
    // One object leaves and another arrives before the same step, so both changes have to be
    // noticed after the long rest.
    inside->setPosition({-3, 0, 0});
    outside->setPosition({-0.5f, 0, 0});
    steps(1);
    // The step that reports the exit adds no stay, so the count remains at 600.
    EXPECT_EQ(journal.of("Zone", "Inside"), (Counts{1, 600, 1}));
    EXPECT_EQ(journal.of("Zone", "Outside"), (Counts{1, 1, 0}));
}

// --- leaving the world ---

struct LeaveCase {
    const char* name;
    std::function<void(eng::World&, Object& piece)> leave;
    Counts piece;                             // what the piece itself hears
    std::function<void(Object& piece)> back;  // empty: it cannot come back
};
void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsLeaveTest : public PhysicsTest, public ::testing::WithParamInterface<LeaveCase> {};

// Two steps of contact, then the piece leaves and five more steps pass. The zone must hear one
// exit and no further stay, whichever way the piece left. Where the piece can return, the contact
// begins anew with a second enter.
TEST_P(PhysicsLeaveTest, EndsContactOnceThenReportsNothing) {
    const LeaveCase& c = GetParam();
    box("Zone", {0, 0});
    Object* piece = box("Piece", {0.5f, 0});
    steps(2);
    c.leave(world, *piece);
    steps(3);
    // 0.001 s is far below the 0.02 s of a step, so stepCount does not advance here.
    world.frame(0.001f);  // no step, but destroyed objects are removed
    steps(2);
    EXPECT_EQ(journal.of("Zone", "Piece"), (Counts{1, 2, 1}));
    EXPECT_EQ(journal.of("Piece", "Zone"), c.piece);
    // Cases without a way back have destroyed the piece, and the pointer must not be used after
    // its removal.
    if (!c.back) return;
    c.back(*piece);
    steps(1);
    EXPECT_EQ(journal.of("Zone", "Piece"), (Counts{2, 3, 1}));
}

// The zone's counts are the same for each case; the piece's differ. It hears the exit itself when
// its collider is switched off, moved or scaled away, but an inactive or destroyed piece gets no
// call, which leaves its exit count at 0.
INSTANTIATE_TEST_SUITE_P(
    PhysicsWays, PhysicsLeaveTest,
    ::testing::Values(
        LeaveCase{"ColliderSwitchedOff",
                  [](eng::World&, Object& p) { p.get<Collider>()->setEnabled(false); },
                  {1, 2, 1},
                  [](Object& p) { p.get<Collider>()->setEnabled(true); }},
        LeaveCase{"ObjectDeactivated",
                  [](eng::World&, Object& p) { p.setActive(false); },
                  {1, 2, 0},
                  [](Object& p) { p.setActive(true); }},
        LeaveCase{"ParentDeactivated",
                  [](eng::World&, Object& p) { p.parent()->setActive(false); },
                  {1, 2, 0},
                  [](Object& p) { p.parent()->setActive(true); }},
        LeaveCase{"MovedAway",
                  [](eng::World&, Object& p) {
                      p.setPosition({5, 0, 0});
                  },
                  {1, 2, 1},
                  [](Object& p) {
                      p.setPosition({0.5f, 0, 0});
                  }},
        LeaveCase{"ParentMovedAway",
                  [](eng::World&, Object& p) {
                      // The piece's local position stays 0.5, so only the parent's transform
                      // reveals the move: the piece ends up at x = 5.5.
                      p.parent()->setPosition({5, 0, 0});
                  },
                  {1, 2, 1},
                  [](Object& p) {
                      p.parent()->setPosition({0, 0, 0});
                  }},
        LeaveCase{"ScaledToNothing",
                  [](eng::World&, Object& p) {
                      // A box without area must count as no contact, even though its centre still
                      // lies on the zone's edge region.
                      p.setLocalScale({0, 0, 1});
                  },
                  {1, 2, 1},
                  [](Object& p) {
                      p.setLocalScale({1, 1, 1});
                  }},
        LeaveCase{"Destroyed", [](eng::World& w, Object& p) { w.destroy(&p); }, {1, 2, 0}, {}},
        LeaveCase{"DestroyedAndRemovedBeforeAStep",
                  [](eng::World& w, Object& p) {
                      // Removal happens before the next step, so the zone's exit has to be
                      // reported although the piece is gone by the time steps(3) runs.
                      w.destroy(&p);
                      w.frame(0.001f);
                  },
                  {1, 2, 0},
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- moving and scaling by the transform ---

TEST_F(PhysicsTest, PieceMovedIntoZoneEntersAndMovedOutExits) {
    box("Zone", {0, 0});
    Object* piece = box("Piece", {3, 0});
    steps(2);
    EXPECT_EQ(journal.of("Zone", "Piece"), Counts{});
    // Unit boxes offset by (0.8, 0.2) overlap by 0.2 in x and 0.8 in y.
    piece->setPosition({0.8f, 0.2f, 0});
    steps(2);
    EXPECT_EQ(journal.of("Zone", "Piece"), (Counts{1, 2, 0}));
    piece->setPosition({-3, 0, 0});
    steps(2);
    EXPECT_EQ(journal.of("Zone", "Piece"), (Counts{1, 2, 1}));
}

// The piece's left edge is at x = 1. The zone's right edge goes from 0.5 to 1.25, back to 1.1 and
// finally to 0.5, so contact begins at the second size, survives the third and ends at the last.
TEST_F(PhysicsTest, ScalingZoneUpReachesPieceAndBackLeavesIt) {
    Object* zone = box("Zone", {0, 0});
    box("Piece", {1.5f, 0});
    steps(1);
    zone->setLocalScale({2.5f, 2.5f, 1});
    steps(2);
    EXPECT_EQ(journal.of("Piece", "Zone"), (Counts{1, 2, 0}));
    zone->setLocalScale({2.2f, 2.2f, 1});  // still overlapping: no exit and enter again
    steps(1);
    EXPECT_EQ(journal.of("Piece", "Zone"), (Counts{1, 3, 0}));
    zone->setLocalScale({1, 1, 1});
    steps(1);
    EXPECT_EQ(journal.of("Piece", "Zone"), (Counts{1, 3, 1}));
}

TEST_F(PhysicsTest, StepReportsExitsThenEntersThenStays) {
    box("Left", {0, 0});
    box("Right", {3, 0});
    Object* piece = box("Piece", {0.5f, 0});
    steps(1);
    // Drops the lines of the first contact, so that positions and the total below concern one step
    // only.
    journal.lines.clear();
    piece->setPosition({2.5f, 0, 0});
    steps(1);
    auto at = [&](const std::string& line) {
        // A line that is not found gets the index lines.size(), which is greater than the index of
        // a found line. The comparisons alone could therefore pass with a later line absent; the
        // size check below covers that.
        return std::find(journal.lines.begin(), journal.lines.end(), line) - journal.lines.begin();
    };
    EXPECT_LT(at("exit Piece Left"), at("enter Piece Right"));
    EXPECT_LT(at("exit Left Piece"), at("enter Right Piece"));
    EXPECT_LT(at("enter Piece Right"), at("stay Piece Right"));
    // One exit, one enter and one stay, each heard by both sides.
    EXPECT_EQ(journal.lines.size(), 6u);
}

// --- handlers that change the world ---

struct ReactionCase {
    const char* name;
    Recorder::Reaction zoneOnEnter;
    Counts zone;
    // Compared only when set. If the zone destroys the piece in its own enter, the piece has heard
    // its enter or not, depending on the call order.
    std::optional<Counts> piece;  // unset: depends on which side is called first
};
void PrintTo(const ReactionCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsReactionTest : public PhysicsTest,
                            public ::testing::WithParamInterface<ReactionCase> {};

// Five steps run in total, with a short frame after the third to remove destroyed objects. A
// change made in a handler leaves the contact itself standing for the current step; the exit
// follows at the next one.
TEST_P(PhysicsReactionTest, ChangesTakeEffectAtTheNextStep) {
    const ReactionCase& c = GetParam();
    place("Zone", {Kind::Box, {0, 0}}, c.zoneOnEnter);
    place("Piece", {Kind::Box, {0.5f, 0}});
    steps(3);
    world.frame(0.001f);
    steps(2);
    EXPECT_EQ(journal.of("Zone", "Piece"), c.zone);
    if (c.piece) {
        EXPECT_EQ(journal.of("Piece", "Zone"), *c.piece);
    }
}

// Switching off its own collider leaves the zone its stay in the same step, hence {1, 1, 1}. A
// zone that deactivates or destroys itself hears nothing after the enter, while the piece still
// gets that step's stay and then the exit. An object removed inside the handler costs the zone the
// stay but not the exit. Queries change nothing: five steps give five stays, and a nested step
// that did run would raise that number.
INSTANTIATE_TEST_SUITE_P(
    PhysicsHandlers, PhysicsReactionTest,
    ::testing::Values(
        ReactionCase{"SwitchesOwnColliderOff",
                     [](Recorder& r, Collider&) { r.object().get<Collider>()->setEnabled(false); },
                     {1, 1, 1},
                     Counts{1, 1, 1}},
        ReactionCase{"DeactivatesOwnObject",
                     [](Recorder& r, Collider&) { r.object().setActive(false); },
                     {1, 0, 0},
                     Counts{1, 1, 1}},
        ReactionCase{"DestroysTheOther",
                     [](Recorder& r, Collider& other) { r.world().destroy(&other.object()); },
                     {1, 1, 1},
                     std::nullopt},
        ReactionCase{"DestroysTheOtherAndRemovesItAtOnce",
                     [](Recorder& r, Collider& other) {
                         r.world().destroy(&other.object());
                         r.world().frame(0);  // frees the other while its stay is pending
                     },
                     {1, 0, 1},
                     std::nullopt},
        ReactionCase{"DestroysOwnObject",
                     [](Recorder& r, Collider&) { r.world().destroy(&r.object()); },
                     {1, 0, 0},
                     Counts{1, 1, 1}},
        ReactionCase{"QueriesTheWorld",
                     [](Recorder& r, Collider&) {
                         r.world().physics().overlapPoint({0.5f, 0});
                         r.world().physics().raycast({-3, 0}, {1, 0}, 10);
                         r.world().physics().step();  // ignored while the step runs
                     },
                     {1, 5, 0},
                     Counts{1, 5, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ObjectDestroyedByOneComponentGetsNoMoreCalls) {
    Object* zone = place("Zone", {Kind::Box, {0, 0}},
                         [](Recorder& r, Collider&) { r.world().destroy(&r.object()); });
    // A journal of its own, because both recorders sit on "Zone" and would write identical lines.
    // The second recorder is added after the destroying one and must not even hear the enter.
    Journal second;
    zone->add<Recorder>(second);
    box("Piece", {0.5f, 0});
    steps(2);
    EXPECT_EQ(journal.of("Zone", "Piece"), (Counts{1, 0, 0}));
    EXPECT_TRUE(second.lines.empty());
}

TEST_F(PhysicsTest, DisabledComponentIsSkippedButTheOthersAreCalled) {
    Object* zone = box("Zone", {0, 0});
    Journal muted;
    // Recorded separately, so the disabled component's silence can be told from the calls that the
    // enabled one receives.
    zone->add<Recorder>(muted)->setEnabled(false);
    box("Piece", {0.5f, 0});
    steps(2);
    EXPECT_EQ(journal.of("Zone", "Piece"), (Counts{1, 2, 0}));
    EXPECT_TRUE(muted.lines.empty());
}

TEST_F(PhysicsTest, ColliderAddedByHandlerBeginsAtTheNextStep) {
    place("Zone", {Kind::Box, {0, 0}}, [](Recorder& r, Collider& other) {
        // The zone's reaction also runs when "Late" enters. Without the name test, each new "Late"
        // would create another.
        if (other.object().name() == "Piece") r.world().create("Late")->add<eng::BoxCollider>();
    });
    box("Piece", {0.5f, 0});
    steps(1);
    EXPECT_EQ(journal.of("Zone", "Late"), Counts{});
    steps(1);
    EXPECT_EQ(journal.of("Zone", "Late"), (Counts{1, 1, 0}));
}

// --- point overlap ---

class PhysicsQueryTest : public PhysicsTest {
  protected:
    // The bar spans x 0.4 to 2.0 and y -0.1 to 0.1, so it overlaps both the diamond, which reaches
    // 0.707, and the ball, which begins at 1.5. The last two boxes sit apart and must never be
    // found.
    void SetUp() override {
        place("Diamond", {Kind::Box, {0, 0}, 1, 45});
        place("Ball", {Kind::Circle, {2, 0}});
        place("Bar", {Kind::Box, {1.2f, 0}, 1, 0, {1.6f, 0.2f}});
        box("Off", {0, 2})->get<Collider>()->setEnabled(false);
        box("Hidden", {0, -2})->setActive(false);
    }
    // Sorted, so the expected lists do not depend on the order in which the query returns
    // colliders.
    std::vector<std::string> namesAt(Vec2 p) {
        std::vector<std::string> out;
        for (Collider* c : physics().overlapPoint(p)) out.push_back(c->object().name());
        std::sort(out.begin(), out.end());
        return out;
    }
    // Gets the same answer another way, by asking each collider found in the world about the
    // point. Both ways must agree.
    std::vector<std::string> namesByCollider(Vec2 p) {
        std::vector<std::string> out;
        for (auto* c : world.findAll<Collider>(true))
            if (c->overlapPoint(p)) out.push_back(c->object().name());
        std::sort(out.begin(), out.end());
        return out;
    }
};

struct PointCase {
    Vec2 point;
    std::vector<std::string> names;
};

TEST_F(PhysicsQueryTest, PointOverlapFindsActiveCollidersContainingIt) {
    // The turned box contains points with |x| + |y| up to 0.707: 0.6 passes, 0.45 + 0.45 = 0.9
    // does not. The point (2.4, 0.4) is 0.566 from the ball's centre, more than its radius of 0.5.
    const PointCase cases[] = {
        {{0, 0}, {"Diamond"}}, {{0.6f, 0}, {"Bar", "Diamond"}},  // a corner of the turned box
        {{0.45f, 0.45f}, {}},                                    // inside the unturned square only
        {{2.4f, 0}, {"Ball"}}, {{1.8f, 0}, {"Ball", "Bar"}},
        {{2.4f, 0.4f}, {}},  // inside the ball's bounds, outside the ball
        {{0, 2}, {}},        // switched off
        {{0, -2}, {}},       // inactive
    };
    for (int pass = 0; pass < 2; ++pass) {  // before the first step and after it
        for (const PointCase& c : cases) {
            SCOPED_TRACE(::testing::Message()
                         << "pass " << pass << " at (" << c.point.x << ", " << c.point.y << ")");
            EXPECT_EQ(namesAt(c.point), c.names);
            EXPECT_EQ(namesByCollider(c.point), c.names);
        }
        steps(1);
    }
}

// Nothing steps after the changes, so the queries themselves must pick up a moved, a disabled and
// a new collider.
TEST_F(PhysicsQueryTest, PointOverlapSeesWhatChangedSinceTheLastStep) {
    steps(1);
    world.find("Ball")->setPosition({-2, 0, 0});
    world.find("Diamond")->get<Collider>()->setEnabled(false);
    box("New", {0, 3});
    EXPECT_EQ(namesAt({-2, 0}), std::vector<std::string>{"Ball"});
    // Inside the ball's former place but past the bar's end at 2.0, so a stale position would show
    // up here.
    EXPECT_EQ(namesAt({2.3f, 0}), std::vector<std::string>{});
    EXPECT_EQ(namesAt({0, 0}), std::vector<std::string>{});
    EXPECT_EQ(namesAt({0, 3}), std::vector<std::string>{"New"});
    EXPECT_TRUE(world.find("Ball")->get<Collider>()->overlapPoint({-2, 0}));
}

// --- ray cast ---

struct RayCase {
    const char* name;
    Vec2 origin, direction;
    float maxDistance;
    // An empty tag accepts colliders whatever their tag.
    const char* tag;
    const char* hit;  // nullptr: no hit
    float distance;
};
void PrintTo(const RayCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsRayTest : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {
  protected:
    void SetUp() override {
        box("Near", {1, 0}, "Finish", 0.5f);  // faces x = 0.75
        box("Far", {3, 0}, "Player", 0.5f);   // faces x = 2.75
        // Its face at x = 0.4 is nearer than that of "Near", so a ray that noticed disabled
        // colliders would give the wrong name and distance.
        box("Ghost", {0.5f, 0}, "Finish", 0.2f)->get<Collider>()->setEnabled(false);
        Object* above = place("Above", {Kind::Circle, {0, 2}});
        above->tag = "Finish";
    }
};

TEST_P(PhysicsRayTest, FindsTheNearestColliderWithTheTag) {
    const RayCase& c = GetParam();
    std::optional<eng::RayHit> hit = physics().raycast(c.origin, c.direction, c.maxDistance, c.tag);
    if (!c.hit) {
        // The streamed message is evaluated only when the expectation fails, so `hit` is not read
        // while empty.
        EXPECT_FALSE(hit) << "hit " << hit->collider->object().name();
        return;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object().name(), c.hit);
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    // Distances are in world units whatever the length of the direction, so the expected point
    // needs a unit vector. The zero direction has already returned above, which avoids a division
    // by zero.
    Vec2 unit = c.direction * (1 / c.direction.length());
    EXPECT_NEAR(hit->point.x, c.origin.x + unit.x * c.distance, 1e-4f);
    EXPECT_NEAR(hit->point.y, c.origin.y + unit.y * c.distance, 1e-4f);
    // A dot product of -1 means that the normal points straight back along the ray. That holds
    // because the cases meet their faces head-on; a slanted hit would give a value nearer 0.
    EXPECT_NEAR(hit->normal.x * unit.x + hit->normal.y * unit.y, -1, 1e-4f);  // faces the ray
}

INSTANTIATE_TEST_SUITE_P(
    PhysicsRays, PhysicsRayTest,
    ::testing::Values(RayCase{"NearestOfTwo", {0, 0}, {1, 0}, 10, "", "Near", 0.75f},
                      RayCase{"TagSkipsNearer", {0, 0}, {1, 0}, 10, "Player", "Far", 2.75f},
                      RayCase{"TagOfNearer", {0, 0}, {1, 0}, 10, "Finish", "Near", 0.75f},
                      RayCase{"ShortOfNearer", {0, 0}, {1, 0}, 0.7f, "", nullptr, 0},
                      RayCase{"TaggedOneBeyondReach", {0, 0}, {1, 0}, 2, "Player", nullptr, 0},
                      RayCase{
                          "LongDirectionMeasuresInUnits", {0, 0}, {3, 0}, 10, "", "Near", 0.75f},
                      RayCase{"Upwards", {0, 0}, {0, 1}, 10, "Finish", "Above", 1.5f},
                      RayCase{"UpwardsOtherTag", {0, 0}, {0, 1}, 10, "Player", nullptr, 0},
                      RayCase{"AwayFromAll", {0, 0}, {-1, 0}, 10, "", nullptr, 0},
                      RayCase{"NoDirection", {0, 0}, {0, 0}, 10, "", nullptr, 0},
                      RayCase{"StartsInside", {1, 0}, {1, 0}, 10, "", "Near", 0},
                      RayCase{"StartsInsideOtherTag", {1, 0}, {1, 0}, 10, "Player", "Far", 1.75f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
