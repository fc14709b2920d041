#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real game on a private 1024 x 768 Xvfb screen, started as a desktop
# would start it, with Form1's client area compared pixel for pixel:
#   - under a dark desktop theme (Qt's GTK theme with Adwaita's dark variant)
#     it looks exactly as it does with no theme at all;
#   - Qt's own options reach Qt: "-style fusion" draws the frames in
#     another style, and an option Qt does not know is ignored.
# The client areas go to ARTIFACTS.
#
# Usage: look_test.sh BINGO WINDOW_TOOL ARTIFACTS
set -euo pipefail
bingo=$1 window_tool=$2 artifacts=$3
tag=look
source "$(dirname "$0")/e2e_lib.sh"
start_screen 1024 768

# client_area NAME [ARGUMENTS...]: runs the game (environment as exported),
# saves Form1's client area, below its menu bar, as ARTIFACTS/look-NAME.png.
client_area() {
  local name=$1; shift
  start_game "$bingo" "$@"
  local game; game=$(wait_for_window "$title" 6000 "the game window ($name)")
  wait_drawn "$game" "the game window ($name)"
  read_geometry "$game"
  (( w == 861 )) || fail "the game window ($name) is ${w} wide, not Form1's 861"
  import -window "$game" "$work/$name-window.png"
  convert "$work/$name-window.png" -crop "861x564+0+$(( h - 564 ))" +repage \
    "$artifacts/look-$name.png"
  end_game
}
differing_pixels() { compare -metric AE "$artifacts/look-$1.png" "$artifacts/look-$2.png" null: 2>&1 || true; }

client_area plain
QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark client_area dark-theme
client_area fusion -style fusion
client_area unknown-option --no-such-option

dark=$(differing_pixels plain dark-theme)
(( dark == 0 )) || fail "$dark pixels of the client area change under a dark desktop theme"
fusion=$(differing_pixels plain fusion)
(( fusion > 100 )) || fail "-style fusion changed only $fusion pixels: the option did not reach Qt"
unknown=$(differing_pixels plain unknown-option)
(( unknown == 0 )) || fail "$unknown pixels change with an unknown option"
echo "PASS ($tag): same look under a dark theme; -style reaches Qt ($fusion pixels differ); unknown options ignored"
