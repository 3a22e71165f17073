// The monkey: random play that stops at the first broken check and names the seed and the step.
#include "engine/monkey.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/input.h"
#include "test_world.h"

namespace {

using enginetest::TestWorld;

// Counts presses; what a press does next is up to each test.
struct Pad : eng::Component {
    int clicks = 0;
    int downs = 0;
    // Starts at -1, which matches no frame, so a pad that was never pressed is not taken for one
    // pressed in frame 0.
    int lastDownFrame = -1;
    std::function<void(Pad&)> onClick;
    bool handlesPointer() const override { return true; }
    void onPointerDown(const eng::PointerEvent&) override {
        ++downs;
        lastDownFrame = static_cast<int>(world().time().frameCount);
    }
    void onPointerClick(const eng::PointerEvent&) override {
        ++clicks;
        // Calling an empty std::function throws, so a pad without a callback only counts.
        if (onClick) onClick(*this);
    }
};

struct Ticker : eng::Component {
    int frames = 0;
    std::function<void(Ticker&)> onFrame;
    void update() override {
        // Counted before the callback, which therefore sees 1 on the first update.
        ++frames;
        if (onFrame) onFrame(*this);
    }
};

// Rules that name two pads as buttons and check a counter the test sets.
struct FakeRules : eng::MonkeyRules {
    std::vector<std::string> names{"Left", "Right"};
    // The highest value still allowed, and it is looked at only when a counter is set.
    int limit = 1000000;
    // Borrowed from the test, which must keep the counter alive while the monkey runs.
    int* counter = nullptr;
    std::vector<std::string> lines;
    std::vector<std::string> buttons() const override { return names; }
    // Names the two pads to be pressed as a pair, which the count of joint presses in the first
    // test depends on.
    std::vector<std::pair<std::string, std::string>> buttonPairs() const override {
        return {{"Left", "Right"}};
    }
    void observe(eng::World&, const std::string& line) override { lines.push_back(line); }
    // An empty string means the rules hold. With limit 1, a counter of 1 passes and 2 gives
    // "counted 2".
    std::string check(eng::World&) override {
        if (counter && *counter > limit) return "counted " + std::to_string(*counter);
        return {};
    }
};

// The name must be one of those in FakeRules for the pad to count as a button. At x of -1.2 and
// 1.2 the centres are 2.4 apart and each pad is 1.5 wide, so they do not overlap and a touch hits
// one at most.
Pad* pad(eng::World& w, const std::string& name, float x) {
    eng::Object* o = w.create(name);
    o->setLocalPosition({x, 0, 0});
    eng::RectShape r;
    r.size = {1.5f, 1.5f};
    o->setRect(r);
    return o->add<Pad>();
}

TEST(Monkey, PressesButtonsAloneAndTogetherAndKeepsGoingWhileChecksHold) {
    TestWorld t;
    Pad* left = pad(t.world, "Left", -1.2f);
    Pad* right = pad(t.world, "Right", 1.2f);
    // Presses reach the pads in the pointer step, before any update of the same frame.
    int together = 0;
    t.world.create("Tick")->add<Ticker>()->onFrame = [&](Ticker& k) {
        const int f = static_cast<int>(k.world().time().frameCount);
        // Both pads must have gone down in this very frame. Presses in neighbouring frames do not
        // count.
        if (left->lastDownFrame == f && right->lastDownFrame == f) ++together;
    };
    FakeRules rules;
    eng::Monkey monkey(t.world, rules, 5);
    EXPECT_EQ(monkey.run(60), 0) << monkey.failure();
    EXPECT_TRUE(monkey.failure().empty());
    EXPECT_GT(monkey.steps(), 50);
    // A loose lower bound, since the play is random. The fixed seed makes the outcome repeatable.
    EXPECT_GT(left->clicks, 5);
    EXPECT_GT(right->clicks, 5);
    EXPECT_GT(together, 0) << "the two buttons were never pressed in one frame";
}

TEST(Monkey, StopsAtTheFirstBrokenCheckNamingSeedAndStep) {
    // A button that counts as a win each press: the rules allow one.
    TestWorld t;
    int wins = 0;
    pad(t.world, "Left", -1.2f)->onClick = [&](Pad&) { ++wins; };
    pad(t.world, "Right", 1.2f)->onClick = [&](Pad&) { ++wins; };
    FakeRules rules;
    rules.counter = &wins;
    // The first press brings the counter to 1 and passes. The second makes it 2, which is the
    // first value to break the rule, so the run must end with wins at exactly 2.
    rules.limit = 1;
    eng::Monkey monkey(t.world, rules, 77);
    EXPECT_EQ(monkey.run(60), 1);
    EXPECT_EQ(wins, 2) << "the run goes on after the check broke";
    const std::string f = monkey.failure();
    // After a failure steps() still gives the step that failed, so the message and the counter
    // must agree.
    EXPECT_NE(f.find("seed 77, step " + std::to_string(monkey.steps()) + " (frame "),
              std::string::npos)
        << f;
    EXPECT_NE(f.find("counted 2"), std::string::npos) << f;
}

struct Case {
    const char* name;
    // Called on each update, so the fault itself picks the frame in which it strikes.
    std::function<void(Ticker&)> fault;
    const char* expected;
};

TEST(Monkey, FailsOnAWarningOrAnExceptionFromTheGame) {
    const Case cases[] = {
        {"logged warning",
         [](Ticker& k) {
             if (k.frames == 100) k.world().log("the lid came off");
         },
         "the game logged \"the lid came off\""},
        {"escaping exception",
         [](Ticker& k) {
             if (k.frames == 100) throw std::runtime_error("bad lid");
         },
         "an exception escaped the frame: bad lid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case restarts the frame count, so both faults strike in frame 100,
        // the frame the message must name.
        TestWorld t;
        t.world.create("Tick")->add<Ticker>()->onFrame = c.fault;
        FakeRules rules;
        eng::Monkey monkey(t.world, rules, 3);
        // The exception must not leave run: it is reported through the return value and failure(),
        // just like the logged warning.
        EXPECT_EQ(monkey.run(10), 1);
        EXPECT_NE(monkey.failure().find(c.expected), std::string::npos) << monkey.failure();
        EXPECT_NE(monkey.failure().find("frame 100"), std::string::npos) << monkey.failure();
    }
    // An info line is not a fault; a warning from outside the world's log is.
    TestWorld t;
    t.world.create("Tick")->add<Ticker>()->onFrame = [](Ticker& k) {
        if (k.frames == 10) k.world().info("just saying");
    };
    FakeRules rules;
    eng::Monkey monkey(t.world, rules, 3);
    EXPECT_EQ(monkey.run(2), 0) << monkey.failure();
    // Added between two runs of the same monkey, the warning is kept and makes the next run fail,
    // although the one before it passed.
    monkey.addWarning("cannot save the store");
    EXPECT_EQ(monkey.run(1), 1);
    EXPECT_NE(monkey.failure().find("cannot save the store"), std::string::npos);
}

TEST(Monkey, TheSameSeedPlaysTheSameGame) {
    // Plays a fresh world with the given seed and returns one line of input for each frame.
    auto play = [](std::uint32_t seed) {
        TestWorld t;
        pad(t.world, "Left", -1.2f);
        pad(t.world, "Right", 1.2f);
        std::vector<std::string> seen;
        auto* tick = t.world.create("Tick")->add<Ticker>();
        tick->onFrame = [&](Ticker& k) {
            const eng::Input& in = k.world().input();
            // With one touch at (120.7, 300.2) and an x acceleration of 0.25 the line is "1
            // 120,300 a25". The casts drop the fractions.
            std::string s = std::to_string(in.touchCount());
            for (const eng::Touch& touch : in.touches())
                s += " " + std::to_string(static_cast<int>(touch.position.x)) + "," +
                     std::to_string(static_cast<int>(touch.position.y));
            s += " a" + std::to_string(static_cast<int>(in.acceleration().x * 100));
            seen.push_back(s);
        };
        FakeRules rules;
        eng::Monkey monkey(t.world, rules, seed);
        EXPECT_EQ(monkey.run(10), 0) << monkey.failure();
        return seen;
    };
    EXPECT_EQ(play(11), play(11));
    // Guards against a monkey that ignores its seed, which would pass the comparison above.
    EXPECT_NE(play(11), play(12));
}

}  // namespace
