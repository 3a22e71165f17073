/*
 * Drives a level whose answer can be given in two ways: by counting with Plus() and Minus() and
 * then calling Press(), or as text checked by ValueCheker(). Both are judged against the script's
 * Value. A right answer starts the timed win, a wrong count plays the cross with its sound, and a
 * wrong text puts a marker at targetPos. Counter builds the scene and records the world's trace,
 * from which played sounds are counted; FieldAnswer adds an input field to it.
 */
#include "levels/Level31.h"

#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/render.h"
#include "level_world.h"

namespace trickery {
namespace {

// The counter with its display, a cross for wrong presses, a text answer, and an extra text
// hidden by the win.
struct Counter : leveltest::LevelWorld {
    // Members are built in the order they are declared, so each object must stand above the lines
    // that add components to it.
    eng::Object* counter = piece("Counter", {});
    eng::Object* display = piece("scoreTxt", {});
    eng::Text* shown = display->add<eng::Text>();
    eng::Object* cross = piece("X", {});
    eng::Animation* crossAnim = cross->add<eng::Animation>();
    eng::Object* answer = piece("textScore", {});
    eng::Text* answerText = answer->add<eng::Text>();
    eng::Object* extra = piece("TaskCopy", {});
    Level31* script = wire(counter->add<Level31>());
    std::vector<std::string> trace;

    explicit Counter(float value = 3) {
        cross->add<eng::AudioSource>()->clip = "wrong";
        script->Value = value;
        script->scoreTxt = shown;
        script->X = cross->ref();
        script->textScore = answer->ref();
        script->textwin = extra->ref();
        // The sink captures this, so a Counter must stay where it was built. The lines it keeps
        // are what events() searches.
        world.trace().addSink([this](const std::string& l) { trace.push_back(l); });
        frames(1);
    }
    // Score is not cleared first, so a second call goes on from where the last one stopped.
    void press(int plus, int minus = 0) {
        for (int i = 0; i < plus; ++i) script->Plus();
        for (int i = 0; i < minus; ++i) script->Minus();
        script->Press();
    }
    int events(const char* part) const { return gametest::linesWith(trace, part); }
};

TEST(Level31, StartsAtZeroAndCountsWithoutBounds) {
    Counter c;
    EXPECT_EQ(c.shown->text, "0");
    c.script->Minus();
    EXPECT_EQ(c.script->Score, -1);
    EXPECT_EQ(c.shown->text, "-1");
    c.script->Minus();
    EXPECT_EQ(c.shown->text, "-2");
    // From -2, fourteen steps up pass zero and end at 12.
    for (int i = 0; i < 14; ++i) c.script->Plus();
    EXPECT_EQ(c.shown->text, "12");
    c.script->Reset();
    EXPECT_EQ(c.script->Score, 0);
    EXPECT_EQ(c.shown->text, "0");
}

TEST(Level31, ARestartedLevelCountsFromZeroAgain) {
    Counter c;
    c.script->Score = 7;  // as a scene file or an earlier run could leave it
    Counter fresh;
    EXPECT_EQ(fresh.script->Score, 0);
    EXPECT_EQ(fresh.shown->text, "0");
}

TEST(Level31, PressingTheAnswerWinsAtTheWaitThenTwoSecondsLater) {
    Counter c;
    c.press(3);
    c.run(0.25);
    EXPECT_FALSE(c.marker->activeSelf());
    c.run(0.1);
    EXPECT_TRUE(c.marker->activeSelf());
    // 0.35 s have passed here. At 2.2 s the panel is still hidden and at 2.3 s the level is won,
    // which fits a first wait of about 0.3 s plus two seconds.
    c.run(1.85);
    EXPECT_FALSE(c.winPanel->activeSelf());
    c.run(0.1);
    EXPECT_TRUE(c.won());
    EXPECT_FALSE(c.extra->activeSelf());
    EXPECT_EQ(c.events("\"clip\":\"wrong\""), 0);
}

TEST(Level31, TheSceneSetsTheFirstWait) {
    Counter c;
    // The change comes after the first frame and still counts, so wait is read no earlier than the
    // press: no marker at 0.9 s, a marker by 1.05 s.
    c.script->wait = 1.0f;
    c.press(3);
    c.run(0.9);
    EXPECT_FALSE(c.marker->activeSelf());
    c.run(0.15);
    EXPECT_TRUE(c.marker->activeSelf());
    c.run(2.0);
    EXPECT_TRUE(c.won());
}

// The vibration of a wrong press is checked by the play-throughs, on the headless device.
TEST(Level31, AWrongPressShowsTheCrossWithItsSoundAndWinsNothing) {
    struct Case {
        int plus, minus;
        const char* why;
    };
    // Three up and six down give -3, so the last case catches a comparison that drops the sign.
    const Case cases[] = {
        {0, 0, "zero"}, {2, 0, "one short"}, {4, 0, "one over"}, {3, 6, "minus three"}};
    // A fresh world for each case keeps scores and recorded sounds from adding up across cases.
    for (const Case& k : cases) {
        Counter c;
        c.press(k.plus, k.minus);
        EXPECT_TRUE(c.crossAnim->isPlaying("Xanim")) << k.why;
        EXPECT_EQ(c.events("\"clip\":\"wrong\""), 1) << k.why;
        c.run(3);
        EXPECT_FALSE(c.marker->activeSelf()) << k.why;
        EXPECT_FALSE(c.won()) << k.why;
    }
}

TEST(Level31, TheCrossIsSilentWithTheSoundOff) {
    Counter c;
    // A stored 1 means that the sound is off; the cross still plays its animation.
    c.prefs.setInt("Sound", 1);
    c.press(1);
    EXPECT_TRUE(c.crossAnim->isPlaying("Xanim"));
    EXPECT_EQ(c.events("\"clip\":\"wrong\""), 0);
}

TEST(Level31, AFractionalAnswerIsNeverReachedByTheCounter) {
    Counter c(2.5f);
    // The two presses are made at scores 2 and 3, on either side of 2.5, because the score moves
    // in whole steps.
    c.press(2);
    c.press(1);
    c.run(3);
    EXPECT_FALSE(c.won());
}

TEST(Level31, NumbersPrintAsThePlatformDoes) {
    struct Case {
        float value;
        const char* text;
    };
    // Whole numbers carry no decimal point, and 0.1f prints as 0.1 although the float is not
    // exactly a tenth.
    const Case cases[] = {{3, "3"},      {0, "0"},      {-1, "-1"},    {17, "17"},
                          {2.5f, "2.5"}, {0.1f, "0.1"}, {1234, "1234"}};
    for (const Case& k : cases) EXPECT_EQ(Level31::formatValue(k.value), k.text) << k.value;
}

TEST(Level31, TheTextAnswerMustReadExactlyAsTheValue) {
    struct Case {
        const char* typed;
        bool wins;
    };
    // The comparison is between texts: 3.0 and 03 equal 3 as numbers and still fail.
    const Case cases[] = {{"3", true},   {"3.0", false}, {" 3", false}, {"3 ", false},
                          {"03", false}, {"", false},    {"4", false},  {"three", false}};
    for (const Case& k : cases) {
        Counter c;
        c.answerText->text = k.typed;
        c.script->ValueCheker();
        EXPECT_EQ(c.script->win, k.wins) << '"' << k.typed << '"';
        c.run(2.4);
        EXPECT_EQ(c.won(), k.wins) << '"' << k.typed << '"';
    }
}

// The answer inside an input field: what counts is the field's own text, not the placeholder
// that shows while it is empty nor the caret of a focused field.
struct FieldAnswer : Counter {
    eng::Object* field = piece("AnswerField", {});
    eng::InputField* input = field->add<eng::InputField>();
    eng::Object* label = piece("Text", {}, field);
    eng::Object* placeholder = piece("Placeholder", {}, field);

