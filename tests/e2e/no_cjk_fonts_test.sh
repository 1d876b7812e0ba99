#!/usr/bin/env bash
# A desktop without any CJK font: the program starts with only Latin fonts, shows the
# numbers of every page, and keeps running through pointer moves and page switches.
# The captions then show as boxes; the numbers must still be drawn as digits.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
for tool in import convert identify compare fc-list; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is not installed"
done
FONTCONFIG_FILE="$(cd "$(dirname "$0")" && pwd)/no_cjk_fonts.conf"
export FONTCONFIG_FILE
[[ -n "$(fc-list :charset=30-39 family)" ]] || e2e_fail "no font with digits in the directories of $FONTCONFIG_FILE"
[[ -z "$(fc-list :lang=zh family)" ]] || e2e_fail "the font set of $FONTCONFIG_FILE has CJK fonts: $(fc-list :lang=zh family)"
e2e_start_x

readonly page_count=6
readonly least_colours=100 # a page with its numbers has hundreds, an empty one a handful

# Window pixels of twips, 15 twips a pixel. The page frame is 8175 x 5415 twips at
# (60, 600); a beam bar data cell (row r, column c) is 770 x 307 twips at
# (560 + 740 (c - 1), 420 + 277 (r - 1)) in the frame; the toolbar buttons start
# after the pin's room, 375 twips from the left.
px() { echo $((($1 + 7) / 15)); }
frame_box="$(px 8175)x$(px 5415)+$(px 60)+$(px 600)"
toolbar_buttons_left=$(px 375)
cell_box() {
    echo "$(($(px 770) - 8))x$(($(px 307) - 6))+$(($(px $((60 + 560 + 740 * ($2 - 1)))) + 4))+$(($(px $((600 + 420 + 277 * ($1 - 1)))) + 3))"
}

shot=0
# A screenshot of the window; its file is left in $shot_file.
take_shot() {
    shot=$((shot + 1))
    shot_file="$E2E_WORK/shot-$shot.png"
    import -window "$window" "$shot_file" || e2e_fail "no screenshot of the window"
}

crop() {
    convert "$shot_file" -crop "$1" +repage "$2"
}

colours() {
    identify -format '%k' "$1"
}

dark_pixels() {
    convert "$1" -colorspace Gray -threshold 50% -negate -format '%[fx:round(mean * w * h)]' info:
}

differing_pixels() {
    compare -metric AE "$1" "$2" null: 2>&1 || true
}

# The toolbar buttons' horizontal centres, left to right: runs of columns with anything
# drawn in the toolbar's middle rows (icon, caption) that lie less than 6 pixels apart
# are one button (a symbol stands 2 to 4 pixels before its caption, the narrow buttons'
# drawings 7 or more apart).
toolbar_button_centres() {
    convert "$shot_file" -crop "$(px 8310)x16+0+10" +repage -colorspace Gray -threshold 80% -negate \
        -scale "$(px 8310)x1!" -depth 8 txt:- |
        awk -F'[,: ()]+' -v left="$toolbar_buttons_left" '
            NR > 1 && $1 >= left && $4 > 0 {
                if (start == "" || $1 - end >= 6) { if (start != "") print int((start + end) / 2); start = $1 }
                end = $1
            }
            END { if (start != "") print int((start + end) / 2) }'
}

# The pointer across the page's table and controls, the way a user looks things up.
sweep_pointer() {
    local x y moves=()
    for y in 60 130 200 270 340; do
        for x in 30 150 270 390 510; do
            moves+=(mousemove --window "$window" "$x" "$y" sleep 0.02)
        done
    done
    xdotool "${moves[@]}" mousemove --window "$window" 200 200 sleep 0.2
}

expect_running() {
    e2e_is_running "$program" || e2e_fail "the program ended: $1"
}

# The frame of the page shown now is drawn with its numbers; the crop is left in $1.
expect_page_drawn() {
    local frame=$1 context=$2 count
    take_shot
    crop "$frame_box" "$frame"
    count=$(colours "$frame")
    ((count > least_colours)) || e2e_fail "$context: the page shows only $count colours, as if empty"
}

e2e_start_program
program=$E2E_LAST_PID
e2e_wait_for_window "$program"
window=$E2E_WINDOW
xdotool mousemove --window "$window" 200 200
sleep 0.3

e2e_step "the beam bar page shows its numbers as digits"
expect_page_drawn "$E2E_WORK/page-1.png" "beam bar page at the start"
# 6 mm bars: 28 mm² for one bar, 57 for two. Drawn as digits the two differ; drawn as
# boxes for missing glyphs they would look alike.
crop "$(cell_box 1 1)" "$E2E_WORK/cell-28.png"
crop "$(cell_box 1 2)" "$E2E_WORK/cell-57.png"
for cell in 28 57; do
    (($(dark_pixels "$E2E_WORK/cell-$cell.png") > 10)) || e2e_fail "the cell of $cell mm² shows no text"
done
(($(differing_pixels "$E2E_WORK/cell-28.png" "$E2E_WORK/cell-57.png") > 10)) ||
    e2e_fail "the cells of 28 and 57 mm² look the same: the digits are not drawn"

e2e_step "pointer moves and page switches"
mapfile -t buttons < <(toolbar_button_centres)
((${#buttons[@]} == page_count + 1)) ||
    e2e_fail "the toolbar shows ${#buttons[@]} buttons, expected $page_count pages and the exit: ${buttons[*]}"
toolbar_y=$(px 270)
previous="$E2E_WORK/page-1.png"
# Every page once, then back to the first; the last button, the exit, is never pressed.
# The bar chooser page (6) shows its numbers once an area is typed where it puts the
# keyboard.
xdotool windowfocus --sync "$window"
for page in 2 3 4 5 6 1; do
    sweep_pointer
    expect_running "pointer moves before page $page"
    xdotool mousemove --window "$window" "${buttons[page - 1]}" "$toolbar_y" click 1
    sleep 0.2
    xdotool mousemove --window "$window" 200 200
    sleep 0.2
    expect_running "switch to page $page"
    frame="$E2E_WORK/page-$page-shown-$shot.png"
    expect_page_drawn "$frame" "page $page"
    (($(differing_pixels "$previous" "$frame") > 1000)) || e2e_fail "the toolbar button of page $page did not switch the page"
    if ((page == 6)); then
        xdotool type --delay 30 1520
        sleep 0.2
        answered="$E2E_WORK/page-6-answered.png"
        expect_page_drawn "$answered" "page 6 with 1520 typed"
        (($(differing_pixels "$frame" "$answered") > 1000)) || e2e_fail "1520 typed on page 6 shows no answers"
        frame=$answered
    fi
    previous=$frame
done
sleep 0.5
expect_running "after the page switches"

echo "PASS [$E2E_NAME]"
