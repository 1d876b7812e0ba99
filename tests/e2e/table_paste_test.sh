#!/usr/bin/env bash
# A whole table pasted into another program: on the beam bar page click a cell (the
# table takes the focus), press Ctrl+Shift+C, and read the clipboard with xclip into
# awk split at tabs, as a spreadsheet pastes it: 16 rows of 11 cells, the corner "φ/n",
# the counts 1 to 10 across, the diameters 6 to 40 down, and 4φ20 = 1257 mm².
# Usage: table_paste_test.sh PATH_TO_VARAVEZU
set -euo pipefail

program=${1:?usage: table_paste_test.sh PATH_TO_VARAVEZU}

fail() {
    echo "table_paste_test: FAIL: $*" >&2
    exit 1
}

for tool in Xvfb xdotool xclip awk; do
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
XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR=$runtime "$program" >"$work/app.log" 2>&1 &
app_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Varavezu$' | head -n1) ||
    fail "no window titled Varavezu appeared: $(cat "$work/app.log")"
[[ -n $window ]] || fail "no window titled Varavezu appeared"
sleep 0.5

# The first data cell, in twips inside the window (15 twips a pixel): the page frame
# at (60, 600), the cell at (560, 420), 770 x 307.
px() { echo $(( ($1 + 7) / 15 )); }
xdotool mousemove --sync --window "$window" "$(px $((60 + 560 + 385)))" "$(px $((600 + 420 + 153)))"
sleep 0.1
xdotool click 1
sleep 0.2
xdotool key ctrl+shift+c

pasted="$work/pasted.tsv"
for _ in $(seq 30); do
    timeout 5 xclip -o -selection clipboard >"$pasted" 2>/dev/null || true
    [[ -s $pasted ]] && break
    sleep 0.1
done
[[ -s $pasted ]] || fail "the clipboard holds nothing"

# What the grid looks like once pasted: its shape, its headers and one reference value.
shape=$(awk -F'\t' '{ print NF }' "$pasted" | sort -u | tr '\n' ' ')
rows=$(awk 'END { print NR }' "$pasted")
[[ $rows == 16 && $shape == "11 " ]] || fail "pasted $rows rows of $shape cells, expected 16 rows of 11: $(cat "$pasted")"
header=$(awk -F'\t' 'NR == 1 { $1 = $1; print }' OFS=' ' "$pasted")
[[ $header == "φ/n 1 2 3 4 5 6 7 8 9 10" ]] || fail "the header row reads '$header'"
diameters=$(awk -F'\t' 'NR > 1 { printf "%s ", $1 }' "$pasted")
[[ $diameters == "6 8 10 12 14 16 18 20 22 25 28 30 32 36 40 " ]] || fail "the row headers read '$diameters'"
area=$(awk -F'\t' '$1 == "20" { print $5 }' "$pasted")
[[ $area == 1257 ]] || fail "4φ20 pasted as '$area', expected 1257"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended during the test"
echo "table_paste_test: ok: 16 rows of 11 cells, 4φ20 = $area"
