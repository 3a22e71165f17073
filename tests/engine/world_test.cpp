/*
 * Steps an engine world frame by frame and checks when component hooks run, how handles and
 * lookups react to destruction, how timed sequences resume, and what survives a scene load.
 * Recorder components append their hooks to a shared journal, which the base fixture empties
 * before a test starts; the test then steps frames and compares the journal with the expected
 * order. The sequence and scene fixtures build on that base, and the sequence tests read marks or
 * counters kept in their own components instead.
 */
#include <gtest/gtest.h>

#include "engine/registry.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "test_world.h"

using enginetest::journal;
using enginetest::TestWorld;

namespace {

/// Writes every lifecycle call to the journal as "object:hook".
class Recorder : public eng::Component {
  public:
    // Reads the name at call time, so the object must still be reachable in onDestroy, the last
    // hook.
    std::string label() const { return object().name(); }
    void awake() override { journal().push_back(label() + ":awake"); }
    void onEnable() override { journal().push_back(label() + ":enable"); }
    void start() override { journal().push_back(label() + ":start"); }
    void update() override {
        if (logUpdates) journal().push_back(label() + ":update");
    }
    void onDisable() override { journal().push_back(label() + ":disable"); }
    void onDestroy() override { journal().push_back(label() + ":destroy"); }
    // Mutes the update lines alone. A test that looks at back() after a frame needs this off, or
    // C:update would follow C:start.
    bool logUpdates = true;
};

ENG_COMPONENT(Recorder) {
    t.field("logUpdates", &Recorder::logUpdates);
}

class LifecycleTest : public ::testing::Test {
  protected:
    // The journal outlives the fixture, so entries from an earlier test would otherwise break the
    // exact comparisons.
    void SetUp() override { journal().clear(); }
    TestWorld tw;
    // Bound to a member of tw, so it has to stay declared after it.
    eng::World& world = tw.world;
};

TEST_F(LifecycleTest, HooksRunInOrderOncePerPhase) {
    eng::Object* a = world.create("A");
    a->add<Recorder>();
    // No frame has run yet: add itself calls awake and enable, while start waits for the first
    // frame.
    EXPECT_EQ(journal(), (std::vector<std::string>{"A:awake", "A:enable"}));
    tw.frames(2);
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"A:awake", "A:enable", "A:start", "A:update", "A:update"}));
    journal().clear();
    world.destroy(a);
    EXPECT_EQ(world.find("A"), nullptr) << "a destroyed object leaves lookups at once";
    tw.frames(1);
    EXPECT_EQ(journal(), (std::vector<std::string>{"A:disable", "A:destroy"}))
        << "no update after destroy; removal at the end of the frame";
}

TEST_F(LifecycleTest, InactiveObjectWakesAndStartsWhenActivatedLater) {
    eng::Object* parent = world.create("P");
    eng::Object* child = world.create("C", parent);
    parent->setActive(false);
    child->add<Recorder>()->logUpdates = false;
    tw.frames(3);
    EXPECT_TRUE(journal().empty()) << "nothing runs below an inactive parent";
    parent->setActive(true);
    // Activation runs the held-back awake and enable inside the call; start still needs a frame.
    EXPECT_EQ(journal(), (std::vector<std::string>{"C:awake", "C:enable"}));
    tw.frames(1);
    EXPECT_EQ(journal().back(), "C:start");
    // Switching off and on with no frame between adds a second enable, but the counts of awake and
    // start must stay at one.
    parent->setActive(false);
    parent->setActive(true);
    tw.frames(1);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "C:start"), 1) << "start runs once";
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "C:awake"), 1);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "C:enable"), 2);
}

TEST_F(LifecycleTest, ActiveInHierarchyFollowsAncestors) {
    eng::Object* a = world.create("A");
    eng::Object* b = world.create("B", a);
    eng::Object* c = world.create("C", b);
    b->setActive(false);
    EXPECT_TRUE(c->activeSelf());
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_EQ(world.find("C"), nullptr) << "find sees active objects only";
    EXPECT_EQ(world.findAny("C"), c);
    EXPECT_EQ(a->findChild("C"), c) << "descendant search includes inactive ones";
    // B lies between A and C, so a step in a path may skip levels of the tree.
    EXPECT_EQ(world.findAny("A/C"), c);
    EXPECT_TRUE(tw.traced(R"("ev":"active","obj":"B","value":false)"));
}

TEST_F(LifecycleTest, DestroyTwiceIsHarmlessAndHandlesSaySo) {
    eng::Object* a = world.create("A");
    eng::Object* child = world.create("Child", a);
    eng::ObjectRef ra(a), rc(child);
    world.destroy(a);
    // No frame has run since the first call, so both raw pointers can still be passed; the child
    // is already going with its parent.
    world.destroy(a);
    world.destroy(child);
    EXPECT_FALSE(ra) << "a handle says so before the end of the frame";
    EXPECT_FALSE(rc) << "children go with their parent";
    tw.frames(1);
    EXPECT_FALSE(ra);
    eng::Object* b = world.create("B");  // may reuse the slot
    // If the handle compared the slot alone, B moving into it would make the handle true again.
    EXPECT_FALSE(ra);
    EXPECT_TRUE(eng::ObjectRef(b));
}

