# shellcheck shell=bash
# Shared helpers of the tests of the Windows build under Wine, on top of the
# end-to-end helpers of tests/e2e: each test gets its own X server and a fresh Wine
# prefix (a new Windows user profile), and runs the program from the zip as a user
# would, on Qt's windows platform.
#
#   source "$(dirname "$0")/lib.sh"
#   wine_init "$@"          # WINE_RUN ZIP SETUP
#   wine_unpack_zip         # WINE_PROGRAM: the unpacked varavezu.exe

source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

WINE_RUN=""
WINE_ZIP=""
WINE_SETUP=""
WINE_PROGRAM=""

wine_init() {
    WINE_RUN=${1:-}
    WINE_ZIP=${2:-}
    WINE_SETUP=${3:-}
    [[ -f "$WINE_ZIP" && -f "$WINE_SETUP" ]] || { echo "usage: bash $0 WINE_RUN ZIP SETUP" >&2; exit 2; }
    e2e_init "$WINE_RUN"
    unset QT_QPA_PLATFORM # Qt's windows platform, as on Windows
    export WINEPREFIX="$E2E_WORK/prefix"
    # The prefix is made before the X server runs, so that making it opens no window.
    # Its Wine session then ends: the next one, on the test's X server, shows windows
    # there (a session keeps the display it began with). The test ends its last session.
    DISPLAY="" "$WINE_RUN" wineboot --init >"$E2E_WORK/wineboot.log" 2>&1 || e2e_fail "wineboot failed"
    wineserver --wait
    trap 'wineserver -k 2>/dev/null || true; e2e_cleanup' EXIT
}

# The program as the zip brings it, in a folder of its own.
wine_unpack_zip() {
    unzip -q "$WINE_ZIP" -d "$E2E_WORK/portable"
    WINE_PROGRAM=$(find "$E2E_WORK/portable" -maxdepth 2 -name varavezu.exe)
    [[ -n "$WINE_PROGRAM" ]] || e2e_fail "the zip holds no varavezu.exe"
    wine_use_program "$WINE_PROGRAM"
}

# e2e_start_program then starts this .exe under Wine, as the process it starts (the
# launcher and the wrapper exec into Wine).
wine_use_program() {
    E2E_PROGRAM="$E2E_WORK/start-varavezu"
    printf '#!/bin/sh\nexec %q %q\n' "$WINE_RUN" "$1" >"$E2E_PROGRAM"
    chmod +x "$E2E_PROGRAM"
}

# Keeps the Windows session going (a console that waits for input), as a desktop
# does: Wine ends its own desktop processes, and with them the clipboard, once no
# program of the user runs.
wine_keep_session() {
    mkfifo "$E2E_WORK/session-input"
    "$WINE_RUN" cmd.exe <"$E2E_WORK/session-input" >"$E2E_WORK/session.log" 2>&1 &
    E2E_PIDS+=($!)
    exec 9>"$E2E_WORK/session-input" # held open by this test, closed when it ends
}

# Closes the window as its close button does (Alt+F4, which Wine gives the program as
# a close request) and expects the process to end with status 0.
wine_close_window() {
    local window=$1 pid=$2
    xdotool windowfocus --sync "$window" key --clearmodifiers alt+F4
    e2e_expect_exit_status "$pid" 10 0 "the program after its window was closed"
}
