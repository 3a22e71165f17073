// The implementation of the vendored SVG parser and rasteriser, compiled once.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// SDL2_image's copy marks its sort callback with SDL's calling convention, empty here.
#ifndef SDLCALL
#define SDLCALL
#endif
#define NANOSVG_IMPLEMENTATION
#include "nanosvg.h"
#define NANOSVGRAST_IMPLEMENTATION
#include "nanosvgrast.h"
