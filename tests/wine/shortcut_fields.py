#!/usr/bin/env python3
"""Prints the fields of a Windows shortcut (.lnk) that say how it starts its program,
one "name=value" line each: target (the local path of the LinkInfo) and working_dir,
relative_path, arguments, icon_location where the shortcut has them. Read from the
file's own layout, the Shell Link binary format: a 76-byte header with the link
flags, the target's ID list, the LinkInfo, then the strings in a fixed order.

    shortcut_fields.py FILE.lnk
"""
import struct
import sys

HAS_ID_LIST = 0x01
HAS_LINK_INFO = 0x02
IS_UNICODE = 0x80
# The strings that follow the LinkInfo, each present when its flag is set, in this order.
STRINGS = [(0x04, "name"), (0x08, "relative_path"), (0x10, "working_dir"),
           (0x20, "arguments"), (0x40, "icon_location")]


def fields(data):
    header_size, = struct.unpack_from("<I", data, 0)
    if header_size != 0x4C:
        raise ValueError("not a shortcut: header size %#x" % header_size)
    flags, = struct.unpack_from("<I", data, 0x14)
    at = header_size
    if flags & HAS_ID_LIST:
        id_list_size, = struct.unpack_from("<H", data, at)
        at += 2 + id_list_size
    found = {}
    if flags & HAS_LINK_INFO:
        info_size, _, info_flags, _, base_path_offset = struct.unpack_from("<5I", data, at)
        if info_flags & 0x01:  # a volume and a local base path
            end = data.index(b"\0", at + base_path_offset)
            found["target"] = data[at + base_path_offset:end].decode("cp1252")
        at += info_size
    for flag, name in STRINGS:
        if not flags & flag:
            continue
        count, = struct.unpack_from("<H", data, at)
        at += 2
        size = count * 2 if flags & IS_UNICODE else count
        raw = data[at:at + size]
        text = raw.decode("utf-16-le") if flags & IS_UNICODE else raw.decode("cp1252")
        found[name] = text.rstrip("\0")  # Wine counts the string's terminating NUL
        at += size
    return found


if __name__ == "__main__":
    with open(sys.argv[1], "rb") as f:
        for key, value in fields(f.read()).items():
            print("%s=%s" % (key, value))
