#!/usr/bin/env bash
# The installer and the uninstaller while the installed Varavezu runs, in a fresh
# Windows profile: each with /S ends with status 2 and changes no file of the
# installation, nor the Start menu and Apps & features entries; once the program is
# closed, the installer's /S writes every file of it anew, as the zip has them.
source "$(dirname "$0")/lib.sh"
wine_init "$@"
e2e_start_x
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

e2e_step "the installer installs silently, and the installed program starts"
wine_expect_status 0 "the first installer" "$WINE_SETUP" /S
wine_use_program "$install_dir/varavezu.exe"
e2e_start_program
program=$E2E_LAST_PID
E2E_WINDOW=""
e2e_expect_within 60 "no window of the installed program appeared" e2e_find_window_of "$program"
window=$E2E_WINDOW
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

e2e_step "once the program is closed, the installer's /S replaces every file"
wine_close_window "$window" "$program"
wine_expect_status 0 "the installer over the closed program" "$WINE_SETUP" /S
stamped=$(find "$install_dir" -type f ! -newermt '2001-02-03 04:05:07')
[[ -z "$stamped" ]] || e2e_fail "files not written anew: $stamped"
unzip -q "$WINE_ZIP" -d "$E2E_WORK/zip"
diff <(wine_file_states "$E2E_WORK/zip"/*/ | cut -d' ' -f1,2,4-) \
    <(wine_file_states "$install_dir" | grep -v '^uninstall.exe ' | cut -d' ' -f1,2,4-) ||
    e2e_fail "the installed files differ from the zip's"
echo "running_test: ok"
