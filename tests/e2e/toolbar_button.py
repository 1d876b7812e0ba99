#!/usr/bin/python3
"""Tells where a toolbar button of a running Varavezu lies, as a screen reader finds it
through AT-SPI: the push button named by its caption ("梁钢筋表" ...), its centre in
the pixels of the screen, so that a test clicks it wherever the toolbar lays it out.

usage: toolbar_button.py CAPTION [--deadline SECONDS]    prints "X Y"; exit status 0 when found
"""

import argparse
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from atspi_tree import children, descendants  # noqa: E402


def button_centre(caption):
    for app in children(Atspi.get_desktop(0)):
        if app.get_name() != "Varavezu":
            continue
        for accessible in descendants(app):
            if accessible.get_role() == Atspi.Role.PUSH_BUTTON and accessible.get_name() == caption:
                box = Atspi.Component.get_extents(accessible, Atspi.CoordType.SCREEN)
                if box.width > 0 and box.height > 0:
                    return box.x + box.width // 2, box.y + box.height // 2
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("caption")
    parser.add_argument("--deadline", type=float, default=5.0, help="seconds to wait for the button")
    args = parser.parse_args()
    deadline = time.monotonic() + args.deadline
    while True:
        try:
            centre = button_centre(args.caption)
        except GLib.Error:
            centre = None  # the tree is still being built
        if centre is not None:
            print(*centre)
            return 0
        if time.monotonic() > deadline:
            print(f"FAIL: no toolbar button '{args.caption}' (waited {args.deadline} s)")
            return 1
        time.sleep(0.05)


if __name__ == "__main__":
    raise SystemExit(main())
