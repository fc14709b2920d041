#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real game under a window manager players run (openbox; KDE Plasma's
# kwin on X11 with its Breeze decoration; GNOME's mutter on X11, each as its
# session starts it) on a private Xvfb screen, measured from the outside as
# a player's desktop shows it. A window's outer box is its client area plus
# the frame the window manager draws (_NET_FRAME_EXTENTS).
#   placement      on 1024 x 768 the splash is centred by its outer size and
#                  has no task-bar entry: from the first moment it is seen
#                  where the window manager tells frames before mapping
#                  (_NET_REQUEST_FRAME_EXTENTS), else once it has set the
#                  splash's frame; then it stays there. Then Form1 is
#                  centred by its own outer size
#   compact        the same on 800 x 600, with frmBingo800
#   splash-closed  the player closes the splash at once: Form1 still comes
#                  2500 ms after the start, centred by its own outer size
#   choice         on a screen exactly as wide as Form1's outer width (as
#                  measured on a wide screen) Form1 is chosen; on one a
#                  pixel narrower, frmBingo800
# Each window is also checked for the buttons it asks the window manager
# for (_MOTIF_WM_HINTS functions: minimize only with a minimize box,
# maximize never) and for what the window manager then allows
# (_NET_WM_ALLOWED_ACTIONS: minimize where asked, no maximize to a window of
# fixed size; a window manager may take away more, never add these).
#
# Usage: window_manager_test.sh WM MODE BINGO WINDOW_TOOL ARTIFACTS
#   WM: openbox, kwin or mutter
set -euo pipefail
wm_name=$1 mode=$2 bingo=$3 window_tool=$4 artifacts=$5
tag="wm-$wm_name-$mode"
source "$(dirname "$0")/e2e_lib.sh"

