#pragma once
// Level 60's label: the in-level panel writes "Lv.60" (or "Ур.60", or "Lv. 60" after the menu's
// switch to English); this takes the last "0" off the label and lays this object, the draggable
// "0", over the spot where that digit was drawn. Whenever the label is written again (a language
// switch) it is cut again, and a "0" still lying in the label moves to the new spot; one already
// taken away stays where the player left it.
#include <string>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render.h"

namespace trickery {

class Level60Txt : public eng::Component {
  public:
    static constexpr double kDelay = 0.01;  ///< after the panel has written the label
    static constexpr float kHomeSlack = 1;  ///< local units: the "0" still lies in the label

    eng::ComponentRef<eng::Text> txt;  ///< the level label of the in-level panel

    /// The label without its last digit, when that digit is a 0; otherwise the label as it is.
    static std::string cut(const std::string& label);

    void start() override;
    void update() override;

  private:
    void layOut(eng::Text& label);
    double elapsed_ = 0;
    bool cutDone_ = false;
    std::string written_;  ///< what the label held after the last cut
    bool placed_ = false;
    eng::Vec3 home_;  ///< where the "0" was last laid, local
};

}  // namespace trickery