TEST_F(LifecycleTest, ChildDestroyedBeforeItsParentIsRemovedOnce) {
    eng::Object* parent = world.create("P");
    eng::Object* child = world.create("C", parent);
    child->add<Recorder>()->logUpdates = false;
    // The child is due for removal twice, by its own call and through its parent, yet its destroy
    // hook must run once.
    world.destroy(child);
    world.destroy(parent);
    tw.frames(1);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "C:destroy"), 1);
    EXPECT_TRUE(world.roots().empty());
}

TEST_F(LifecycleTest, CopyCarriesComponentsChildrenAndInnerReferences) {
    eng::Object* a = world.create("A");
    eng::Object* inner = world.create("Inner", a);
    eng::Object* outside = world.create("Outside");
    inner->add<eng::Sprite>()->art = "hello.svg";
    auto* field = a->add<eng::InputField>();
    // One reference points into the copied tree and one out of it, so that both rules are covered.
    field->textComponent = eng::ObjectRef(inner);
    field->placeholder = eng::ObjectRef(outside);
    eng::Object* holder = world.create("Holder");
    eng::Object* copy = world.instantiate(*a, holder);
    ASSERT_EQ(copy->parent(), holder);
    ASSERT_EQ(copy->children().size(), 1u);
    eng::Object* innerCopy = copy->children()[0];
    EXPECT_EQ(innerCopy->get<eng::Sprite>()->art, "hello.svg");
    auto* fieldCopy = copy->get<eng::InputField>();
    EXPECT_EQ(fieldCopy->textComponent.get(), innerCopy) << "references inside the copy follow it";
    EXPECT_EQ(fieldCopy->placeholder.get(), outside) << "references outside stay";
}

TEST_F(LifecycleTest, ComponentsAddedDuringUpdateStartNextFrame) {
    struct Spawner : eng::Component {
        void update() override {
            // Without this guard the second frame would spawn another object and add its awake and
            // enable to the journal.
            if (done) return;
            done = true;
            world().create("Spawned")->add<Recorder>()->logUpdates = true;
        }
        bool done = false;
    };
    world.create("S")->add<Spawner>();
    tw.frames(1);
    EXPECT_EQ(journal(), (std::vector<std::string>{"Spawned:awake", "Spawned:enable"}));
    tw.frames(1);
    EXPECT_EQ(journal(), (std::vector<std::string>{"Spawned:awake", "Spawned:enable",
                                                   "Spawned:start", "Spawned:update"}));
}

// --- sequences ---

class SequenceTest : public LifecycleTest {};

struct Stepper : eng::Component {
    std::vector<std::pair<int, double>> marks;  // step, time
    eng::Sequence seq;
    // Runs up to the first wait inside startSequence. The delays are taken by value and so live in
    // the coroutine frame, but marks belongs to the component, which must outlive any resume.
    eng::Task run(double first, double second) {
        marks.emplace_back(1, world().time().time);
        co_await eng::wait(first);
        marks.emplace_back(2, world().time().time);
        co_await eng::wait(second);
        marks.emplace_back(3, world().time().time);
    }
};

TEST_F(SequenceTest, RunsAtOnceThenWaitsScaledTime) {
    auto* s = world.create("S")->add<Stepper>();
    tw.frames(1);
    s->seq = s->startSequence(s->run(0.3, 2.0));
    ASSERT_EQ(s->marks.size(), 1u) << "the first step runs inside the call";
    // At 60 frames a second 17 frames make 0.283 s, just short of the 0.3 s wait.
    tw.frames(17);
    EXPECT_EQ(s->marks.size(), 1u);
    tw.frames(1);  // 18 frames = 0.3 s
    ASSERT_EQ(s->marks.size(), 2u);
    EXPECT_NEAR(s->marks[1].second - s->marks[0].second, 0.3, 1e-4);
    tw.frames(120);
    ASSERT_EQ(s->marks.size(), 3u);
    // The waits add up to 0.3 + 2.0 s. Resuming one frame late would be off by about 0.017 s, far
    // beyond the tolerance.
    EXPECT_NEAR(s->marks[2].second - s->marks[0].second, 2.3, 1e-4);
    EXPECT_EQ(s->seq.state(), eng::Sequence::State::Finished);
}

TEST_F(SequenceTest, WaitZeroResumesOnTheNextFrame) {
    auto* s = world.create("S")->add<Stepper>();
    // A zero wait still suspends, so two of them take two frames rather than collapsing into one.
    s->startSequence(s->run(0, 0));
    EXPECT_EQ(s->marks.size(), 1u);
    tw.frames(1);
    EXPECT_EQ(s->marks.size(), 2u);
    tw.frames(1);
    EXPECT_EQ(s->marks.size(), 3u);
}

