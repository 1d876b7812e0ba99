#!/usr/bin/env bash
# The Debian package as a user gets it: made with cpack from the build directory of the
# given program, checked by lintian (no error, no warning), installed with apt-get,
# started from PATH under its own X server, and removed again. Installing needs root
# and apt-get; without them the test ends after lintian as skipped (status 77).
#
# The machine is left as it was: the package is removed on every way out, and the test
# does not run when installing would also bring in other packages or replace a varavezu
# that is installed already.
readonly kPackage=varavezu
readonly kAppId=io.github.varavezu.Varavezu

skip() {
    echo "skipped [$(basename "${0%.sh}")]: $*"
    exit 77
}

source "$(dirname "$0")/lib.sh"
e2e_init "$@"

PACKAGE_DIR=""
INSTALLED=""

apt_get() {
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=20 "$@"
}

package_status() {
    dpkg-query -W -f='${Status}' "$kPackage" 2>/dev/null || true
}

# Unpacked in any state, configured or not; removal leaves no files and no status.
package_is_present() {
    [[ -n "$(package_status)" && ! "$(package_status)" =~ (not-installed|config-files)$ ]]
}

remove_package() {
    [[ -n "$INSTALLED" ]] || return 0
    local output
    output=$(apt_get remove -y "$kPackage" 2>&1) ||
        echo "WARNING [$E2E_NAME]: apt-get remove -y $kPackage failed; remove it by hand: $output" >&2
    INSTALLED=""
}

# The program runs from the package, so it ends (with everything else the test started)
# before the package goes.
clean_up_and_remove_package() {
    e2e_cleanup
    remove_package
    [[ -z "$PACKAGE_DIR" ]] || rm -rf "$PACKAGE_DIR"
}
trap clean_up_and_remove_package EXIT

# The build directory is the nearest one above the program that cpack can read.
build_dir_of() {
    local dir
    dir=$(cd "$(dirname "$1")" && pwd)
    while [[ "$dir" != / && ! -f "$dir/CPackConfig.cmake" ]]; do dir=$(dirname "$dir"); done
    [[ -f "$dir/CPackConfig.cmake" ]] || e2e_fail "no CPackConfig.cmake in a directory above $1"
    echo "$dir"
}

