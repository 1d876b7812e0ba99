#!/usr/bin/env bash
# Takes the README's and the software centre's pictures of the six pages from a build:
# packaging/screenshots.sh [BUILD_DIR] [OUT_DIR]  (writes OUT_DIR, by default docs/screenshots)
# Each page is shown as a user would leave it: bars picked or a cell clicked, the pointer
# on a cell, an area typed. Positions are logical pixels from the window's top-left corner;
# with QT_SCALE_FACTOR=2 in the environment the pictures are taken on a screen scaled by 2.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-docs/screenshots}
mkdir -p "$out"
scale=${QT_SCALE_FACTOR:-1}

# xdotool's move to logical pixel (x, y) of the window, and a left click there.
at() { echo "search --name ^Varavezu$ mousemove --window %1 $(($1 * scale)) $(($2 * scale))"; }
click() { echo "$(at "$1" "$2") click 1"; }
# Keys typed into the window, which takes the keyboard first.
typed() { echo "search --name ^Varavezu$ windowfocus --sync %1 type --delay 30 $1"; }

# The toolbar buttons' centres: 梁钢筋表 66, 梁配筋率表 145, 板钢筋表 223, 体积配箍率 303, 锚固长度 381,
# 配筋选择 454.

shot() {
    local name=$1
    shift
    scripts/screenshot "$out/$name.png" "$build" "$@"
    echo "$out/$name.png"
}

# Two arrangements picked (4φ20, 2φ16), the pointer on 3φ25.
shot beam-bars "$(click 213 207)" "$(click 115 170)" "$(at 165 244)"
# The same picks carried over to the beam ratio page, the pointer on b 450, h 400.
shot beam-ratio "$(click 213 207)" "$(click 115 170)" "$(click 145 16)" "$(at 290 190)"
# φ12 @ 100 and φ16 @ 150 picked, the pointer on φ20 @ 125.
shot slab-bars "$(click 223 16)" "$(click 196 133)" "$(click 320 170)" "$(at 258 207)"
# The cell b 500, h 550 clicked.
shot stirrups "$(click 303 16)" "$(click 310 170)"
# The pointer on HRB400, 22 mm.
shot anchorage "$(click 381 16)" "$(at 288 133)"
# 1520 typed where the page puts the keyboard (需要面积), 390 into 每米需要面积, the pointer on
# the third beam answer, 2φ25 + 2φ20.
shot bar-chooser "$(click 454 16)" "$(typed 1520)" "$(click 448 67)" "$(typed 390)" "$(at 104 186)"
