#pragma once
// Whether the texts of a world fit where they are drawn. Each Text is laid out as the backend
// draws it (engine/text_layout.h: its lines, their widths, the block centred in the rectangle)
// and checked against its own rectangle and against the controls and texts beside it:
// - a line wider than the rectangle, or more lines than its height holds, overflows it;
// - a wrapped line cut inside a word (no space to break at) overflows it too;
// - a line that runs under a sibling control (a Button or an InputField) overlaps it;
// - two sibling texts whose lines come closer than a space run together.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math.h"
#include "engine/text_layout.h"

namespace eng {

class Object;
class Text;
class World;

/// What is wrong with `text` inside its object's own rectangle when drawn at `px` (its lines
/// too wide, cut inside a word or too many for the height); empty when it fits.
std::vector<std::string> textBoxProblems(const Object& object, const Text& text, float px,
                                         const TextMetrics& metrics = textMetrics());

/// Where an object stood and whether it showed, as the check reads it.
struct TextFitPlace {
    Vec2 position, scale{1, 1};
    float rotation = 0;
    bool active = true;
};
/// Every live object's place, keyed by object.
using TextFitPlaces = std::unordered_map<const Object*, TextFitPlace>;

/// The places of every live object of `world` now.
TextFitPlaces textFitPlaces(World& world);

struct TextFitProblem {
    const Object* object = nullptr;  ///< the text's object
    std::string path;                ///< its path, "Root/Child/Text"
    std::string text;                ///< what it says
    std::string what;                ///< what is wrong, e.g. "is 1012 wide in its 930 wide box"
};

/// Lays out every non-empty Text of `world` (on inactive objects too) with `metrics`. Objects
/// found in `places` are read there (their place and whether they show), others as they are now.
/// Siblings are compared only when both show: an inactive sibling is an alternative drawn instead.
std::vector<TextFitProblem> checkTextFit(World& world, const TextMetrics& metrics,
                                         const TextFitPlaces* places = nullptr);

/// Activates every inactive object of `world`, parents first, so that every panel's components
/// wake and write their texts. Objects created meanwhile are activated too.
void activateEverything(World& world);

}  // namespace eng
