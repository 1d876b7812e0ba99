# shellcheck shell=bash
# shellcheck disable=SC2034  # the E2E_ results are read by the test scripts
# Shared helpers of the end-to-end tests. A test script sources this file and calls
# e2e_init with the program's path; it then gets its own X server (and, on request, a
# window manager), its own runtime directory, and a trap that ends everything it started.
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_init "$@"
#   e2e_start_x
#   e2e_start_wm
#   e2e_start_program; e2e_wait_for_window "$E2E_LAST_PID"; wid=$E2E_WINDOW
#
# With E2E_KEEP=1 in the environment the work directory (logs of the program, the X
# server and the window manager) is left in place for a look after a failure.

set -euo pipefail

E2E_PIDS=()        # everything started, in order; the trap ends them in reverse
E2E_LAST_PID=""    # the process started last by e2e_start_program
E2E_EXIT_STATUS="" # the exit status found by the last e2e_wait_exit
E2E_WINDOW=""      # the window found by the last e2e_wait_for_window
E2E_WM=""          # set once a window manager runs
E2E_PROGRAM=""
E2E_WORK=""
E2E_NAME=$(basename "${0%.sh}")

e2e_fail() {
    echo "FAIL [$E2E_NAME]: $*" >&2
    e2e_dump_logs >&2
    exit 1
}

e2e_step() {
    echo "-- $*"
}

