#!/usr/bin/env bash
# Boots the game in a real window under a virtual X display with a fresh data folder, plays the
# first seconds of stage 1 with real mouse events (a drag to steer, pause, Exit), and fails when the
# window does not open, a tap does not reach its button, the game dies, or the log shows an error.
# Needs Xvfb, xdotool and ImageMagick's import (Debian: xvfb xdotool imagemagick); they are tools
# for this check only, not dependencies of the game. Screenshots and the log stay in the work folder
# it prints. Usage: bash tools/window-smoke.sh [game binary]
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-build/release/app/corvane}"
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "window-smoke: $tool is missing (apt-get install xvfb xdotool imagemagick)"; exit 2; }
done
[ -x "$game" ] || { echo "window-smoke: no game binary at $game (cmake --build --preset release --target corvane)"; exit 2; }

work="$(mktemp -d)"
display=":$((100 + RANDOM % 800))"
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY="$display"
log="$work/game.log"

fail() { echo "window-smoke: $*"; echo "window-smoke: log and screenshots in $work"; exit 1; }

# Waits up to $2 seconds for the log to hold $3 (default 1) lines matching $1.
wait_log() {
    for _ in $(seq 1 $(($2 * 10))); do
        [ "$(grep -c "$1" "$log" 2>/dev/null)" -ge "${3:-1}" ] && return 0
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for '$1'"
        sleep 0.1
    done
    fail "no '$1' in the log after $2 s"
}

sleep 1
"$game" --data-dir "$work/data" >"$log" 2>&1 &
game_pid=$!
wait_log "Scenes/Stage1' loaded" 30
window="$(xdotool search --sync --name Corvane | head -1)"
[ -n "$window" ] || fail "no game window"
read -r width height < <(xdotool getwindowgeometry "$window" | awk '/Geometry/ { split($2, s, "x"); print s[1], s[2] }')
echo "window-smoke: window ${width}x${height}"

# A tap at a share of the window's width and height, as a person's mouse would make it.
tap() {
    xdotool mousemove --window "$window" "$(awk "BEGIN { print int($width * $1) }")" "$(awk "BEGIN { print int($height * $2) }")" \
        sleep 0.1 mousedown 1 sleep 0.1 mouseup 1
}
shot() { import -window "$window" "$work/$1.png"; }

sleep 1
shot stage-start
# Steer the hero left and back with a drag on the lane.
xdotool mousemove --window "$window" $((width / 2)) $((height * 3 / 4)) mousedown 1
for x in 40 30 20 30 40 50; do xdotool mousemove --window "$window" $((width * x / 100)) $((height * 3 / 4)) sleep 0.05; done
xdotool mouseup 1
tap 0.895 0.046  # pause, top right
sleep 1
shot pause
tap 0.5 0.564    # Exit
wait_log "level_failed" 10
sleep 1.5
shot result
tap 0.5 0.889    # Continue, to the lobby
wait_log "Scenes/MainMenu' loaded" 20
sleep 1.5
shot lobby
tap 0.5 0.841    # Fight: stage 1 again
wait_log "Scenes/Stage1' loaded" 20 2
sleep 1
shot stage-again
kill -TERM "$game_pid"
wait "$game_pid" || fail "the game exited with code $? on a window close"
game_pid=""
if grep -E "^\[error\]|runtime error|AddressSanitizer|Segmentation" "$log"; then fail "error lines in the log"; fi
echo "window-smoke: passed (log and screenshots in $work)"
