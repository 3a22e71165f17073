#pragma once
// Draws the engine's draw list and the backend's own marks (dots, panels, labels) into the
// letterboxed game screen.
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/render.h"
#include "sdl/art_cache.h"
#include "sdl/letterbox.h"
#include "sdl/text_cache.h"

namespace sdl {

class Painter {
  public:
    Painter(SDL_Renderer* renderer, ArtCache& art, TextCache& text);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// Clears the bars and the screen to the camera's background; `shake` moves the picture
    /// (logical pixels).
    void begin(const Letterbox& box, eng::Color background, eng::Vec2 shake);
    void end();

    /// The scene, back to front; `clock` (seconds) makes the caret blink.
    void items(const std::vector<eng::DrawItem>& items, const eng::Camera& camera, double clock);

    // The backend's own marks, in logical pixels (y down).
    void panel(eng::Vec2 center, eng::Vec2 size, float radius, eng::Color color);
    void dot(eng::Vec2 center, float radius, float alpha);
    /// A label centred at `center`; returns its height in logical pixels.
    float label(const std::string& text, eng::Vec2 center, float px, bool bold, eng::Color color,
                float wrapWidth = 0, eng::TextAlign align = eng::TextAlign::Center);

    /// The label's width in logical pixels.
    float labelWidth(const std::string& text, float px, bool bold);

  private:
    void art(const eng::DrawItem& item, eng::Vec2 c, float ppu);
    void text(const eng::DrawItem& item, eng::Vec2 c, float ppu, double clock);
    void box(SDL_FRect dst, float angle, eng::Color color);
    void copy(SDL_Texture* t, SDL_FRect dst, float angle, const SDL_FPoint* center,
              SDL_RendererFlip flip, eng::Color color);
    eng::Vec2 toOutput(eng::Vec2 logical) const;

    SDL_Renderer* renderer_;
    ArtCache& art_;
    TextCache& text_;
    SDL_Texture* white_ = nullptr;
    Letterbox box_;
    eng::Vec2 shake_;
};

}  // namespace sdl
