// The bare side of the window benchmarks: SDL2, SDL2_image, SDL2_ttf and SDL2_mixer alone, with
// no engine, drawing what a manifest lists (see manifest.h) the way a hand-written SDL game
// would: a window, a renderer, each picture and text made into a texture once, then per frame
// clear, copy, present.
// It sets the same window icon and font hinting as the game, so start-up compares like with like.
//   bare_sdl --assets DIR --manifest FILE [--icon SVG] [--frames N] [--warmup N]
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "timing.h"

namespace {

// One manifest entry with the texture made for it. Centre and size are in the 1080 x 1920 design
// space, while `tw` and `th` are the texture's real pixels and stay 0 for boxes. The texture
// pointer is borrowed: all boxes share one, and so do pictures of equal path and size.
struct Item {
    enum Kind { Art, Box, Text } kind;
    std::string path, text;
    float cx, cy, w, h, angle;
    bool flipX = false, flipY = false, bold = false, wrap = false;
    int align = 1;
    float px = 0;
    float r, g, b, a;
    SDL_Texture* texture = nullptr;
    int tw = 0, th = 0;
};

// Turns a 0 to 1 channel into 0 to 255, clamping first so that out-of-range values cannot wrap;
// 0.55 gives 140.
Uint8 byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// Reads one entry per line, in the field order `writeManifest` in engine_sdl.cpp writes; the two
// must change together. The part before the tab is split at spaces, so a picture path cannot
// contain one. Lines of an unknown kind are dropped, and `bg` keeps the caller's values if no such
// line exists.
std::vector<Item> readManifest(const std::string& file, float bg[3]) {
    std::vector<Item> items;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::string head = line.substr(0, line.find('\t'));
        std::istringstream s(head);
        std::string kind;
        s >> kind;
        Item it{};
        if (kind == "bg") {
            s >> bg[0] >> bg[1] >> bg[2];
            continue;
        }
        if (kind == "art") {
            it.kind = Item::Art;
            s >> it.path >> it.cx >> it.cy >> it.w >> it.h >> it.angle >> it.flipX >> it.flipY;
        } else if (kind == "box") {
            it.kind = Item::Box;
            s >> it.cx >> it.cy >> it.w >> it.h >> it.angle;
        } else if (kind == "text") {
            it.kind = Item::Text;
            // Text lines give size before centre, the reverse of pictures and boxes.
            s >> it.px >> it.bold >> it.wrap >> it.align >> it.w >> it.h >> it.cx >> it.cy >>
                it.angle;
            // The wording follows the tab and is taken from the raw line, because `>>` would split
            // it at spaces. Each backslash-n pair then becomes a real line break.
            std::string t = line.substr(line.find('\t') + 1);
            for (std::size_t p; (p = t.find("\\n")) != std::string::npos;) t.replace(p, 2, "\n");
            it.text = t;
        } else {
            continue;
        }
        // The colour closes the head of each drawable kind, so it is read once here.
        s >> it.r >> it.g >> it.b >> it.a;
        items.push_back(it);
    }
    return items;
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets, manifest, icon;
    int frames = 1, warmup = 1;
    // Options are taken in pairs: a last option without a value is ignored, and an unknown one is
    // skipped together with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string k = argv[i];
        if (k == "--assets")
            assets = argv[i + 1];
        else if (k == "--manifest")
            manifest = argv[i + 1];
        else if (k == "--icon")
            icon = argv[i + 1];
        else if (k == "--frames")
            frames = std::atoi(argv[i + 1]);
        else if (k == "--warmup")
            warmup = std::atoi(argv[i + 1]);
    }
    bench::FrameClock clock(warmup);
    // SDL reads this hint when a texture is created, so it has to be set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY,
                "linear");  // turned pictures drawn smooth, as the game's
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 507, 901,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // A failed window leaves the renderer null too, so the one check below covers both. Vsync is
    // not requested, as on the engine's side, so presents are not tied to the display's refresh.
    SDL_Renderer* r =
        window
            ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
            : nullptr;
    if (!r) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;
    if (!icon.empty()) {
        SDL_RWops* rw = SDL_RWFromFile(icon.c_str(), "rb");
        if (SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, 256, 256) : nullptr) {
            SDL_SetWindowIcon(window, s);
            SDL_FreeSurface(s);
        }
        // The SVG loader leaves the stream open, so it is closed here whether or not the picture
        // loaded.
        if (rw) SDL_RWclose(rw);
    }
    TTF_Init();
    // Audio is started apart from video, so a machine without sound can still run the benchmark.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024);
    TTF_Font* regular = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 32);
    TTF_Font* bold = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 32);
    for (TTF_Font* f : {regular, bold})
        if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);

    float bg[3] = {0, 0, 0};
    std::vector<Item> items = readManifest(manifest, bg);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(r, &ow, &oh);
    // Fits the design space into the output and centres it, leaving bars on the longer side: an
    // output of 1080 x 2400 gives scale 1, `ox` 0 and `oy` 240.
    float scale = std::min(ow / 1080.0f, oh / 1920.0f);
    float ox = std::floor((ow - 1080 * scale) / 2), oy = std::floor((oh - 1920 * scale) / 2);

    std::map<std::string, SDL_Texture*> made;
    // One white pixel serves every box: it is stretched to the box's size and tinted when drawn.
    SDL_Texture* white =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    Uint32 px = 0xffffffff;
    SDL_UpdateTexture(white, nullptr, &px, 4);
    for (Item& it : items) {
        int w = static_cast<int>(std::lround(it.w * scale)),
            h = static_cast<int>(std::lround(it.h * scale));
        if (it.kind == Item::Box) {
            it.texture = white;
        } else if (it.kind == Item::Art) {
            // Pictures are rasterised at their final pixel size, so the size is part of the key:
            // 80 x 80 at scale 0.5 is kept as "ball.svg 40x40". A failed load is stored as null
            // and not tried again.
            std::string key = it.path + " " + std::to_string(w) + "x" + std::to_string(h);
            if (!made.count(key)) {
                SDL_RWops* rw = SDL_RWFromFile((assets + "/art/" + it.path).c_str(), "rb");
                SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
                if (rw) SDL_RWclose(rw);
                made[key] = s ? SDL_CreateTextureFromSurface(r, s) : nullptr;
                if (s) SDL_FreeSurface(s);
            }
            it.texture = made[key];
            if (it.texture) SDL_QueryTexture(it.texture, nullptr, nullptr, &it.tw, &it.th);
        } else {
            TTF_Font* f = it.bold ? bold : regular;
            if (!f) continue;
            // The two fonts are shared by all texts, so size and alignment must be set before each
            // rendering.
            TTF_SetFontSize(f, static_cast<int>(std::lround(it.px * scale)));
            TTF_SetFontWrappedAlign(f, it.align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                       : it.align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                       : TTF_WRAPPED_ALIGN_CENTER);
            // Rendered in white so that the colour modulation at draw time gives the exact tint. A
            // wrap width of 0 breaks lines only at newlines.
            SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(
                f, it.text.c_str(), {255, 255, 255, 255}, it.wrap ? static_cast<Uint32>(w) : 0);
            if (s) {
                it.texture = SDL_CreateTextureFromSurface(r, s);
                it.tw = s->w;
                it.th = s->h;
                SDL_FreeSurface(s);
            }
        }
        // Without blending the alpha modulation would have no effect, and a texture from
        // `SDL_CreateTexture` starts without it.
        if (it.texture) SDL_SetTextureBlendMode(it.texture, SDL_BLENDMODE_BLEND);
    }

    for (int frame = 0; frame < frames; ++frame) {
        SDL_Event e;
        // Events are drained and ignored; only the frame count ends the run.
        while (SDL_PollEvent(&e)) {
        }
        // The bars get the background at 55 percent brightness; the full colour is then filled
        // over the play area alone.
        SDL_SetRenderDrawColor(r, byte(bg[0] * 0.55f), byte(bg[1] * 0.55f), byte(bg[2] * 0.55f),
                               255);
        SDL_RenderClear(r);
        SDL_Rect screen{static_cast<int>(ox), static_cast<int>(oy), static_cast<int>(1080 * scale),
                        static_cast<int>(1920 * scale)};
        SDL_SetRenderDrawColor(r, byte(bg[0]), byte(bg[1]), byte(bg[2]), 255);
        SDL_RenderFillRect(r, &screen);
        SDL_RenderSetClipRect(r, &screen);  // nothing spills into the bars
        for (const Item& it : items) {
            if (!it.texture) continue;
            float cx = ox + it.cx * scale, cy = oy + it.cy * scale;
            // Texts and unturned pictures are copied at their texture's own size, pixel for pixel,
            // which avoids resampling. Boxes and turned pictures take the manifest's size.
            bool own = it.kind == Item::Text || (it.kind == Item::Art && it.angle == 0);
            float w = own ? static_cast<float>(it.tw) : it.w * scale;
            float h = own ? static_cast<float>(it.th) : it.h * scale;
            SDL_FRect dst{std::round(cx - w / 2), std::round(cy - h / 2), w, h};
            // Modulation belongs to the texture, which several items may share, so it is set again
            // before every copy.
            SDL_SetTextureColorMod(it.texture, byte(it.r), byte(it.g), byte(it.b));
            SDL_SetTextureAlphaMod(it.texture, byte(it.a));
            int flip = (it.flipX ? SDL_FLIP_HORIZONTAL : 0) | (it.flipY ? SDL_FLIP_VERTICAL : 0);
            // The plain copy serves the common case; the other turns clockwise in degrees about
            // the middle of `dst`, since the centre passed is null.
            if (it.angle == 0 && flip == 0)
                SDL_RenderCopyF(r, it.texture, nullptr, &dst);
            else
                SDL_RenderCopyExF(r, it.texture, nullptr, &dst, it.angle, nullptr,
                                  static_cast<SDL_RendererFlip>(flip));
        }
        SDL_RenderSetClipRect(r, nullptr);
        SDL_RenderPresent(r);
        clock.presented();
    }
    clock.report();
    SDL_Quit();
    return 0;
}
