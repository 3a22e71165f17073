/*
 * Carries out a call described by names, resolving object, component and operation at the moment
 * of the call and returning false as soon as one of them is missing.
 */
#include "engine/binding.h"

#include "engine/registry.h"
#include "engine/world.h"

namespace eng {

bool Binding::invoke() const {
    Object* o = target.get();
    if (!o) return false;
    Component* c = o->getByTypeName(component);
    if (!c || !c->type()) {
        o->world().log("call " + component + "." + operation + ": \"" + o->path() + "\" has no " +
                       component);
        return false;
    }
    auto it = c->type()->operations.find(operation);
    if (it == c->type()->operations.end()) return false;
    it->second(*c, argument);
    return true;
}

}  // namespace eng
