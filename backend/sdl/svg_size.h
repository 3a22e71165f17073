#pragma once
// The size an SVG file declares (width/height attributes, else its viewBox), read from the root
// tag without parsing the drawing, so art can be rasterised at the scale it is shown.
#include <optional>
#include <string_view>

#include "engine/math.h"

namespace sdl {

std::optional<eng::Vec2> svgNaturalSize(std::string_view svg);

/// The width or height to ask the rasteriser for, so the picture covers `want` pixels in both
/// directions at its own aspect (it keeps the aspect and uses the smaller fitting scale).
struct RasterRequest {
    int width = 0, height = 0;  ///< one of them is 0
};
RasterRequest rasterRequest(eng::Vec2 natural, int wantW, int wantH, int maxSide);

}  // namespace sdl
