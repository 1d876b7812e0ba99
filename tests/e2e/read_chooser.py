#!/usr/bin/python3
"""Reads the bar chooser page of a running Varavezu through AT-SPI, as a screen reader
does, after 1520 was typed on the X server's keyboard where the page put it.

Finds the tables "梁配筋方案" and "板配筋方案" and the inputs by their accessible names:
the boxes 需要面积, 梁宽, 每米需要面积 and 板厚 by their own names, the selectors by the
labels 位置:, 排数:, 保护层厚度: and 箍筋直径: that they are labelled by (a selector's name
is the entry it shows). Checks what the inputs hold, reads the beam table's first page and
checks every cell against the arrangements worked out here on their own (1520 mm² at the
bottom of a 250 beam, one layer, cover 20 to φ8 stirrups), gives the keyboard to
每米需要面积, types 1520 there with
xdotool and checks the slab table the same way, moves the pointer onto the first
answer and reads its explanation in 查询结果. Last, only the chooser's cells may say
that they are showing.

usage: read_chooser.py [--deadline SECONDS]    exit status 0 when every check passed
"""

import argparse
import math
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from atspi_tree import children, descendants, find_application, wait_for  # noqa: E402

PI = 3.14159265
BEAM_DIAMETERS = [12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40]
SLAB_SPACINGS = [70, 75, 80, 90, 100, 110, 120, 125, 130, 140, 150, 160, 170, 175, 180, 190, 200]
SLAB_DIAMETERS = [6, 8, 10, 12, 14, 16, 18, 20, 22, 25]
BEAM_TABLE, SLAB_TABLE = "梁配筋方案", "板配筋方案"
BEAM_TITLES, SLAB_TITLES = ["配筋", "面积", "超配", "梁宽"], ["配筋", "每米面积", "超配"]
ROWS = 11  # the titles and ten answers


def term_area(n, d):
    """n bars of d mm, in mm² made whole (halves to even, as Python's round)."""
    return round(PI * d * d / 4 * n) if n else 0


def layer_width(n1, d1, n2, d2, cover, stirrup, top):
    """The least width of a beam that takes the bars in one layer inside the stirrups."""
    spacing = max(30, 1.5 * d1) if top else max(25, d1)
    return 2 * max(cover + stirrup, d1) + n1 * d1 + n2 * d2 + (n1 + n2 - 1) * spacing


def excess(area, needed):
    return f"+{100 * (area - needed) / needed:.1f}%"


def beam_rows(needed, width, cover=20, stirrup=8, top=False):
    """The first ten rows of the beam table: two to twenty bars, the larger at the corners,
    a second diameter one of the two next below, laid symmetric (no odd count of larger
    bars with an even total); the least area first, then fewer bars, the larger bars, more
    of them and the larger second diameter. The width shown is made whole upwards."""
    found = []
    for i, d1 in enumerate(BEAM_DIAMETERS):
        for n1 in range(2, 21):
            terms = [(0, 0)] + [(n2, BEAM_DIAMETERS[i - k]) for k in (1, 2) if i >= k for n2 in range(1, 21 - n1)]
            for n2, d2 in terms:
                if n1 % 2 == 1 and (n1 + n2) % 2 == 0:
                    continue
                area = term_area(n1, d1) + term_area(n2, d2)
                least = layer_width(n1, d1, n2, d2, cover, stirrup, top)
                if area >= needed and least <= width:
                    text = f"{n1}φ{d1}" + (f" + {n2}φ{d2}" if n2 else "")
                    cells = [text, str(area), excess(area, needed), str(math.ceil(least))]
                    found.append(((area, n1 + n2, -d1, -n1, -d2), cells))
    found.sort()
    return [[str(rank + 1)] + cells for rank, (_, cells) in enumerate(found[:10])]


def slab_rows(needed):
    """The first ten rows of the slab table of a slab of 120: 70 to 200 mm, the least area
    first, then the wider spacing."""
    found = []
    for d in SLAB_DIAMETERS:
        for s in SLAB_SPACINGS:
            area = round(1000 * PI * d * d / (4 * s))
            if area >= needed:
                found.append(((area, -s, d), [f"φ{d}@{s}", str(area), excess(area, needed)]))
    found.sort()
    return [[str(rank + 1)] + cells for rank, (_, cells) in enumerate(found[:10])]


def showing(accessible):
    return accessible.get_state_set().contains(Atspi.StateType.SHOWING)


def shown_by_name(app, name, roles):
    """The accessible of one of the roles named so that is on the screen."""
    for accessible in descendants(app):
        if accessible.get_role() in roles and accessible.get_name() == name and showing(accessible):
            return accessible
    return None


def selector_labelled(app, label):
    """The selector on the screen that the label of this text labels."""
    for accessible in descendants(app):
        if accessible.get_role() != Atspi.Role.COMBO_BOX or not showing(accessible):
            continue
        for relation in accessible.get_relation_set():
            if relation.get_relation_type() != Atspi.RelationType.LABELLED_BY:
                continue
            if any(relation.get_target(i).get_name() == label for i in range(relation.get_n_targets())):
                return accessible
    return None


def text_of(accessible):
    return Atspi.Text.get_text(accessible, 0, Atspi.Text.get_character_count(accessible))


