#include "text_check.h"

#include <memory>

#include "engine/text_layout.h"
#include "localization/text_fit_check.h"
#ifdef TRICKERY_HAVE_SDL
#include <SDL_ttf.h>

#include "sdl/ttf_metrics.h"
#endif

namespace app {

std::vector<std::string> checkTexts(const std::string& assets, std::string& note) {
#ifdef TRICKERY_HAVE_SDL
    // The fonts the window draws with, measured as it measures them at full size.
    if (TTF_Init() == 0) {
        std::vector<std::string> problems;
        {
            sdl::TtfTextMetrics metrics({assets + "/fonts", "/usr/share/fonts/truetype/dejavu"});
            if (metrics.ready()) {
                problems = trickery::loc::checkTextsFit(assets, metrics);
                note = "texts laid out with DejaVu Sans";
            }
        }
        TTF_Quit();
        if (!note.empty()) return problems;
    }
    note = "texts laid out with the built-in widths: DejaVu Sans not found (fonts-dejavu-core)";
#else
    note = "texts laid out with the built-in widths: built without SDL_ttf";
#endif
    return trickery::loc::checkTextsFit(assets, eng::BuiltinTextMetrics());
}

}  // namespace app
