# Shared by the window tests that play the game under Xvfb and drive it with xdotool; sourced.

# Exits 77 (skipped) when one of the tools is not installed, naming the packages to install.
needs_tools() {
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "$tool is missing (apt-get install $(echo "$*" | sed 's/xvfb-run/xvfb xauth/')): skipped"
            exit 77
        fi
    done
}

# Starts the game on level 1 with the preferences in $work/prefs, its output in $1; sets $game
# to its process and $win to its window once it is shown.
start_game() {
    SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
        "$trickery" --level 1 --prefs "$work/prefs" >"$1" 2>&1 &
    game=$!
    # up to 30 s for the window (a sanitizer build starts slowly), then time to settle
    win=$(timeout 30 xdotool search --sync --name '^Trickery$' | head -1)
    sleep 1
}
