/*
 * Keeps this object's rectangle and box collider over a word of a text. place() runs at start and
 * every frame, but returns early while the text, font size, output scale and holder's rect size
 * match the last layout. Otherwise it searches again and either fits the object to the word or
 * calls cover(false).
 */
#include "levels/WordTarget.h"

#include "engine/physics.h"
#include "engine/registry.h"
#include "engine/render.h"
#include "engine/text_layout.h"

namespace trickery {

void WordTarget::place() {
    eng::Object* holder = text ? text.get() : object().parent();
    eng::Text* t = holder ? holder->get<eng::Text>() : nullptr;
    if (!t) {
        cover(false);
        return;
    }
    const eng::TextMetrics& metrics = eng::textMetrics();
    eng::Vec2 rectSize = holder->rect() ? holder->rect()->size : eng::Vec2{};
    // Layout costs font measurements: only when what it depends on changed.
    if (valid_ && laidOut_ == t->text && fontSize_ == t->fontSize &&
        scale_ == metrics.outputScale() && rectSize_ == rectSize)
        return;
    // Stored before the search, so a text that holds none of the words is not searched again each
    // frame either.
    valid_ = true;
    laidOut_ = t->text;
    fontSize_ = t->fontSize;
    scale_ = metrics.outputScale();
    rectSize_ = rectSize;

    std::optional<eng::TextBox> box;
    // The order of the list decides, not the position in the text.
    for (const std::string& w : words)
        if ((box = eng::findWord(*t, w, metrics))) break;
    if (!box) {
        cover(false);
        return;
    }
    eng::Vec2 pad{padding, padding};
    eng::Vec2 world = holder->transformPoint(box->center());
    // The word's centre goes from the text's space through world space into the parent's, since a
    // local position is what gets set.
    eng::Object* parent = object().parent();
    eng::Vec2 local = parent ? parent->inverseTransformPoint(world) : world;
    object().setLocalPosition({local.x, local.y, object().localPosition().z});
    // Sizes in the text's units, seen in this object's own units.
    eng::Vec2 from = holder->lossyScale(), to = object().lossyScale();
    eng::Vec2 size = box->size() + pad * 2;
    // A word 100 wide with padding 24 gives 148; with from.x 1 and to.x 2 the width becomes 74.
    // The check avoids dividing by zero.
    if (to.x > 0 && to.y > 0) size = {size.x * from.x / to.x, size.y * from.y / to.y};
    object().setRect(eng::RectShape{size, {0.5f, 0.5f}});
    if (auto* collider = object().get<eng::BoxCollider>()) {
        collider->size = size;
        collider->offset = {};
    }
    cover(true);
}

void WordTarget::cover(bool on) {
    placed_ = on;
    if (auto* collider = object().get<eng::BoxCollider>()) collider->setEnabled(on);
    if (!on) object().setRect(std::nullopt);
}

ENG_COMPONENT(WordTarget) {
    t.field("text", &WordTarget::text)
        .field("words", &WordTarget::words)
        .field("padding", &WordTarget::padding);
}

}  // namespace trickery
