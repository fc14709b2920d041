#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader sees of the running game, read over AT-SPI.

  atspi_view.py tree PID
      one line per object of the program's tree that is showing:
      ROLE<tab>NAME<tab>DESCRIPTION<tab>STATES (focused, focusable)
  atspi_view.py listen PID SECONDS
      one line per event the program raises in that time, as soon as it
      comes: EVENT<tab>SOURCE ROLE<tab>SOURCE NAME<tab>WHAT IT CARRIES
"""
import sys

import pyatspi
from gi.repository import GLib


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            return app
    sys.exit(f"no application with process {pid} on the accessibility bus")


def role_of(node):
    # One role, two names: at-spi2-core 2.46 (Debian 12) names the push
    # button "push button", 2.56 (Debian 13) "button". The older name is
    # kept, so that one reading holds on both.
    if node.getRole() == pyatspi.ROLE_PUSH_BUTTON:
        return "push button"
    return node.getRoleName()


def flat(text):
    return " ".join(str(text or "").split())


def tree(pid):
    def walk(node):
        states = node.getState()
        if not states.contains(pyatspi.STATE_SHOWING):
            return
        marks = [name for name, state in (("focused", pyatspi.STATE_FOCUSED),
                                          ("focusable", pyatspi.STATE_FOCUSABLE))
                 if states.contains(state)]
        print("\t".join([role_of(node), flat(node.name), flat(node.description),
                         ",".join(marks)]))
        for child in node:
            if child is not None:
                walk(child)
    for window in application(pid):
        walk(window)


def listen(pid, seconds):
    def heard(event):
        try:
            if event.source.get_process_id() != pid:
                return
            carried = event.any_data if isinstance(event.any_data, str) else event.detail1
            print("\t".join([event.type, role_of(event.source), flat(event.source.name),
                             flat(carried)]), flush=True)
        except Exception:  # an object gone by the time its event is read
            pass
    pyatspi.Registry.registerEventListener(
        heard, "object:property-change:accessible-name", "object:text-changed",
        "object:state-changed:focused", "object:state-changed:showing",
        "object:state-changed:checked")
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    print("listening", flush=True)
    pyatspi.Registry.start()


if __name__ == "__main__":
    if sys.argv[1] == "tree":
        tree(int(sys.argv[2]))
    else:
        listen(int(sys.argv[2]), float(sys.argv[3]))
