# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Where Form1's controls stand on the screen, in pixels from the window's
# top-left (the client area starts below the menu bar), worked out by hand
# from the window's design, and ways to read and click them.
#
# Needs: $game (the window id), $menu_bar (its height), $window_tool.

# open_form1_on_a_desktop START: a 1024 x 768 screen with openbox and a
# sound server, as a player's desktop has; the game started by START
# (start_game or start_game_traced); sets $game and $menu_bar once Form1
# is up and drawn.
open_form1_on_a_desktop() {
  start_screen 1024 768
  start_window_manager
  start_sound_server
  "$1" "$bingo"
  game=$(wait_for_window "$title" 8000 "the game window")
  wait_drawn "$game" "the game window"
  read_geometry "$game"
  menu_bar=$(( h - 564 ))
}

# client X Y: a point of the client area, as the window sees it.
client() { echo "$1,$(( $2 + menu_bar ))"; }

click_client() { xdotool mousemove --window "$game" "$1" $(( $2 + menu_bar )) click 1; }

# The open menu's popup, if one is shown: its id (the game's one shown
# window besides $game).
shown_popup() {
  local ids
  ids=$(xdotool search --onlyvisible --class '^bingo$' 2>/dev/null | grep -vx "$game") || return 1
  tail -n 1 <<<"$ids"
}
no_popup() { ! shown_popup >/dev/null; }
# The menu title at X is drawn in black while its menu can be opened, grey
# while it is disabled.
menu_enabled() {
  (( $(window_tool read "$game" "$(( $1 - 18 )),2,36,$(( menu_bar - 4 ))=0,0,0~40") > 5 ))
}

# Opens the menu whose title stands at X in the menu bar and clicks item
# INDEX of COUNT in the popup that opens (items are of equal height); returns
# once the popup has closed, its command done. $chosen_at is the time the
# item was clicked.
choose_menu_item() {
  local title_x=$1 index=$2 count=$3 popup px py pw ph
  xdotool mousemove --window "$game" "$title_x" $(( menu_bar / 2 )) click 1
  wait_until 10000 "a menu open at $title_x in the menu bar" shown_popup >/dev/null
  popup=$(shown_popup)
  wait_drawn "$popup" "the menu at $title_x"
  read -r px py pw ph <<<"$(geometry_of "$popup")"
  chosen_at=$(now_ms)
  xdotool mousemove $(( px + pw / 2 )) $(( py + ph * (2 * index + 1) / (2 * count) )) click 1
  wait_until 10000 "the menu at $title_x closed after its item $index was clicked" no_popup >/dev/null
}
readonly game_menu_x=20 options_menu_x=66

# Board label k (number k + 1): five columns of fifteen; white when shown.
board_shown() {
  local k points=()
  for k in $(seq 0 74); do
    points+=("$(( 688 + 8 + 32 * (k / 15) + 2 )),$(( 16 + 48 + 32 * (k % 15) + 2 + menu_bar ))")
  done
  "$window_tool" read "$game" "${points[@]}" | grep -c '^255 255 255$' || true
}

# Pixels of a colour in a box of the client area: X Y W H R,G,B.
pixels_of() { "$window_tool" read "$game" "$(client "$1" "$2"),$3,$4=$5~60"; }

current_number_ink() { pixels_of 416 16 49 33 0,128,0; }
message_ink() { pixels_of 40 8 289 41 192,0,0; }
# Cell i of a card frame at FRAME_X,FRAME_Y: five columns of five.
cell_box() { echo $(( $2 + 16 + 40 * ($1 / 5) )) $(( $3 + 56 + 32 * ($1 % 5) )) 25 25; }
readonly computer_frame="16 64" card1_frame="240 64"
cell_ink() { pixels_of $(cell_box "$1" "$2" "$3") 0,0,0; }            # black digits
cell_blue() { pixels_of $(cell_box "$1" "$2" "$3") 0,0,255; }
cell_white() { pixels_of $(cell_box "$1" "$2" "$3") 255,255,255; }
demo_square_blue() {
  pixels_of $(( 56 + 8 + 24 * ($1 / 5) + 3 )) $(( 416 + 16 + 24 * ($1 % 5) + 3 )) 10 10 0,0,255
}
readonly pause_button="120 328" bingo_button="120 384"
