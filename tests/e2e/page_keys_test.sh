#!/usr/bin/env bash
# Ctrl+Tab and Ctrl+Shift+Tab pressed on the X server's keyboard go round the six pages,
# forward and back: X gives Shift+Tab as the back-tab symbol, so the shortcut must
# take the key as X reports it; Ctrl and a digit show the page of its number. Which page is shown is read as a screen reader reads
# it, through AT-SPI, on a session bus of this test's own.

source "$(dirname "$0")/lib.sh"
e2e_on_own_session_bus "$@"
e2e_init "$@"
e2e_start_accessible_program
window=$E2E_WINDOW
# The window's shortcuts work while it is the active window.
xdotool windowfocus --sync "$window"

expect_page() {
    "$E2E_PYTHON" "$(dirname "$0")/shown_page.py" "$1" --deadline "${2:-5}" || e2e_fail "$3"
}
expect_page 梁钢筋表 15 "the program does not start on the beam bar page"

# Each step: the keys as xdotool names them, and the page they lead to.
steps=(
    "ctrl+shift+Tab 配筋选择"
    "ctrl+shift+Tab 锚固长度"
    "ctrl+Tab 配筋选择"
    "ctrl+Tab 梁钢筋表"
    "ctrl+Tab 梁配筋率表"
    "ctrl+shift+Tab 梁钢筋表"
    "ctrl+6 配筋选择"
    "ctrl+4 体积配箍率"
    "ctrl+6 配筋选择"
    "ctrl+1 梁钢筋表"
)
for step in "${steps[@]}"; do
    read -r keys page <<<"$step"
    e2e_step "$keys shows $page"
    xdotool key --window "$window" "$keys"
    expect_page "$page" 5 "$keys did not show $page"
done
e2e_is_running "$E2E_LAST_PID" || e2e_fail "the program ended during the test"

echo "PASS [$E2E_NAME]"
