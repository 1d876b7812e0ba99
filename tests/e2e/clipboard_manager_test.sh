#!/usr/bin/env bash
# The CAD text copied last outlives the program when a clipboard manager runs: the
# program hands the clipboard over at exit (the X11 clipboard manager protocol,
# SAVE_TARGETS), and xclip still reads the text after the window is closed. Without a
# manager the text goes with the program, which the test checks first, so that the
# manager is seen to be what keeps it.
#
# The manager is the one of the Xfce session, xfsettingsd (xfce4-settings): of Debian's
# clipboard managers it is one that answers the handover. (xfce4-clipman takes the
# CLIPBOARD_MANAGER selection but never answers SAVE_TARGETS, so a program waits 5 s for
# it at exit.) It and its settings store run on a session bus of the test's own.
source "$(dirname "$0")/lib.sh"
e2e_on_own_session_bus "$@"
e2e_init "$@"

readonly kExpected='2%%13010 + 2%%1308 = 258'
for tool in xclip xfsettingsd; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is not installed"
done

# Positions in twips inside the window, 15 twips a pixel: the page frame lies at
# (60, 600); the beam bar cells are 770 x 307, column c at 560 + 740 (c - 1), row r at
# 420 + 277 (r - 1); the sum box is 2655 x 280 at (240, 240) inside its frame at
# (2040, 4680).
px() { echo $((($1 + 7) / 15)); }
cell_x() { px $((60 + 560 + 740 * ($1 - 1) + 770 / 2)); }
cell_y() { px $((600 + 420 + 277 * ($1 - 1) + 307 / 2)); }
readonly kTwoBars=2 kRowOf10=3 kRowOf8=2
kSumX=$(px $((60 + 2040 + 240 + 2655 / 2)))
kSumY=$(px $((600 + 4680 + 240 + 280 / 2)))
readonly kSumX kSumY

clipboard_text() {
    timeout 5 xclip -o -selection clipboard 2>/dev/null || true
}

clipboard_holds_expected() {
    [[ "$(clipboard_text)" == "$kExpected" ]]
}

clipboard_is_empty() {
    [[ -z "$(clipboard_text)" ]]
}

# As a user copies: click 2φ10 and 2φ8, select the whole sum box with a triple click,
# press Ctrl+C and release Ctrl.
copy_the_beam_sum() {
    local window=$1
    e2e_click "$window" "$(cell_x $kTwoBars)" "$(cell_y $kRowOf10)"
    sleep 0.2
    e2e_click "$window" "$(cell_x $kTwoBars)" "$(cell_y $kRowOf8)"
    sleep 0.2
    xdotool mousemove --window "$window" "$kSumX" "$kSumY" click --repeat 3 --delay 80 1
    sleep 0.3
    xdotool keydown ctrl key c
    sleep 0.2
    xdotool keyup ctrl
    e2e_expect_within 5 "the clipboard holds '$(clipboard_text)' while the program runs, expected '$kExpected'" \
        clipboard_holds_expected
}

copy_and_close() {
    local program window
    e2e_start_program
    program=$E2E_LAST_PID
    e2e_wait_for_window "$program"
    window=$E2E_WINDOW
    copy_the_beam_sum "$window"
    xdotool windowactivate --sync "$window"
    xdotool key alt+F4
    # Qt waits up to 5 s for a manager's answer; one that answers is done in a moment.
    e2e_expect_exit_status "$program" 3 0 "the program after closing its window"
}

# True once a client owns the CLIPBOARD_MANAGER selection.
clipboard_manager_runs() {
    python3 - <<'EOF'
import ctypes, sys
xlib = ctypes.cdll.LoadLibrary("libX11.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
xlib.XInternAtom.restype = ctypes.c_ulong
xlib.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
xlib.XGetSelectionOwner.restype = ctypes.c_ulong
display = xlib.XOpenDisplay(None)
if not display:
    sys.exit(1)
sys.exit(0 if xlib.XGetSelectionOwner(display, xlib.XInternAtom(display, b"CLIPBOARD_MANAGER", 0)) else 1)
EOF
}

e2e_start_x
e2e_start_wm
# Services the bus starts on demand (the settings store) see this test's display.
dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR XDG_CONFIG_HOME

e2e_step "without a clipboard manager the text goes with the program"
copy_and_close
e2e_expect_within 3 "the clipboard still holds '$(clipboard_text)' after the program ended" clipboard_is_empty

e2e_step "with xfsettingsd running the text stays after the program ends"
NO_AT_BRIDGE=1 xfsettingsd --sm-client-disable >"$E2E_WORK/xfsettingsd.log" 2>&1 &
E2E_PIDS+=($!)
e2e_expect_within 10 "xfsettingsd does not take the CLIPBOARD_MANAGER selection" clipboard_manager_runs
copy_and_close
clipboard_holds_expected ||
    e2e_fail "after the program ended the clipboard holds '$(clipboard_text)', expected '$kExpected'"

echo "PASS [$E2E_NAME]"
