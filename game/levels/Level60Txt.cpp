/*
 * Waits kDelay after the start, then cuts the trailing "0" off the label and moves its own object
 * to where that digit was drawn. From then on update compares the label with the text last left
 * there and repeats the layout when something else has rewritten it.
 */
#include "levels/Level60Txt.h"

#include <cmath>

#include "engine/registry.h"
#include "engine/text_layout.h"
#include "engine/world.h"

namespace trickery {

std::string Level60Txt::cut(const std::string& label) {
    if (label.empty() || label.back() != '0') return label;
    return label.substr(0, label.size() - 1);
}

void Level60Txt::start() {
    elapsed_ = 0;
    cutDone_ = false;
    placed_ = false;
    written_.clear();
}

void Level60Txt::update() {
    eng::Text* label = txt.get();
    if (!label) return;
    if (!cutDone_) {
        elapsed_ += world().time().deltaTime;
        if (elapsed_ < kDelay) return;
        cutDone_ = true;
        layOut(*label);
        return;
    }
    if (label->text != written_) layOut(*label);
}

void Level60Txt::layOut(eng::Text& label) {
    const std::string full = label.text;
    std::string shortened = cut(full);
    if (shortened != full) {
        eng::Object& holder = label.object();
        eng::TextSetting setting;
        setting.text = full;
        setting.px = label.fontSize;
        setting.bold = label.bold;
        setting.align = label.align;
        setting.wrap = label.wrap;
        if (holder.rect()) {
            setting.rectMin = holder.rect()->min();
            setting.rectMax = holder.rect()->max();
        }
        // The digit is measured in the full text, so this must come before the shortened text is
        // written. For "Lv.60" the range is 4 to 5, the last character.
        std::optional<eng::TextBox> box = eng::rangeBox(setting, full.size() - 1, full.size());
        // Before the first placement the object counts as at home; later, more than kHomeSlack
        // away on either axis means it was taken.
        bool atHome = !placed_ || (std::abs(object().localPosition().x - home_.x) <= kHomeSlack &&
                                   std::abs(object().localPosition().y - home_.y) <= kHomeSlack);
        if (box && atHome) {
            eng::Vec2 world = holder.transformPoint(box->center());
            eng::Object* parent = object().parent();
            eng::Vec2 local = parent ? parent->inverseTransformPoint(world) : world;
            home_ = {local.x, local.y, object().localPosition().z};
            object().setLocalPosition(home_);
            placed_ = true;
        }
        label.text = shortened;
    }
    // Without this, update would see a changed label and lay it out again on every frame.
    written_ = label.text;
}

ENG_COMPONENT(Level60Txt) {
    t.field("txt", &Level60Txt::txt);
}

}  // namespace trickery
