#pragma once
// A call written in a scene file: "on this event, call operation OP of component TYPE on object
// TARGET", optionally with one argument. Scenes wire buttons, pointer events and clip ends so.
#include <string>
#include <variant>

#include "engine/object_ref.h"

namespace eng {

using Argument = std::variant<std::monostate, int, float, std::string>;

struct Binding {
    ObjectRef target;
    std::string component;  ///< registered type name, e.g. "GameManager"
    std::string operation;  ///< registered operation, e.g. "Brain"
    Argument argument;
    std::string clip;  ///< for clip-end bindings: only when this clip ends ("" any)
    /// Calls the operation; false (with a log line) when the target or component is gone.
    bool invoke() const;
};

}  // namespace eng
