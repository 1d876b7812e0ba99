#!/usr/bin/env bash
# The installer and the uninstaller while the installed Varavezu runs with its window
# pinned above the others, in a fresh Windows profile. With /S each ends with status 2
# and changes no file of the installation, nor the Start menu and Apps & features
# entries. Shown, each window and its message that Varavezu runs stand above the pinned
# window; Cancel there ends the installer with status 2 and nothing changed; Retry, once
# the program is closed, goes on. Once the program is closed, the installer's /S writes
# every file anew, as the zip has them.
source "$(dirname "$0")/lib.sh"
wine_init "$@"
e2e_start_x
e2e_start_wm
wine_keep_session

install_dir=$WINE_INSTALL_DIR

# Every file of the installation, and the entries, as they stand.
installation_state() {
    wine_file_states "$install_dir"
    [[ -f "$WINE_SHORTCUT" ]] && echo "Start menu entry"
    echo "Apps & features: $(wine_registry_value DisplayName) $(wine_registry_value UninstallString)"
}

expect_installation_unchanged() {
    diff "$E2E_WORK/before" <(installation_state) >"$E2E_WORK/changes" ||
        e2e_fail "$1 changed the installation: $(head -n 20 "$E2E_WORK/changes")"
}

start_installed_program() {
    e2e_start_program
    program=$E2E_LAST_PID
    E2E_WINDOW=""
    e2e_expect_within 60 "no window of the installed program appeared" e2e_find_window_of "$program"
    program_window=$E2E_WINDOW
}

# Starts the installer or the uninstaller with its window; leaves the process in shown
# and the window in shown_window.
start_shown() {
    "$WINE_RUN" "$1" >"$E2E_WORK/$(basename "$1").log" 2>&1 &
    shown=$!
    E2E_PIDS+=("$shown")
    E2E_WINDOW=""
    e2e_expect_within 30 "no window of $(basename "$1") appeared" e2e_find_window_of "$shown"
    shown_window=$E2E_WINDOW
}

# Leaves in message_window the dialog window of the process, once it shows.
find_message_of() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null || true); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '= _NET_WM_WINDOW_TYPE_DIALOG' || continue
        message_window=$id
        return 0
    done
    return 1
}

# The window is above the pinned program window: kept above others as it is, and later
# in the window manager's stacking order, bottom to top.
is_above_program() {
    local stacking
    e2e_has_net_wm_state "$1" _NET_WM_STATE_ABOVE || return 1
    stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr -d ' ' | tr ',' '\n')
    (($(grep -nx "$(printf '0x%x' "$1")" <<<"$stacking" | cut -d: -f1) > \
        $(grep -nx "$(printf '0x%x' "$program_window")" <<<"$stacking" | cut -d: -f1)))
}

expect_above_program() {
    e2e_expect_within 5 "$2 is not above the pinned program window" is_above_program "$1"
}

press() {
    xdotool windowfocus --sync "$1" key "$2"
    sleep 0.5
}

e2e_step "the installer installs silently, and the installed program starts pinned"
wine_expect_status 0 "the first installer" "$WINE_SETUP" /S
wine_use_program "$install_dir/varavezu.exe"
start_installed_program
e2e_has_net_wm_state "$program_window" _NET_WM_STATE_ABOVE || e2e_fail "the program's window is not pinned"
# Files written anew carry the installer's times, not this one.
find "$install_dir" -type f -exec touch -d '2001-02-03 04:05:06' {} +
installation_state >"$E2E_WORK/before"

for program_file in "$WINE_SETUP" "$install_dir/uninstall.exe"; do
    what=$(basename "$program_file")
    e2e_step "$what /S while the program runs ends with status 2 and changes nothing"
    wine_expect_status 2 "$what over the running program" "$program_file" /S
    # Work handed on to another process would show by now.
    sleep 3
    expect_installation_unchanged "$what"
    e2e_is_running "$program" || e2e_fail "the program ended during $what"
done

e2e_step "the installer's window and its message stand above the program; Cancel changes nothing"
start_shown "$WINE_SETUP"
expect_above_program "$shown_window" "the installer's window"
press "$shown_window" Return # past the licence
press "$shown_window" Return # install into the folder offered
message_window=""
e2e_expect_within 20 "the installer shows no message that Varavezu runs" find_message_of "$shown"
expect_above_program "$message_window" "the message that Varavezu runs"
press "$message_window" Escape
press "$shown_window" Return # closes the installer
e2e_expect_exit_status "$shown" 20 2 "the installer after Cancel"
expect_installation_unchanged "the installer after Cancel"

e2e_step "once the program is closed, the installer's /S replaces every file"
wine_close_window "$program_window" "$program"
wine_expect_status 0 "the installer over the closed program" "$WINE_SETUP" /S
stamped=$(find "$install_dir" -type f ! -newermt '2001-02-03 04:05:07')
[[ -z "$stamped" ]] || e2e_fail "files not written anew: $stamped"
unzip -q "$WINE_ZIP" -d "$E2E_WORK/zip"
diff <(wine_file_states "$E2E_WORK/zip"/*/ | cut -d' ' -f1,2,4-) \
    <(wine_file_states "$install_dir" | grep -v '^uninstall.exe ' | cut -d' ' -f1,2,4-) ||
    e2e_fail "the installed files differ from the zip's"

e2e_step "the uninstaller's window and its message stand above the program; Retry goes on once it is closed"
start_installed_program
start_shown "$install_dir/uninstall.exe"
expect_above_program "$shown_window" "the uninstaller's window"
press "$shown_window" Return # uninstall
message_window=""
e2e_expect_within 20 "the uninstaller shows no message that Varavezu runs" find_message_of "$shown"
expect_above_program "$message_window" "the message that Varavezu runs"
[[ -f "$install_dir/varavezu.exe" ]] || e2e_fail "the uninstaller removed files before the program was closed"
wine_close_window "$program_window" "$program"
press "$message_window" Return # retry
e2e_expect_within 20 "the uninstaller left the program's files after Retry" test ! -e "$install_dir/varavezu.exe"
press "$shown_window" Return # closes the uninstaller
e2e_expect_exit_status "$shown" 20 0 "the uninstaller after Retry"
e2e_expect_within 60 "the program folder is still there: $(find "$install_dir" 2>/dev/null | head)" \
    test ! -e "$install_dir"
echo "running_test: ok"
