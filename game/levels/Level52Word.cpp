/*
 * Keeps the word in step with the "Translate" preference: start() writes it once, update() polls
 * the preference and rewrites only on a change, and each write ends by refitting the touch area.
 */
#include "levels/Level52Word.h"

#include <algorithm>

#include "engine/physics.h"
#include "engine/prefs.h"
#include "engine/registry.h"
#include "engine/text_layout.h"
#include "engine/world.h"

namespace trickery {

std::string_view Level52Word::wordFor(int translate) {
    if (translate == 0) return kEnglish;
    if (translate == 1) return kRussian;
    return {};
}

void Level52Word::start() {
    written_ = -2;
    write(world().prefs().getInt("Translate", 0));
}

// The menu's language switch writes "Translate" while the level runs: follow it.
void Level52Word::update() {
    int translate = world().prefs().getInt("Translate", 0);
    if (translate != written_) write(translate);
}

void Level52Word::write(int translate) {
    // Recorded before the text is looked up, so a missing text is not tried again each frame, only
    // when the preference changes.
    written_ = translate;
    eng::Text* text = word ? word.get() : object().get<eng::Text>();
    if (!text) return;
    std::string_view w = wordFor(translate);
    // For an unknown language the text stays as it is, but it is still measured and fitted below.
    if (!w.empty()) text->text = std::string(w);
    fit();
}

// The rectangle and the collider cover the word as drawn, whatever its length.
void Level52Word::fit() {
    eng::Text* text = word ? word.get() : object().get<eng::Text>();
    if (!text) return;
    const eng::TextMetrics& metrics = eng::textMetrics();
    float width = metrics.width(text->text, text->fontSize, text->bold) + 2 * kPadding;
    float height = metrics.lineHeight(text->fontSize, text->bold) + 2 * kPadding;
    eng::Vec2 size{width, std::max(height, 120.0f)};
    text->object().setRect(eng::RectShape{size, {0.5f, 0.5f}});
    // The collider belongs to this object, which need not be the one holding the text when `word`
    // is linked.
    if (auto* collider = object().get<eng::BoxCollider>()) {
        collider->size = size;
        collider->offset = {};
    }
}

ENG_COMPONENT(Level52Word) {
    t.field("word", &Level52Word::word);
}

}  // namespace trickery
