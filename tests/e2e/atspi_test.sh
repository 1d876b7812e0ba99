#!/usr/bin/env bash
# The tables and inputs as a screen reader reads them: the program runs with
# accessibility on, on a session bus of this test's own. After every page was shown
# once by a click on its toolbar button, read_cells.py reads and checks every cell of
# both pages of the beam bar table through AT-SPI: only the shown page's cells may say
# they are on the screen. Then the bar chooser page, shown by its key, is typed into on
# the X server's keyboard, and read_chooser.py finds its tables and inputs by their
# names and reads and checks its answers.

source "$(dirname "$0")/lib.sh"
e2e_on_own_session_bus "$@"
e2e_init "$@"
e2e_start_accessible_program
window=$E2E_WINDOW
helpers=$(dirname "$0")

e2e_step "every page shown once by its toolbar button, then the beam bar page again"
for page in 梁配筋率表 板钢筋表 体积配箍率 锚固长度 配筋选择 梁钢筋表; do
    # Where the toolbar lays the button out on the screen, as AT-SPI tells it.
    centre=$("$E2E_PYTHON" "$helpers/toolbar_button.py" "$page" --deadline 15) || e2e_fail "$centre"
    read -r x y <<<"$centre"
    xdotool mousemove "$x" "$y" click 1
    "$E2E_PYTHON" "$helpers/shown_page.py" "$page" --deadline 5 || e2e_fail "a click on the button $page did not show it"
done

e2e_step "every cell of the beam bar table read through AT-SPI, and no cell of a hidden page showing"
"$E2E_PYTHON" "$helpers/read_cells.py" --deadline 15 ||
    e2e_fail "the beam bar table read through AT-SPI is not as expected (see above)"

e2e_step "the bar chooser page by Ctrl+6, 1520 typed, its tables and inputs found by their names"
# The window's shortcuts work while it is the active window.
xdotool windowfocus --sync "$window"
xdotool key --window "$window" ctrl+6
"$E2E_PYTHON" "$helpers/shown_page.py" 配筋选择 --deadline 5 || e2e_fail "Ctrl+6 did not show the bar chooser page"
xdotool type --delay 30 1520
"$E2E_PYTHON" "$helpers/read_chooser.py" --deadline 15 ||
    e2e_fail "the bar chooser page read through AT-SPI is not as expected (see above)"
e2e_is_running "$E2E_LAST_PID" || e2e_fail "the program ended during the test"

echo "PASS [$E2E_NAME]"
