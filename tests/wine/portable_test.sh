#!/usr/bin/env bash
# The program from the zip in a fresh Windows profile: the .exe carries its icon and
# version, and the program's licence and the notice of the Qt libraries lie beside it;
# its window appears titled Varavezu, with the icon, at a size that the window manager
# offers no way to change; a second start brings it back and ends with status 0
# without a window of its own; Ctrl+Shift+Tab and Ctrl+Tab go round the pages (the table
# that Ctrl+Shift+C copies tells which is shown); releasing Ctrl in the sum box of the
# beam bar page puts the CAD text on the clipboard, and it is still there after the
# program has ended.
source "$(dirname "$0")/lib.sh"
wine_init "$@"
e2e_start_x
e2e_start_wm
wine_keep_session
wine_unpack_zip

e2e_step "the program file carries its icon and its version"
wrestool -x -t 14 "$WINE_PROGRAM" -o "$E2E_WORK/program.ico" || e2e_fail "varavezu.exe has no icon"
sizes=$(icotool -l "$E2E_WORK/program.ico" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | tr '\n' ' ')
[[ "$sizes" == "16 20 24 32 40 48 64 256 " ]] || e2e_fail "the icon has the sizes $sizes"
version_value() {
    wine_version_value "$WINE_PROGRAM" "$1"
}
[[ "$(version_value ProductName)" == Varavezu ]] || e2e_fail "the version resource names '$(version_value ProductName)'"
expected_version=$(basename "$WINE_ZIP" | sed -n 's/^varavezu-\(.*\)-win64\.zip$/\1/p')
[[ "$(version_value ProductVersion)" == "$expected_version" ]] ||
    e2e_fail "the version resource says $(version_value ProductVersion), the zip $expected_version"

e2e_step "the zip holds the program's licence and the notice of the Qt libraries"
wine_expect_licences "$(dirname "$WINE_PROGRAM")"

e2e_step "the window appears, titled Varavezu, with the icon"
e2e_start_program
first=$E2E_LAST_PID
# The first start of a fresh profile under Wine takes its time.
E2E_WINDOW=""
e2e_expect_within 60 "no window of the program appeared" e2e_find_window_of "$first"
window=$E2E_WINDOW
[[ "$(xdotool getwindowname "$window")" == Varavezu ]] ||
    e2e_fail "the window is titled '$(xdotool getwindowname "$window")', expected Varavezu"
xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || e2e_fail "the window shows no icon"

e2e_step "the window manager offers neither resize nor maximize"
e2e_expect_fixed_size "$window" 554x405

e2e_step "a second start ends with status 0 and shows no window"
e2e_watch_clients
e2e_start_program
e2e_expect_exit_status "$E2E_LAST_PID" 20 0 "the second start"
e2e_stop_watching_clients
((E2E_MOST_CLIENTS <= 1)) || e2e_fail "the second start showed a window of its own"
e2e_is_running "$first" || e2e_fail "the running instance ended"
e2e_expect_only_window_of "$first" "after the second start"

e2e_step "Ctrl+Shift+Tab and Ctrl+Tab go round the pages as Windows gives the keys"
# Ctrl+Shift+C copies the table of the page shown, whose corner cell names the page's kind.
copied_corner_is() {
    [[ "$(timeout 5 xclip -o -selection clipboard 2>/dev/null | head -n 1 | cut -f 1)" == "$1" ]]
}
expect_page_with_corner() {
    xdotool key ctrl+shift+c
    e2e_poll 5 copied_corner_is "$1" || e2e_fail "$2: the table copied is not the one with the corner $1"
}
xdotool windowfocus --sync "$window"
sleep 0.3
xdotool key ctrl+shift+Tab
expect_page_with_corner "序/项" "Ctrl+Shift+Tab from the beam bar page"
xdotool key ctrl+shift+Tab
expect_page_with_corner "等级/φ" "Ctrl+Shift+Tab from the bar chooser page"
xdotool key ctrl+Tab
xdotool key ctrl+Tab
expect_page_with_corner "φ/n" "Ctrl+Tab twice from the anchorage page"

e2e_step "Ctrl released in the sum box copies the CAD text, which stays after the program ends"
expected='2%%13010 + 2%%1308 = 258'
# Positions in twips inside the window, 15 twips a pixel: the page frame at (60, 600),
# the beam bar cells 770 x 307, column c at 560 + 740 (c - 1), row r at 420 + 277 (r - 1);
# the sum box 2655 x 280 at (240, 240) in its frame at (2040, 4680).
px() { echo $((($1 + 7) / 15)); }
cell_x=$(px $((60 + 560 + 740 + 770 / 2)))      # 2 bars
row_y() { px $((600 + 420 + 277 * ($1 - 1) + 307 / 2)); }
sum_x=$(px $((60 + 2040 + 240 + 2655 / 2)))
sum_y=$(px $((600 + 4680 + 240 + 280 / 2)))
click() {
    xdotool mousemove --sync --window "$window" "$1" "$2"
    sleep 0.2
    xdotool click "${@:3}" 1
    sleep 0.3
}
click "$cell_x" "$(row_y 3)" # 10 mm
click "$cell_x" "$(row_y 2)" # 8 mm
click "$sum_x" "$sum_y" --repeat 3 --delay 80
xdotool keydown ctrl key c
sleep 0.2
xdotool keyup ctrl

clipboard_is() {
    [[ "$(timeout 5 xclip -o -selection clipboard 2>/dev/null)" == "$1" ]]
}
e2e_poll 5 clipboard_is "$expected" ||
    e2e_fail "the clipboard holds '$(timeout 5 xclip -o -selection clipboard 2>&1)', expected '$expected'"
wine_close_window "$window" "$first"
sleep 1
clipboard_is "$expected" ||
    e2e_fail "after the program ended the clipboard holds '$(timeout 5 xclip -o -selection clipboard 2>&1)'"
echo "portable_test: ok"
