#!/usr/bin/python3
"""Tells which page a running Varavezu shows, as a screen reader finds it through AT-SPI:
the page frames of the main window are named by their toolbar buttons ("梁钢筋表" ...),
and only the frame of the page shown is on the screen.

Waits (up to the deadline) until the one page frame showing is the page named.

usage: shown_page.py PAGE [--deadline SECONDS]    exit status 0 when PAGE is shown
"""

import argparse
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from atspi_tree import children  # noqa: E402

PAGES = ["梁钢筋表", "梁配筋率表", "板钢筋表", "体积配箍率", "锚固长度", "配筋选择"]


def shown_pages():
    """The names of the page frames on the screen, in every window of the program."""
    shown = []
    for app in children(Atspi.get_desktop(0)):
        if app.get_name() != "Varavezu":
            continue
        for window in children(app):
            for frame in children(window):
                if frame.get_name() in PAGES and frame.get_state_set().contains(Atspi.StateType.SHOWING):
                    shown.append(frame.get_name())
    return shown


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("page", choices=PAGES)
    parser.add_argument("--deadline", type=float, default=5.0, help="seconds to wait for the page")
    args = parser.parse_args()
    deadline = time.monotonic() + args.deadline
    shown = []
    while True:
        try:
            shown = shown_pages()
        except GLib.Error:
            shown = []  # the tree is still being built
        if shown == [args.page]:
            return 0
        if time.monotonic() > deadline:
            print(f"FAIL: the pages showing are {shown}, expected ['{args.page}'] (waited {args.deadline} s)")
            return 1
        time.sleep(0.05)


if __name__ == "__main__":
    raise SystemExit(main())
