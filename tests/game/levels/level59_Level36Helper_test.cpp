// Level 59 on its real scene: an item dropped on the short tape rocks with the wrong-try sound
// and stays there; dropped beside the tape, or onto the stretched tape, it does not rock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "level_scene.h"
#include "levels/Level36.h"
#include "levels/Level36Helper.h"

namespace trickery {
namespace {

constexpr const char* kWrongSound = "\"ev\":\"sound\",\"clip\":\"wrong\"";

/// The largest tilt of `picture` over the next half second.
float rocking(leveltest::LevelScene& s, const std::string& picture) {
    float most = 0;
    for (int i = 0; i < 30; ++i) {
        s.frames(1);
        most = std::max(most, std::abs(s.obj(picture).localRotation()));
    }
    return most;
}

void stretchTape(leveltest::LevelScene& s) {
    s.spread("Tape", 0, 480, 0.3);
    s.wait(1.5);
}

struct Drop {
    const char* what;
    const char* item;
    bool stretched;  ///< the tape is stretched before the drop
    bool onTape;     ///< dropped on the tape's centre, else well below it
    bool soundOn;
    bool rocks;
    bool sounds;
};

TEST(Level59_Level36Helper, OnlyADropOnTheShortTapeIsAnswered) {
    const Drop drops[] = {
        {"apple on the short tape", "Apple", false, true, true, true, true},
        {"cheese on the short tape", "Cheese", false, true, true, true, true},
        {"apple on the short tape, sound off", "Apple", false, true, false, true, false},
        {"apple beside the tape", "Apple", false, false, true, false, false},
        {"apple on the stretched tape", "Apple", true, true, true, false, false},
    };
    for (const Drop& d : drops) {
        SCOPED_TRACE(d.what);
        leveltest::LevelScene s(59, {{"Sound", d.soundOn ? 0 : 1}});
        if (d.stretched) stretchTape(s);
        const std::string picture = std::string(d.item) + "Picture";
        eng::Vec2 to = s.at("Tape");
        if (!d.onTape) to.y += 300;
        s.drag(d.item, to, 0.4);
        EXPECT_EQ(rocking(s, picture) > 4, d.rocks);
        EXPECT_NEAR(s.obj(picture).localRotation(), 0, 0.01);  // it comes to rest upright
        EXPECT_EQ(s.traced(kWrongSound), d.sounds);
        EXPECT_EQ(s.script<Level36Helper>(d.item).isMove(), d.stretched);
    }
}

TEST(Level59_Level36Helper, ARockedItemStillCountsWhenTheTapeIsStretchedUnderIt) {
    leveltest::LevelScene s(59);
    s.drag("Apple", "Tape", 0.4);
    EXPECT_GT(rocking(s, "ApplePicture"), 4);
    EXPECT_EQ(Level36::MainValue, Level36::kItems);
    // Two fingers either side of the apple, so that neither presses it.
    s.spread(s.at("Tape"), 200, 640, 0.3);
    s.wait(0.5);
    EXPECT_TRUE(s.script<Level36Helper>("Apple").isMove());
    EXPECT_EQ(Level36::MainValue, Level36::kItems - 1);
}

}  // namespace
}  // namespace trickery
