/*
 * Copies the task line's text to this object's own Text at the start and every frame, and turns
 * the original transparent.
 */
#include "levels/Level42Question.h"

#include "engine/world.h"

namespace trickery {

eng::Text* Level42Question::sourceText() {
    if (!source) source = eng::ObjectRef(world().find("textLevel"));
    eng::Object* o = source.get();
    return o ? o->get<eng::Text>() : nullptr;
}

void Level42Question::start() {
    update();
}

void Level42Question::update() {
    eng::Text* from = sourceText();
    eng::Text* own = object().get<eng::Text>();
    // Without the `from == own` test, a component sitting on the task line itself would hide its
    // only text.
    if (!from || !own || from == own) return;
    if (own->text != from->text) own->text = from->text;
    from->color.a = 0;
}

ENG_COMPONENT(Level42Question) {
    t.field("source", &Level42Question::source);
}

}  // namespace trickery
