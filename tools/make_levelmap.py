#!/usr/bin/env python3
"""Writes the level map prefab (assets/prefabs/levelmap.json) and its slide clips.

The map is a grid of sixty level buttons, five to a row, under a fixed header. Run it again
after changing the layout below:  python3 tools/make_levelmap.py [ASSET_DIR]
"""
import json
import pathlib
import sys

LEVELS = 60
COLUMNS = 5
TILE = 180            # button size, logical pixels
FRAME = 200           # the current-level frame around a tile
COLUMN_PITCH = 204
ROW_PITCH = 220
TOP_PAD = 60          # space above the first row inside the list
BOTTOM_PAD = 40
HEADER = 220          # title bar at the top of the screen
FOOTER = 120          # kept clear for the banner
SCREEN_W, SCREEN_H = 1080, 1920
SLIDE = 0.3           # seconds for the map and the in-level panel to slide
INK = "#2B2D42"
PAPER = "#F4EBD9"
LOCKED_TINT = "#9AA0B8"

VIEW_TOP = SCREEN_H / 2 - HEADER                    # canvas y of the list's top edge
VIEW_HEIGHT = SCREEN_H - HEADER - FOOTER
ROWS = (LEVELS + COLUMNS - 1) // COLUMNS
LIST_HEIGHT = TOP_PAD + ROWS * ROW_PITCH + BOTTOM_PAD


def button(index):
    """The button of level index + 1: tile, number, lock and the current-level frame."""
    n = index + 1
    row, col = divmod(index, COLUMNS)
    x = (col - (COLUMNS - 1) / 2) * COLUMN_PITCH
    y = -(TOP_PAD + ROW_PITCH / 2 + row * ROW_PITCH)
    return {
        "name": f"LevelButton{n}",
        "pos": [x, y],
        "rect": [TILE, TILE],
        "components": [
            {"type": "Image", "art": "ui/level_tile.svg"},
            {"type": "ButtonLevelmenu", "LevelNumber": index, "NumberString": "./Number",
             "CloseLevel": f"./Lock{n}"},
        ],
        "children": [
            # The tile's light face sits slightly above its centre.
            {"name": "Number", "pos": [0, 4], "rect": [136, 120],
             "components": [{"type": "Text", "text": str(n), "fontSize": 64, "bold": True,
                             "color": INK}]},
            # A greyed tile over the number, then the padlock.
            {"name": f"Lock{n}", "rect": [TILE, TILE],
             "components": [{"type": "Image", "art": "ui/level_tile.svg", "color": LOCKED_TINT}],
             "children": [{"name": "Padlock", "rect": [TILE, TILE],
                           "components": [{"type": "Image", "art": "ui/level_lock.svg"}]}]},
            {"name": "ic_pink_frame_lvl", "active": False, "rect": [FRAME, FRAME],
             "components": [{"type": "Image", "art": "ui/ic_pink_frame_lvl.svg",
                             "raycastTarget": False}]},
        ],
    }


def header():
    return {
        "name": "Header",
        "pos": [0, SCREEN_H / 2 - HEADER / 2],
        "rect": [SCREEN_W, HEADER],
        "components": [{"type": "Image", "color": PAPER}],
        "children": [
            {"name": "HeaderShade", "rect": [SCREEN_W, HEADER],
             "components": [{"type": "Image", "art": "ui/top_bar.svg", "raycastTarget": False}]},
            {"name": "LevelsTxt", "pos": [0, 10], "rect": [640, 120],
             "components": [{"type": "Text", "text": "Levels", "fontSize": 72, "bold": True,
                             "color": INK}]},
            {"name": "MapCloseButton", "pos": [SCREEN_W / 2 - 110, 10], "rect": [140, 140],
             "components": [
                 {"type": "Image", "art": "ui/btn_close.svg"},
                 {"type": "Button",
                  "onClick": [{"target": "Scroll View", "call": "GameManager.ClickSound"},
                              {"target": "Scroll View", "call": "scrollLevels.LevelsClose"}]}]},
        ],
    }


def levelmap():
    content = {
        "name": "Content",
        "components": [{
            "type": "Content",
            "LevelPanels": [f"./LevelButton{i + 1}" for i in range(LEVELS)],
            "minY": 0,
            "maxY": LIST_HEIGHT - VIEW_HEIGHT,
        }],
        "children": [button(i) for i in range(LEVELS)],
    }
    return {
        "name": "Scroll View",
        "rect": [SCREEN_W, SCREEN_H],
        "components": [
            # First, so the map is hidden before anything else on it starts.
            {"type": "GameManager2"},
            # The level flow controller whose click sound the level buttons play.
            {"type": "GameManager"},
            {"type": "scrollLevels"},
            {"type": "ScrollMenu", "LevelsTxt": "./Header/LevelsTxt"},
            {"type": "Animation", "clips": ["CloseGameScroll", "OpenGameScroll"]},
            {"type": "Image", "color": PAPER},
        ],
        "children": [
            # The list hangs from the top edge of the visible band, like a scroll view's content.
            {"name": "Viewport", "pos": [0, VIEW_TOP],
             "rect": {"size": [SCREEN_W, VIEW_HEIGHT], "pivot": [0.5, 1]},
             "children": [content]},
            header(),
            {"name": "Footer", "pos": [0, -SCREEN_H / 2 + FOOTER / 2], "rect": [SCREEN_W, FOOTER],
             "components": [{"type": "Image", "color": PAPER}]},
        ],
    }


def ease_out(start, end, length=SLIDE, steps=6):
    keys = []
    for i in range(steps + 1):
        u = i / steps
        keys.append([round(length * u, 4), round(start + (end - start) * (1 - (1 - u) ** 3), 2)])
    return keys


def slide(start, end):
    return {"length": SLIDE, "tracks": [{"path": "", "property": "pos.x",
                                         "keys": ease_out(start, end)}]}


CLIPS = {
    # The map comes in from the right while the in-level panel leaves to the left.
    "CloseGameScroll": slide(SCREEN_W, 0),
    "OpenGameScroll": slide(0, SCREEN_W),
    "CloseGame": slide(0, -SCREEN_W),
    "OpenGame": slide(-SCREEN_W, 0),
}


def compact(value):
    """Indented JSON, so a changed button shows as a small diff."""
    return json.dumps(value, ensure_ascii=False, indent=1)


def main():
    root = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else \
        pathlib.Path(__file__).resolve().parent.parent / "assets"
    (root / "prefabs").mkdir(parents=True, exist_ok=True)
    (root / "clips").mkdir(parents=True, exist_ok=True)
    (root / "prefabs" / "levelmap.json").write_text(compact(levelmap()) + "\n", encoding="utf-8")
    for name, clip in CLIPS.items():
        (root / "clips" / f"{name}.json").write_text(json.dumps(clip) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
