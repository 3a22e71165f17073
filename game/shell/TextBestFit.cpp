#include "shell/TextBestFit.h"

#include <algorithm>

#include "engine/registry.h"
#include "engine/render.h"
#include "engine/text_fit.h"
#include "engine/text_layout.h"

namespace trickery {

ENG_COMPONENT(TextBestFit) {
    t.field("minFontSize", &TextBestFit::minFontSize);
}

void TextBestFit::awake() {
    if (auto* text = object().get<eng::Text>()) largest_ = text->fontSize;
}

void TextBestFit::update() {
    auto* text = object().get<eng::Text>();
    if (!text || largest_ <= 0) return;
    const eng::TextMetrics& metrics = eng::textMetrics();
    if (text->text == fittedText_ && metrics.outputScale() == fittedScale_) return;
    fittedText_ = text->text;
    fittedScale_ = metrics.outputScale();
    // Whole pixels down from the scene's size; at the smallest it is drawn even if too long,
    // which the asset check reports.
    float size = largest_;
    float smallest = std::min(minFontSize, largest_);
    while (size - 1 >= smallest && !eng::textBoxProblems(object(), *text, size, metrics).empty())
        size -= 1;
    text->fontSize = size;
}

}  // namespace trickery
