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
/// Most pixels one raster may hold (32 MB): a picture drawn huge, or with an extreme aspect
/// ("0 0 99999999 1"), is rasterised smaller and scaled up rather than exhausting memory.
inline constexpr double kMaxRasterArea = 4096.0 * 2048.0;
/// Neither side beyond `maxSide`, the area within `maxArea`; a capped request names the
/// picture's longer side, so the rasteriser's rounding of the other cannot blow it up again.
RasterRequest rasterRequest(eng::Vec2 natural, int wantW, int wantH, int maxSide,
                            double maxArea = kMaxRasterArea);

}  // namespace sdl
