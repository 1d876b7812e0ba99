#!/usr/bin/env bash
# The main window as the window system sees it: its title, fixed size of 554 x 405
# pixels (which a window manager offers no way to change) centred on the screen, on top of other windows at start and toggled by the pin;
# "退出" and closing the window end the program with status 0. The first part runs
# without a window manager, which would place the window by its own rules.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
if ! command -v import >/dev/null || ! command -v convert >/dev/null; then e2e_fail "ImageMagick is not installed"; fi
e2e_start_x

readonly kWidth=554 kHeight=405 kScreenWidth=1024 kScreenHeight=768
# The pin's box: 17 x 17 px at (8, 8) px from the window's top-left; a click at
# (kPinX, kPinY) is well inside it.
readonly kPinBox=17x17+8+8 kPinX=14 kPinY=16

window_value() {
    xwininfo -id "$1" | sed -n "s/^[[:space:]]*$2:[[:space:]]*//p"
}

abs() {
    echo $(($1 < 0 ? -$1 : $1))
}

expect_title() {
    local window=$1 name
    name=$(xdotool getwindowname "$window")
    [[ "$name" == "Varavezu" ]] || e2e_fail "window title is '$name', expected 'Varavezu'"
    xprop -id "$window" _NET_WM_NAME | grep -qx '_NET_WM_NAME(UTF8_STRING) = "Varavezu"' ||
        e2e_fail "_NET_WM_NAME is not \"Varavezu\": $(xprop -id "$window" _NET_WM_NAME)"
}

# The window's size, which it keeps: it can be neither resized nor maximised.
expect_fixed_size() {
    local window=$1 width height
    width=$(window_value "$window" Width)
    height=$(window_value "$window" Height)
    [[ "$width x $height" == "$kWidth x $kHeight" ]] || e2e_fail "window is $width x $height, expected $kWidth x $kHeight"
    e2e_expect_fixed_size "$window" "${kWidth}x$kHeight"
}

expect_centred() {
    local window=$1 x y
    x=$(window_value "$window" "Absolute upper-left X")
    y=$(window_value "$window" "Absolute upper-left Y")
    (($(abs $((2 * x + kWidth - kScreenWidth))) <= 1 && $(abs $((2 * y + kHeight - kScreenHeight))) <= 1)) ||
        e2e_fail "window at ($x, $y) is not centred on the $kScreenWidth x $kScreenHeight screen"
}

expect_on_top() {
    local window=$1 context=$2
    e2e_poll 3 e2e_has_net_wm_state "$window" _NET_WM_STATE_ABOVE ||
        e2e_fail "$context: window is not on top (_NET_WM_STATE: $(e2e_net_wm_state "$window" | tr '\n' ' '))"
    e2e_is_viewable "$window" || e2e_fail "$context: window is no longer shown"
}

expect_ordinary() {
    local window=$1 context=$2
    e2e_poll 3 e2e_lacks_net_wm_state "$window" _NET_WM_STATE_ABOVE ||
        e2e_fail "$context: window is still on top (_NET_WM_STATE: $(e2e_net_wm_state "$window" | tr '\n' ' '))"
    e2e_is_viewable "$window" || e2e_fail "$context: window is no longer shown"
}

# The last toolbar button ends where the toolbar's contents end on the right; its caption
# is the rightmost thing drawn there, so a click a little left of that edge hits it.
last_toolbar_button_x() {
    local window=$1 shot="$E2E_WORK/toolbar.png" trimmed left width
    import -window "$window" "$shot"
    trimmed=$(convert "$shot" -crop "${kWidth}x24+0+4" +repage -fuzz 10% -trim -format '%w %X' info:)
    read -r width left <<<"$trimmed"
    echo $((${left#+} + width - 8))
}

# Where the pin's single border (the only pure black in the toolbar's top-left corner)
# is drawn, as WIDTHxHEIGHT+X+Y.
pin_border_box() {
    local window=$1 shot="$E2E_WORK/pin.png"
    import -window "$window" "$shot"
    convert "$shot" -crop 40x32+0+0 +repage -fill white +opaque black -format '%@' info:
}

start_and_wait_for_window() {
    e2e_start_program
    program=$E2E_LAST_PID
    e2e_wait_for_window "$program"
    window=$E2E_WINDOW
}

expect_ends_with_status_0() {
    local context=$1
    e2e_expect_exit_status "$program" 5 0 "the program after $context"
    [[ -z "$(e2e_program_windows)" ]] || e2e_fail "a window is left after $context"
}

start_and_wait_for_window

e2e_step "title, size and place"
expect_title "$window"
expect_fixed_size "$window"
expect_centred "$window"

e2e_step "退出 ends the program"
e2e_click "$window" "$(last_toolbar_button_x "$window")" "$kPinY"
expect_ends_with_status_0 "退出"

e2e_start_wm
start_and_wait_for_window

e2e_step "the window manager offers neither resize nor maximize"
expect_fixed_size "$window"

e2e_step "on top at start, toggled by the pin"
expect_on_top "$window" "at start"
e2e_click "$window" "$kPinX" "$kPinY"
expect_ordinary "$window" "after one click on the pin"
e2e_click "$window" "$kPinX" "$kPinY"
expect_on_top "$window" "after a second click on the pin"
# Looked at now, checked last, so that a misplaced pin does not hide the closing check.
pin_box=$(pin_border_box "$window")

e2e_step "closing the window ends the program"
xdotool windowactivate --sync "$window"
xdotool key alt+F4
expect_ends_with_status_0 "closing the window"

e2e_step "the pin's place on the toolbar"
[[ "$pin_box" == "$kPinBox" ]] || e2e_fail "the pin's border is drawn at $pin_box px, expected $kPinBox"

echo "PASS [$E2E_NAME]"
