// Checks a screenshot: its size, that it is not blank, and colours at given points.
//   png_check FILE WxH [X,Y=#RRGGBB[/TOLERANCE]]... [--in X0,Y0,X1,Y1=#RRGGBB[/TOLERANCE]]...
// --in needs at least one pixel of that colour inside the rectangle (text, thin lines).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace {

struct Rgb {
    int r, g, b;
};

// Reads "#1D2545" as 29, 37, 69 with the default tolerance of 6, and "#1D2545/12" as the same
// colour with 12. A tolerance is read when something follows the slash.
bool parseColour(const std::string& s, Rgb& c, int& tolerance) {
    if (s.size() < 7 || s[0] != '#') return false;
    unsigned v = static_cast<unsigned>(std::strtoul(s.substr(1, 6).c_str(), nullptr, 16));
    c = {static_cast<int>(v >> 16), static_cast<int>((v >> 8) & 255), static_cast<int>(v & 255)};
    tolerance = s.size() > 8 && s[7] == '/' ? std::atoi(s.c_str() + 8) : 6;
    return true;
}

// Counts on four bytes per pixel, which main ensures by converting the image. Rows are stepped by
// pitch, as they may be padded, and memcpy avoids an unaligned read.
Rgb pixel(SDL_Surface* s, int x, int y) {
    Uint32 p = 0;
    std::memcpy(&p, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
    Uint8 r, g, b;
    SDL_GetRGB(p, s->format, &r, &g, &b);
    return {r, g, b};
}

// Each channel has to be within the tolerance by itself, the limit included.
bool near(Rgb a, Rgb b, int t) {
    return std::abs(a.r - b.r) <= t && std::abs(a.g - b.g) <= t && std::abs(a.b - b.b) <= t;
}

}  // namespace

int main(int argc, char** argv) {
    // The exit code is 2 for a bad command line, 1 for an image that can't be read or fails a
    // check, and 0 when all holds.
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: png_check FILE WxH [X,Y=#RRGGBB]... [--in X0,Y0,X1,Y1=#RRGGBB]...\n");
        return 2;
    }
    SDL_Surface* raw = IMG_Load(argv[1]);
    if (!raw) return std::fprintf(stderr, "%s: cannot read: %s\n", argv[1], IMG_GetError()), 1;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    int w = 0, h = 0;
    // A size that doesn't parse leaves a zero, which then fails the comparison below.
    std::sscanf(argv[2], "%dx%d", &w, &h);
    int failures = 0;
    if (s->w != w || s->h != h) {
        std::fprintf(stderr, "%s: size %dx%d, expected %dx%d\n", argv[1], s->w, s->h, w, h);
        return 1;
    }
    // Samples every seventh pixel both ways, about 42,600 points for a 1080x1920 image, which is
    // enough to tell a drawn screen from a blank one.
    std::set<Uint32> colours;
    for (int y = 0; y < s->h; y += 7)
        for (int x = 0; x < s->w; x += 7) {
            Rgb c = pixel(s, x, y);
            colours.insert(static_cast<Uint32>(c.r << 16 | c.g << 8 | c.b));
        }
    if (colours.size() < 8) {
        std::fprintf(stderr, "%s: looks blank (%zu colours)\n", argv[1], colours.size());
        // Counted without stopping, so the colour checks below still report what they find.
        ++failures;
    }
    for (int i = 3; i < argc; ++i) {
        std::string a = argv[i];
        bool region = a == "--in";
        // The rectangle is the next argument. If --in comes last, the text stays "--in", has no
        // '=' and is refused below as a bad check.
        if (region && ++i < argc) a = argv[i];
        auto eq = a.find('=');
        Rgb want{};
        int tol = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // The count of numbers read shows whether every coordinate was there: four for a
        // rectangle, two for a point.
        int n = region ? std::sscanf(a.c_str(), "%d,%d,%d,%d", &x0, &y0, &x1, &y1)
                       : std::sscanf(a.c_str(), "%d,%d", &x0, &y0);
        if (eq == std::string::npos || n != (region ? 4 : 2) ||
            !parseColour(a.substr(eq + 1), want, tol)) {
            std::fprintf(stderr, "bad check \"%s\"\n", a.c_str());
            return 2;
        }
        // A point becomes a rectangle of one pixel, so one loop serves both kinds. Both corners
        // are included, and the search ends at the first match.
        if (!region) x1 = x0, y1 = y0;
        bool found = false;
        // Kept for the message: the colour at the point, or at a rectangle's first corner.
        Rgb seen = pixel(s, x0, y0);
        for (int y = y0; y <= y1 && !found; ++y)
            for (int x = x0; x <= x1 && !found; ++x) found = near(pixel(s, x, y), want, tol);
        if (!found) {
            ++failures;
            std::fprintf(stderr, "%s: %s: expected %s, found #%02X%02X%02X%s\n", argv[1], a.c_str(),
                         a.substr(eq + 1).c_str(), seen.r, seen.g, seen.b,
                         region ? " at the corner" : "");
        }
    }
    SDL_FreeSurface(s);
    SDL_FreeSurface(raw);
    if (failures == 0)
        std::printf("%s: %dx%d, %zu colours, every check holds\n", argv[1], w, h, colours.size());
    return failures == 0 ? 0 : 1;
}
