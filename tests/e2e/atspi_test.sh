#!/usr/bin/env bash
# The beam bar table as a screen reader reads it: the program runs with accessibility
# on, on a session bus of this test's own, and read_cells.py reads and checks every
# cell of both table pages through AT-SPI, after every page was shown once: only the
# shown page's cells may say they are on the screen.

source "$(dirname "$0")/lib.sh"
e2e_on_own_session_bus "$@"
e2e_init "$@"
e2e_start_accessible_program

e2e_step "every page shown once, then the beam bar page again"
# The toolbar buttons, in logical pixels of the window: 梁配筋率表 … 锚固长度, 梁钢筋表.
for x in 145 240 340 430 60; do
    e2e_click "$E2E_WINDOW" "$x" 16
    sleep 0.3
done

e2e_step "every cell of the beam bar table read through AT-SPI, and no cell of a hidden page showing"
"$E2E_PYTHON" "$(dirname "$0")/read_cells.py" --deadline 15 ||
    e2e_fail "the beam bar table read through AT-SPI is not as expected (see above)"

echo "PASS [$E2E_NAME]"
