/*
 * Boots a game world on in-memory devices, starts one level in it and turns test calls into finger
 * input and frames. Named gestures first look up the object's screen centre, then let the gesture
 * driver play the input and step the world. The world's trace lines are collected from before the
 * boot; they answer traced() and supply the warnings that the destructor checks against the
 * expected ones. A failed lookup marks the test failed and throws, which ends the test body there.
 */
#include "level_scene.h"

#include <variant>

#include "services/AdsManagerAdmob.h"
#include "services/FacebookManager.h"

namespace leveltest {

LevelScene::LevelScene(int level, std::initializer_list<Pref> prefs, unsigned seed)
    : level_(level) {
    // Each scene starts as a fresh process does: the services keep process-wide state (loaded
    // ads, started SDKs) that would otherwise carry one test's run into the next.
    trickery::AdsManagerAdmob::reset();
    trickery::FacebookManager::reset();
    // The world gets pointers to members of this class; they are declared before world_, so they
    // are destroyed after it.
    eng::Platform p;
    p.prefs = &prefs_;
    p.device = &device_;
    p.mixer = &mixer_;
    p.assetRoot = TRICKERY_ASSET_DIR;
    p.log = [](const std::string&) {};  // warnings are read from the trace below
    world_ = std::make_unique<eng::World>(p);
    device_.attach(*world_);
    mixer_.attach(*world_);
    // Seeded before the boot, so random draws made while the scenes start repeat from run to run.
    world_->random().seed(seed);
    world_->trace().addSink([this](const std::string& line) {
        trace_.push_back(line);
        if (auto message = eng::warningIn(line)) warnings_.push_back(std::move(*message));
    });
    gestures_ = std::make_unique<eng::Gestures>(*world_);

    std::string error;
    if (!eng::bootWorld(*world_, &error)) missing("no scene list: " + error);
    for (const Pref& pref : prefs) {
        if (const int* i = std::get_if<int>(&pref.second))
            prefs_.setInt(pref.first, *i);
        else
            prefs_.setString(pref.first, std::get<std::string>(pref.second));
    }
    eng::startScenes(*world_, level);
    frames(2);  // the level loads at the end of the first frame and starts in the second
    if (world_->sceneIndex() != level)
        missing("level " + std::to_string(level) + " did not load (scene " +
                std::to_string(world_->sceneIndex()) + ")");
}

// One warning may meet several expectations and one expectation may cover several warnings, so the
// inner loop goes on after a match. Unexpected warnings and unmet expectations are both reported.
LevelScene::~LevelScene() {
    for (const std::string& w : warnings_) {
        bool expected = false;
        for (Expected& e : expected_) {
            if (w.find(e.part) == std::string::npos) continue;
            e.seen = true;
            expected = true;
        }
        if (!expected) ADD_FAILURE() << "level " << level_ << " logged a warning: " << w;
    }
    for (const Expected& e : expected_) {
        if (!e.seen) ADD_FAILURE() << "level " << level_ << ": no warning containing " << e.part;
    }
}

void LevelScene::missing(const std::string& what) {
    const std::string message = "level " + std::to_string(level_) + ": " + what;
    ADD_FAILURE() << message;
    throw MissingObject(message);
}

eng::Object& LevelScene::obj(const std::string& name) {
    eng::Object* o = world_->findAny(name);
    if (!o) missing("no object \"" + name + "\"");
    return *o;
}

// An object that does not exist gives false here, where obj() fails the test, so a misspelt name
// passes an EXPECT_FALSE.
bool LevelScene::active(const std::string& name) {
    eng::Object* o = world_->findAny(name);
    return o && o->activeInHierarchy();
}

eng::Vec2 LevelScene::at(const std::string& name) {
    eng::Vec2 screen;
    std::string why;
    if (!eng::Gestures::centreOf(*world_, name, screen, why)) missing(why);
    return screen;
}

void LevelScene::tap(const std::string& name) {
    gestures_->tap(at(name));
}
void LevelScene::tap(eng::Vec2 screen) {
    gestures_->tap(screen);
}
void LevelScene::hold(const std::string& name, double seconds) {
    gestures_->hold(at(name), seconds);
}
void LevelScene::drag(const std::string& name, const std::string& to, double seconds) {
    // Both centres are read before the finger goes down; a target that moves during the drag is
    // not followed.
    const eng::Vec2 from = at(name);
    gestures_->drag(0, from, at(to), seconds);
}
void LevelScene::drag(const std::string& name, eng::Vec2 to, double seconds) {
    gestures_->drag(0, at(name), to, seconds);
}
void LevelScene::drag(eng::Vec2 from, eng::Vec2 to, double seconds) {
    gestures_->drag(0, from, to, seconds);
}
void LevelScene::spread(const std::string& name, double d1, double d2, double seconds, double deg) {
    gestures_->pinch(at(name), d1, d2, seconds, deg);
}

void LevelScene::spread(eng::Vec2 centre, double d1, double d2, double seconds, double deg) {
    gestures_->pinch(centre, d1, d2, seconds, deg);
}

// Leaves level_ as it was, so later failure messages still name the level the test began with.
void LevelScene::nextLevel() {
    for (const char* name : {"NextLevel1", "NextLevel2"}) {
        if (!active(name)) continue;
        tap(name);
        frames(3);
        return;
    }
    missing("neither \"NextLevel1\" nor \"NextLevel2\" is active");
}

// The three single-finger calls only feed the input; the caller runs frames() between them to let
// the game see each step.
void LevelScene::down(int id, eng::Vec2 screen) {
    world_->input().feedDown(id, screen);
}
void LevelScene::move(int id, eng::Vec2 screen) {
    world_->input().feedMove(id, screen);
}
void LevelScene::up(int id) {
    world_->input().feedUp(id);
}

void LevelScene::frames(int n) {
    gestures_->frames(n);
}
void LevelScene::wait(double seconds) {
    // At the fixed step of 1/60 s, wait(0.5) runs 30 frames.
    gestures_->frames(eng::Gestures::framesFor(seconds));
}

bool LevelScene::won() {
    return active("WinPanel") && !active("GamePanel");
}
bool LevelScene::marker() {
    return active("OK");
}

// Searches everything since the boot, so a line from before the last gesture matches too.
bool LevelScene::traced(const std::string& part) const {
    for (const std::string& line : trace_)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace leveltest
