#pragma once
// The UI sound player lives on the persistent "BaseManagers" object and is reached by name, so
// the shell needs no compile-time tie to it. No player, no sound; the caller goes on.
#include <string_view>

#include "engine/registry.h"
#include "engine/world.h"

namespace trickery {

/// Calls `operation` ("ClickSound", "GetHintSound") of SoundManager2 on "BaseManagers".
inline void playUiSound(eng::World& world, std::string_view operation) {
    eng::Object* managers = world.find("BaseManagers");
    if (!managers) return;
    eng::Component* player = managers->getByTypeName("SoundManager2");
    if (!player || !player->type()) return;
    auto op = player->type()->operations.find(operation);
    if (op != player->type()->operations.end()) op->second(*player, {});
}

}  // namespace trickery
