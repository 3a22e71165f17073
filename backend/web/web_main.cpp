// The page's entry: reads the address's parameters, starts the game and hands it the
// browser's events.
#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/headless.h"
#include "web/js.h"
#include "web/web_app.h"

namespace {

// Empty until main fills it. The exported functions test it, so a browser event that comes earlier
// is ignored.
std::unique_ptr<web::WebApp> app;

std::optional<std::string> param(const char* name) {
    char* v = tw_url_param(name);
    if (!v) return std::nullopt;
    std::string s(v);
    std::free(v);
    return s;
}

std::optional<long> number(const std::optional<std::string>& s) {
    if (!s || s->empty()) return std::nullopt;
    char* end = nullptr;
    long n = std::strtol(s->c_str(), &end, 10);
    // The whole text has to be a number: "12abc" stops at "a" and gives nothing. A sign is
    // accepted, so callers check the range themselves.
    if (*end != '\0') return std::nullopt;
    return n;
}

void frame() {
    if (app) app->frame();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void tw_on_touch(int kind, int id, float x, float y) {
    if (app) app->touch(kind, id, {x, y});
}

EMSCRIPTEN_KEEPALIVE void tw_on_mouse(int kind, int button, float x, float y, int ctrl) {
    if (app) app->mouse(kind, button, {x, y}, ctrl != 0);
}

// Both texts must be non-null because they become std::string; a key that types nothing needs an
// empty text. The result 1 tells the page to leave the key alone.
EMSCRIPTEN_KEEPALIVE int tw_on_key(const char* name, const char* text, int down, int repeat) {
    return app && app->key(name, text, down != 0, repeat != 0) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void tw_on_motion(float x, float y, float z) {
    const float v[3] = {x, y, z};
    if (app) app->motion(v);
}

EMSCRIPTEN_KEEPALIVE void tw_on_focus(int change) {
    if (app) app->focus(change);
}

// A touch ended at x, y: if it lands on an input field, the page's text field goes there now.
EMSCRIPTEN_KEEPALIVE int tw_field_at(float x, float y, float* rect) {
    // rect needs room for four floats (x, y, width, height), which are meaningful when the result
    // is 1.
    return app && app->fieldAt({x, y}, rect[0], rect[1], rect[2], rect[3]) ? 1 : 0;
}

// For tests and tools: an active object's centre in logical screen pixels.
EMSCRIPTEN_KEEPALIVE int tw_centre(const char* name, float* x, float* y) {
    if (!app) return 0;
    eng::Vec2 p;
    std::string why;
    // On failure x and y are left untouched, and the reason in `why` is not passed on.
    if (!eng::Gestures::centreOf(app->world(), name, p, why)) return 0;
    *x = p.x;
    *y = p.y;
    return 1;
}

EMSCRIPTEN_KEEPALIVE void tw_acceleration(float* out) {
    eng::Vec3 a = app ? app->world().input().acceleration() : eng::Vec3{0, 0, -1};
    out[0] = a.x;
    out[1] = a.y;
    out[2] = a.z;
}

EMSCRIPTEN_KEEPALIVE int tw_scene() {
    return app ? app->world().sceneIndex() : -1;
}
}

int main() {
    tw_init();
    web::PageOptions o;
    if (auto level = param("level")) {
        // "?level=abc" warns here and starts without a level. "?level=99" passes as a number and
        // is checked against the scene list in boot.
        o.level = number(level);
        if (!o.level) tw_console(("trickery: ?level=" + *level + " is not a number").c_str(), 1);
    }
    auto trace = param("trace");
    // Being present is enough, so "?trace=yes" turns tracing on and "?trace=0" keeps it off.
    o.trace = trace && *trace != "0";
    // A negative or unreadable seed is dropped without a message, and the world's random numbers
    // are then not seeded from here.
    if (auto seed = number(param("seed")); seed && *seed >= 0)
        o.seed = static_cast<unsigned>(*seed);
    app = std::make_unique<web::WebApp>(o);
    if (!app->boot()) return 1;
    // Zero frames per second selects the browser's animation frames, and the last zero lets the
    // call return. main ends while frames go on, which is why the app lives at file scope.
    emscripten_set_main_loop(frame, 0, 0);
    return 0;
}
