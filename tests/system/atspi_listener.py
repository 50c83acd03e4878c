# SPDX-FileCopyrightText: 2026 The Tockaloo developers
# SPDX-License-Identifier: MIT
"""A screen reader's ear: prints every AT-SPI announcement, as libatspi delivers it to
screen readers, until the given number of seconds has passed."""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def heard(event):
    print(f"announcement {event.any_data}", flush=True)


listener = Atspi.EventListener.new(heard)
listener.register("object:announcement")
print("listening", flush=True)
GLib.timeout_add(int(float(sys.argv[1]) * 1000), Atspi.event_quit)
Atspi.event_main()
