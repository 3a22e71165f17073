#pragma once
// Whether anyone manages the window's place and size: an X display can run without a window
// manager (a kiosk, a bare Xvfb), and there a full-screen request goes unanswered.
#include <SDL.h>

namespace sdl {

/// True on an X display where the shown window got no frame, so no manager placed it.
bool withoutWindowManager(SDL_Window* window);

}  // namespace sdl
