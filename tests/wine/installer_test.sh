#!/usr/bin/env bash
# The installer in a fresh Windows profile: /S installs for the user, without asking,
# into AppData\Local\Programs\Varavezu, with a Start menu entry (which starts the
# program in its own folder) and an entry in Apps & features; the installed program starts; the uninstaller with /S removes every file,
# the Start menu entry and the Apps & features entry again.
source "$(dirname "$0")/lib.sh"
wine_init "$@"
e2e_start_x

user_dir="$WINEPREFIX/drive_c/users/$(id -un)"
install_dir="$user_dir/AppData/Local/Programs/Varavezu"
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Varavezu.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\io.github.varavezu.Varavezu'

# The field of the shortcut, read from the .lnk file itself.
shortcut_field() {
    python3 "$(dirname "$0")/shortcut_fields.py" "$shortcut" | sed -n "s/^$1=//p"
}

registry_value() {
    "$WINE_RUN" reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z]* *//p"
}

e2e_step "the installer installs silently for the user"
timeout 120 "$WINE_RUN" "$WINE_SETUP" /S || e2e_fail "the installer ended with status $?"
[[ -f "$install_dir/varavezu.exe" ]] || e2e_fail "no varavezu.exe in $install_dir"
diff <(unzip -Z1 "$WINE_ZIP" | grep -v '/$' | cut -d/ -f2- | sort) \
    <(cd "$install_dir" && find . -type f ! -name uninstall.exe | cut -c3- | sort) ||
    e2e_fail "the installed files differ from the zip's"
[[ -f "$shortcut" ]] || e2e_fail "no Start menu entry"
windows_install_dir=$("$WINE_RUN" winepath -w "$install_dir" 2>/dev/null | tr -d '\r')
[[ "$(shortcut_field target)" == "$windows_install_dir\varavezu.exe" ]] ||
    e2e_fail "the Start menu entry starts '$(shortcut_field target)', not $windows_install_dir\varavezu.exe"
[[ "$(shortcut_field working_dir)" == "$windows_install_dir" ]] ||
    e2e_fail "the Start menu entry starts the program in '$(shortcut_field working_dir)', not $windows_install_dir"
[[ "$(registry_value DisplayName)" == Varavezu ]] || e2e_fail "Apps & features lists no Varavezu"
[[ "$(registry_value QuietUninstallString)" == *'uninstall.exe" /S' ]] ||
    e2e_fail "the Apps & features entry has no silent uninstaller: '$(registry_value QuietUninstallString)'"

e2e_step "the installed program starts"
wine_use_program "$install_dir/varavezu.exe"
e2e_start_program
program=$E2E_LAST_PID
E2E_WINDOW=""
e2e_expect_within 60 "no window of the installed program appeared" e2e_find_window_of "$program"
wine_close_window "$E2E_WINDOW" "$program"

e2e_step "the uninstaller removes everything silently"
timeout 120 "$WINE_RUN" "$install_dir/uninstall.exe" /S || e2e_fail "the uninstaller ended with status $?"
# The uninstaller works from a copy of itself in the temporary folder and returns at once.
e2e_expect_within 60 "the program folder is still there: $(find "$install_dir" 2>/dev/null | head)" \
    test ! -e "$install_dir"
[[ ! -e "$shortcut" ]] || e2e_fail "the Start menu entry is still there"
[[ -z "$(registry_value DisplayName)" ]] || e2e_fail "Apps & features still lists Varavezu"
leftovers=$(find "$WINEPREFIX/drive_c" -iname '*varavezu*' 2>/dev/null)
[[ -z "$leftovers" ]] || e2e_fail "files of the program are left behind: $leftovers"
echo "installer_test: ok"
