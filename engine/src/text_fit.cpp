/*
 * Checks whether texts fit where they are drawn and describes each misfit in words. layOut breaks
 * a text into lines and gives each an ink box; ownBoxProblems compares these with the text's own
 * rectangle, while checkTextFit also converts them to the parent's units and tests them against
 * sibling controls and texts. Positions and active flags can come from a map saved by
 * textFitPlaces, so the check can run after activateEverything has changed the world.
 */
#include "engine/text_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/object.h"
#include "engine/render.h"
#include "engine/world.h"

namespace eng {

namespace {

// Half a logical pixel: what the backend's rounding to whole pixels may add.
constexpr float kSlack = 0.5f;

// y grows upwards here: max.y is the top edge, and layOut stacks lines down from it.
struct Box {
    Vec2 min, max;
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
};

bool isBreak(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string number(float v) {
    char buffer[32];
    // Rounds to a whole number, so 12.6 is reported as 13.
    std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(v));
    return buffer;
}

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// A text as it is drawn, in its object's local units.
struct Laid {
    // Not owned: the Text must outlive this layout.
    const Text* text = nullptr;
    Box rect;
    std::vector<TextLine> lines;
    std::vector<Box> inks;  ///< one per line: its width, one font size high
    float lineHeight = 0;
};

// The result holds at least one line, because breakLines returns one even for an empty text;
// ownBoxProblems needs that for front() and back().
Laid layOut(const Object& o, const Text& t, float px, const TextMetrics& metrics) {
    Laid laid;
    laid.text = &t;
    if (const auto& rect = o.rect())
        laid.rect = {rect->min(), rect->max()};
    else  // the box the engine draws a text without a rectangle in
        laid.rect = {{-500, -t.fontSize * 0.7f}, {500, t.fontSize * 0.7f}};
    float wrap = t.wrap ? laid.rect.width() : 0;
    laid.lines = breakLines(t.text, px, t.bold, wrap, metrics);
    laid.lineHeight = metrics.lineHeight(px, t.bold);
    // The block of lines is centred on the rectangle; a line's letters, from the descenders to
    // the accents, take about the font size in the middle of its line height.
    float n = static_cast<float>(laid.lines.size());
    float top = (laid.rect.min.y + laid.rect.max.y) / 2 + laid.lineHeight * n / 2;
    float inset = std::max(0.0f, (laid.lineHeight - px) / 2);
    for (std::size_t i = 0; i < laid.lines.size(); ++i) {
        float w = laid.lines[i].width;
        float left = t.align == TextAlign::Left    ? laid.rect.min.x
                     : t.align == TextAlign::Right ? laid.rect.max.x - w
                                                   : (laid.rect.min.x + laid.rect.max.x - w) / 2;
        float lineTop = top - laid.lineHeight * static_cast<float>(i);
        laid.inks.push_back(
            {{left, lineTop - laid.lineHeight + inset}, {left + w, lineTop - inset}});
    }
    return laid;
}

TextFitPlace placeNow(const Object& o) {
    Vec3 p = o.localPosition(), s = o.localScale();
    return {{p.x, p.y}, {s.x, s.y}, o.localRotation(), o.activeSelf()};
}

TextFitPlace placeOf(const Object& o, const TextFitPlaces* places) {
    if (places) {
        // An object missing from the map, such as one created after it was saved, is taken as it
        // stands now.
        auto it = places->find(&o);
        if (it != places->end()) return it->second;
    }
    return placeNow(o);
}

// A local box of an object in its parent's units (the bounds of its turned corners).
Box toParent(const Box& b, const TextFitPlace& place) {
    Affine m = Affine::trs(place.position, place.rotation, place.scale);
    // Starts inside out, so the first corner sets all four limits. A 10 x 2 box given a quarter
    // turn comes out 2 x 10.
    Box out{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (Vec2 corner : {b.min, b.max, Vec2{b.min.x, b.max.y}, Vec2{b.max.x, b.min.y}}) {
        Vec2 p = m.apply(corner);
        out.min = {std::min(out.min.x, p.x), std::min(out.min.y, p.y)};
        out.max = {std::max(out.max.x, p.x), std::max(out.max.y, p.y)};
    }
    return out;
}

// How far two boxes overlap along each axis (negative: the gap between them).
Vec2 overlap(const Box& a, const Box& b) {
    // For x ranges 0..10 and 8..20 this gives 10 - 8 = 2; for 0..10 and 13..20 it gives 10 - 13 =
    // -3, a gap of 3.
    return {std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x),
            std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y)};
}

const Text* textOf(const Object& o) {
    // Null for a disabled or empty text as well as a missing one, so callers need a single test.
    const Text* t = o.get<Text>();
    return t && t->enabled() && !t->text.empty() ? t : nullptr;
}

// A sibling text that is drawn now (a transparent one stands in for another, or fades in).
const Text* shownTextOf(const Object& o) {
    const Text* t = textOf(o);
    return t && t->color.a > 0 ? t : nullptr;
}

bool isControl(const Object& o) {
    auto usable = [](const Component* c) { return c && c->enabled(); };
    // A control without a rectangle has no area to test, and checkTextFit dereferences rect() on
    // the strength of this check.
    return o.rect() && (usable(o.get<Button>()) || usable(o.get<InputField>()));
}

// What is wrong with the text inside its own rectangle.
std::vector<std::string> ownBoxProblems(const Laid& laid) {
    std::vector<std::string> out;
    const std::string& s = laid.text->text;
    float widest = 0;
    for (const TextLine& line : laid.lines) widest = std::max(widest, line.width);
    if (widest > laid.rect.width() + kSlack)
        out.push_back("is " + number(widest) + " wide in its " + number(laid.rect.width()) +
                      " wide box");
    // The last line is left out, as no wrap follows it.
    for (std::size_t i = 0; i + 1 < laid.lines.size(); ++i) {
        const TextLine& line = laid.lines[i];
        // A wrap at a space or a newline leaves that character at line.end; a letter there means
        // the word itself was cut.
        if (line.end >= s.size() || isBreak(s[line.end])) continue;
        // Widens from the cut to the whole word, but not back past this line's start: "abcdef" cut
        // after four letters is quoted as "abcd|ef".
        std::size_t from = line.end, to = line.end;
        while (from > line.begin && !isBreak(s[from - 1])) --from;
        while (to < s.size() && !isBreak(s[to])) ++to;
        out.push_back(
            "breaks inside the word " +
            quoted(s.substr(from, line.end - from) + "|" + s.substr(line.end, to - line.end)) +
            " (it is wider than its " + number(laid.rect.width()) + " wide box)");
    }
    float inkHeight = laid.inks.front().max.y - laid.inks.back().min.y;
    if (inkHeight > laid.rect.height() + kSlack)
        out.push_back("takes " + std::to_string(laid.lines.size()) +
                      (laid.lines.size() == 1 ? " line, " : " lines, ") + number(inkHeight) +
                      " high, in its " + number(laid.rect.height()) + " high box");
    return out;
}

std::vector<Box> inParent(const Laid& laid, const TextFitPlace& place) {
    std::vector<Box> out;
    for (const Box& ink : laid.inks) out.push_back(toParent(ink, place));
    return out;
}

}  // namespace

