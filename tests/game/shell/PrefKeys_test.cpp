/*
 * Pins down how stored preferences are read and created: level flags are text, while the sound,
 * vibration and language switches are integers. Each case fills a new store and calls the key
 * helpers directly, without a world.
 */
#include "shell/PrefKeys.h"

#include <gtest/gtest.h>

#include "engine/prefs.h"

namespace trickery {
namespace {

TEST(PrefKeys, LevelFlagKeys) {
    EXPECT_EQ(keys::level(1), "level1");
    EXPECT_EQ(keys::level(7), "level7");
    EXPECT_EQ(keys::level(60), "level60");
}

TEST(PrefKeys, OnlyTheExactTextTrueOpensALevel) {
    struct Case {
        const char* stored;  // nullptr: absent
        bool open;
    };
    const Case cases[] = {{"true", true},   {"True", false},  {"1", false},
                          {"false", false}, {"true ", false}, {nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(absent)");
        eng::PrefStore prefs;
        if (c.stored) prefs.setString("level4", c.stored);
        EXPECT_EQ(keys::levelOpen(prefs, 4), c.open);
    }
    // A number under the flag's key must not open the level either, even though 1 often means
    // true.
    eng::PrefStore prefs;
    prefs.setInt("level4", 1);
    EXPECT_FALSE(keys::levelOpen(prefs, 4));
}

TEST(PrefKeys, CreateOnlyWhenAbsent) {
    eng::PrefStore prefs;
    keys::createInt(prefs, keys::BrainX);
    EXPECT_TRUE(prefs.hasKey("BrainX"));
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(prefs.getInt("BrainX", -1), 0);
    prefs.setInt("BrainX", 4);
    keys::createInt(prefs, keys::BrainX);
    EXPECT_EQ(prefs.getInt("BrainX"), 4);
}

TEST(PrefKeys, Switches) {
    struct Case {
        int value;
        bool sound, vibration, russian;
    };
    // The values 5 and -1 show that the switches differ: sound is on at 0 alone, vibration is off
    // at 1 alone, and anything but 0 selects Russian.
    const Case cases[] = {{0, true, true, false},
                          {1, false, false, true},
                          {5, false, true, true},
                          {-1, false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        eng::PrefStore prefs;
        prefs.setInt("Sound", c.value);
        prefs.setInt("Vibration", c.value);
        prefs.setInt("Translate", c.value);
        EXPECT_EQ(keys::soundOn(prefs), c.sound);
        EXPECT_EQ(keys::vibrationOn(prefs), c.vibration);
        EXPECT_EQ(keys::russian(prefs), c.russian);
    }
}

}  // namespace
}  // namespace trickery
