#!/usr/bin/env bash
# The logic and its unit tests know nothing of widgets: no unit test program needs Qt's
# Widgets or Gui library. links_test.sh PROGRAM...
set -euo pipefail
status=0
for program in "$@"; do
    needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
    if grep -Eq '^libQt6(Widgets|Gui)\.' <<<"$needed"; then
        echo "$(basename "$program") needs $(grep -E '^libQt6(Widgets|Gui)\.' <<<"$needed" | tr '\n' ' ')"
        status=1
    fi
done
exit $status
