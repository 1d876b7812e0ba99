#!/usr/bin/env bash
# One instance per user: a second start brings the running window back (also from
# minimised) and ends with status 0 without a window of its own; a socket left behind
# by a killed instance does not stop the next start; five starts at the same moment
# leave exactly one window; another user cannot stop the start.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_start_x
e2e_start_wm

no_program_windows() {
    [[ -z "$(e2e_program_windows)" ]]
}

# A later start must find the running process, ask it for its window and end at once.
expect_start_hands_over_to() {
    local running=$1 context=$2 second
    e2e_watch_clients
    e2e_start_program
    second=$E2E_LAST_PID
    e2e_expect_exit_status "$second" 5 0 "the second start ($context)"
    e2e_stop_watching_clients
    ((E2E_MOST_CLIENTS <= 1)) || e2e_fail "$context: the second start showed a window of its own"
    e2e_is_running "$running" || e2e_fail "$context: the running instance ended"
    e2e_expect_only_window_of "$running" "$context"
}

e2e_step "a second start leaves the one window"
e2e_start_program
first=$E2E_LAST_PID
e2e_wait_for_window "$first"
window=$E2E_WINDOW
expect_start_hands_over_to "$first" "window shown"

e2e_step "a second start restores the window from minimised"
xdotool windowminimize "$window"
e2e_expect_within 3 "the window was not minimised" e2e_wm_state_is "$window" Iconic
e2e_has_net_wm_state "$window" _NET_WM_STATE_HIDDEN || e2e_fail "minimised window lacks _NET_WM_STATE_HIDDEN"
[[ -z "$(e2e_visible_windows)" ]] || e2e_fail "a window is still shown while minimised"
expect_start_hands_over_to "$first" "window minimised"
e2e_poll 3 e2e_wm_state_is "$window" Normal ||
    e2e_fail "the second start did not restore the window (WM_STATE $(e2e_wm_state "$window"))"
e2e_expect_within 3 "the restored window is not viewable" e2e_is_viewable "$window"
e2e_expect_within 3 "the restored window still has _NET_WM_STATE_HIDDEN" \
    e2e_lacks_net_wm_state "$window" _NET_WM_STATE_HIDDEN
[[ "$(e2e_visible_windows)" == "$window" ]] || e2e_fail "after the restore the shown windows are: $(e2e_visible_windows)"

e2e_step "a start after the first instance was killed runs"
e2e_signal KILL "$first"
e2e_wait_exit "$first" 3 "the killed instance"
[[ -n "$(find "$XDG_RUNTIME_DIR" -type s)" ]] || e2e_fail "the killed instance left no socket behind to start against"
e2e_expect_within 3 "the killed instance's window stays" no_program_windows
e2e_start_program
after_kill=$E2E_LAST_PID
e2e_wait_for_window "$after_kill"
e2e_is_running "$after_kill" || e2e_fail "the start after the kill ended"
e2e_expect_only_window_of "$after_kill" "start after the kill"
expect_start_hands_over_to "$after_kill" "start after the kill, then another"
e2e_signal TERM "$after_kill"
e2e_wait_exit "$after_kill" 3 "the instance started after the kill"

e2e_step "five starts at the same moment leave one window"
e2e_new_runtime_dir
e2e_watch_clients
starts=()
for _ in 1 2 3 4 5; do
    e2e_start_program
    starts+=("$E2E_LAST_PID")
done

count_running() {
    local pid n=0
    for pid in "${starts[@]}"; do e2e_is_running "$pid" && n=$((n + 1)); done
    echo "$n"
}

at_most_one_running() {
    (($(count_running) <= 1))
}

e2e_poll 10 at_most_one_running || e2e_fail "of five simultaneous starts, $(count_running) still run"
survivor=""
for pid in "${starts[@]}"; do
    if e2e_is_running "$pid"; then
        survivor=$pid
    else
        e2e_wait_exit "$pid" 1
        [[ "$E2E_EXIT_STATUS" == 0 ]] || e2e_fail "a simultaneous start ended with status $E2E_EXIT_STATUS, expected 0"
    fi
done
[[ -n "$survivor" ]] || e2e_fail "all five simultaneous starts ended; one should run"
e2e_wait_for_window "$survivor"
e2e_stop_watching_clients
((E2E_MOST_CLIENTS <= 1)) || e2e_fail "five simultaneous starts showed $E2E_MOST_CLIENTS windows at once"
e2e_expect_only_window_of "$survivor" "five simultaneous starts"

e2e_step "another user's socket in the shared temporary directory does not stop the start"
# Without a runtime directory the program keeps its socket in the temporary directory,
# where every user can create files. Another user listening under the program's socket
# name there must not be taken for the running instance.
squatter_python=/usr/bin/python3
if [[ "$(id -u)" != 0 ]] || ! command -v setpriv >/dev/null || [[ ! -x "$squatter_python" ]]; then
    echo "-- skipped: acting as another user needs root, setpriv and $squatter_python"
else
    e2e_signal TERM "$survivor"
    e2e_wait_exit "$survivor" 3 "the instance left from the simultaneous starts"
    chmod 711 "$E2E_WORK" # lets the other user through to the shared directory
    shared_tmp=$(mktemp -d "$E2E_WORK/tmp.XXXXXX")
    chmod 1777 "$shared_tmp"
    squatted="$shared_tmp/varavezu-$(id -u).socket"
    setpriv --reuid=nobody --regid=nogroup --clear-groups "$squatter_python" -c '
import os, socket, sys
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1]); os.chmod(sys.argv[1], 0o777); s.listen(5)
while True: s.accept()[0].close()' "$squatted" >"$E2E_WORK/squatter.log" 2>&1 &
    E2E_PIDS+=($!)
    e2e_expect_within 5 "the other user's socket was not created" test -S "$squatted"
    XDG_RUNTIME_DIR="" TMPDIR=$shared_tmp e2e_start_program
    e2e_poll 5 e2e_window_shown_or_ended "$E2E_LAST_PID" || true
    e2e_find_window_of "$E2E_LAST_PID" ||
        e2e_fail "with another user's socket in the temporary directory the start showed no window" \
            "($(e2e_is_running "$E2E_LAST_PID" && echo still running || echo ended))"
fi

echo "PASS [$E2E_NAME]"
