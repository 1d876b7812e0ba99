#!/usr/bin/python3
"""Reads the beam bar table of a running Varavezu through AT-SPI, as a screen reader
does, and checks every cell against areas computed here on their own.

Finds the application "Varavezu" on the accessibility desktop and in it the table
"梁钢筋表", waits (up to the deadline) for its 16 x 11 cells, and checks the 15 diameter
and 10 count headers and all 150 areas: each data cell's name must be the area of n
bars of d mm, where the table gives d as the cell's row header and n as its column
header, and the cell must lie on the screen in the row and column of those headers.
Then it presses the forward arrow through its accessible action and checks the second
page (11 to 20 bars) the same way. Last, it looks at the cells of every table of the
program: only those of the page shown may say that they are showing and visible.

usage: read_cells.py [--deadline SECONDS]    exit status 0 when every check passed
"""

import argparse
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from atspi_tree import children, descendants, find_application, wait_for  # noqa: E402

DIAMETERS = [6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 30, 32, 36, 40]
PI = 3.14159265
TABLE_NAME = "梁钢筋表"
ROWS, COLUMNS = 16, 11


def area(d, n):
    """Area in mm² of n bars of d mm, rounded to the nearest whole number."""
    return round(d * (n * PI * d) / 4)


class Cell:
    def __init__(self, accessible):
        self.name = accessible.get_name()
        box = Atspi.Component.get_extents(accessible, Atspi.CoordType.WINDOW)
        self.x, self.y = box.x, box.y


def beam_bar_table(app):
    """The accessible table named after the beam bar page's table."""
    for accessible in descendants(app):
        if accessible.get_role() == Atspi.Role.TABLE and accessible.get_name() == TABLE_NAME:
            return accessible
    return None


def read_cells(table):
    """The table's cells by (row, column) once it has all of them, else None."""
    Atspi.Accessible.clear_cache(table)
    if Atspi.Table.get_n_rows(table) != ROWS or Atspi.Table.get_n_columns(table) != COLUMNS:
        return None
    return {(r, c): Cell(Atspi.Table.get_accessible_at(table, r, c)) for r in range(ROWS) for c in range(COLUMNS)}


def header_name(header):
    return header.get_name() if header is not None else None


def check_table(table, cells, counts):
    """Every problem found in the table read, given the counts its columns should show."""
    problems = []
    row_headers = [cells[(r, 0)].name for r in range(1, ROWS)]
    column_headers = [cells[(0, c)].name for c in range(1, COLUMNS)]
    if row_headers != [str(d) for d in DIAMETERS]:
        problems.append(f"row headers read {row_headers}")
    if column_headers != [str(n) for n in counts]:
        problems.append(f"column headers read {column_headers}")
    # What a screen reader announces with a cell: the headers of its column and row.
    for c in range(1, COLUMNS):
        announced = header_name(Atspi.Table.get_column_header(table, c))
        if announced != cells[(0, c)].name:
            problems.append(f"column {c} is announced with the header '{announced}'")
    for r in range(1, ROWS):
        announced = header_name(Atspi.Table.get_row_header(table, r))
        if announced != cells[(r, 0)].name:
            problems.append(f"row {r} is announced with the header '{announced}'")

    for r in range(1, ROWS):
        for c in range(1, COLUMNS):
            cell = cells[(r, c)]
            d, n = DIAMETERS[r - 1], counts[c - 1]
            if cell.y != cells[(r, 0)].y or cell.x != cells[(0, c)].x:
                problems.append(f"cell ({r}, {c}) at ({cell.x}, {cell.y}) is not in the row of {d} and the column of {n}")
            if cell.name != str(area(d, n)):
                problems.append(f"cell of {n} bars of {d} mm reads '{cell.name}', expected {area(d, n)}")
    return problems


def showing_cells(app):
    """The number of cells of each table of the application that say they are showing
    or visible, by table name."""
    counts = {}
    for table in (a for a in descendants(app) if a.get_role() == Atspi.Role.TABLE):
        Atspi.Accessible.clear_cache(table)
        shown = 0
        for r in range(Atspi.Table.get_n_rows(table)):
            for c in range(Atspi.Table.get_n_columns(table)):
                states = Atspi.Table.get_accessible_at(table, r, c).get_state_set()
                if states.contains(Atspi.StateType.SHOWING) or states.contains(Atspi.StateType.VISIBLE):
                    shown += 1
        counts[table.get_name()] = shown
    return counts


def check_only_shown_page_showing(app):
    counts = showing_cells(app)
    expected = {name: (ROWS * COLUMNS if name == TABLE_NAME else 0) for name in counts}
    print(f"cells showing by table: {counts}")
    if len(counts) != 8:
        print(f"FAIL: {len(counts)} tables found, expected the 8 of the six pages")
        return False
    if counts != expected:
        print(f"FAIL: only the {ROWS * COLUMNS} cells of '{TABLE_NAME}' may be showing")
        return False
    return True


def press(frame, name):
    for accessible in children(frame):
        # A usable arrow's one action is its press.
        if accessible.get_role() == Atspi.Role.PUSH_BUTTON and accessible.get_name() == name:
            if Atspi.Action.get_n_actions(accessible) == 1:
                return Atspi.Action.do_action(accessible, 0)
    raise SystemExit(f"FAIL: no button '{name}' that can be pressed")


def read_page(table, counts, deadline):
    """Reads the table until its headers show the counts, then checks it."""
    def page_shown():
        cells = read_cells(table)
        if cells is None or [cells[(0, c)].name for c in range(1, COLUMNS)] != [str(n) for n in counts]:
            return None
        return cells

    cells = wait_for(deadline, f"the table with the counts {counts[0]} to {counts[-1]}", page_shown)
    problems = check_table(table, cells, counts)
    for problem in problems:
        print("FAIL:", problem)
    print(f"read {len(cells)} cells of '{TABLE_NAME}', counts {counts[0]} to {counts[-1]}: "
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
    table = wait_for(deadline, f"no table '{TABLE_NAME}' in the application", lambda: beam_bar_table(app))
    ok = read_page(table, list(range(1, 11)), deadline)
    press(table.get_parent(), "后一页")
    ok = read_page(table, list(range(11, 21)), deadline) and ok
    ok = check_only_shown_page_showing(app) and ok
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
