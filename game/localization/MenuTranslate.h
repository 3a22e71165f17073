#pragma once
// A second writer of the menu labels: writes the English row when English is selected and
// leaves the scene's own texts otherwise.
#include "engine/component.h"
#include "engine/render.h"

namespace trickery {

class MenuTranslate : public eng::Component {
  public:
    int Value = 0;
    eng::ComponentRef<eng::Text> SoundTxt, MusicTxt, VibrationTxt, LanguageTxt, BonusTxt;
    eng::ComponentRef<eng::Text> OcenkaTxt, OtsivTxt, UsloviaIspTxt, PolitikaTxt, ShareTxt;
    void start() override;
};

}  // namespace trickery
