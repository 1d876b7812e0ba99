"""What the end-to-end helpers share to walk the running program's accessible tree over
AT-SPI: an accessible's children and descendants, the program's application, and a wait
for the tree to show something."""

import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def children(accessible):
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is not None:
            yield child


def descendants(accessible):
    for child in children(accessible):
        yield child
        yield from descendants(child)


def find_application(name="Varavezu"):
    for app in children(Atspi.get_desktop(0)):
        if app.get_name() == name:
            return app
    return None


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
