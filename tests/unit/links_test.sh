#!/usr/bin/env bash
# What links what.
#   links_test.sh PROGRAM...
#       The logic and its unit tests know nothing of widgets: no unit test program needs
#       Qt's Widgets or Gui library.
#   links_test.sh --apart LIBRARY OTHER LINKS
#       Two pages kept apart: the static library LIBRARY uses no symbol that the static
#       library OTHER defines, and OTHER is not among LINKS, the libraries that LIBRARY
#       links as CMake lists them (separated by ";").
set -euo pipefail

# The C++ names of the symbols an archive defines or uses: nm's "<address> <type> <name>"
# and "U <name>" lines, without the lines that name each member.
defined_symbols() { nm -C --defined-only "$1" 2>/dev/null | sed -n 's/^[0-9a-f]* [A-Za-z] //p' | sort -u; }
used_symbols() { nm -C --undefined-only "$1" 2>/dev/null | sed -n 's/^ *U //p' | sort -u; }

if [[ "${1:-}" == "--apart" ]]; then
    (($# == 4)) || { echo "usage: $0 --apart LIBRARY OTHER LINKS" >&2; exit 2; }
    library=$2 other=$3 links=$4
    status=0
    other_name=$(basename "$other" .a)
    other_name=${other_name#lib}
    if tr ';' '\n' <<<"$links" | grep -Fxq "$other_name"; then
        echo "$(basename "$library") links $other_name"
        status=1
    fi
    shared=$(comm -12 <(used_symbols "$library") <(defined_symbols "$other"))
    if [[ -n "$shared" ]]; then
        echo "$(basename "$library") uses what $(basename "$other") defines:"
        echo "$shared"
        status=1
    fi
    exit $status
fi

status=0
for program in "$@"; do
    needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
    if grep -Eq '^libQt6(Widgets|Gui)\.' <<<"$needed"; then
        echo "$(basename "$program") needs $(grep -E '^libQt6(Widgets|Gui)\.' <<<"$needed" | tr '\n' ' ')"
        status=1
    fi
done
exit $status
