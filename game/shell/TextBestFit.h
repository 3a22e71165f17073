#pragma once
// Draws its object's Text at the largest size, from the size the scene gives down to
// `minFontSize`, at which it fits its rectangle: whole words on as many lines as the height
// holds. One box then serves every level's task line in both languages. It measures with the
// installed text metrics, so it refits when the text or the window's scale changes.
#include <string>

#include "engine/component.h"

namespace trickery {

class TextBestFit : public eng::Component {
  public:
    float minFontSize = 40;
    void awake() override;
    void update() override;

  private:
    float largest_ = 0;  // the Text's own size from the scene
    std::string fittedText_;
    float fittedScale_ = 0;
};

}  // namespace trickery
