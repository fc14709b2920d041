#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real game on native Wayland, as a desktop session starts it
# (QT_QPA_PLATFORM=wayland, no X display): weston on its headless backend
# with its desktop shell, an output WIDTH x HEIGHT, and a seat whose pointer
# and keys the test drives. A player sees the splash (446 x 273, bare: no
# title bar; titled blank, under the game's application id), then the game
# window the output's width chooses, with the splash gone; Game › New deals
# the cards; a click on a cell of card 1 marks it blue; in Form1, Ctrl+N
# deals afresh, the mark gone; the close box that Qt draws on the window
# ends the program with status 0. The compositor places the windows itself:
# a Wayland client cannot learn where it stands, only the output's size.
#
# Usage: wayland_test.sh WIDTH HEIGHT Form1|frmBingo800 BINGO WINDOW_TOOL INPUT_MODULE ARTIFACTS
set -euo pipefail
output_width=$1 height=$2 expected=$3 bingo=$4 window_tool=$5 input_module=$6 artifacts=$7
# The client area below the menu bar, and card 1's frame in it.
case $expected in
  Form1)       client_width=861 client_height=564 card1_frame="240 64" ;;
  frmBingo800) client_width=633 client_height=427 card1_frame="216 48" ;;
  *) echo "unknown window $expected" >&2; exit 2 ;;
esac
readonly splash_width=446 splash_height=273
tag="wayland-$output_width"
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/wayland_lib.sh"

start_compositor "$output_width" "$height"
start_game env QT_QPA_PLATFORM=wayland "$bingo"

wait_for_view "$(toplevel " ")" 4000 "the splash"
splash_seen=$(since_start)
(( ox2 - ox1 == splash_width && oy2 - oy1 == splash_height )) ||
  fail "the splash's client area is $(( ox2 - ox1 ))x$(( oy2 - oy1 ))"
(( x2 - x1 == splash_width && y2 - y1 == splash_height )) ||
  fail "the splash is $(( x2 - x1 ))x$(( y2 - y1 )) with its decoration: a title bar on a splash"
wayland_screenshot splash

wait_for_view "$(toplevel "$title")" 8000 "the game window"
game_seen=$(since_start)
(( game_seen >= 2000 )) || fail "the game window came $game_seen ms after the start, cutting the splash short"
menu_bar=$(( oy2 - oy1 - client_height ))
(( ox2 - ox1 == client_width && menu_bar >= 10 && menu_bar <= 40 )) ||
  fail "the game window's client area is $(( ox2 - ox1 ))x$(( oy2 - oy1 )), not $expected's" \
       "${client_width}x$client_height below a menu bar"
wait_until 3000 "the splash gone once the game window is up" hides "$(toplevel " ")" >/dev/null
wayland_screenshot game-window

# A point X,Y of the client area below the menu bar, on the output.
on_output() { echo $(( ox1 + $1 )) $(( oy1 + menu_bar + $2 )); }
cell_ink() { read -r cx cy cw ch <<<"$(cell_box "$1" $card1_frame)"; pixels_near $(on_output "$cx" "$cy") "$cw" "$ch" 0,0,0; }
cell_blue() { read -r cx cy cw ch <<<"$(cell_box "$1" $card1_frame)"; pixels_near $(on_output "$cx" "$cy") "$cw" "$ch" 0,0,255; }
# Cell i of a card frame at FRAME_X,FRAME_Y: five columns of five (25 x 25).
cell_box() { echo $(( $2 + 16 + 40 * ($1 / 5) )) $(( $3 + 56 + 32 * ($1 % 5) )) 25 25; }
readonly marked_cell=6

# Game › New: the menu opens as a popup by the Game title; New is its first
# item of three.
expect "digits in card 1's first cell before any game" "$(cell_ink 0)" "== 0"
click_at $(( ox1 + 20 )) $(( oy1 + menu_bar / 2 ))
popup_heading="role xdg_popup"
wait_until 10000 "the Game menu open" shows "$popup_heading" >/dev/null
cp "$work/scene.txt" "$work/scene-popup.txt"
read -r px1 py1 px2 py2 _ <<<"$(view_box "$popup_heading")"
# As a player does: the pointer moved onto New, and the click once it is
# lit. A hand gives several motions: on Debian 13 (Qt 6.8, weston 14) an
# item is lit by a motion within the menu, not by the pointer's entering it.
item_x=$(( (px1 + px2) / 2 )) item_y=$(( py1 + (py2 - py1) / 6 ))
drive "move $(( item_x - 4 )) $(( item_y - 2 ))"
drive "move $item_x $item_y"
expect_soon 10000 "New lit in the Game menu under the pointer" "> 20" \
  pixels_near $(( item_x - 10 )) $(( item_y - 3 )) 20 6 0,0,128
drive press release
wait_until 10000 "the Game menu closed after New was clicked" hides "$popup_heading" >/dev/null
expect_soon 3000 "digits in card 1's first cell after New" "> 10" cell_ink 0

read -r cx cy _ _ <<<"$(cell_box $marked_cell $card1_frame)"
click_at $(on_output $(( cx + 12 )) $(( cy + 12 )))
expect_soon 3000 "blue in card 1's cell $marked_cell after its click" "> 300" cell_blue $marked_cell
wayland_screenshot marked

if [[ $expected == Form1 ]]; then
  press_ctrl_n
  expect_soon 3000 "blue in card 1's cell $marked_cell after Ctrl+N" "< 50" cell_blue $marked_cell
  expect "digits in card 1's first cell after Ctrl+N" "$(cell_ink 0)" "> 10"
  wayland_screenshot after-ctrl-n
fi

# Qt draws the decoration, weston having none to offer: its close box stands
# 17 pixels in from the right and 15 down from the top.
click_at $(( x2 - 17 )) $(( y1 + 15 ))
waiting_for "the program to end after its close box was clicked"
poll_until 5000 not_running >/dev/null || fail "the program is still running 5 s after its close box was clicked"
status=0
wait "$game_runner_pid" || status=$?
game_runner_pid=""
(( status == 0 )) || fail "the program ended with status $status after its close box was clicked"

echo "PASS ($tag): splash at $splash_seen ms, $expected at $game_seen ms after the start;" \
     "New, a mark$([[ $expected != Form1 ]] || echo ", Ctrl+N") and the close box, on Wayland"
