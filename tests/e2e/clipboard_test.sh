#!/usr/bin/env bash
# The CAD text on the clipboard as another program reads it: on the beam bar page
# click 2φ10 and 2φ8, select the whole sum box, press Ctrl+C and release; xclip must
# then read "2%%13010 + 2%%1308 = 258".
# Usage: clipboard_test.sh PATH_TO_VARAVEZU
set -euo pipefail

program=${1:?usage: clipboard_test.sh PATH_TO_VARAVEZU}
expected='2%%13010 + 2%%1308 = 258'

fail() {
    echo "clipboard_test: FAIL: $*" >&2
    exit 1
}

for tool in Xvfb xdotool xclip; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
[[ -x $program ]] || fail "no program at $program"

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    if [[ -n $app_pid ]]; then kill "$app_pid" 2>/dev/null || true; fi
    if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to fd 3.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY

runtime="$work/runtime"
mkdir -m 700 "$runtime"
# A choice kept by an earlier run (the CAD symbol) must not change what is copied.
XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR=$runtime "$program" >"$work/app.log" 2>&1 &
app_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Varavezu$' | head -n1) ||
    fail "no window titled Varavezu appeared: $(cat "$work/app.log")"
[[ -n $window ]] || fail "no window titled Varavezu appeared"
sleep 0.5

# Positions in twips inside the window, 15 twips a pixel. The page frame lies at
# (60, 600); the beam bar cells are 770 x 307, column c at 560 + 740 (c - 1),
# row r at 420 + 277 (r - 1); the sum box is 2655 x 280 at (240, 240) inside its
# frame at (2040, 4680).
px() { echo $(( ($1 + 7) / 15 )); }
cell_x() { px $(( 60 + 560 + 740 * ($1 - 1) + 770 / 2 )); }
cell_y() { px $(( 600 + 420 + 277 * ($1 - 1) + 307 / 2 )); }
count_column=2   # 2 bars
row_10=3         # diameter 10
row_8=2          # diameter 8
sum_x=$(px $(( 60 + 2040 + 240 + 2655 / 2 )))
sum_y=$(px $(( 600 + 4680 + 240 + 280 / 2 )))

click_at() {
    xdotool mousemove --sync --window "$window" "$1" "$2"
    sleep 0.1
    xdotool click "${3:-1}"
    sleep 0.2
}

click_at "$(cell_x $count_column)" "$(cell_y $row_10)"
click_at "$(cell_x $count_column)" "$(cell_y $row_8)"
# A triple click selects the whole text of the box.
xdotool mousemove --sync --window "$window" "$sum_x" "$sum_y"
sleep 0.1
xdotool click --repeat 3 --delay 80 1
sleep 0.3
xdotool keydown ctrl key c
sleep 0.2
xdotool keyup ctrl

got=""
for _ in $(seq 30); do
    got=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
    [[ $got == "$expected" ]] && break
    sleep 0.1
done
[[ $got == "$expected" ]] || fail "the clipboard holds '$got', expected '$expected'"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended during the test"
echo "clipboard_test: ok: $got"
