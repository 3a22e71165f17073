/*
 * Applies one of five orientation choices to the device when the component starts. The choice
 * comes from scene data through the FieldCodec below, which turns a number or a name into the
 * enum, and start() maps it to device calls. The free choices end in AutoRotation, limited by the
 * permissions; the fixed ones set a single orientation and leave the permissions as they were.
 */
#include "shell/OrientationSetterOrientationSetter.h"

#include <array>
#include <string_view>

#include "engine/device.h"
#include "engine/registry.h"
#include "engine/world.h"

namespace trickery {
namespace {
using Setter = OrientationSetterOrientationSetter;
// The index is the enum value, so the order must follow Orientation: "Landscape" sits at index 3,
// as Landscape = 3.
constexpr std::array<std::string_view, 5> kNames{"Any", "Portrait", "PortraitFixed", "Landscape",
                                                 "LandscapeFixed"};
}  // namespace
}  // namespace trickery

namespace eng {

// Scene files name the orientation by its value (0..4) or by its name.
template <>
struct FieldCodec<trickery::Setter::Orientation> {
    static constexpr bool isReference = false;
    static const char* kind() { return "an orientation (0..4 or its name)"; }
    static std::string read(trickery::Setter::Orientation& v, const nlohmann::json& j,
                            LoadContext&) {
        using trickery::kNames;
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            if ((j.is_number_integer() && j.get<int>() == static_cast<int>(i)) ||
                (j.is_string() && j.get<std::string>() == kNames[i])) {
                // v is written only on a match; after an error it keeps its old value.
                v = static_cast<trickery::Setter::Orientation>(i);
                return {};
            }
        }
        return std::string("expected ") + kind() + got(j);
    }
};

}  // namespace eng

namespace trickery {

void OrientationSetterOrientationSetter::start() {
    eng::Device& device = world().device();
    switch (ScreenOrientation) {
        case Orientation::Any:
            device.setAutoRotation(true, true, true, true);
            device.setOrientation(eng::Orientation::AutoRotation);
            break;
        case Orientation::Portrait:
            device.setOrientation(eng::Orientation::Portrait);
            // Permissions first, so the free rotation never passes through landscape.
            device.setAutoRotation(true, true, false, false);
            device.setOrientation(eng::Orientation::AutoRotation);
            break;
        case Orientation::PortraitFixed:
            device.setOrientation(eng::Orientation::Portrait);
            break;
        case Orientation::Landscape:
            // Turns to landscape first, so the screen is already there when rotation between the
            // two landscape sides is freed.
            device.setOrientation(eng::Orientation::LandscapeLeft);
            device.setAutoRotation(false, false, true, true);
            device.setOrientation(eng::Orientation::AutoRotation);
            break;
        case Orientation::LandscapeFixed:
            device.setOrientation(eng::Orientation::LandscapeLeft);
            break;
    }
}

ENG_COMPONENT(OrientationSetterOrientationSetter) {
    t.field("ScreenOrientation", &OrientationSetterOrientationSetter::ScreenOrientation);
}

}  // namespace trickery
