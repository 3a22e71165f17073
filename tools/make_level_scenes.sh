#!/bin/sh
# Writes the scene list and a minimal scene for every level that has none yet. A scene that
# exists is never touched: level content is written into these files by hand.
set -eu
scenes="$(cd "$(dirname "$0")/../assets/scenes" && pwd)"
count=60

list="$scenes/scenes.json"
{
    printf '{"scenes": ["scenes/intro.json"'
    n=1
    while [ "$n" -le "$count" ]; do
        printf ',\n            "scenes/level%02d.json"' "$n"
        n=$((n + 1))
    done
    printf ']}\n'
} > "$list"

n=1
while [ "$n" -le "$count" ]; do
    file="$scenes/$(printf 'level%02d.json' "$n")"
    if [ ! -e "$file" ]; then
        printf '{"camera": {"background": "#F4EBD9"},\n "objects": [{"prefab": "shell"}]}\n' > "$file"
    fi
    n=$((n + 1))
done

[ -e "$scenes/intro.json" ] || printf '{"objects": []}\n' > "$scenes/intro.json"
