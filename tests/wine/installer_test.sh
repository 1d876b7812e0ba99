#!/usr/bin/env bash
# The installer in a fresh Windows profile: /S installs for the user, without asking,
# into AppData\Local\Programs\Varavezu, with the zip's files and licences, a Start menu
# entry (which starts the program in its own folder) and an entry in Apps & features;
# the installed program starts; the uninstaller with /S removes every file, the Start
# menu entry and the Apps & features entry again, and leaves the user's settings.
source "$(dirname "$0")/lib.sh"
wine_init "$@"
e2e_start_x

install_dir=$WINE_INSTALL_DIR
shortcut=$WINE_SHORTCUT
settings="$WINE_USER_DIR/AppData/Roaming/Varavezu/Varavezu.ini"

# The field of the shortcut, read from the .lnk file itself.
shortcut_field() {
    python3 "$(dirname "$0")/shortcut_fields.py" "$shortcut" | sed -n "s/^$1=//p"
}

registry_value() {
    wine_registry_value "$1"
}

e2e_step "the installer installs silently for the user"
wine_expect_status 0 "the installer" "$WINE_SETUP" /S
[[ -f "$install_dir/varavezu.exe" ]] || e2e_fail "no varavezu.exe in $install_dir"
diff <(unzip -Z1 "$WINE_ZIP" | grep -v '/$' | cut -d/ -f2- | sort) \
    <(cd "$install_dir" && find . -type f ! -name uninstall.exe | cut -c3- | sort) ||
    e2e_fail "the installed files differ from the zip's"
wine_expect_licences "$install_dir"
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

e2e_step "the uninstaller removes everything silently but the user's settings"
# The choices the user made in the program, as it keeps them.
mkdir -p "$(dirname "$settings")"
printf '[chooser]\r\nposition=1\r\ncover=2\r\n' >"$settings"
cp "$settings" "$E2E_WORK/settings.ini"
wine_expect_status 0 "the uninstaller" "$install_dir/uninstall.exe" /S
[[ ! -e "$shortcut" ]] || e2e_fail "the Start menu entry is still there"
[[ -z "$(registry_value DisplayName)" ]] || e2e_fail "Apps & features still lists Varavezu"
# uninstall.exe and the folder go once the uninstaller has ended, by a copy of it.
e2e_expect_within 60 "the program folder is still there: $(find "$install_dir" 2>/dev/null | head)" \
    test ! -e "$install_dir"
leftovers=$(find "$WINEPREFIX/drive_c" -iname '*varavezu*' ! -path "$(dirname "$settings")*" 2>/dev/null)
[[ -z "$leftovers" ]] || e2e_fail "files of the program are left behind: $leftovers"
cmp -s "$settings" "$E2E_WORK/settings.ini" || e2e_fail "the user's settings are gone or changed"
echo "installer_test: ok"
