#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real game at QT_SCALE_FACTOR=2 on a private Xvfb screen: the splash
# shows its picture painted at twice the size, pixel for pixel (not the 1x
# picture with each pixel doubled), and the game window offers the window
# manager a 64-pixel icon besides the 32-pixel one.
#
# Usage: sharp_pictures_test.sh BINGO WINDOW_TOOL PICTURES_DIR ARTIFACTS
set -euo pipefail
bingo=$1 window_tool=$2 pictures=$3 artifacts=$4
tag=scale2
source "$(dirname "$0")/e2e_lib.sh"

start_screen 1024 768
export QT_SCALE_FACTOR=2
start_game "$bingo"
splash=$(wait_for_window " " 2300 "the splash")
read_geometry "$splash"
(( w == 892 && h == 546 )) || fail "the splash is ${w}x$h at scale 2, not 892x546"
wait_drawn "$splash" "the splash"
screenshot splash
# The picture stands at the client area's top left; its lowest rows are cut off.
shown_height=$(( h < 556 ? h : 556 ))
import -window root -crop "330x$shown_height+$x+$y" +repage "$work/shown.png"
convert "$pictures/splash@2x.png" -crop "330x$shown_height+0+0" +repage "$work/painted.png"
differing=$(compare -metric AE "$work/shown.png" "$work/painted.png" null: 2>&1 || true)
(( differing == 0 )) || fail "$differing pixels of the splash picture differ from the 2x painting"

game=$(wait_for_window "$title" 6000 "the game window")
icons=$(xprop -id "$game" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
[[ $icons == *"Icon (64 x 64)"* && $icons == *"Icon (32 x 32)"* ]] ||
  fail "the game window's icons are ${icons:-none}, not 32 and 64 pixels"
end_game
echo "PASS ($tag): the splash picture is the 2x painting; window icons: $icons"
