/*
 * Fills a world with a fixed load for frame timing: one canvas object carries a grid of sprites
 * and, created after them, two columns of texts. Every variation comes from the loop index, not
 * from chance, so each run builds the same scene.
 */
#include "busy_scene.h"

#include <string>

#include "engine/camera.h"
#include "engine/object.h"
#include "engine/render.h"
#include "engine/world.h"

namespace bench {

void buildBusyScene(eng::World& world) {
    const char* const arts[] = {"ball.svg", "star_white.svg", "arrow.svg", "gem.svg", "button.svg"};
    const eng::Color tints[] = {
        {1, 1, 1, 1}, {0.024f, 0.839f, 0.627f, 1}, {1, 1, 1, 0.8f}, {1, 0.82f, 0.4f, 1}};
    eng::Object* canvas = world.create("Canvas");
    canvas->setLocalScale({eng::kCanvasScale, eng::kCanvasScale, 1});
    for (int i = 0; i < kBusySprites; ++i) {
        eng::Object* o = world.create("Sprite" + std::to_string(i), canvas);
        int col = i % 10, row = i / 10;
        // Ten columns and twenty rows: x runs from -486 to 486, y from 900 down to -905.
        o->setLocalPosition({-486 + col * 108.0f, 900 - row * 95.0f, 0});
        // Only every third sprite is turned, by -45 to 44 degrees; sprite 3 gets 111 % 90 - 45 =
        // -24.
        o->setLocalRotation(static_cast<float>((i * 37) % 90 - 45) * (i % 3 == 0));
        auto* s = o->add<eng::Sprite>();
        s->art = arts[i % 5];
        s->size = i % 5 == 4 ? eng::Vec2{120, 42}
                             : eng::Vec2{i % 2 ? 96.0f : 80.0f, i % 2 ? 96.0f : 80.0f};
        s->color = tints[i % 4];
        s->flipY = i % 7 == 0;
    }
    for (int i = 0; i < kBusyTexts; ++i) {
        eng::Object* o = world.create("Text" + std::to_string(i), canvas);
        o->setLocalPosition({i % 2 ? 250.0f : -250.0f, 880 - (i / 2) * 125.0f, 0});
        o->setRect(eng::RectShape{{500, 110}, {0.5f, 0.5f}});
        auto* t = o->add<eng::Text>();
        // Every third text is Cyrillic, so both scripts are drawn.
        t->text = i % 3 ? "Level " + std::to_string(i + 1) + ": find the hidden key"
                        : "Уровень " + std::to_string(i + 1) + ": найди ключ";
        t->fontSize = i % 4 ? 44 : 56;
        t->bold = i % 4 == 0;
        t->color = {0.169f, 0.176f, 0.259f, 1};
    }
}

}  // namespace bench