def table_rows(table, columns):
    """The table's titles and rows of cell names, once it has all its cells."""
    Atspi.Accessible.clear_cache(table)
    if Atspi.Table.get_n_rows(table) != ROWS or Atspi.Table.get_n_columns(table) != columns:
        return None
    return [[Atspi.Table.get_accessible_at(table, r, c).get_name() for c in range(columns)] for r in range(ROWS)]


def expect_rows(table, name, titles, expected, deadline):
    """Reads the table until its first row is the one expected, then checks every cell."""
    columns = len(titles) + 1

    def answered():
        rows = table_rows(table, columns)
        return rows if rows is not None and rows[1] == expected[0] else None

    rows = wait_for(deadline, f"'{name}' shows no answer {expected[0]}", answered)
    problems = []
    if rows[0][1:] != titles:
        problems.append(f"'{name}' is titled {rows[0][1:]}, expected {titles}")
    for row, want in zip(rows[1:], expected):
        if row != want:
            problems.append(f"'{name}' reads the row {row}, expected {want}")
    for problem in problems:
        print("FAIL:", problem)
    print(f"read {ROWS} x {columns} cells of '{name}': {'all as expected' if not problems else 'not as expected'}")
    return not problems


def expect_text(accessible, what, expected, deadline):
    seen = wait_for(deadline, f"{what} holds no '{expected}'",
                    lambda: text_of(accessible) if text_of(accessible) == expected else None)
    print(f"{what}: '{seen}'")


def type_keys(text):
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)


def only_chooser_cells_showing(app):
    counts = {}
    for table in (a for a in descendants(app) if a.get_role() == Atspi.Role.TABLE):
        Atspi.Accessible.clear_cache(table)
        shown = sum(
            1
            for r in range(Atspi.Table.get_n_rows(table))
            for c in range(Atspi.Table.get_n_columns(table))
            if showing(Atspi.Table.get_accessible_at(table, r, c)))
        counts[table.get_name()] = shown
    print(f"cells showing by table: {counts}")
    expected = {name: {BEAM_TABLE: ROWS * 5, SLAB_TABLE: ROWS * 4}.get(name, 0) for name in counts}
    if len(counts) != 8 or counts != expected:
        print(f"FAIL: of the 8 tables of the six pages, only the chooser's cells may be showing: {expected}")
        return False
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--deadline", type=float, default=15.0, help="seconds to wait for the program")
    args = parser.parse_args()
    deadline = time.monotonic() + args.deadline

    # The arithmetic here, against answers worked out by hand.
    assert beam_rows(1520, 250)[0] == ["1", "4φ22", "1521", "+0.1%", "219"]
    assert beam_rows(1520, 250)[3] == ["4", "2φ28 + 1φ22", "1612", "+6.1%", "190"]
    assert slab_rows(1520)[0] == ["1", "φ14@100", "1539", "+1.2%"]

    app = wait_for(deadline, "no application 'Varavezu' on the accessibility desktop", find_application)
    boxes = (Atspi.Role.TEXT, Atspi.Role.ENTRY, Atspi.Role.PASSWORD_TEXT)
    tables = (Atspi.Role.TABLE,)
    beam = wait_for(deadline, f"no table '{BEAM_TABLE}' on the screen", lambda: shown_by_name(app, BEAM_TABLE, tables))
    slab = wait_for(deadline, f"no table '{SLAB_TABLE}' on the screen", lambda: shown_by_name(app, SLAB_TABLE, tables))
    area, width, slab_area, thickness = (wait_for(deadline, f"no box named '{name}' on the screen",
                                                  lambda name=name: shown_by_name(app, name, boxes))
                                         for name in ("需要面积", "梁宽", "每米需要面积", "板厚"))
    position, layers, cover, stirrup = (wait_for(deadline, f"no selector labelled '{label}' on the screen",
                                                 lambda label=label: selector_labelled(app, label))
                                        for label in ("位置:", "排数:", "保护层厚度:", "箍筋直径:"))

    ok = True
    expect_text(area, "需要面积, typed where the page put the keyboard", "1520", deadline)
    expect_text(width, "梁宽", "250", deadline)
    expect_text(slab_area, "每米需要面积", "", deadline)
    expect_text(thickness, "板厚", "120", deadline)
    for selector, entry in ((position, "下部"), (layers, "一排"), (cover, "20"), (stirrup, "8")):
        if selector.get_name() != entry:
            print(f"FAIL: the selector shows '{selector.get_name()}', expected '{entry}'")
            ok = False
    ok = expect_rows(beam, BEAM_TABLE, BEAM_TITLES, beam_rows(1520, 250), deadline) and ok

    if not Atspi.Component.grab_focus(slab_area):
        raise SystemExit("FAIL: 每米需要面积 does not take the keyboard")
    wait_for(deadline, "每米需要面积 does not have the keyboard",
             lambda: True if slab_area.get_state_set().contains(Atspi.StateType.FOCUSED) else None)
    type_keys("1520")
    ok = expect_rows(slab, SLAB_TABLE, SLAB_TITLES, slab_rows(1520), deadline) and ok

    first = Atspi.Table.get_accessible_at(beam, 1, 1)
    box = Atspi.Component.get_extents(first, Atspi.CoordType.SCREEN)
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2)], check=True)
    result = wait_for(deadline, "no box named '查询结果' on the screen",
                      lambda: shown_by_name(app, "查询结果", boxes))
    expect_text(result, "查询结果 under the pointer", "4φ22 = 1521  超配0.1%  梁宽≥219  as=39  11.92kg/m", deadline)

    ok = only_chooser_cells_showing(app) and ok
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
