#!/usr/bin/env bash
# Copying to a clipboard in a bad state: nobody owns it; another program owns it; its
# owner is stopped and answers nothing; another program takes it straight back after
# every copy. The program must go on running and answering, and the clipboard must
# read its CAD text once nobody takes it away again.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
command -v xclip >/dev/null || e2e_fail "xclip is not installed"
e2e_start_x

readonly sum_text_cad='2%%13010 + 2%%1308 = 258'
readonly foreign_text='held by another program'

# Positions in pixels inside the window (15 twips a pixel): the page frame lies at
# (60, 600) twips; beam bar cell (row r, column c) is 770 x 307 twips at
# (560 + 740 (c - 1), 420 + 277 (r - 1)); the sum box is 2655 x 280 twips at
# (240, 240) inside its frame at (2040, 4680).
px() { echo $((($1 + 7) / 15)); }
cell_x() { px $((60 + 560 + 740 * ($1 - 1) + 770 / 2)); }
cell_y() { px $((600 + 420 + 277 * ($1 - 1) + 307 / 2)); }
sum_x=$(px $((60 + 2040 + 240 + 2655 / 2)))
sum_y=$(px $((600 + 4680 + 240 + 280 / 2)))

clipboard_text() {
    timeout 2 xclip -o -selection clipboard 2>/dev/null
}

clipboard_reads() {
    [[ "$(clipboard_text)" == "$1" ]]
}

no_clipboard_owner() {
    ! timeout 2 xclip -o -selection clipboard -t TARGETS >/dev/null 2>&1
}

# Another program that owns the clipboard until it loses it; its pid is left in $owner.
owner=""
start_foreign_owner() {
    printf '%s' "$foreign_text" | xclip -i -selection clipboard -quiet >"$E2E_WORK/xclip-$((${#E2E_PIDS[@]} + 1)).log" 2>&1 &
    owner=$!
    E2E_PIDS+=("$owner")
    e2e_expect_within 3 "the other program does not own the clipboard" clipboard_reads "$foreign_text"
}

release_ctrl() {
    xdotool keydown ctrl
    sleep 0.05
    xdotool keyup ctrl
}

# The CAD text reaches the clipboard, which the program then serves: it still runs and
# answers requests.
expect_cad_copy() {
    local context=$1
    e2e_poll 3 clipboard_reads "$sum_text_cad" ||
        e2e_fail "$context: the clipboard reads '$(clipboard_text || true)', expected '$sum_text_cad'"
    e2e_is_running "$program" || e2e_fail "$context: the program ended"
}

e2e_start_program
program=$E2E_LAST_PID
e2e_wait_for_window "$program"
window=$E2E_WINDOW

e2e_step "a copy while no client owns the clipboard"
no_clipboard_owner || e2e_fail "the clipboard of a fresh X server has an owner: $(clipboard_text || true)"
# 2φ10 and 2φ8 into the sum box, then its whole text selected by a triple click.
xdotool mousemove --sync --window "$window" "$(cell_x 2)" "$(cell_y 3)" click 1
xdotool mousemove --sync --window "$window" "$(cell_x 2)" "$(cell_y 2)" click 1
xdotool mousemove --sync --window "$window" "$sum_x" "$sum_y" click --repeat 3 --delay 80 1
no_clipboard_owner || e2e_fail "picking cells and selecting the sum box took the clipboard: $(clipboard_text || true)"
release_ctrl
expect_cad_copy "copy with no clipboard owner"

e2e_step "a copy takes the clipboard over from another program"
start_foreign_owner
release_ctrl
expect_cad_copy "copy over another owner"
e2e_expect_within 3 "the other program did not lose the clipboard" e2e_has_ended "$owner"

e2e_step "a copy while the clipboard's owner is stopped and answers nothing"
start_foreign_owner
kill -STOP "$owner"
release_ctrl
expect_cad_copy "copy over a stopped owner"
kill -CONT "$owner"
e2e_expect_within 3 "the stopped owner, let go on, did not find it lost the clipboard" e2e_has_ended "$owner"

e2e_step "copies while another program takes the clipboard straight back"
stop_taking="$E2E_WORK/stop-taking-back"
takes="$E2E_WORK/takes"
(
    while [[ ! -e "$stop_taking" ]]; do
        echo take >>"$takes"
        printf '%s' "$foreign_text" | xclip -i -selection clipboard -quiet >/dev/null 2>&1 || true
    done
) &
taker=$!
E2E_PIDS+=("$taker")
e2e_expect_within 3 "the other program does not own the clipboard" clipboard_reads "$foreign_text"
for _ in 1 2 3 4 5 6 7 8 9 10; do
    release_ctrl
    sleep 0.05
done
e2e_is_running "$program" || e2e_fail "the program ended while another program took the clipboard back"
# Each copy the program made took the clipboard; the other program then took it back.
taken_back=$(($(wc -l <"$takes") - 1))
((taken_back >= 5)) || e2e_fail "of 10 copies only $taken_back took the clipboard from the other program"
: >"$stop_taking"
# The loop's last owner may take the clipboard just after a copy; copy until it has lost
# it and the loop has seen that it should stop.
copy_until_taker_stops() {
    release_ctrl
    e2e_has_ended "$taker"
}
e2e_expect_within 3 "the program taking the clipboard back did not stop" copy_until_taker_stops
release_ctrl
expect_cad_copy "copy after the fight for the clipboard"

echo "PASS [$E2E_NAME]"