// Wraps and measures at px instead of the text's own fontSize, so a size can be tried without
// changing the object. A text without a rectangle still gets a box sized from fontSize. Whether
// the text is enabled plays no part.
std::vector<std::string> textBoxProblems(const Object& object, const Text& text, float px,
                                         const TextMetrics& metrics) {
    if (text.text.empty()) return {};
    return ownBoxProblems(layOut(object, text, px, metrics));
}

// The keys are plain addresses, so the map is good only while these objects live. Inactive objects
// are included, with their flag.
TextFitPlaces textFitPlaces(World& world) {
    TextFitPlaces places;
    world.forEachObject([&](Object& o) { places[&o] = placeNow(o); });
    return places;
}

std::vector<TextFitProblem> checkTextFit(World& world, const TextMetrics& metrics,
                                         const TextFitPlaces* places) {
    std::vector<TextFitProblem> problems;
    std::vector<const Object*> texts;
    world.forEachObject([&](Object& o) {
        if (textOf(o)) texts.push_back(&o);
    });
    auto report = [&](const Object& o, std::string what) {
        // Reads the text through textOf, so it may be called only for objects gathered in texts.
        problems.push_back({&o, o.path(), textOf(o)->text, std::move(what)});
    };
    for (const Object* o : texts) {
        const Text& text = *textOf(*o);
        Laid laid = layOut(*o, text, text.fontSize, metrics);
        // Runs before the active test below, so a text saved as inactive is still checked against
        // its own box.
        for (std::string& what : ownBoxProblems(laid)) report(*o, std::move(what));

        TextFitPlace place = placeOf(*o, places);
        if (!place.active) continue;
        std::vector<Box> inks = inParent(laid, place);
        // Siblings share one parent space, which is why boxes moved there by toParent can be
        // compared directly.
        const std::vector<Object*>& siblings =
            o->parent() ? o->parent()->children() : world.roots();
        bool after = false;  // text pairs are compared once, from the first of the two
        for (const Object* s : siblings) {
            if (s == o) {
                after = true;
                continue;
            }
            if (s->destroyed()) continue;
            TextFitPlace sp = placeOf(*s, places);
            if (!sp.active) continue;
            // Done before the test of after, so controls on either side of the text in the list
            // are covered; this pair is seen only from the text's side.
            if (isControl(*s)) {
                Box control = toParent({s->rect()->min(), s->rect()->max()}, sp);
                for (const Box& ink : inks) {
                    Vec2 ov = overlap(ink, control);
                    // Boxes collide only if they overlap on both axes; two that stand side by side
                    // are negative on one of them.
                    if (ov.x <= kSlack || ov.y <= kSlack) continue;
                    report(*o, "runs under its sibling control " + quoted(s->name()) + " (" +
                                   number(ov.x) + " x " + number(ov.y) + " overlap)");
                    // One line of the text over this control is enough; further lines would repeat
                    // the report.
                    break;
                }
            }
            const Text* st = shownTextOf(*s);
            // Both texts must be visible, whereas the control test above also takes a transparent
            // text.
            if (!after || !st || !shownTextOf(*o)) continue;
            std::vector<Box> theirs = inParent(layOut(*s, *st, st->fontSize, metrics), sp);
            // Closer than a space reads as one word.
            float space =
                std::max(metrics.width(" ", text.fontSize, text.bold) * std::fabs(place.scale.x),
                         metrics.width(" ", st->fontSize, st->bold) * std::fabs(sp.scale.x));
            // A right-aligned text followed by a left-aligned one is set to read on as one
            // ("7" and "/10"): only letters on letters are wrong there.
            auto joined = [&](const Text& left, const Text& right) {
                return left.align == TextAlign::Right && right.align == TextAlign::Left;
            };
            std::optional<float> gap;
            for (const Box& a : inks)
                for (const Box& b : theirs) {
                    Vec2 ov = overlap(a, b);
                    // Compares doubled centres to tell which ink stands on the left, and so which
                    // text must be right-aligned for the pair to read on.
                    bool aFirst = a.min.x + a.max.x < b.min.x + b.max.x;
                    bool join = aFirst ? joined(text, *st) : joined(*st, text);
                    // With a space of 5, inks 3 apart give ov.x = -3, which is above -5, so a gap
                    // of 3 is recorded. An overlap of 4 gives a gap of -4; the smallest value, the
                    // worst case, is kept.
                    if (ov.y > kSlack && ov.x > (join ? kSlack : -space))
                        gap = std::min(gap.value_or(1e30f), -ov.x);
                }
            // An empty gap means no two lines came too close.
            if (!gap) continue;
            report(
                *o,
                "runs into its sibling text " + quoted(s->name()) + " " + quoted(st->text) + " (" +
                    (*gap < -kSlack ? "they overlap by " + number(-*gap)
                                    : number(std::max(0.0f, *gap)) + " apart, less than a space") +
                    ")");
        }
    }
    return problems;
}

void activateEverything(World& world) {
    // Waking an object can run component code that creates objects or turns others off, so the
    // search repeats until nothing is inactive. Eight rounds is the bound, for objects that keep
    // switching each other off.
    for (int round = 0; round < 8; ++round) {
        // References instead of pointers, because activating one object may destroy another in the
        // list.
        std::vector<ObjectRef> inactive;
        world.forEachObject([&](Object& o) {
            if (!o.activeSelf()) inactive.push_back(o.ref());
        });
        if (inactive.empty()) return;
        for (ObjectRef& ref : inactive)
            if (Object* o = ref.get(); o && !o->activeSelf()) o->setActive(true);
    }
}

}  // namespace eng
