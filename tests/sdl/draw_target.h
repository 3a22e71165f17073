#pragma once
// Drawing without a window, for the backend's tests: a software renderer over a surface of its
// own, with the art and text caches and a painter on it.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdl/art_cache.h"
#include "sdl/painter.h"
#include "sdl/text_cache.h"

namespace sdltest {

struct DrawTarget {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<sdl::ArtCache> art;
    std::unique_ptr<sdl::TextCache> text;
    std::unique_ptr<sdl::Painter> painter;

    /// A w x h surface; the fixture art, and the fonts in `fontDir`. Call with
    /// ASSERT_NO_FATAL_FAILURE.
    void open(int w, int h, const std::function<void(const std::string&)>& log,
              const std::string& fontDir = "/usr/share/fonts/truetype/dejavu") {
        ASSERT_EQ(SDL_Init(0), 0);
        ASSERT_EQ(TTF_Init(), 0);
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        art = std::make_unique<sdl::ArtCache>(renderer, TRICKERY_SDL_FIXTURE "/art", log);
        text = std::make_unique<sdl::TextCache>(renderer, std::vector<std::string>{fontDir}, log);
        painter = std::make_unique<sdl::Painter>(renderer, *art, *text);
    }
    ~DrawTarget() {
        painter.reset();
        text.reset();
        art.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        TTF_Quit();
        SDL_Quit();
    }
};

}  // namespace sdltest
