#pragma once
// What every level script shares: the success marker, the win panel and the in-level panel it
// hides, the level's own sound, the win sequence, the answer check of the answer-field levels,
// and the two scene moves Restart and LastLevel.
//
// A script derives from LevelScript, registers its own names for the shared fields and names
// its win form:
//
//   class Level8 : public LevelScript {
//       WinForm winForm() override {
//           return WinForm::standard(0.3, 1.0).atFirst([this] { playLevelSound(); });
//       }
//   };
//   ENG_COMPONENT(Level8) { levelScriptFields(t, {.ok = "Ok"}); t.op("Click", &Level8::Click); }
//
// Win() may run many times; each run is independent and later runs change nothing visible.
#include <string>
#include <string_view>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/registry.h"
#include "engine/render.h"
#include "levels/WinSequence.h"

namespace trickery {

/// The tags that contact goals recognise.
namespace tags {
inline constexpr std::string_view Finish =
    "Finish";  // a target zone, or the piece that must reach it
inline constexpr std::string_view Player = "Player";    // a movable piece a zone reacts to
inline constexpr std::string_view Respawn = "Respawn";  // a reset zone
}  // namespace tags

class LevelScript : public eng::Component {
  public:
    eng::ObjectRef OK;     // success marker
    eng::ObjectRef Panel;  // win panel
    eng::ObjectRef Gms;    // in-level panel, found at run time by most forms
    eng::ComponentRef<eng::AudioSource> aus;
    std::string auc;  // the level's sound, played once on aus

    /// This script's win sequence.
    virtual WinForm winForm() { return WinForm::standard(0.3, 2.0); }
    /// Starts this script's win sequence.
    void Win() { win(winForm()); }
    /// Starts `form` as a sequence of this component.
    eng::Sequence win(WinForm form);

    /// Loads the current scene again.
    void Restart();
    /// Moves on to the next scene without recording progress.
    void LastLevel();

    /// A one-shot of auc on aus, only while "Sound" reads 0.
    void playLevelSound();
    /// Compares the field's text with `answer` exactly; starts Win() when equal, else writes
    /// the wrong-answer text into the field. True when the answer was right.
    bool checkAnswer(eng::InputField* field, std::string_view answer);
    /// "Wrong", or "Неверно" when "Translate" reads 1.
    static std::string_view wrongAnswerText(int translate);

    /// Destroys the object behind `ref`, if it still exists.
    void destroyObject(const eng::ObjectRef& ref);
    /// Shows or hides the object behind `ref`, if it exists.
    static void show(const eng::ObjectRef& ref, bool visible = true);

  private:
    eng::Task run(WinForm form);
    void perform(const WinAction& action);
};

/// The scene names of a script's shared fields; nullptr where the script has no such field.
struct SharedNames {
    const char* ok = "OK";
    const char* panel = "Panel";
    const char* gms = "Gms";
};

/// Registers the shared fields under the script's names, its level sound and Win.
template <class T>
void levelScriptFields(eng::TypeBuilder<T>& t, SharedNames names = {}) {
    if (names.ok) t.field(names.ok, &LevelScript::OK);
    if (names.panel) t.field(names.panel, &LevelScript::Panel);
    if (names.gms) t.field(names.gms, &LevelScript::Gms);
    t.field("aus", &LevelScript::aus).asset("auc", "sound", &LevelScript::auc);
    t.op("Win", &LevelScript::Win);
}

/// Adds Restart and LastLevel, which only some scripts offer.
template <class T>
void levelSceneMoves(eng::TypeBuilder<T>& t) {
    t.op("Restart", &LevelScript::Restart).op("LastLevel", &LevelScript::LastLevel);
}

}  // namespace trickery
