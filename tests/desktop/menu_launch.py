#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Runs a launcher command (gio launch ENTRY) and stays the parent of what it
starts: a launcher forks the program off and leaves it, as a desktop's menu
does. As a child subreaper this process takes the orphaned program in, waits
for it and ends with its status (128 + N if signal N ended it), so a test can
stop it and read how it ended like any program it started itself.

Usage: menu_launch.py LAUNCHER [ARGUMENTS...]"""

import ctypes
import os
import subprocess
import sys

PR_SET_CHILD_SUBREAPER = 36


def main():
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        sys.exit(f"menu_launch: cannot take in orphans: {os.strerror(ctypes.get_errno())}")
    launcher = subprocess.run(sys.argv[1:], check=False)
    if launcher.returncode != 0:
        sys.exit(f"menu_launch: {sys.argv[1]} ended with status {launcher.returncode}")
    status = None
    while True:
        try:
            _, wait_status = os.wait()
        except ChildProcessError:
            break
        if status is None:
            code = os.waitstatus_to_exitcode(wait_status)
            status = 128 - code if code < 0 else code
    if status is None:
        sys.exit(f"menu_launch: {sys.argv[1]} started no program")
    sys.exit(status)


main()