read_outer() {
  local info left right top bottom
  info=$(xwininfo -id "$1" 2>/dev/null) || return 1
  frame=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
  [[ $frame =~ ^[0-9]+,[0-9]+,[0-9]+,[0-9]+$ ]] || return 1
  IFS=, read -r left right top bottom <<<"$frame"
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/^ *Width: *//p' <<<"$info")
  h=$(sed -n 's/^ *Height: *//p' <<<"$info")
  ox=$(( x - left )) oy=$(( y - top )) ow=$(( w + left + right )) oh=$(( h + top + bottom ))
}
# Centred within a pixel either way: |2 * ox - (screen - ow)| <= 2.
check_centred() {
  local dx=$(( 2 * ox - (screen_width - ow) )) dy=$(( 2 * oy - (screen_height - oh) ))
  (( ${dx#-} <= 2 && ${dy#-} <= 2 )) ||
    fail "$1: outer box ${ow}x$oh at $ox,$oy (frame $frame) is not centred on ${screen_width}x$screen_height"
}
states_of() { xprop -id "$1" _NET_WM_STATE; }
# check_buttons WHAT ID MINIMIZE FIXED: the window asks for move and close,
# for minimize only if MINIMIZE is 1 (and the window manager then allows
# it), never for maximize; no maximize is allowed to a window of fixed size
# (FIXED 1).
check_buttons() {
  local hints flags functions allowed
  hints=$(xprop -id "$2" _MOTIF_WM_HINTS | sed -n 's/.*= *//p' | tr -d ' ')
  IFS=, read -r flags functions _ <<<"$hints"
  [[ -n $functions ]] && (( flags & 1 && !(functions & 1) )) ||
    fail "$1 leaves its window functions to the window manager (_MOTIF_WM_HINTS $hints)"
  (( (functions & 0x24) == 0x24 )) || fail "$1 cannot be moved or closed (_MOTIF_WM_HINTS $hints)"
  (( (functions & 0x8) == ($3 ? 0x8 : 0) )) ||
    fail "$1 asks for minimize: $(( functions & 0x8 ? 1 : 0 )), expected $3 (_MOTIF_WM_HINTS $hints)"
  (( (functions & 0x10) == 0 )) || fail "$1 asks for a maximize button (_MOTIF_WM_HINTS $hints)"
  allowed=$(xprop -id "$2" _NET_WM_ALLOWED_ACTIONS)
  (( !$3 )) || grep -q _NET_WM_ACTION_MINIMIZE <<<"$allowed" || fail "$1 cannot be minimized: $allowed"
  (( !$4 )) || ! grep -q _NET_WM_ACTION_MAXIMIZE <<<"$allowed" || fail "$1 can be maximized: $allowed"
}

start_framed_game() {
  screen_width=$1 screen_height=$2
  start_screen "$screen_width" "$screen_height"
  start_window_manager "$wm_name"
  start_game "$bingo"
}
# framed_game_window: the game window's id, once it is drawn and the window
# manager has framed it.
framed_game_window() {
  local id; id=$(wait_for_game_window 6000)
  framed() { read_outer "$id"; }
  waiting_for "the game window's frame"
  poll_until 5000 framed >/dev/null || fail "the game window has no frame 5 s after it was drawn"
  echo "$id"
}

# check_splash: the splash centred by its outer box, soon after it is first
# seen where frames cannot be known before mapping, and at once elsewhere;
# then where it stands, looked at ten times over a second; off the task bar.
check_splash() {
  splash=$(wait_for_window " " 2300 "the splash")
  if wm_tells_frames; then
    read_outer "$splash" || fail "the splash has no frame when first seen"
    check_centred "the splash when first seen"
  else
    splash_centred() {
      read_outer "$splash" || return 1
      seen="outer box ${ow}x$oh at $ox,$oy, frame $frame"
      local dx=$(( 2 * ox - (screen_width - ow) )) dy=$(( 2 * oy - (screen_height - oh) ))
      (( ${dx#-} <= 2 && ${dy#-} <= 2 ))
    }
    wait_until 2000 "the splash centred by the frame $wm_name set once it took the window on" \
      splash_centred >/dev/null
  fi
  splash_frame=$frame splash_box="${ow}x$oh at $ox,$oy"
  local first="$ox,$oy"
  states_of "$splash" | grep -q _NET_WM_STATE_SKIP_TASKBAR ||
    fail "the splash would get a task-bar entry: $(states_of "$splash")"
  check_buttons "the splash" "$splash" 0 1
  for _ in $(seq 10); do
    sleep 0.1
    read_outer "$splash" || break # closed after its 2500 ms
    [[ "$ox,$oy" == "$first" ]] || fail "the splash moved from $first to $ox,$oy"
  done
  screenshot splash
}

case $mode in
placement | compact)
  if [[ $mode == placement ]]; then
    start_framed_game 1024 768
    window=Form1 width=861 minimize=1 fixed=0
  else
    start_framed_game 800 600
    window=frmBingo800 width=633 minimize=0 fixed=1
  fi
  check_splash
  game=$(framed_game_window)
  read_outer "$game" || fail "$window has no frame"
  (( w == width )) || fail "the game window is ${w} wide, not $window's $width"
  check_centred "$window"
  ! states_of "$game" | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "$window is kept off the task bar"
  check_buttons "$window" "$game" "$minimize" "$fixed"
  screenshot "$window"
  end_game
  echo "PASS ($tag): $wm_name's first window: frame $wm_frames; on ${screen_width}x$screen_height the splash (outer $splash_box, frame $splash_frame) and $window (outer ${ow}x$oh at $ox,$oy, frame $frame) centred by their outer boxes, the splash off the task bar, buttons as asked"
  ;;
splash-closed)
  start_framed_game 1024 768
  splash=$(wait_for_window " " 2300 "the splash")
  window_tool close "$splash"
  splash_gone() { ! find_window " " >/dev/null; }
  wait_until 1000 "the splash closed by its close box" splash_gone >/dev/null
  game=$(wait_for_window "$title" 6000 "the game window")
  seen=$(since_start)
  (( seen >= 2300 )) || fail "the game window came $seen ms after the start, before the splash's time"
  game=$(framed_game_window)
  read_outer "$game" || fail "Form1 has no frame"
  check_centred "Form1 after the splash was closed early"
  end_game
  echo "PASS ($tag): Form1 centred by its outer box (frame $frame) at $seen ms"
  ;;
choice)
  # A fresh screen, window manager and game for each run.
  next_run() {
    end_game
    stop_everything
    find "$work" -mindepth 1 -delete
  }
  start_framed_game 1024 768
  read_outer "$(framed_game_window)" || fail "Form1 has no frame"
  form1_outer=$ow
  next_run
  for width in "$form1_outer" $(( form1_outer - 1 )); do
    start_framed_game "$width" 700
    game=$(framed_game_window)
    read_outer "$game" || fail "the game window has no frame"
    expected=$(( width == form1_outer ? 861 : 633 ))
    # kwin 6 maximizes a sizeable window as wide as the screen across it,
    # where it has no side borders: Form1 then fills the screen's width.
    (( w == expected )) || {
      (( expected == 861 && w == width )) && states_of "$game" | grep -q _NET_WM_STATE_MAXIMIZED_HORZ
    } || fail "on a screen ${width} wide the game window is $w wide, not $expected (Form1's outer width is $form1_outer; frame $frame, $(states_of "$game"))"
    check_centred "the game window on a screen $width wide"
    if (( expected == 633 )); then check_buttons frmBingo800 "$game" 0 1; else check_buttons Form1 "$game" 1 0; fi
    next_run
  done
  echo "PASS ($tag): Form1 on a screen $form1_outer wide, frmBingo800 on one a pixel narrower, buttons as asked"
  ;;
*) echo "unknown mode $mode" >&2; exit 2 ;;
esac