make_package() {
    local build=$1 debs
    command -v cpack >/dev/null || e2e_fail "cpack is not installed"
    command -v dpkg-shlibdeps >/dev/null || e2e_fail "dpkg-shlibdeps is not installed (package dpkg-dev)"
    # apt reads the file as its own unprivileged user.
    PACKAGE_DIR=$(mktemp -d "${TMPDIR:-/tmp}/varavezu-deb.XXXXXX")
    chmod 755 "$PACKAGE_DIR"
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$PACKAGE_DIR" >"$E2E_WORK/cpack.log" 2>&1 ||
        e2e_fail "cpack could not make the package"
    debs=("$PACKAGE_DIR"/*.deb)
    [[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || e2e_fail "cpack made ${#debs[@]} .deb files: ${debs[*]}"
    DEB=${debs[0]}
}

# lintian's tags of errors and warnings go to standard output; its remarks (such as one
# on running as root) go to the log.
expect_lintian_clean() {
    local report
    command -v lintian >/dev/null || e2e_fail "lintian is not installed"
    report=$(lintian --fail-on error,warning "$DEB" 2>"$E2E_WORK/lintian.log") ||
        e2e_fail "lintian fails the package: $report"
    [[ -z "$report" ]] || e2e_fail "lintian reports on the package: $report"
}

expect_control_field() {
    local field=$1 pattern=$2 value
    value=$(dpkg-deb -f "$DEB" "$field")
    grep -Eq "$pattern" <<<"$value" || e2e_fail "the package's $field '$value' does not match $pattern"
}

# Each package the program needs is named once in Depends, whatever its version.
expect_each_dependency_once() {
    local names repeated
    names=$(dpkg-deb -f "$DEB" Depends | tr ',' '\n' | sed 's/^ *//; s/[ (].*//')
    repeated=$(sort <<<"$names" | uniq -d)
    [[ -z "$repeated" ]] || e2e_fail "Depends names these more than once: $repeated"
}

expect_package_contents() {
    local contents file
    contents=$(dpkg-deb -c "$DEB" | awk '{ print $NF }')
    for file in ./usr/bin/varavezu ./usr/share/applications/$kAppId.desktop \
        ./usr/share/metainfo/$kAppId.metainfo.xml ./usr/share/icons/hicolor/scalable/apps/$kAppId.svg \
        ./usr/share/man/man1/varavezu.1.gz ./usr/share/doc/$kPackage/copyright ./usr/share/doc/$kPackage/changelog.gz; do
        grep -qx "$file" <<<"$contents" || e2e_fail "the package lacks $file"
    done
}

# Installing must add this one package and nothing else, or removing it would not undo it.
expect_nothing_else_to_install() {
    local plan others
    plan=$(apt_get install -s -y "$DEB" 2>&1) || e2e_fail "apt-get cannot install the package: $plan"
    others=$(sed -n 's/^Inst \([^ ]*\).*/\1/p' <<<"$plan" | grep -vx "$kPackage" || true)
    [[ -z "$others" ]] || skip "installing the package would also install: ${others//$'\n'/ } (scripts/install-deps installs them)"
}

install_package() {
    INSTALLED=1
    apt_get install -y "$DEB" >"$E2E_WORK/apt-install.log" 2>&1 || e2e_fail "apt-get install -y $DEB failed"
    [[ "$(package_status)" == "install ok installed" ]] || e2e_fail "the package is not installed: $(package_status)"
}

desktop_entry_value() {
    sed -n "s/^$1=//p" "/usr/share/applications/$kAppId.desktop"
}

window_class() {
    xprop -id "$1" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = ".*", "\(.*\)"$/\1/p'
}

expect_desktop_entry_names_window() {
    local window=$1 class icon
    class=$(window_class "$window")
    [[ "$class" == "$(desktop_entry_value StartupWMClass)" ]] ||
        e2e_fail "the window's class '$class' is not the desktop entry's StartupWMClass '$(desktop_entry_value StartupWMClass)'"
    icon=$(desktop_entry_value Icon)
    [[ -f "/usr/share/icons/hicolor/scalable/apps/$icon.svg" ]] || e2e_fail "the desktop entry's icon '$icon' is not installed"
}

remove_package_and_expect_gone() {
    remove_package
    ! package_is_present || e2e_fail "the package is still installed: $(package_status)"
    [[ ! -e /usr/bin/varavezu && ! -e "/usr/share/applications/$kAppId.desktop" ]] ||
        e2e_fail "files of the package are left after its removal"
}

e2e_step "making the package with cpack"
build=$(build_dir_of "$E2E_PROGRAM")
make_package "$build"
expect_control_field Package "^$kPackage\$"
expect_control_field Depends 'fonts-noto-cjk'
expect_control_field Depends 'libqt6gui6'
expect_control_field Depends 'libqt6widgets6'
expect_control_field Depends 'qt6-translations-l10n'
expect_each_dependency_once
expect_package_contents

e2e_step "lintian on $(basename "$DEB")"
expect_lintian_clean

[[ "$(id -u)" -eq 0 ]] || skip "installing a package needs root"
command -v apt-get >/dev/null || skip "apt-get is not there"
! package_is_present ||
    skip "a $kPackage package is installed already; it is left alone"

e2e_step "installing $(basename "$DEB") with apt-get"
expect_nothing_else_to_install
install_package

e2e_step "starting varavezu from PATH"
installed=$(command -v varavezu) || e2e_fail "varavezu is not on PATH after the install"
[[ "$installed" == /usr/bin/varavezu ]] || e2e_fail "varavezu on PATH is $installed, not the package's /usr/bin/varavezu"
E2E_PROGRAM=$installed
e2e_start_x
e2e_start_program
program=$E2E_LAST_PID
e2e_wait_for_window "$program"
expect_desktop_entry_names_window "$E2E_WINDOW"
kill "$program"
e2e_wait_exit "$program" 5 "the installed program"

e2e_step "removing the package with apt-get"
remove_package_and_expect_gone

echo "PASS [$E2E_NAME]"
