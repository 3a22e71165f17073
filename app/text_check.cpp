#include "text_check.h"

#include <memory>
#include <set>

#include "engine/text_layout.h"
#include "localization/text_fit_check.h"
#ifdef TRICKERY_HAVE_SDL
#include <SDL_ttf.h>

#include "sdl/ttf_metrics.h"
#endif

namespace app {

std::vector<std::string> checkTexts(const std::string& assets, std::string& note) {
#ifdef TRICKERY_HAVE_SDL
    // The fonts the window draws with, measured as it measures them: at full size, and in
    // smaller windows, where font sizes and wrap widths round to other whole pixels.
    if (TTF_Init() == 0) {
        std::vector<std::string> problems;
        {
            sdl::TtfTextMetrics metrics({assets + "/fonts", "/usr/share/fonts/truetype/dejavu"});
            std::set<std::string> said;  // file, object, language and words
            auto subject = [](const std::string& line) {
                return line.substr(0, line.find("\": "));
            };
            for (int percent : {100, 75}) {
                if (!metrics.ready()) break;
                metrics.setScale(static_cast<float>(percent) / 100);
                for (std::string& line : trickery::loc::checkTextsFit(assets, metrics)) {
                    if (!said.insert(subject(line)).second) continue;
                    if (percent != 100)
                        line += " (in a window at " + std::to_string(percent) + " % of full size)";
                    problems.push_back(std::move(line));
                }
                note = "texts laid out with DejaVu Sans at 100 and 75 % size";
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
