#pragma once
// Level 58's question as a thing: a copy of the task line that lies over it and can be picked
// up. It always shows what the task line says (so a language switch reaches it), and the task
// line's own words stay hidden, so the player sees one text that leaves the panel when dragged.
#include "engine/registry.h"
#include "engine/render.h"

namespace trickery {

class Level42Question : public eng::Component {
  public:
    eng::ObjectRef source;  ///< the task line; "textLevel" when not wired

    void start() override;
    void update() override;

  private:
    eng::Text* sourceText();
};

}  // namespace trickery
