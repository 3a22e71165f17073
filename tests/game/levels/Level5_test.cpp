/*
 * Drops tagged objects onto a letter zone and checks that one tagged Finish is hidden, brings out
 * the finished letter and wins. The drop alone sets this off, while the slide into the row takes
 * time and can also be started by itself through yycf().
 */
#include "levels/Level5.h"

#include <gtest/gtest.h>

#include "level_world.h"

namespace trickery {
namespace {

// The letter zone at the origin; the finished letter waits hidden under a row anchor.
struct Alphabet : leveltest::LevelWorld {
    eng::Object* zone = piece("Zone", {});
    eng::Object* row = piece("Row", {-2, 2});
    // As a child of Row the letter has a local position measured from it, and that is what the
    // tests compare with kRest.
    eng::Object* letter = piece("Letter", {}, row);
    Level5* script;

    Alphabet() {
        box(zone, {0.5f, 0.5f});
        letter->setActive(false);
        script = wire(zone->add<Level5>());
        script->Fbot = letter->ref();
        frames(1);
    }
    eng::Object* dropped(const char* tag, eng::Vec2 at) {
        eng::Object* p = piece("Piece", at);
        // The tag is set before any frame runs, because the zone chooses by it once the piece
        // touches.
        p->tag = tag;
        box(p, {0.5f, 0.5f});
        frames(2);
        return p;
    }
};

TEST(Level5, TheMissingPieceBecomesTheFinishedLetterAndSlidesIntoTheRow) {
    Alphabet level;
    eng::Object* piece = level.dropped("Finish", {0.3f, 0.2f});
    EXPECT_FALSE(piece->activeSelf());
    EXPECT_TRUE(level.letter->activeSelf());
    EXPECT_TRUE(level.script->isStart);
    level.run(2.5);
    EXPECT_TRUE(level.won());
    EXPECT_NEAR(level.letter->localPosition().x, Level5::kRest.x, 1e-3);
    EXPECT_NEAR(level.letter->localPosition().y, Level5::kRest.y, 1e-3);
}

TEST(Level5, AnyOtherObjectOnTheZoneChangesNothing) {
    Alphabet level;
    eng::Object* other = level.dropped("Player", {0.1f, 0});
    level.run(3);
    EXPECT_TRUE(other->activeSelf());
    EXPECT_FALSE(level.letter->activeSelf());
    EXPECT_FALSE(level.won());
}

TEST(Level5, yycfSlidesTheLetterWithoutTheSwapOrTheWin) {
    Alphabet level;
    level.script->yycf();
    // The letter stays inactive here and still travels, so the slide does not depend on its being
    // shown.
    level.run(3);
    EXPECT_FALSE(level.letter->activeSelf());
    EXPECT_NEAR(level.letter->localPosition().x, Level5::kRest.x, 1e-3);
    EXPECT_FALSE(level.marker->activeSelf());
    EXPECT_FALSE(level.won());
}

}  // namespace
}  // namespace trickery
