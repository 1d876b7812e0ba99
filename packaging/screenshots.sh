#!/usr/bin/env bash
# Takes the README's and the software centre's pictures of the five pages from a build:
# packaging/screenshots.sh [BUILD_DIR]  (writes docs/screenshots/*.png)
# Each page is shown as a user would leave it: bars picked or a cell clicked, the pointer
# on a cell. Positions are pixels from the window's top-left corner.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=docs/screenshots
mkdir -p "$out"
at='search --name ^Varavezu$ mousemove --window %1'

shot() {
    local name=$1
    shift
    scripts/screenshot "$out/$name.png" "$build" "$@"
    echo "$out/$name.png"
}

# Two arrangements picked (4φ20, 2φ16), the pointer on 3φ25.
shot beam-bars "$at 213 207 click 1" "$at 115 170 click 1" "$at 165 244"
# The same picks carried over to the beam ratio page, the pointer on b 450, h 400.
shot beam-ratio "$at 213 207 click 1" "$at 115 170 click 1" "$at 145 16 click 1" "$at 290 190"
# φ12 @ 100 and φ16 @ 150 picked, the pointer on φ20 @ 125.
shot slab-bars "$at 240 16 click 1" "$at 196 133 click 1" "$at 320 170 click 1" "$at 258 207"
# The cell b 500, h 550 clicked.
shot stirrups "$at 340 16 click 1" "$at 310 170 click 1"
# The pointer on HRB400, 22 mm.
shot anchorage "$at 430 16 click 1" "$at 288 133"
