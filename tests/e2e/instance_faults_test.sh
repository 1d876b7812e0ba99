#!/usr/bin/env bash
# The single-instance check under strain: twenty starts at the same moment; twenty
# rounds of two starts at the same moment; a runtime directory that is missing or not
# writable; another user on the same display, who must neither raise the running window
# nor reach its socket.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_start_x
e2e_start_wm

readonly simultaneous_starts=20
readonly paired_rounds=20
readonly handover_budget_us=2000000 # a start that finds the running instance ends within 2 s
readonly other_user=nobody other_group=nogroup
readonly system_python=/usr/bin/python3

# The start must show its window within a few seconds and keep running.
expect_window_despite() {
    local pid=$1 context=$2
    e2e_poll 5 e2e_window_shown_or_ended "$pid" || e2e_fail "$context: no window after 5 s, the start hangs"
    if e2e_has_ended "$pid"; then
        e2e_wait_exit "$pid" 1
        e2e_fail "$context: the program ended with status $E2E_EXIT_STATUS and showed no window"
    fi
    sleep 0.3
    e2e_is_running "$pid" || e2e_fail "$context: the program ended right after showing its window"
}

end_instance() {
    e2e_signal TERM "$1"
    e2e_wait_exit "$1" 3 "$2"
}

start_as_other_user() {
    local log="$E2E_WORK/program-$((${#E2E_PIDS[@]} + 1)).log"
    HOME=$other_home setpriv --reuid="$other_user" --regid="$other_group" --clear-groups \
        "$E2E_PROGRAM" >"$log" 2>&1 &
    E2E_LAST_PID=$!
    E2E_PIDS+=($!)
}

as_other_user() {
    setpriv --reuid="$other_user" --regid="$other_group" --clear-groups "$@"
}

# Root can act as another user only if that user can run the program and reach the
# display; the reason otherwise is left in $other_user_missing.
other_user_missing=""
check_other_user() {
    if [[ "$(id -u)" != 0 ]]; then
        other_user_missing="the test does not run as root"
    elif ! command -v setpriv >/dev/null || ! id "$other_user" >/dev/null 2>&1; then
        other_user_missing="setpriv or the user $other_user is missing"
    else
        chmod 711 "$E2E_WORK" # lets the other user through to directories made for it
        if ! as_other_user test -x "$E2E_PROGRAM"; then
            other_user_missing="$other_user cannot run $E2E_PROGRAM"
        elif ! as_other_user xdpyinfo >/dev/null 2>&1; then
            other_user_missing="$other_user cannot connect to the display $DISPLAY"
        fi
    fi
}

# A directory of the other user's with the given mode.
other_user_dir() {
    local dir
    dir=$(mktemp -d "$E2E_WORK/$1.XXXXXX")
    chown "$other_user:$other_group" "$dir"
    chmod "$2" "$dir"
    echo "$dir"
}

shared_temp_dir() {
    local dir
    dir=$(mktemp -d "$E2E_WORK/tmp.XXXXXX")
    chmod 1777 "$dir"
    echo "$dir"
}

e2e_step "$simultaneous_starts starts at the same moment: one window, every other start ends with 0 within 2 s"
e2e_new_runtime_dir
e2e_watch_clients
starts=()
started_at=()
ended_at=()
for ((i = 0; i < simultaneous_starts; i++)); do
    started_at[i]=$(e2e_now)
    e2e_start_program
    starts[i]=$E2E_LAST_PID
done

# Notes when each start ends; true once every start has ended or is past its budget.
all_ended_or_overdue() {
    local i now settled=0
    now=$(e2e_now)
    for ((i = 0; i < simultaneous_starts; i++)); do
        if [[ -n "${ended_at[i]:-}" ]]; then
            settled=$((settled + 1))
        elif e2e_has_ended "${starts[i]}"; then
            ended_at[i]=$now
            settled=$((settled + 1))
        elif ((now - started_at[i] > handover_budget_us)); then
            settled=$((settled + 1))
        fi
    done
    ((settled == simultaneous_starts))
}

e2e_poll 10 all_ended_or_overdue || e2e_fail "the simultaneous starts could not be followed"
survivor=""
slowest_ms=0
for ((i = 0; i < simultaneous_starts; i++)); do
    pid=${starts[i]}
    if [[ -z "${ended_at[i]:-}" ]]; then
        [[ -z "$survivor" ]] || e2e_fail "processes $survivor and $pid both still run 2 s after their start"
        survivor=$pid
        continue
    fi
    took_ms=$(((ended_at[i] - started_at[i]) / 1000))
    e2e_wait_exit "$pid" 1
    [[ "$E2E_EXIT_STATUS" == 0 ]] || e2e_fail "start $((i + 1)) ended with status $E2E_EXIT_STATUS after $took_ms ms, expected 0"
    ((took_ms <= slowest_ms)) || slowest_ms=$took_ms
    ((took_ms <= handover_budget_us / 1000)) || e2e_fail "start $((i + 1)) took $took_ms ms to hand over"
