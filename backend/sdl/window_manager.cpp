#include "sdl/window_manager.h"

#include <SDL_syswm.h>  // after everything else: it brings in X11's macros

namespace sdl {

bool withoutWindowManager(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) return false;
    return top == 0 && left == 0 && bottom == 0 && right == 0;
}

}  // namespace sdl
