#!/usr/bin/env bash
# The beam bar table as a screen reader reads it: the program runs with accessibility
# on, on a session bus of this test's own, and read_cells.py reads and checks every
# cell of both table pages through AT-SPI, after every page was shown once: only the
# shown page's cells may say they are on the screen.

# Everything below runs inside a private session bus, which ends with the test; the
# accessibility bus is started on it when the program first asks for it.
if [[ -z "${E2E_OWN_SESSION_BUS:-}" ]]; then
    command -v dbus-run-session >/dev/null || { echo "FAIL [atspi_test]: dbus-run-session is not installed" >&2; exit 2; }
    E2E_OWN_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# Debian's own Python, which has the AT-SPI bindings (python3-gi, gir1.2-atspi-2.0).
readonly kPython=/usr/bin/python3
"$kPython" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null ||
    e2e_fail "the AT-SPI bindings for $kPython are not installed (python3-gi, gir1.2-atspi-2.0)"
[[ -x /usr/libexec/at-spi-bus-launcher ]] || e2e_fail "at-spi2-core is not installed"

e2e_start_x
# Services the bus starts on demand see this test's display and runtime directory.
dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
e2e_start_program
e2e_wait_for_window "$E2E_LAST_PID"

e2e_step "every page shown once, then the beam bar page again"
# The toolbar buttons, in logical pixels of the window: 梁配筋率表 … 锚固长度, 梁钢筋表.
for x in 145 240 340 430 60; do
    e2e_click "$E2E_WINDOW" "$x" 16
    sleep 0.3
done

e2e_step "every cell of the beam bar table read through AT-SPI, and no cell of a hidden page showing"
"$kPython" "$(dirname "$0")/read_cells.py" --deadline 15 ||
    e2e_fail "the beam bar table read through AT-SPI is not as expected (see above)"

echo "PASS [$E2E_NAME]"