done
echo "-- the slowest handover took $slowest_ms ms"
[[ -n "$survivor" ]] || e2e_fail "all $simultaneous_starts simultaneous starts ended; one should run"
e2e_wait_for_window "$survivor"
e2e_stop_watching_clients
((E2E_MOST_CLIENTS <= 1)) || e2e_fail "the simultaneous starts showed $E2E_MOST_CLIENTS windows at once"
e2e_expect_only_window_of "$survivor" "$simultaneous_starts simultaneous starts"
end_instance "$survivor" "the instance left from the simultaneous starts"

e2e_step "$paired_rounds rounds of two starts at the same moment: one window each round, the other start ends with 0"
# The two claims meet at another moment each round: one may ask while the other holds
# the lock and begins to listen, or wait for the lock the other holds. From the second
# round on both start against the socket and lock file that the instance of the round
# before left (TERM ends it without its taking the socket away, as a kill would).
e2e_new_runtime_dir
both_settled() {
    e2e_window_shown_or_ended "$1" && e2e_window_shown_or_ended "$2"
}
for ((round = 1; round <= paired_rounds; round++)); do
    e2e_start_program
    pair=("$E2E_LAST_PID")
    e2e_start_program
    pair+=("$E2E_LAST_PID")
    e2e_poll 5 both_settled "${pair[@]}" || e2e_fail "round $round: a start neither showed a window nor ended within 5 s"
    running=()
    for pid in "${pair[@]}"; do
        if e2e_is_running "$pid"; then running+=("$pid"); else handed_over=$pid; fi
    done
    ((${#running[@]} == 1)) ||
        e2e_fail "round $round: ${#running[@]} of the two starts run, with the windows $(e2e_program_windows | tr '\n' ' ')"
    e2e_expect_only_window_of "${running[0]}" "round $round"
    e2e_expect_exit_status "$handed_over" 1 0 "round $round: the start that handed over"
    end_instance "${running[0]}" "round $round: the instance"
done

e2e_step "a start whose runtime directory is missing shows its window"
private_tmp=$(mktemp -d "$E2E_WORK/tmp.XXXXXX")
XDG_RUNTIME_DIR="$E2E_WORK/no-such-dir" TMPDIR=$private_tmp e2e_start_program
missing_dir_start=$E2E_LAST_PID
expect_window_despite "$missing_dir_start" "runtime directory missing"
# Without a working check a second start may show a window of its own; it must not hang.
XDG_RUNTIME_DIR="$E2E_WORK/no-such-dir" TMPDIR=$private_tmp e2e_start_program
e2e_poll 5 e2e_window_shown_or_ended "$E2E_LAST_PID" || e2e_fail "runtime directory missing: a second start hangs"
if e2e_has_ended "$E2E_LAST_PID"; then
    e2e_expect_exit_status "$E2E_LAST_PID" 1 0 "the second start with the runtime directory missing"
    e2e_expect_only_window_of "$missing_dir_start" "runtime directory missing, second start"
else
    end_instance "$E2E_LAST_PID" "the second start with the runtime directory missing"
fi
end_instance "$missing_dir_start" "the start with the runtime directory missing"

check_other_user
if [[ -n "$other_user_missing" ]]; then
    echo "-- skipped: the checks as another user ($other_user_missing)"
    echo "PASS [$E2E_NAME]"
    exit 0
fi
other_home=$(other_user_dir home 700)

e2e_step "a start whose runtime directory is not writable shows its window"
locked_runtime=$(other_user_dir runtime 500)
as_other_user touch "$locked_runtime/probe" 2>/dev/null &&
    e2e_fail "$other_user can write to its mode 500 directory: the check would prove nothing"
XDG_RUNTIME_DIR=$locked_runtime TMPDIR=$(other_user_dir tmp 700) start_as_other_user
expect_window_despite "$E2E_LAST_PID" "runtime directory not writable"
end_instance "$E2E_LAST_PID" "the start with the runtime directory not writable"
# Nowhere to keep a socket or a lock file: the program runs without the check.
XDG_RUNTIME_DIR=$locked_runtime TMPDIR=$(other_user_dir tmp 500) start_as_other_user
expect_window_despite "$E2E_LAST_PID" "runtime and temporary directories not writable"
end_instance "$E2E_LAST_PID" "the start with no writable directory"

e2e_step "the running instance's socket is its owner's only"
# Leaves in $private_socket the program's socket in the directory, after checking that
# only its owner can connect: the socket has no access bits for group or others, and
# either its directory is its owner's alone or the socket itself is 0700 or 0600.
private_socket=""
expect_private_socket() {
    local dir=$1 context=$2 mode owner dir_mode dir_owner
    private_socket=$(find "$dir" -maxdepth 1 -type s -name 'varavezu-*' | head -n 1)
    [[ -n "$private_socket" ]] || e2e_fail "$context: no socket of the program in $dir"
    read -r mode owner < <(stat -c '%a %u' "$private_socket")
    read -r dir_mode dir_owner < <(stat -c '%a %u' "$dir")
    [[ "$owner" == "$(id -u)" ]] || e2e_fail "$context: the socket $private_socket belongs to user $owner"
    (((8#$mode & 8#066) == 0)) || e2e_fail "$context: the socket $private_socket has mode $mode: others may connect"
    [[ "$dir_owner" == "$(id -u)" ]] && (((8#$dir_mode & 8#077) == 0)) && return 0
    [[ "$mode" == 700 || "$mode" == 600 ]] ||
        e2e_fail "$context: neither the socket (mode $mode) nor its directory (mode $dir_mode, user $dir_owner) is private"
}

shared_tmp=$(shared_temp_dir)
e2e_new_runtime_dir
e2e_start_program
owner_instance=$E2E_LAST_PID
e2e_wait_for_window "$owner_instance"
owner_window=$E2E_WINDOW
expect_private_socket "$XDG_RUNTIME_DIR" "socket in the runtime directory"

e2e_step "another user's start on the same display leaves the minimised window alone"
minimise() {
    xdotool windowminimize "$1"
    e2e_expect_within 3 "the window was not minimised" e2e_wm_state_is "$1" Iconic
}

expect_still_minimised() {
    local context=$1
    sleep 0.5 # time for a raise request to reach the window, had one been sent
    e2e_wm_state_is "$owner_window" Iconic ||
        e2e_fail "$context: the minimised window was brought back (WM_STATE $(e2e_wm_state "$owner_window"))"
    e2e_is_running "$owner_instance" || e2e_fail "$context: the running instance ended"
}

# The other user's program: its own window, or no connection to the display at all;
# never an end with status 0, which would mean it took the owner's instance for its own.
expect_other_user_runs_apart() {
    local pid=$1 context=$2
    e2e_poll 10 e2e_window_shown_or_ended "$pid" || e2e_fail "$context: the other user's start hangs"
    if e2e_has_ended "$pid"; then
        e2e_wait_exit "$pid" 1
        [[ "$E2E_EXIT_STATUS" != 0 ]] || e2e_fail "$context: the other user's start handed over to the owner's instance"
    fi
    expect_still_minimised "$context"
    end_instance "$pid" "the other user's instance"
}

minimise "$owner_window"
# The same runtime directory as the owner's, and a temporary directory both can write to.
TMPDIR=$shared_tmp start_as_other_user
expect_other_user_runs_apart "$E2E_LAST_PID" "same runtime and temporary directories"
end_instance "$owner_instance" "the owner's instance"

e2e_step "in a shared temporary directory another user can neither reach nor raise the instance"
XDG_RUNTIME_DIR="" TMPDIR=$shared_tmp e2e_start_program
owner_instance=$E2E_LAST_PID
e2e_wait_for_window "$owner_instance"
owner_window=$E2E_WINDOW
expect_private_socket "$shared_tmp" "socket in the shared temporary directory"
minimise "$owner_window"
XDG_RUNTIME_DIR="" TMPDIR=$shared_tmp start_as_other_user
expect_other_user_runs_apart "$E2E_LAST_PID" "shared temporary directory"
if [[ -x "$system_python" ]]; then
    # What a second start would send, sent by the other user straight to the owner's socket.
    reply=$(as_other_user "$system_python" -c '
import socket, sys
s = socket.socket(socket.AF_UNIX)
try:
    s.connect(sys.argv[1])
except OSError as e:
    print("refused:", e.strerror)
    sys.exit(0)
s.sendall(b"raise\n")
print("connected")' "$private_socket" 2>&1) || true
    [[ "$reply" == refused:* ]] || e2e_fail "another user's connection to $private_socket: $reply"
    expect_still_minimised "another user's raise request on the socket"
else
    echo "-- skipped: the raw connection needs $system_python"
fi

echo "PASS [$E2E_NAME]"
