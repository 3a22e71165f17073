#pragma once
// Lies over one word of a text as the text is drawn: its rectangle and box collider cover the
// word, so a tap on the word reaches this object's other components (e.g. the level script that
// answers it). The text may change at any time (a language switch rewrites the task line): the
// object follows, over the first of its `words` the text holds, and takes no touches while the
// text holds none of them.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object_ref.h"

namespace trickery {

class WordTarget : public eng::Component {
  public:
    eng::ObjectRef text;             ///< the object whose Text holds the word (default: parent)
    std::vector<std::string> words;  ///< the word in each language, in any order
    float padding = 24;              ///< added around the word, in the text's units

    /// Whether the object lies over a word now.
    bool placed() const { return placed_; }

    void start() override { place(); }
    void update() override { place(); }

  private:
    void place();
    void cover(bool on);
    // What the last placement was made for.
    std::string laidOut_;
    float fontSize_ = 0, scale_ = 0;
    eng::Vec2 rectSize_;
    bool placed_ = false, valid_ = false;
};

}  // namespace trickery
