# SPDX-FileCopyrightText: 2026 The Tockaloo developers
# SPDX-License-Identifier: MIT
"""What a screen reader finds in a program's window: one line per accessible object of the
process with the given id, "role|name|description|valuetext", as libatspi reads them. The
role is its short name; at-spi2-core 2.56 calls a push button "button", as is done here for
the older ones too."""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def walk(node, depth=0):
    if depth > 8:
        return
    try:
        attributes = node.get_attributes() or {}
    except gi.repository.GLib.Error:
        attributes = {}
    role = node.get_role().value_nick
    print("|".join(["button" if role == "push-button" else role, node.get_name() or "", node.get_description() or "",
                    attributes.get("valuetext", "")]), flush=True)
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            walk(child, depth + 1)


pid = int(sys.argv[1])
desktop = Atspi.get_desktop(0)
for i in range(desktop.get_child_count()):
    application = desktop.get_child_at_index(i)
    if application is not None and application.get_process_id() == pid:
        walk(application)
        sys.exit(0)
sys.exit(1)
