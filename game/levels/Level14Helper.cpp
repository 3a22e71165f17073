/*
 * Polls the join count kept by the zones and latches the puzzle as solved at three. The same
 * update then starts gliding the pieces toward their corners, and later updates continue the
 * glide.
 */
#include "levels/Level14Helper.h"

#include "engine/world.h"
#include "levels/Drag.h"
#include "levels/mechanics/Glide.h"

namespace trickery {

void Level14Helper::start() {
    Value = 0;
    isSolved = false;
}

void Level14Helper::update() {
    if (!isSolved && Value >= kJoins) solve();
    if (!isSolved) return;
    auto all = pieces();
    // Pieces and corners pair by index, GM1 with the first corner, so the order in pieces()
    // matters. Missing pieces are skipped.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i]) mechanics::glideLocal(*all[i], kCorners[i], kRate, world().time().deltaTime);
}

void Level14Helper::solve() {
    isSolved = true;
    for (eng::Object* piece : pieces())
        if (auto* drag = piece ? piece->get<Drag>() : nullptr) drag->setEnabled(false);
    // Zones may still change this count afterwards; isSolved is what prevents a second solve.
    Value = kSolved;
    Win();
}

std::array<eng::Object*, 4> Level14Helper::pieces() const {
    return {GM1.get(), GM2.get(), GM3.get(), GM4.get()};
}

ENG_COMPONENT(Level14Helper) {
    levelScriptFields(t);
    t.field("GM1", &Level14Helper::GM1).field("GM2", &Level14Helper::GM2);
    t.field("GM3", &Level14Helper::GM3).field("GM4", &Level14Helper::GM4);
    t.field("quad", &Level14Helper::quad);
}

}  // namespace trickery
