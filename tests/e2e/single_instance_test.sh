#!/usr/bin/env bash
# One instance per user: a second start brings the running window back (also from
# minimised) and ends with status 0 without a window of its own; a socket left behind
# by a killed instance does not stop the next start; five starts at the same moment
# leave exactly one window.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_start_x
e2e_start_wm

expect_only_window_of() {
    local pid=$1 context=$2 windows count
    windows=$(e2e_program_windows)
    count=$(grep -c . <<<"$windows" || true)
    [[ "$count" == 1 ]] || e2e_fail "$context: $count program windows, expected 1 ($(tr '\n' ' ' <<<"$windows"))"
    [[ "$(e2e_window_pid "$windows")" == "$pid" ]] ||
        e2e_fail "$context: the window belongs to process $(e2e_window_pid "$windows"), expected $pid"
}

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
    expect_only_window_of "$running" "$context"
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
expect_start_hands_over_to "$first" "window minimised"
e2e_poll 3 e2e_wm_state_is "$window" Normal ||
    e2e_fail "the second start did not restore the window (WM_STATE $(e2e_wm_state "$window"))"
e2e_expect_within 3 "the restored window is not viewable" e2e_is_viewable "$window"
e2e_expect_within 3 "the restored window still has _NET_WM_STATE_HIDDEN" \
    e2e_lacks_net_wm_state "$window" _NET_WM_STATE_HIDDEN

e2e_step "a start after the first instance was killed runs"
kill -KILL "$first"
e2e_wait_exit "$first" 3 "the killed instance"
[[ -n "$(find "$XDG_RUNTIME_DIR" -type s)" ]] || e2e_fail "the killed instance left no socket behind to start against"
e2e_expect_within 3 "the killed instance's window stays" no_program_windows
e2e_start_program
after_kill=$E2E_LAST_PID
e2e_wait_for_window "$after_kill"
e2e_is_running "$after_kill" || e2e_fail "the start after the kill ended"
expect_only_window_of "$after_kill" "start after the kill"
expect_start_hands_over_to "$after_kill" "start after the kill, then another"
kill "$after_kill"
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
expect_only_window_of "$survivor" "five simultaneous starts"

echo "PASS [$E2E_NAME]"