TEST_F(SequenceTest, TimeScaleZeroFreezesWaits) {
    auto* s = world.create("S")->add<Stepper>();
    s->startSequence(s->run(0.5, 0.5));
    world.setTimeScale(0);
    // Unscaled, 600 frames would be 10 s, enough for both waits many times over.
    tw.frames(600);
    EXPECT_EQ(s->marks.size(), 1u);
    world.setTimeScale(1);
    // 30 frames make exactly 0.5 s; one more leaves room for rounding and is far too short for the
    // second wait.
    tw.frames(31);
    EXPECT_EQ(s->marks.size(), 2u);
    EXPECT_TRUE(tw.traced(R"("ev":"timescale","value":0.0)"));
}

TEST_F(SequenceTest, DestroyingTheOwnerStopsItsSequences) {
    eng::Object* o = world.create("S");
    auto* s = o->add<Stepper>();
    // Held outside the component, because the state is read after the component is gone.
    eng::Sequence seq = s->startSequence(s->run(0.1, 0.1));
    std::vector<std::pair<int, double>>* marks = &s->marks;
    (void)marks;
    world.destroy(o);
    // 30 frames are 0.5 s, past both 0.1 s waits, so a sequence left running would have resumed by
    // now.
    tw.frames(30);  // the component is freed; its sequence must never touch it again
    EXPECT_EQ(seq.state(), eng::Sequence::State::Stopped);
}

TEST_F(SequenceTest, StopThroughTheHandleIsFinalAndRepeatable) {
    auto* s = world.create("S")->add<Stepper>();
    eng::Sequence seq = s->startSequence(s->run(0.1, 0.1));
    seq.stop();
    seq.stop();
    tw.frames(30);
    EXPECT_EQ(s->marks.size(), 1u);
    EXPECT_EQ(seq.state(), eng::Sequence::State::Stopped);
    // Stopping must also take the sequence off the scheduler's count, not just change its state.
    EXPECT_EQ(world.scheduler().runningCount(), 0u);
}

TEST_F(SequenceTest, SequenceStartedFromASequenceWaitsItsOwnTurn) {
    struct Chain : eng::Component {
        int inner = 0;
        eng::Task child() {
            ++inner;
            co_await eng::wait(0);
            ++inner;
        }
        eng::Task parent() {
            co_await eng::wait(0);
            // Not awaited, so the child runs on its own. Frame 1 resumes the parent and the child
            // runs to its wait, making inner 1; that wait must not end in the same frame, so inner
            // reaches 2 in frame 2.
            startSequence(child());
        }
    };
    auto* c = world.create("C")->add<Chain>();
    c->startSequence(c->parent());
    tw.frames(1);
    EXPECT_EQ(c->inner, 1);
    tw.frames(1);
    EXPECT_EQ(c->inner, 2);
}

// --- scenes ---

class SceneTest : public LifecycleTest {
  protected:
    void SetUp() override {
        // This override replaces the base version, so the journal is cleared only if it is called
        // here.
        LifecycleTest::SetUp();
        world.setSceneList({"scenes/first.json", "scenes/second.json"});
    }
};

TEST_F(SceneTest, LoadRequestedMidOperationTakesEffectAfterTheFrame) {
    ASSERT_TRUE(world.loadSceneNow(0));
    tw.frames(1);
    // Drops the first scene's entries, so that the later count of zero for Keeper:start covers
    // just the time after the load.
    journal().clear();
    struct Loader : eng::Component {
        bool ranAfter = false;
        void update() override {
            if (world().sceneIndex() != 0 || ranAfter) return;
            world().loadScene(1);
            ranAfter = true;  // the rest of the operation still runs
        }
    };
    // Keeper survives the load, and its component with it, which is why l can still be read
    // afterwards.
    auto* l = world.findAny("Keeper")->add<Loader>();
    tw.frames(1);
    EXPECT_TRUE(l->ranAfter);
    EXPECT_EQ(world.sceneIndex(), 1);
    EXPECT_EQ(world.findAny("FirstOnly"), nullptr);
    ASSERT_NE(world.findAny("SecondOnly"), nullptr);
    EXPECT_NE(world.findAny("Keeper"), nullptr) << "persistent objects survive";
    // The old scene's objects were destroyed, the new one woke up but starts next frame.
    EXPECT_NE(std::find(journal().begin(), journal().end(), "FirstOnly:destroy"), journal().end());
    EXPECT_NE(std::find(journal().begin(), journal().end(), "SecondOnly:awake"), journal().end());
    EXPECT_EQ(std::find(journal().begin(), journal().end(), "SecondOnly:start"), journal().end());
    tw.frames(1);
    EXPECT_NE(std::find(journal().begin(), journal().end(), "SecondOnly:start"), journal().end());
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "Keeper:start"), 0)
        << "a persistent object does not start again";
    EXPECT_TRUE(tw.traced(R"("ev":"scene","index":1)"));
}

TEST_F(SceneTest, StaticStateSurvivesASceneLoad) {
    static int counter = 0;
    // Set here rather than relied on from the initialiser, which runs once per process, so a
    // repeated run also ends at 42.
    counter = 41;
    ASSERT_TRUE(world.loadSceneNow(0));
    ASSERT_TRUE(world.loadSceneNow(1));
    EXPECT_EQ(++counter, 42);
}

}  // namespace
