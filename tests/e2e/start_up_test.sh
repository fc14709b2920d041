#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the real game on a private Xvfb screen and checks what a player
# sees: the splash centred from the start; about 2500 ms after the program
# started, the game window that fits the screen, centred, and the splash
# gone; then the game window's close box ends the program. Screenshots of
# both windows go to ARTIFACTS. There is no window manager, so a window's
# outer size is its client area plus the menu bar.
#
# Usage: start_up_test.sh WIDTH HEIGHT Form1|frmBingo800 BINGO WINDOW_TOOL ARTIFACTS
set -euo pipefail

screen_width=$1 screen_height=$2 expected=$3 bingo=$4 window_tool=$5 artifacts=$6
case $expected in
  Form1)       client_width=861 client_height=564 ;;
  frmBingo800) client_width=633 client_height=427 ;;
  *) echo "unknown window $expected" >&2; exit 2 ;;
esac
readonly splash_width=446 splash_height=273
tag="${screen_width}x${screen_height}"

source "$(dirname "$0")/e2e_lib.sh"

# Centred within half a pixel either way: odd spare room has no middle pixel.
check_centred() {
  local what=$1
  (( ${2#-} <= 1 && ${3#-} <= 1 )) ||
    fail "$what at $x,$y (${w}x$h) is not centred on the ${tag} screen"
}

start_screen "$screen_width" "$screen_height"
start_game "$bingo"

splash=$(wait_for_window " " 2300 "the splash")
splash_seen=$(since_start)
read_geometry "$splash"
(( w == splash_width && h == splash_height )) || fail "splash is ${w}x$h"
check_centred splash $(( 2 * x - (screen_width - w) )) $(( 2 * y - (screen_height - h) ))
xprop -id "$splash" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_UTILITY ||
  fail "the splash is not a tool window, so it would get a task-bar entry"
wait_drawn "$splash" "the splash"
screenshot start-up-splash

game=$(wait_for_window "$title" 6000 "the game window")
game_seen=$(since_start)
(( game_seen >= 2300 && game_seen <= 4000 )) ||
  fail "the game window came $game_seen ms after the start"
read_geometry "$game"
menu_bar=$(( h - client_height ))
(( w == client_width && menu_bar >= 10 && menu_bar <= 40 )) ||
  fail "the game window is ${w}x$h, not $expected's ${client_width}x$client_height below a menu bar"
check_centred "the game window" $(( 2 * x - (screen_width - w) )) $(( 2 * y - (screen_height - h) ))
splash_gone() { ! find_window " " >/dev/null; }
wait_until 500 "the splash gone once the game window is up" splash_gone >/dev/null
wait_drawn "$game" "the game window"
screenshot start-up-game

end_game

peak=$(peak_memory_kib)
echo "PASS ($tag): splash at $splash_seen ms, $expected (${w}x$h at $x,$y) at $game_seen ms" \
     "after the start; peak memory $peak KiB"
