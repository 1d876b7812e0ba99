#!/usr/bin/env bash
# A whole table pasted into another program: on the beam bar page click a cell (the
# table takes the focus), press Ctrl+Shift+C, and read the clipboard with xclip into
# awk split at tabs, as a spreadsheet pastes it: 16 rows of 11 cells, the corner "φ/n",
# the counts 1 to 10 across, the diameters 6 to 40 down, and 4φ20 = 1257 mm². Then on the
# bar chooser page, 1520 typed where it puts the keyboard: the beam table pasted holds
# every answer, not only the ten of its first page, and Ctrl+C on its first row the bars
# alone as CAD text.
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

e2e_step "the bar chooser's beam table copied whole, all its answers"
xdotool key ctrl+6
sleep 0.3
xdotool type --delay 30 1520
sleep 0.3
: >"$pasted"
xdotool key ctrl+shift+c
e2e_expect_within 5 "the clipboard holds nothing" read_clipboard
# 1520 mm² at the bottom of a 250 beam, cover 20 to φ8 stirrups: 17 arrangements fit, the
# first 4φ22 = 1521 in 2 · 28 + 88 + 3 · 25 = 219, the last 2φ36 + 1φ32 = 2036 + 804 = 2840
# in 2 · 36 + 72 + 32 + 2 · 36 = 248 (3φ36 would need 252).
rows=$(awk 'END { print NR }' "$pasted")
[[ $rows == 18 ]] || e2e_fail "pasted $rows rows, expected the titles and 17 answers: $(cat "$pasted")"
first=$(awk -F'\t' 'NR == 2 { $1 = $1; print }' OFS='|' "$pasted")
[[ $first == "1|4φ22|1521|+0.1%|219" ]] || e2e_fail "the first answer reads '$first'"
last=$(awk -F'\t' 'NR == 18 { $1 = $1; print }' OFS='|' "$pasted")
[[ $last == "17|2φ36 + 1φ32|2840|+86.8%|248" ]] || e2e_fail "the last answer reads '$last'"

e2e_step "Ctrl+C on the first answer copies its bars as CAD text"
# The beam table's first answer, in twips inside the window: the page frame at (60, 600),
# the table at (120, 1305), its rank column 540 wide, rows 255 high.
e2e_click "$E2E_WINDOW" "$(px $((60 + 120 + 540 + 600)))" "$(px $((600 + 1305 + 255 + 127)))"
sleep 0.2
: >"$pasted"
xdotool key ctrl+c
e2e_expect_within 5 "the clipboard holds nothing" read_clipboard
[[ $(cat "$pasted") == "4%%13122" ]] || e2e_fail "the first answer copied as '$(cat "$pasted")', expected 4%%13122"
e2e_is_running "$E2E_LAST_PID" || e2e_fail "the program ended during the test"

echo "PASS [$E2E_NAME]"
