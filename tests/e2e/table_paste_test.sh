#!/usr/bin/env bash
# A whole table pasted into another program: on the beam bar page click a cell (the
# table takes the focus), press Ctrl+Shift+C, and read the clipboard with xclip into
# awk split at tabs, as a spreadsheet pastes it: 16 rows of 11 cells, the corner "φ/n",
# the counts 1 to 10 across, the diameters 6 to 40 down, and 4φ20 = 1257 mm².
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
command -v xclip >/dev/null || e2e_fail "xclip is not installed"

e2e_start_x
e2e_start_program
e2e_wait_for_window "$E2E_LAST_PID"
sleep 0.5

e2e_step "the beam bar table copied whole with Ctrl+Shift+C"
# The first data cell, in twips inside the window (15 twips a pixel): the page frame
# at (60, 600), the cell at (560, 420), 770 x 307.
px() { echo $((($1 + 7) / 15)); }
e2e_click "$E2E_WINDOW" "$(px $((60 + 560 + 385)))" "$(px $((600 + 420 + 153)))"
sleep 0.2
xdotool key ctrl+shift+c

pasted="$E2E_WORK/pasted.tsv"
read_clipboard() {
    timeout 5 xclip -o -selection clipboard >"$pasted" 2>/dev/null || true
    [[ -s $pasted ]]
}
e2e_expect_within 5 "the clipboard holds nothing" read_clipboard

e2e_step "the pasted grid: its shape, its headers and one reference value"
shape=$(awk -F'\t' '{ print NF }' "$pasted" | sort -u | tr '\n' ' ')
rows=$(awk 'END { print NR }' "$pasted")
[[ $rows == 16 && $shape == "11 " ]] || e2e_fail "pasted $rows rows of $shape cells, expected 16 rows of 11: $(cat "$pasted")"
header=$(awk -F'\t' 'NR == 1 { $1 = $1; print }' OFS=' ' "$pasted")
[[ $header == "φ/n 1 2 3 4 5 6 7 8 9 10" ]] || e2e_fail "the header row reads '$header'"
diameters=$(awk -F'\t' 'NR > 1 { printf "%s ", $1 }' "$pasted")
[[ $diameters == "6 8 10 12 14 16 18 20 22 25 28 30 32 36 40 " ]] || e2e_fail "the row headers read '$diameters'"
area=$(awk -F'\t' '$1 == "20" { print $5 }' "$pasted")
[[ $area == 1257 ]] || e2e_fail "4φ20 pasted as '$area', expected 1257"
e2e_is_running "$E2E_LAST_PID" || e2e_fail "the program ended during the test"

echo "PASS [$E2E_NAME]"