    FieldAnswer() {
        label->add<eng::Text>();
        // The placeholder holds the right answer, so a check that read it while the field is empty
        // would win and fail the test.
        placeholder->add<eng::Text>()->text = "3";
        input->textComponent = label->ref();
        input->placeholder = placeholder->ref();
        frames(1);
    }
};

TEST(Level31, AnInputFieldAnswersWithItsOwnTextOnly) {
    struct Case {
        const char* target;  // which object textScore names
        const char* typed;
        bool focused;
        bool wins;
    };
    // The field and its label give equal results whichever one textScore names, focused or not.
    const Case cases[] = {
        {"field", "", false, false},    {"label", "", false, false},
        {"field", "3", true, true},     {"label", "3", true, true},
        {"field", "3", false, true},    {"placeholder", "", false, false},
        {"field", "3.0", false, false},
    };
    for (const Case& k : cases) {
        FieldAnswer c;
        eng::Object* target = std::string(k.target) == "field"   ? c.field
                              : std::string(k.target) == "label" ? c.label
                                                                 : c.placeholder;
        c.script->textScore = target->ref();
        c.input->setText(k.typed);
        if (k.focused) c.world.setFocusedField(c.input);
        c.frames(1);
        c.script->ValueCheker();
        EXPECT_EQ(c.script->win, k.wins) << k.target << " \"" << k.typed << '"';
    }
}

TEST(Level31, AWrongTextShowsTheWrongTapMarkerWhereTheSceneSays) {
    Counter c;
    eng::Object* feedback = c.world.create("Feedback");
    auto* bad = feedback->add<BadAnswerClick>();
    eng::Object* markers = c.world.create("Markers", feedback);
    eng::Object* prefab = c.world.create("BadMarker", feedback);
    // The prefab sits beside Markers, not in it, so the single child counted below is the one the
    // wrong text added.
    prefab->setActive(false);
    bad->badPrefab = prefab->ref();
    bad->badParent = markers->ref();
    c.script->badAnswerClick = bad;
    c.script->targetPos = c.piece("Target", {1, 2})->ref();
    c.frames(1);
    c.answerText->text = "3.0";
    c.script->ValueCheker();
    c.frames(1);
    ASSERT_EQ(markers->children().size(), 1u);
    eng::Vec3 at = markers->children()[0]->position();
    EXPECT_NEAR(at.x, 1, 0.05);
    EXPECT_NEAR(at.y, 2, 0.05);
    EXPECT_FALSE(c.script->win);
}

}  // namespace
}  // namespace trickery
