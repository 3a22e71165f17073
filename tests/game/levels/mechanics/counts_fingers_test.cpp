// The finger count a level script inherits: what its object's pointer events and the scene's
// "PressDown" / "Pressup" bindings do to it, and the two-finger spread built on it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/registry.h"
#include "levels/LevelScript.h"
#include "levels/mechanics/CountsFingers.h"
#include "mechanics_world.h"

namespace {

using mechtest::MechWorld;
using trickery::LevelScript;
using namespace trickery::mechanics;

class Spreader : public SpreadsFingers<eng::Component> {
  public:
    Spreader() : SpreadsFingers(100) {}
    int fired = 0;
    void update() override {
        if (spreadApart()) ++fired;
    }
};

// The piece is 2 x 2 world units about the origin; fingers are placed in pixels across from
// its centre: 0 to 40 px lie on it, kOff lies well outside.
constexpr float kOff = 400;

struct Rig {
    MechWorld w;
    Spreader* piece = w.member<Spreader>("Piece", {0, 0}, {2, 2});
    Rig() { w.frames(); }
    eng::Vec2 at(float dx) { return w.screen({0, 0}) + eng::Vec2{dx, 0}; }
};

TEST(CountsFingers, CountsOnlyPressesThatLandOnTheEnabledObject) {
    constexpr float kNone = -1;
    struct Case {
        const char* name;
        float first, second;  // where fingers 0 and 1 go down (kNone: finger 1 stays up)
        float liftAt;         // both fingers move here before lifting
        bool disabled;        // the component is switched off before the presses
        int whileDown;
    };
    const Case cases[] = {
        {"one finger on it", 0, kNone, 0, false, 1},
        {"pressed on it, lifted outside", 0, kNone, kOff, false, 1},
        {"pressed outside, lifted on it", kOff, kNone, 0, false, 0},
        {"two fingers on it", 0, 30, 0, false, 2},
        {"one on it, one outside", 0, kOff, 0, false, 1},
        {"pressed while switched off", 0, 30, 0, true, 0},
    };
    for (const Case& c : cases) {
        Rig r;
        bool two = c.second != kNone;
        if (c.disabled) r.piece->setEnabled(false);
        r.w.pxDown(0, r.at(c.first));
        if (two) r.w.pxDown(1, r.at(c.second));
        r.w.frames();
        EXPECT_EQ(r.piece->value(), c.whileDown) << c.name;
        r.w.pxMove(0, r.at(c.liftAt));
        if (two) r.w.pxMove(1, r.at(c.liftAt));
        r.w.frames();
        r.w.up(0);
        if (two) r.w.up(1);
        r.w.frames();
        EXPECT_EQ(r.piece->value(), 0) << c.name << ": every counted press came back up";
    }
}

TEST(SpreadsFingers, FiresOnlyForExactlyTwoFingersOnTheObject) {
    struct Case {
        const char* name;
        std::vector<float> downs;  // where the fingers go down; 0 and 1 then move 60 px apart
        bool fires;
    };
    const Case cases[] = {
        {"two on it, 120 px further apart", {-20, 20}, true},
        {"one on it, one outside", {0, kOff}, false},
        {"three on it", {-20, 20, 0}, false},
    };
    for (const Case& c : cases) {
        Rig r;
        for (std::size_t i = 0; i < c.downs.size(); ++i)
            r.w.pxDown(static_cast<int>(i), r.at(c.downs[i]));
        r.w.frames(2);
        for (int step = 1; step <= 6; ++step) {
            r.w.pxMove(0, r.at(c.downs[0] - 10.0f * static_cast<float>(step)));
            r.w.pxMove(1, r.at(c.downs[1] + 10.0f * static_cast<float>(step)));
            r.w.frames();
        }
        EXPECT_EQ(r.piece->fired > 0, c.fires) << c.name;
        if (c.fires) {
            EXPECT_LT(r.piece->sensitivity, -100) << c.name;
        }
    }
}

// Scenes reach the count by operation name; the operations are members of the base.
TEST(CountsFingers, SceneOperationsReachTheInheritedCount) {
    const char* scripts[] = {"BankaLevel28", "Level15HELP", "Level19",       "Level20",   "Level23",
                             "Level24",      "Level36",     "Level38Helper", "Level51Sc", "Level54",
                             "Level56",      "Level6",      "Level9"};
    for (const char* name : scripts) {
        const eng::ComponentType* type = eng::Registry::instance().find(name);
        ASSERT_NE(type, nullptr) << name;
        std::unique_ptr<eng::Component> c = type->create();
        auto* counted = dynamic_cast<CountsPresses<LevelScript>*>(c.get());
        auto* plain = dynamic_cast<CountsPresses<eng::Component>*>(c.get());
        ASSERT_TRUE(counted || plain) << name;
        auto value = [&] { return counted ? counted->value() : plain->value(); };
        for (const char* op : {"PressDown", "PressDown", "Pressup"}) {
            auto it = type->operations.find(op);
            ASSERT_NE(it, type->operations.end()) << name << "." << op;
            it->second(*c, {});
        }
        EXPECT_EQ(value(), 1) << name;
    }
}

}  // namespace
