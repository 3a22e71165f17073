#include "levels/Level48Helper.h"

namespace trickery {

void Level48Helper::start() {
    Value = 0;
    started_ = false;
}

// Every frame at four would start the win again; only the first run is seen, so it starts once.
void Level48Helper::update() {
    if (Value == kPieces && !started_) {
        started_ = true;
        Win();
    }
}

ENG_COMPONENT(Level48Helper) {
    levelScriptFields(t);
}

}  // namespace trickery
