# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A private Wayland desktop for the end-to-end tests: weston on its headless
# backend with its desktop shell, and ways to see and drive what it shows.
# Source it after e2e_lib.sh, then call start_compositor.
#
# Needs: $input_module (bingo_weston_input.so, which gives the headless
# backend a seat the test drives through a FIFO).
#
# Weston is asked, not guessed at:
#   - where the windows are, their titles and application ids: the
#     "scene-graph" stream of its debug protocol (weston-debug), which lists
#     every view with its role, its place and its opaque region (a Qt
#     window's client area, menu bar included, inside its decoration);
#   - what the output shows: its screenshooter (weston-screenshooter);
#     both need weston's --debug, which lets any client use them;
#   - a view is only there once its surface has a buffer, so a window in the
#     scene graph has been drawn.

readonly wayland_socket=wayland-bingo
compositor_pid=""

# start_compositor WIDTH HEIGHT: sets $output_height; weston on a WIDTH x HEIGHT output, its socket
# in the test's own runtime folder; returns once its desktop shell shows its
# panel. X is out of the game's reach: DISPLAY is unset.
start_compositor() {
  unset DISPLAY
  output_height=$2
  mkdir -p -m 700 "$work/runtime" "$work/shots"
  export XDG_RUNTIME_DIR="$work/runtime"
  mkfifo "$work/input"
  BINGO_WESTON_INPUT="$work/input" spawn weston "$work/weston.log" \
    weston --backend=headless-backend.so --use-pixman --width="$1" --height="$2" \
    --socket="$wayland_socket" --no-config --debug --modules="$input_module"
  compositor_pid=${helper_pids[-1]}
  export WAYLAND_DISPLAY=$wayland_socket
  shell_up() {
    ! ended "$compositor_pid" || fail "weston ended at its start: $(cat "$work/weston.log")"
    [[ -S $XDG_RUNTIME_DIR/$wayland_socket ]] && read_scene && grep -q 'panel for output' "$work/scene.txt"
  }
  wait_until 30000 "weston's desktop shell to show its panel" shell_up >/dev/null
}

# drive COMMAND...: pointer and keys through the test's seat, one command a
# line: "move X Y", "press", "release", "key CODE down|up".
# Weston holds the FIFO open, so a write never waits for a reader.
drive() { printf "%s\n" "$@" >"$work/input"; printf "%s %s\n" "$(now_ms)" "$*" >>"$work/drive.log"; }
# click_at X Y: a click there; the pointer then rests in the output's
# bottom-left corner, away from the cells the screenshots read.
click_at() { drive "move $1 $2" press release "move 0 $(( output_height - 1 ))"; }
readonly key_left_ctrl=29 key_n=49 # evdev codes, linux/input.h
press_ctrl_n() { drive "key $key_left_ctrl down" "key $key_n down" "key $key_n up" "key $key_left_ctrl up"; }

# read_scene: weston's scene graph now, in $work/scene.txt.
read_scene() { bounded $x_call_limit weston-debug scene-graph >"$work/scene.txt" 2>/dev/null; }
# view_box MATCH: "X1 Y1 X2 Y2 OX1 OY1 OX2 OY2" of the first view on the
# output whose heading contains MATCH: the view's corners, then its opaque
# region's (the view's own corners where it has none). Fails if there is
# none. A view is listed from its creation, at 0,0 and on no output, until
# its surface's first buffer maps it.
view_box() {
  awk -v want="$1" '
    function numbers(line) { sub(/->/, " ", line); gsub(/[^-0-9]+/, " ", line); return line }
    function done() { if (inview && mapped) { print box, (opaque != "" ? opaque : box); found = 1; exit } }
    /^\tView / { done(); inview = index($0, want) > 0; mapped = 0; opaque = ""; next }
    inview && /position:/ { box = numbers($0) }
    inview && /opaque:/ { opaque = numbers($0) }
    inview && /^\t\toutputs: / { mapped = 1 }
    /^Layer / { done() }
    END { if (!found) { done(); if (!found) exit 1 } }
  ' "$work/scene.txt" | tr -s ' ' | sed 's/^ //'
}
# shows MATCH: a view on the output whose heading contains MATCH is in the
# scene now.
shows() { read_scene && [[ -n $(view_box "$1") ]]; }
hides() { ! shows "$1"; }
# toplevel TITLE: the heading of the game's top-level window titled TITLE.
toplevel() { echo "top-level window '$1' of org.tarnwick.bingo"; }

# wait_for_view MATCH LIMIT_MS WHAT: returns once a view matching MATCH is
# shown, setting its corners (x1 y1 x2 y2) and its opaque region's (ox1 oy1
# ox2 oy2); fails after LIMIT_MS from the start, or if the program ends first.
wait_for_view() {
  waiting_for "$3"
  until shows "$1"; do
    running || fail "the program ended before $3 appeared"
    (( $(since_start) < $2 )) || fail "no $3 within $2 ms of the start"
    sleep 0.01
  done
  wait_over "$3"
  read -r x1 y1 x2 y2 ox1 oy1 ox2 oy2 <<<"$(view_box "$1")"
}

# shoot FILE: what the output shows, as a PNG file (the screenshooter
# names its own in the current folder).
shoot() {
  rm -f "$work/shots/"*.png
  (cd "$work/shots" && bounded $x_call_limit weston-screenshooter)
  mv "$work/shots/"wayland-screenshot-*.png "$1"
}
wayland_screenshot() { shoot "$artifacts/$1-$tag.png"; }
look() { shoot "$work/now.png"; } # a picture to read pixels from
# pixels_near X Y W H R,G,B: how many pixels of that box of the output, in
# a fresh screenshot, are near that colour: no further from it in RGB, as
# the crow flies, than a quarter of a channel's scale (64 of 255). The
# distance is reckoned here, since ImageMagick's own -fuzz differs between
# its versions (7, on Debian 13, finds black near blue).
pixels_near() {
  look
  convert "$work/now.png" -crop "$3x$4+$1+$2" +repage -depth 8 txt:- |
    awk -F '[(,)]' -v colour="$5" '
      BEGIN { split(colour, wanted, ","); limit = (255 / 4) ^ 2 }
      NR > 1 && ($3 - wanted[1]) ^ 2 + ($4 - wanted[2]) ^ 2 + ($5 - wanted[3]) ^ 2 <= limit { near++ }
      END { print near + 0 }'
}
# On failure, what the output showed.
keep_more_evidence() {
  [[ -n $compositor_pid ]] && ! ended "$compositor_pid" || return 0
  (cd "$work/shots" && timeout 20 weston-screenshooter && mv wayland-screenshot-*.png "$1/screen.png") || true
  [[ ! -e $work/scene.txt ]] || cp "$work/scene.txt" "$1/"
  local pid; pid=$(game_pid)
  [[ -z $pid ]] || timeout 30 gdb -p "$pid" -batch -ex "thread apply all bt" >"$1/game-stacks.txt" 2>&1 || true
}