e2e_dump_logs() {
    [[ -n "$E2E_WORK" && -d "$E2E_WORK" ]] || return 0
    local log
    for log in "$E2E_WORK"/*.log; do
        [[ -s "$log" ]] || continue
        echo "---- $(basename "$log") (last lines)"
        tail -n 20 "$log"
    done
}

e2e_cleanup() {
    local i pid
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        e2e_signal TERM "${E2E_PIDS[i]}"
    done
    for pid in "${E2E_PIDS[@]}"; do
        e2e_poll 2 e2e_has_ended "$pid" || e2e_signal KILL "$pid"
    done
    if [[ -n "$E2E_WORK" && -z "${E2E_KEEP:-}" ]]; then rm -rf "$E2E_WORK"; fi
}

# Runs the test script again inside a session bus of its own, which ends with the test
# (services such as the accessibility bus start on it when first asked for). Called right
# after this file is sourced, before e2e_init.
e2e_on_own_session_bus() {
    [[ -n "${E2E_OWN_SESSION_BUS:-}" ]] && return 0
    command -v dbus-run-session >/dev/null || { echo "FAIL [$E2E_NAME]: dbus-run-session is not installed" >&2; exit 2; }
    E2E_OWN_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
}

# Debian's own Python, which has the AT-SPI bindings (python3-gi, gir1.2-atspi-2.0).
E2E_PYTHON=/usr/bin/python3

# Starts the X server and the program with accessibility on, read through AT-SPI on the
# test's own session bus, and waits for its window (E2E_WINDOW).
e2e_start_accessible_program() {
    "$E2E_PYTHON" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null ||
        e2e_fail "the AT-SPI bindings for $E2E_PYTHON are not installed (python3-gi, gir1.2-atspi-2.0)"
    [[ -x /usr/libexec/at-spi-bus-launcher ]] || e2e_fail "at-spi2-core is not installed"
    e2e_start_x
    # Services the bus starts on demand see this test's display and runtime directory.
    dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
    e2e_start_program
    e2e_wait_for_window "$E2E_LAST_PID"
}

e2e_init() {
    E2E_PROGRAM=${1:-}
    [[ -n "$E2E_PROGRAM" ]] || { echo "usage: bash $0 <path-to-varavezu>" >&2; exit 2; }
    [[ -x "$E2E_PROGRAM" ]] || { echo "FAIL [$E2E_NAME]: program not found or not executable: $E2E_PROGRAM" >&2; exit 2; }
    local tool
    for tool in Xvfb xdpyinfo xdotool xprop xwininfo; do
        command -v "$tool" >/dev/null || { echo "FAIL [$E2E_NAME]: $tool is not installed" >&2; exit 2; }
    done
    E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/varavezu-e2e.XXXXXX")
    trap e2e_cleanup EXIT
    trap 'exit 130' INT TERM
    e2e_new_runtime_dir
    # The window manager reads no personal configuration, and the program keeps its
    # choices in the test's own folder, so that what one run keeps changes no other test;
    # the program talks to X only.
    export XDG_CONFIG_HOME="$E2E_WORK/config"
    mkdir -p "$XDG_CONFIG_HOME"
    export QT_QPA_PLATFORM=xcb
    unset SESSION_MANAGER WAYLAND_DISPLAY
}

# A fresh private runtime directory: the program keeps its single-instance socket there.
e2e_new_runtime_dir() {
    XDG_RUNTIME_DIR=$(mktemp -d "$E2E_WORK/runtime.XXXXXX")
    chmod 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
}

# Microseconds since the epoch.
e2e_now() {
    echo "${EPOCHREALTIME/./}"
}

# Runs the command every 50 ms until it succeeds (status 0) or the seconds have passed
# (status 1).
e2e_poll() {
    local seconds=$1
    shift
    local deadline=$(($(e2e_now) + $(awk -v s="$seconds" 'BEGIN { printf "%d", s * 1000000 }')))
    while true; do
        "$@" && return 0
        (($(e2e_now) < deadline)) || return 1
        sleep 0.05
    done
}

# Like e2e_poll, but fails the test with the message when the deadline passes.
e2e_expect_within() {
    local seconds=$1 message=$2
    shift 2
    e2e_poll "$seconds" "$@" || e2e_fail "$message (waited ${seconds} s)"
}

e2e_start_x() {
    local display_file="$E2E_WORK/display"
    # The server picks a free display number itself and writes it to fd 3 once it is ready.
    # Without -noreset it would reset whenever its last client leaves (xdpyinfo below, or
    # a program that ends) and refuse the next client that comes in during the reset.
    Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >"$E2E_WORK/xvfb.log" 2>&1 &
    E2E_PIDS+=($!)
    local xvfb=$!
    e2e_poll 10 grep -q '^[0-9][0-9]*$' "$display_file" || e2e_fail "Xvfb did not report a display number"
    DISPLAY=":$(head -n 1 "$display_file")"
    export DISPLAY
    e2e_expect_within 10 "the X server $DISPLAY (Xvfb pid $xvfb) does not answer" xdpyinfo_quiet
}

xdpyinfo_quiet() {
    xdpyinfo >/dev/null 2>&1
}

# Openbox: needed for minimising and restoring and for changes of _NET_WM_STATE on a
# mapped window (without a window manager nobody updates that property).
e2e_start_wm() {
    command -v openbox >/dev/null || e2e_fail "openbox is not installed"
    openbox --sm-disable >"$E2E_WORK/openbox.log" 2>&1 &
    E2E_PIDS+=($!)
    e2e_expect_within 10 "openbox does not manage the screen" e2e_wm_is_running
    E2E_WM=openbox
}

e2e_wm_is_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id #'
}

# Starts the program in the background; its pid is left in E2E_LAST_PID.
e2e_start_program() {
    local log="$E2E_WORK/program-$((${#E2E_PIDS[@]} + 1)).log"
    "$E2E_PROGRAM" >"$log" 2>&1 &
    E2E_LAST_PID=$!
    E2E_PIDS+=($!)
}

# True while the process is a live child of this shell. The shell reaps its children as
# they end, and process ids are soon used again, so an id alone says nothing about
# whether the process is still the one this test started.
e2e_is_running() {
    local stat state ppid
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    read -r state ppid _ <<<"${stat##*) }"
    [[ "$ppid" == "$$" && "$state" != Z ]]
}

e2e_has_ended() {
    ! e2e_is_running "$1"
}

# Sends the signal only to a process of this test that still runs.
e2e_signal() {
    if e2e_is_running "$2"; then kill -s "$1" "$2" 2>/dev/null || true; fi
}

# Waits for the process to end and leaves its exit status in E2E_EXIT_STATUS; fails the
# test if it is still running after the seconds.
e2e_wait_exit() {
    local pid=$1 seconds=$2 what=${3:-"process $1"}
    e2e_expect_within "$seconds" "$what is still running" e2e_has_ended "$pid"
    E2E_EXIT_STATUS=0
    wait "$pid" || E2E_EXIT_STATUS=$?
}

e2e_expect_exit_status() {
    local pid=$1 seconds=$2 expected=$3 what=$4
    e2e_wait_exit "$pid" "$seconds" "$what"
    [[ "$E2E_EXIT_STATUS" == "$expected" ]] || e2e_fail "$what ended with status $E2E_EXIT_STATUS, expected $expected"
}

# The program's top-level windows, mapped or not (a minimised window is unmapped), one
# id a line. Qt's hidden client leader window carries the same title but no _NET_WM_PID,
# so it is left out.
e2e_program_windows() {
    local ids
    mapfile -t ids < <(xdotool search --name '^Varavezu$' 2>/dev/null || true)
    e2e_windows_with_pid "${ids[@]}"
}

# The program's windows that are mapped and viewable.
e2e_visible_windows() {
    local ids
    mapfile -t ids < <(xdotool search --onlyvisible --name '^Varavezu$' 2>/dev/null || true)
    e2e_windows_with_pid "${ids[@]}"
}

e2e_windows_with_pid() {
    local id
    for id in "$@"; do
        [[ -z "$id" || -z "$(e2e_window_pid "$id")" ]] || echo "$id"
    done
    return 0
}

e2e_window_pid() {
    xprop -id "$1" _NET_WM_PID 2>/dev/null | sed -n 's/^_NET_WM_PID(CARDINAL) = //p'
}

# Leaves in E2E_WINDOW the id of the process's visible normal top-level window, once
# there is one and the window manager (when running) has taken it on. The window is
# found by its process, not by its title, so that a wrong title shows as such.
e2e_find_window_of() {
    local pid=$1 id
    for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '= _NET_WM_WINDOW_TYPE_NORMAL' || continue
        [[ -z "$E2E_WM" ]] || e2e_wm_state_is "$id" Normal || continue
        E2E_WINDOW=$id
        return 0
    done
    return 1
}

e2e_wait_for_window() {
    E2E_WINDOW=""
    e2e_expect_within 10 "no window of process $1 appeared" e2e_find_window_of "$1"
}

# The atoms of the window's _NET_WM_STATE, one a line (nothing when it has none).
e2e_net_wm_state() {
    xprop -id "$1" _NET_WM_STATE 2>/dev/null | sed -n 's/^_NET_WM_STATE(ATOM) = //p' | tr -d ' ' | tr ',' '\n' | grep . || true
}

e2e_has_net_wm_state() {
    e2e_net_wm_state "$1" | grep -qx "$2"
}

e2e_lacks_net_wm_state() {
    ! e2e_has_net_wm_state "$1" "$2"
}

# ICCCM state set by the window manager: Normal, Iconic or Withdrawn.
e2e_wm_state() {
    xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/^[[:space:]]*window state: //p'
}

e2e_wm_state_is() {
    [[ "$(e2e_wm_state "$1")" == "$2" ]]
}

e2e_map_state() {
    xwininfo -id "$1" 2>/dev/null | sed -n 's/^[[:space:]]*Map State: //p'
}

e2e_is_viewable() {
    [[ "$(e2e_map_state "$1")" == "IsViewable" ]]
}

# The window can be neither resized nor maximised: its size hints (WM_NORMAL_HINTS) give
# WIDTHxHEIGHT as minimum and maximum size, its Motif hints (_MOTIF_WM_HINTS: flags,
# functions, decorations) ask for no maximize function (0x10) and no maximize button
# (0x40), and a running window manager allows neither action (_NET_WM_ALLOWED_ACTIONS).
#   e2e_expect_fixed_size WINDOW WIDTHxHEIGHT
e2e_expect_fixed_size() {
    local window=$1 width=${2%x*} height=${2#*x} hints motif actions
    hints=$(xprop -id "$window" WM_NORMAL_HINTS)
    if ! grep -q "minimum size: $width by $height" <<<"$hints" || ! grep -q "maximum size: $width by $height" <<<"$hints"; then
        e2e_fail "the size hints do not fix the window at $width x $height: $hints"
    fi
    motif=$(xprop -id "$window" _MOTIF_WM_HINTS | sed -n 's/^_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = //p')
    local -a fields
    IFS=', ' read -r -a fields <<<"$motif"
    ((${#fields[@]} >= 3)) || e2e_fail "the window has no Motif hints: $(xprop -id "$window" _MOTIF_WM_HINTS)"
    if ((fields[0] & 1 && fields[1] & 0x10)) || ((fields[0] & 2 && fields[2] & 0x40)); then
        e2e_fail "the Motif hints ask for maximize: $motif"
    fi
    [[ -n "$E2E_WM" ]] || return 0
    actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
    if grep -Eq '_NET_WM_ACTION_(MAXIMIZE_HORZ|MAXIMIZE_VERT|RESIZE)\b' <<<"$actions"; then
        e2e_fail "the window manager lets the window be resized or maximised: $actions"
    fi
}

# A left click at (x, y) pixels from the window's top-left corner.
e2e_click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Records every change of the window manager's client list from now on, so that a
# window shown only for a moment is still seen. e2e_stop_watching_clients leaves in
# E2E_MOST_CLIENTS the largest number of windows the list held at any one time.
E2E_WATCH_PID=""
E2E_WATCH_FILE=""
E2E_MOST_CLIENTS=""

e2e_watch_clients() {
    [[ -n "$E2E_WM" ]] || e2e_fail "watching the client list needs the window manager"
    E2E_WATCH_FILE="$E2E_WORK/clients-$((${#E2E_PIDS[@]} + 1)).txt"
    xprop -spy -root _NET_CLIENT_LIST >"$E2E_WATCH_FILE" 2>&1 &
    E2E_WATCH_PID=$!
    E2E_PIDS+=($!)
    e2e_expect_within 5 "xprop does not report the client list" test -s "$E2E_WATCH_FILE"
}

e2e_stop_watching_clients() {
    # A last change may still be on its way to xprop.
    sleep 0.2
    e2e_signal TERM "$E2E_WATCH_PID"
    wait "$E2E_WATCH_PID" 2>/dev/null || true
    E2E_MOST_CLIENTS=$(awk -F'#' '/_NET_CLIENT_LIST/ { n = ($2 ~ /0x/) ? split($2, ids, ",") : 0; if (n > most) most = n } END { print most + 0 }' "$E2E_WATCH_FILE")
}

# Exactly one program window, and it belongs to process PID: e2e_expect_only_window_of PID CONTEXT
e2e_expect_only_window_of() {
    local pid=$1 context=$2 windows count
    windows=$(e2e_program_windows)
    count=$(grep -c . <<<"$windows" || true)
    [[ "$count" == 1 ]] || e2e_fail "$context: $count program windows, expected 1 ($(tr '\n' ' ' <<<"$windows"))"
    [[ "$(e2e_window_pid "$windows")" == "$pid" ]] ||
        e2e_fail "$context: the window belongs to process $(e2e_window_pid "$windows"), expected $pid"
}

# Process PID has shown its window or has ended.
e2e_window_shown_or_ended() {
    e2e_find_window_of "$1" || e2e_has_ended "$1"
}
