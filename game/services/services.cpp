/*
 * Hands out the installed services, or one shared do-nothing instance while none is installed, so
 * callers need no null check.
 */
#include "services/services.h"

namespace trickery {

namespace {
Services& idle() {
    static Services s;
    return s;
}
Services* installed = nullptr;
}  // namespace

Services& services() {
    return installed ? *installed : idle();
}
void installServices(Services* s) {
    installed = s;
}

}  // namespace trickery
