#!/usr/bin/env bash
# In a Wayland session with XWayland the program runs on X, where the pin can keep its
# window on top; a platform the user names is kept. The session is a headless Weston
# with XWayland, and Qt's Wayland plugin is installed, so that without the program's
# choice Qt itself would open a native Wayland window.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

readonly kWaylandPlugin=/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so
readonly kSocket=wayland-e2e
for tool in weston Xwayland; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is not installed"
done
[[ -f "$kWaylandPlugin" ]] || e2e_fail "Qt's Wayland platform plugin is not installed (qt6-wayland)"

# The X display Weston opened for XWayland, once its log names it.
weston_x_display() {
    sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$E2E_WORK/weston.log" | head -n 1
}

weston_is_ready() {
    [[ -S "$XDG_RUNTIME_DIR/$kSocket" && -n "$(weston_x_display)" ]]
}

start_weston() {
    weston --backend=headless-backend.so --xwayland --socket="$kSocket" --idle-time=0 \
        --log="$E2E_WORK/weston.log" >"$E2E_WORK/weston-out.log" 2>&1 &
    E2E_PIDS+=($!)
    e2e_expect_within 10 "weston does not offer its Wayland socket and X display" weston_is_ready
    export WAYLAND_DISPLAY=$kSocket XDG_SESSION_TYPE=wayland
    DISPLAY=$(weston_x_display)
    export DISPLAY
    # XWayland starts with the first X client.
    e2e_expect_within 10 "XWayland on $DISPLAY does not answer" xdpyinfo_quiet
}

end_program() {
    kill "$1"
    e2e_wait_exit "$1" 5 "the program"
}

program_log() {
    echo "$E2E_WORK/program-${#E2E_PIDS[@]}.log"
}

# A native Wayland window titled Varavezu, as the Wayland protocol log shows it.
log_shows_wayland_window() {
    grep -Eq 'xdg_toplevel@[0-9]+\.set_title\("Varavezu"\)' "$1"
}

start_weston

e2e_step "no platform named: the window is on XWayland"
unset QT_QPA_PLATFORM
e2e_start_program
program=$E2E_LAST_PID
e2e_wait_for_window "$program"
end_program "$program"

e2e_step "QT_QPA_PLATFORM=wayland: the window is a native Wayland one"
export QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client
e2e_start_program
program=$E2E_LAST_PID
log=$(program_log)
e2e_expect_within 10 "no Wayland window titled Varavezu in the protocol log of the program" log_shows_wayland_window "$log"
! e2e_find_window_of "$program" || e2e_fail "the program has a window on XWayland although Wayland was named"
end_program "$program"

echo "PASS [$E2E_NAME]"
