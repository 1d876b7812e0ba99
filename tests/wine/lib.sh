# shellcheck shell=bash
# Shared helpers of the tests of the Windows build under Wine, on top of the
# end-to-end helpers of tests/e2e: each test gets its own X server and a fresh Wine
# prefix (a new Windows user profile), and runs the program from the zip as a user
# would, on Qt's windows platform.
#
#   source "$(dirname "$0")/lib.sh"
#   wine_init "$@"          # WINE_RUN ZIP SETUP
#   wine_unpack_zip         # WINE_PROGRAM: the unpacked varavezu.exe
#
# WINE_INSTALL_DIR, WINE_SHORTCUT and WINE_UNINSTALL_KEY are where the installer puts
# the program, its Start menu entry and its Apps & features entry in that profile.

source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

WINE_RUN=""
WINE_ZIP=""
WINE_SETUP=""
WINE_PROGRAM=""
WINE_USER_DIR=""
WINE_INSTALL_DIR=""
WINE_SHORTCUT=""
WINE_UNINSTALL_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\io.github.varavezu.Varavezu'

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
    WINE_USER_DIR="$WINEPREFIX/drive_c/users/$(id -un)"
    WINE_INSTALL_DIR="$WINE_USER_DIR/AppData/Local/Programs/Varavezu"
    WINE_SHORTCUT="$WINE_USER_DIR/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Varavezu.lnk"
}

wine_registry_value() {
    "$WINE_RUN" reg query "$WINE_UNINSTALL_KEY" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z]* *//p"
}

# Runs the Windows program (the installer, the uninstaller) to its end and fails the
# test unless it ends with the status; a program that hangs fails it too.
wine_expect_status() {
    local expected=$1 what=$2 status=0
    shift 2
    timeout 120 "$WINE_RUN" "$@" || status=$?
    [[ "$status" == "$expected" ]] || e2e_fail "$what ended with status $status, expected $expected"
}

# Each file under the folder with its size, modification time and checksum, one a line:
# a file that was written again shows, even with the same bytes.
wine_file_states() {
    (cd "$1" && find . -type f -printf '%P %s %T@ ' -exec sha256sum {} \; | sort)
}

# A value of the version resource of a Windows program or library.
wine_version_value() {
    wrestool -x --raw -t 16 "$1" | strings -el | grep -A1 -x "$2" | tail -n 1
}

# The licences that a folder of the program holds: the program's own, and the notice of
# the Qt libraries beside it with the LGPL's text, their version as the Qt library's
# version resource gives it, and the Debian source package they were built from (of the
# version of Debian's Qt host tools, which the build matches).
wine_expect_licences() {
    local dir=$1 notice
    cmp -s "$dir/LICENSE.txt" "$(dirname "${BASH_SOURCE[0]}")/../../LICENSE" ||
        e2e_fail "$dir holds no LICENSE.txt with the program's licence"
    [[ -f "$dir/LICENSE-Qt.txt" ]] || e2e_fail "$dir holds no LICENSE-Qt.txt"
    notice=$(cat "$dir/LICENSE-Qt.txt")
    [[ "$notice" == *"$(cat /usr/share/common-licenses/LGPL-3)"* ]] ||
        e2e_fail "LICENSE-Qt.txt in $dir holds no text of the LGPL, version 3"
    local qt_version debian_version
    qt_version=$(wine_version_value "$dir/Qt6Core.dll" ProductVersion)
    qt_version=${qt_version%.0}
    [[ -n "$qt_version" && "$notice" == *"Qt $qt_version"* ]] ||
        e2e_fail "LICENSE-Qt.txt in $dir does not name Qt $qt_version, the version of Qt6Core.dll"
    debian_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
    [[ "$notice" == *"apt-get source qt6-base=$debian_version"* ]] ||
        e2e_fail "LICENSE-Qt.txt in $dir does not name Debian's source qt6-base $debian_version"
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
