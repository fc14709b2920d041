#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Pictures of each window as a player sees it under openbox, for the README
# (docs/screenshots/ holds copies): on a 1024 x 768 screen the splash and the
# large window in a game with a few cells marked; on 800 x 600 the compact
# window in a game. They land in ARTIFACTS/screenshots/.
#
# Usage: screenshots_test.sh 1024|800 BINGO WINDOW_TOOL ARTIFACTS
set -euo pipefail
screen=$1 bingo=$2 window_tool=$3 artifacts=$4
case $screen in
  1024) screen_height=768 client_height=564 ;;
  800)  screen_height=600 client_height=427 ;;
  *) echo "unknown screen $screen" >&2; exit 2 ;;
esac
tag="screenshots-$screen"
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/form1_screen.sh"
shots="$artifacts/screenshots"
mkdir -p "$shots"

# window_picture ID NAME: the window with its frame, as the screen shows it.
window_picture() {
  local frame; frame=$(xwininfo -id "$1" -children | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
  import -window "$frame" "$shots/$2.png"
  local size; size=$(identify -format '%wx%h' "$shots/$2.png")
  read_geometry "$1"
  (( ${size%x*} >= w && ${size#*x} > h )) || fail "the picture of $2 is $size, smaller than its window with a frame"
}

start_screen "$screen" "$screen_height"
start_window_manager
start_game "$bingo"
splash=$(wait_for_window " " 2300 "the splash")
wait_drawn "$splash" "the splash"
[[ $screen != 1024 ]] || window_picture "$splash" splash

game=$(wait_for_game_window 6000)
read_geometry "$game"
menu_bar=$(( h - client_height ))
choose_menu_item $game_menu_x 0 3 # Game › New
t0=$chosen_at
if [[ $screen == 1024 ]]; then
  for cell in 0 6 12 18 24; do
    read -r cx cy _ _ <<<"$(cell_box $cell $card1_frame)"
    click_client $(( cx + 12 )) $(( cy + 12 ))
    expect_soon 2000 "blue in card 1's cell $cell after its click" "> 300" cell_blue $cell $card1_frame
  done
  by 12000 "board labels shown" "== 2" board_shown
  wait_drawn "$game" "the game window with two numbers called"
  window_picture "$game" form1-game
else
  # The compact window's current number stands at 360,8 (49 x 33).
  compact_number_ink() { window_tool read "$game" "$(client 360 8),49,33=0,128,0~60"; }
  by 10000 "ink of the current number" "> 20" compact_number_ink
  wait_drawn "$game" "the game window with a number called"
  window_picture "$game" frmbingo800-game
fi
end_game
echo "PASS ($tag): screenshots in $shots"
