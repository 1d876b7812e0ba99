#!/usr/bin/python3
"""Reads the beam bar table of a running Varavezu through AT-SPI, as a screen reader
does, and checks every cell against areas computed here on their own.

Finds the application "Varavezu" on the accessibility desktop, waits (up to the
deadline) for the beam bar page's 176 cells, and checks the 15 diameter and 10 count
headers and all 150 areas: each data cell's name ("φ 20, n 4") must agree with the
headers in its row and column on the screen, and its text with the area of n bars of
d mm. Then it presses the forward arrow through its accessible action and checks the
second page (11 to 20 bars) the same way.

usage: read_cells.py [--deadline SECONDS]    exit status 0 when every check passed
"""

import argparse
import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

DIAMETERS = [6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 30, 32, 36, 40]
PI = 3.14159265
DATA_NAME = re.compile(r"^φ (\d+), n (\d+)$")
CELL_COUNT = 16 * 11


def area(d, n):
    """Area in mm² of n bars of d mm, rounded to the nearest whole number."""
    return round(d * (n * PI * d) / 4)


class Cell:
    def __init__(self, accessible):
        self.name = accessible.get_name()
        self.text = Atspi.Text.get_text(accessible, 0, -1)
        box = Atspi.Component.get_extents(accessible, Atspi.CoordType.WINDOW)
        self.x, self.y = box.x, box.y


def children(accessible):
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is not None:
            yield child


def find_application(name):
    desktop = Atspi.get_desktop(0)
    for app in children(desktop):
        if app.get_name() == name:
            return app
    return None


def descendants(accessible):
    for child in children(accessible):
        yield child
        yield from descendants(child)


def beam_bar_frame(app):
    """The page frame whose corner cell is named by the beam bar table's labels."""
    for accessible in descendants(app):
        if accessible.get_role() == Atspi.Role.TEXT and accessible.get_name() == "φ/n":
            return accessible.get_parent()
    return None


def text_children(frame):
    return [child for child in children(frame) if child.get_role() == Atspi.Role.TEXT]


def wait_for(deadline, what, attempt):
    """Calls attempt() every 50 ms until it gives something other than None."""
    while True:
        try:
            result = attempt()
        except GLib.Error:
            result = None  # the tree is still being built
        if result is not None:
            return result
        if time.monotonic() > deadline:
            raise SystemExit(f"FAIL: {what} (deadline passed)")
        time.sleep(0.05)


def read_cells(frame):
    """The frame's cells once all 176 are there, else None."""
    Atspi.Accessible.clear_cache(frame)
    cells = [Cell(accessible) for accessible in text_children(frame)]
    return cells if len(cells) == CELL_COUNT else None


def row_headers(cells):
    """The diameter headers, top to bottom."""
    return sorted((c for c in cells if c.name == "φ"), key=lambda c: c.y)


def column_headers(cells):
    """The count headers, left to right."""
    return sorted((c for c in cells if c.name == "n"), key=lambda c: c.x)


def check_table(cells, counts):
    """Every problem found in the table read, given the counts its columns should show."""
    problems = []
    row_headers_read = row_headers(cells)
    column_headers_read = column_headers(cells)
    if [h.text for h in row_headers_read] != [str(d) for d in DIAMETERS]:
        problems.append(f"row headers read {[h.text for h in row_headers_read]}")
    if [h.text for h in column_headers_read] != [str(n) for n in counts]:
        problems.append(f"column headers read {[h.text for h in column_headers_read]}")
    row_top = {int(h.text): h.y for h in row_headers_read if h.text.isdigit()}
    column_left = {int(h.text): h.x for h in column_headers_read if h.text.isdigit()}

    seen = set()
    for cell in cells:
        match = DATA_NAME.match(cell.name)
        if not match:
            continue
        d, n = int(match.group(1)), int(match.group(2))
        seen.add((d, n))
        if cell.y != row_top.get(d) or cell.x != column_left.get(n):
            problems.append(f"cell '{cell.name}' at ({cell.x}, {cell.y}) is not in the row of {d} and the column of {n}")
        if cell.text != str(area(d, n)):
            problems.append(f"cell '{cell.name}' reads '{cell.text}', expected {area(d, n)}")
    expected = {(d, n) for d in DIAMETERS for n in counts}
    if seen != expected:
        problems.append(f"data cells missing: {sorted(expected - seen)}, unexpected: {sorted(seen - expected)}")
    return problems


def press(frame, name):
    for accessible in children(frame):
        # A usable arrow's one action is its press.
        if accessible.get_role() == Atspi.Role.PUSH_BUTTON and accessible.get_name() == name:
            if Atspi.Action.get_n_actions(accessible) == 1:
                return Atspi.Action.do_action(accessible, 0)
    raise SystemExit(f"FAIL: no button '{name}' that can be pressed")


def read_page(frame, counts, deadline):
    """Reads the table until its headers show the counts, then checks it."""
    def page_shown():
        cells = read_cells(frame)
        if cells is None or [h.text for h in column_headers(cells)] != [str(n) for n in counts]:
            return None
        return cells

    cells = wait_for(deadline, f"the table with the counts {counts[0]} to {counts[-1]}", page_shown)
    problems = check_table(cells, counts)
    for problem in problems:
        print("FAIL:", problem)
    data_cells = sum(1 for c in cells if DATA_NAME.match(c.name))
    print(f"read {len(cells)} cells, {data_cells} data cells, counts {counts[0]} to {counts[-1]}: "
          f"{'all as expected' if not problems else f'{len(problems)} problem(s)'}")
    return not problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--deadline", type=float, default=15.0, help="seconds to wait for the program")
    args = parser.parse_args()
    deadline = time.monotonic() + args.deadline

    # The table's own formula, against values of the printed table.
    assert [area(6, 1), area(20, 4), area(25, 3), area(40, 10), area(40, 11)] == [28, 1257, 1473, 12566, 13823]

    app = wait_for(deadline, "no application 'Varavezu' on the accessibility desktop",
                   lambda: find_application("Varavezu"))
    frame = wait_for(deadline, "no beam bar table in the application", lambda: beam_bar_frame(app))
    ok = read_page(frame, list(range(1, 11)), deadline)
    press(frame, "后一页")
    ok = read_page(frame, list(range(11, 21)), deadline) and ok
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
