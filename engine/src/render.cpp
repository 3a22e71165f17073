/*
 * Runs button clicks, edits text in input fields and builds the sorted list of things to draw. The
 * world holds the focused field: a click sets it, update() applies the frame's edits only while it
 * is set, and refresh() copies the result to the visible Text. For drawing, collectDraw() walks
 * the object tree and fills two parallel lists, which drawList() then sorts through an index.
 */
#include "engine/render.h"

#include <algorithm>

#include "engine/world.h"

namespace eng {

// --- Button ---

void Button::onPointerClick(const PointerEvent&) {
    if (!interactable) return;
    // The size is read again each round because an invoked call may change the list.
    for (std::size_t i = 0; i < onClick.size(); ++i) onClick[i].invoke();
}

// --- InputField ---

namespace {
// Drops the last UTF-8 character.
void popCharacter(std::string& s) {
    // Continuation bytes have the form 10xxxxxx, so bytes are removed up to and including the
    // first one that is not. For C3 A9, A9 goes first and the loop stops after C3.
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}
std::size_t characterCount(const std::string& s) {
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
}  // namespace

bool InputField::focused() const {
    return world().focusedField() == this;
}

void InputField::setText(std::string t) {
    text = std::move(t);
    refresh();
}

void InputField::awake() {
    if (!placeholder) placeholder = ObjectRef(object().findChild("Placeholder"));
    refresh();
}

void InputField::onPointerClick(const PointerEvent&) {
    world().setFocusedField(this);
}

void InputField::onDisable() {
    // Otherwise a disabled field would stay the focused one.
    if (focused()) world().setFocusedField(nullptr);
}

void InputField::update() {
    if (!focused()) {
        // Also runs without focus, so a direct change to text or a lost focus shows up on the next
        // update.
        refresh();
        return;
    }
    for (const Input::Edit& e : world().input().editsThisFrame()) {
        if (e.key == Input::Key::None) {
            std::string add = e.text;
            if (characterLimit > 0) {
                // Only the new text is cut, from its end. With a limit of 5, "abc" plus "xyz"
                // becomes "abcxy"; text already over the limit stays and gains nothing. A limit of
                // 0 or less means no limit.
                while (!add.empty() &&
                       characterCount(text + add) > static_cast<std::size_t>(characterLimit))
                    popCharacter(add);
            }
            text += add;
        } else if (e.key == Input::Key::Backspace) {
            popCharacter(text);
        } else {
            // Edits that follow in the same frame are dropped.
            world().setFocusedField(nullptr);  // Return or Escape ends the edit
            break;
        }
    }
    refresh();
}

void InputField::refresh() {
    Object* shown = textComponent ? textComponent.get() : &object();
    if (Text* t = shown ? shown->get<Text>() : nullptr) {
        t->text = text;
        t->caret = focused();
    }
    if (Object* p = placeholder.get()) p->setActive(text.empty() && !focused());
}

// --- the draw list ---

namespace {

DrawItem itemFor(const Object& o, Vec2 localCenter, Vec2 localSize) {
    Affine m = o.worldMatrix();
    Vec2 scale = m.scale();
    // A mirrored matrix shows as a flip.
    float det = m.a * m.d - m.b * m.c;
    DrawItem item;
    item.center = m.apply(localCenter);
    item.size = {localSize.x * scale.x, localSize.y * scale.y};
    item.rotation = m.rotationDegrees();
    // One flag is enough, as a mirror along x equals a mirror along y plus half a turn.
    if (det < 0) item.flipY = true;
    return item;
}

// The object must have a rect; callers test for it first.
void rectGeometry(const Object& o, Vec2& center, Vec2& size) {
    const RectShape& r = *o.rect();
    Vec2 lo = r.min(), hi = r.max();
    center = {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
    size = r.size;
}

}  // namespace

void World::collectDraw(Object& o) {
    // Returning before the children are visited hides the whole subtree.
    if (o.destroyed() || !o.activeSelf()) return;
    for (auto& c : o.components()) {
        if (!c->enabled()) continue;
        if (c->kind() == Component::Kind::Sprite) {
            auto* s = static_cast<Sprite*>(c.get());
            if (s->art.empty() || s->color.a <= 0) continue;
            Vec2 center{}, size = s->size;
            if (o.rect()) rectGeometry(o, center, size);
            DrawItem item = itemFor(o, center, size);
            item.kind = DrawItem::Kind::Art;
            // Points at the component's own string, so the item must not outlive the component.
            item.art = &s->art;
            item.color = s->color;
            item.flipX = s->flipX;
            // Two flips cancel out: a flipped sprite under a mirrored matrix is drawn unflipped.
            item.flipY = item.flipY != s->flipY;
            drawItems_.push_back(item);
            // Each item is pushed together with its order, so one index fits both lists.
            drawOrders_.push_back(s->order);
        } else if (c->kind() == Component::Kind::Image) {
            auto* img = static_cast<Image*>(c.get());
            if (!o.rect() || img->color.a <= 0) continue;
            Vec2 center, size;
            rectGeometry(o, center, size);
            DrawItem item = itemFor(o, center, size);
            item.kind = img->art.empty() ? DrawItem::Kind::Box : DrawItem::Kind::Art;
            item.art = &img->art;
            item.color = img->color;
            drawItems_.push_back(item);
            drawOrders_.push_back(img->order);
        } else if (c->kind() == Component::Kind::Text) {
            auto* t = static_cast<Text*>(c.get());
            // An empty text still gets an item while it shows a caret.
            if ((t->text.empty() && !t->caret) || t->color.a <= 0) continue;
            // Without a rect the box is 1000 wide and 1.4 times the font size high, so 28 for size
            // 20.
            Vec2 center{}, size{1000, t->fontSize * 1.4f};
            if (o.rect()) rectGeometry(o, center, size);
            DrawItem item = itemFor(o, center, size);
            item.kind = DrawItem::Kind::Text;
            item.text = &t->text;
            item.color = t->color;
            item.fontSize = t->fontSize * o.worldMatrix().scale().y;
            item.bold = t->bold;
            item.align = t->align;
            item.wrap = t->wrap;
            item.caret = t->caret;
            drawItems_.push_back(item);
            drawOrders_.push_back(t->order);
        }
    }
    for (Object* child : o.children()) collectDraw(*child);
}

// The returned list is overwritten by the next call.
const std::vector<DrawItem>& World::drawList() {
    drawItems_.clear();
    drawOrders_.clear();
    for (Object* r : roots_) collectDraw(*r);
    // Higher order in front; the hierarchy order within one order.
    drawIndex_.resize(drawItems_.size());
    for (std::size_t i = 0; i < drawIndex_.size(); ++i) drawIndex_[i] = i;
    // Orders 1, 0, 1 give the indices 1, 0, 2: stability keeps a parent behind its children when
    // their orders are equal.
    std::stable_sort(drawIndex_.begin(), drawIndex_.end(),
                     [&](std::size_t a, std::size_t b) { return drawOrders_[a] < drawOrders_[b]; });
    sortedItems_.clear();
    for (std::size_t i : drawIndex_) sortedItems_.push_back(drawItems_[i]);
    return sortedItems_;
}

}  // namespace eng
