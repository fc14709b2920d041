#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real game started where it cannot show itself, or where what it writes
# goes nowhere:
#   no-display   with no display at all, with an X or a Wayland display that
#                nobody serves, with QT_QPA_PLATFORM choosing X11 where only
#                WAYLAND_DISPLAY is set, and with X servers that refuse the
#                client (a screen they lack, a key it lacks, no room for
#                one more client): each time one line saying which
#                display cannot be opened, status 1 and no core file. Where
#                Qt can open one all the same (-display, -platform offscreen)
#                it starts.
#   closed-pipe  while Qt warns (of a style asked for that it lacks), with
#                standard error on a file, then on a pipe whose reader has
#                ended: the game comes up and ends with status 0 when its
#                window is closed.
#   c-locale     with no locale set, or the C locale, which is not UTF-8
#                (a bare root, a job run by cron): the game comes up and
#                ends with status 0, saying nothing of its own; what it
#                prints is at most Qt's own notice that it switched to
#                C.UTF-8 (Qt 6.8 gives one, Qt 6.4 none).
#                docs/translations.md says why.
#
# Usage: start_anywhere_test.sh MODE BINGO WINDOW_TOOL ARTIFACTS
set -euo pipefail
mode=$1 bingo=$(realpath "$2") window_tool=$3 artifacts=$4
tag=$mode
source "$(dirname "$0")/e2e_lib.sh"

readonly refusal_limit_s=20

# An X display that nobody serves: no socket of its number, in the file
# system or in the abstract namespace. Private screens take the lowest free
# numbers, so this one stays free while the test runs.
unserved_x_display() {
  local number
  for number in $(seq 4000 4999); do
    if [[ ! -e /tmp/.X11-unix/X$number ]] && ! grep -q "@/tmp/.X11-unix/X$number\$" /proc/net/unix; then
      echo ":$number"
      return 0
    fi
  done
  fail "no X display number between 4000 and 4999 is free"
}

# refuses WHAT PATTERN COMMAND...: the game started by COMMAND, in an empty
# folder with core files on, ends by itself with status 1, having printed one
# line to standard error that matches PATTERN and nothing else; it leaves no
# file behind. A line equal to $x_server_says is the X server's own reason
# for refusing the client, which Xlib prints itself, with an empty line.
x_server_says=""
refuses() {
  local what=$1 pattern=$2 status=0
  shift 2
  rm -rf "$work/run"
  mkdir "$work/run"
  (cd "$work/run" && ulimit -S -c "$(ulimit -H -c)" && exec timeout "$refusal_limit_s" "$@") \
    >"$work/out.log" 2>"$work/err.log" || status=$?
  (( status != 124 )) || fail "$what: the game did not end within $refusal_limit_s s"
  (( status == 1 )) || fail "$what: the game ended with status $status: $(cat "$work/err.log")"
  [[ ! -s $work/out.log ]] || fail "$what: the game wrote to standard output: $(cat "$work/out.log")"
  [[ -z $x_server_says ]] || grep -vx -e "$x_server_says" -e '' "$work/err.log" >"$work/err.game.log" || true
  [[ -z $x_server_says ]] || mv "$work/err.game.log" "$work/err.log"
  (( $(wc -l <"$work/err.log") == 1 )) && grep -qxE "$pattern" "$work/err.log" ||
    fail "$what: the game said: $(cat "$work/err.log")"
  [[ -z $(ls -A "$work/run") ]] || fail "$what: the game left $(ls -A "$work/run")"
  echo "$what: $(cat "$work/err.log")"
}

# hold_x_clients DISPLAY COUNT READY_FILE: COUNT clients of DISPLAY's server,
# each past the server's greeting, held open until the test ends; READY_FILE
# is written once all are in.
hold_x_clients() {
  spawn "$2 clients of $1" "$work/held-clients.log" python3 -c '
import signal, socket, struct, sys
display, count, ready = sys.argv[1], int(sys.argv[2]), sys.argv[3]
held = []
for i in range(count):
    client = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    client.connect("/tmp/.X11-unix/X" + display.lstrip(":"))
    client.sendall(struct.pack("<cxHHHHxx", b"l", 11, 0, 0, 0))
    if client.recv(8)[:1] != b"\x01":
        sys.exit(f"the server refused client {i + 1}")
    held.append(client)
open(ready, "w").close()
signal.pause()
' "$@"
}

sound_client_up() { pactl list clients 2>/dev/null | grep -q 'application.name = "Tarnwick Bingo"'; }

# A desktop's screen: a window manager and a sound server.
start_screen 1024 768
start_window_manager
start_sound_server
case $mode in
  no-display)
    nobody=$(unserved_x_display)
    prefix='bingo: cannot open the display: '
    refuses "no display" "${prefix}neither DISPLAY nor WAYLAND_DISPLAY is set" \
      env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "$bingo"
    refuses "an X display nobody serves" "${prefix}the X display $nobody cannot be reached" \
      env -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE DISPLAY="$nobody" "$bingo"
    refuses "a Wayland display nobody serves" \
      "${prefix}the Wayland display nobody-here cannot be reached \(No such file or directory\); DISPLAY is not set" \
      env -u DISPLAY WAYLAND_DISPLAY=nobody-here "$bingo"
    refuses "-display naming an X display nobody serves" "${prefix}the X display $nobody cannot be reached" \
      env -u WAYLAND_DISPLAY "$bingo" -display "$nobody"
    refuses "QT_QPA_PLATFORM=xcb with only WAYLAND_DISPLAY set" "${prefix}DISPLAY is not set" \
      env -u DISPLAY WAYLAND_DISPLAY=nobody-here QT_QPA_PLATFORM=xcb "$bingo"
    # Servers that take the connection and then refuse the client: a screen
    # the server does not have, and a server that asks for a key the
    # player's session does not hold.
    refuses "a screen the X server does not have" "${prefix}the X display $DISPLAY\.7 cannot be reached" \
      env -u WAYLAND_DISPLAY DISPLAY="$DISPLAY.7" "$bingo"
    : >"$work/locked.auth"
    xauth -q -f "$work/locked.auth" add :0 . "$(mcookie)"
    spawn "locked X server" "$work/locked-xvfb.log" bash -c \
      'exec Xvfb -displayfd 3 -auth "$1" -screen 0 640x480x24 -nolisten tcp 3>"$2"' _ \
      "$work/locked.auth" "$work/locked.display"
    wait_until 10000 "the locked X server's display number" test -s "$work/locked.display" >/dev/null
    locked=":$(head -n 1 "$work/locked.display")"
    x_server_says="Authorization required, but no authorization protocol specified"
    refuses "an X server that refuses a client without its key" "${prefix}the X display $locked cannot be reached" \
      env -u WAYLAND_DISPLAY -u XAUTHORITY HOME="$work/run" DISPLAY="$locked" "$bingo"
    x_server_says=""
    # A server whose every client place is taken: 63 clients and the server's
    # own fill Xvfb's 64.
    spawn "full X server" "$work/full-xvfb.log" bash -c \
      'exec Xvfb -displayfd 3 -maxclients 64 -screen 0 640x480x24 -nolisten tcp 3>"$1"' _ "$work/full.display"
    wait_until 10000 "the full X server's display number" test -s "$work/full.display" >/dev/null
    full=":$(head -n 1 "$work/full.display")"
    hold_x_clients "$full" 63 "$work/full.ready"
    wait_until 10000 "63 clients held on $full" test -e "$work/full.ready" >/dev/null
    x_server_says="Maximum number of clients reached"
    refuses "an X server with no room for another client" "${prefix}the X display $full cannot be reached" \
      env -u WAYLAND_DISPLAY DISPLAY="$full" "$bingo"
    x_server_says=""

    # The X display of -display, with DISPLAY unset.
    start_game env -u DISPLAY -u WAYLAND_DISPLAY "$bingo" -display "$DISPLAY"
    wait_for_window "$title" 8000 "the game window on the display of -display" >/dev/null
    end_game
    # Offscreen needs no display: the game plays its splash sound there.
    start_game env DISPLAY="$nobody" "$bingo" -platform offscreen
    poll_until 8000 sound_client_up >/dev/null ||
      fail "the game on the offscreen platform did not reach the sound server within 8 s: $(cat "$work/bingo.log")"
    kill -TERM "$(game_pid)"
    poll_until 5000 not_running >/dev/null || fail "the offscreen game still runs 5 s after SIGTERM"
    status=0
    wait "$game_runner_pid" || status=$?
    game_runner_pid=""
    (( status == 128 + 15 )) || fail "the offscreen game ended with status $status, not by SIGTERM"
    echo "PASS ($tag): no display, or none reachable, is said in one line with status 1; -display and offscreen start"
    ;;
  closed-pipe)
    # Qt warns at its start of a style override it does not have, in Qt 6.4
    # as in 6.8. (Qt 6.4 also warned of a runtime folder open to others;
    # 6.8 does not.)
    export QT_STYLE_OVERRIDE=no-such-style
    start_game "$bingo"
    wait_for_window "$title" 8000 "the game window, standard error on a file" >/dev/null
    end_game
    grep -q "invalid style override 'no-such-style'" "$work/bingo.log" ||
      fail "Qt did not warn of the style: $(cat "$work/bingo.log")"

    # A pipe whose reader has gone: opened both ways, then for writing, then
    # the reading end closed. Every write to it fails.
    mkfifo "$work/stderr.fifo"
    exec {reader}<>"$work/stderr.fifo"
    exec {writer}>"$work/stderr.fifo"
    exec {reader}<&-
    start_game bash -c "exec \"\$0\" 2>&$writer $writer>&-" "$bingo"
    exec {writer}>&-
    wait_for_window "$title" 8000 "the game window, standard error on a closed pipe" >/dev/null
    end_game
    echo "PASS ($tag): the game plays and ends with status 0 while Qt warns into a closed pipe"
    ;;
  c-locale)
    # Qt's notice, as Qt 6.5 and later word it; the encoding's name is the C
    # library's.
    qt_notice=(
      'Detected locale "C" with character encoding "[^"]+", which is not UTF-8\.'
      'Qt depends on a UTF-8 locale, and has switched to "C\.UTF-8" instead\.'
      'If this causes problems, reconfigure your locale\. See the locale\(1\) manual'
      'for more information\.'
    )
    for locale in unset C POSIX; do
      settings=(-u LANG -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LC_CTYPE)
      [[ $locale == unset ]] || settings+=(LC_ALL="$locale")
      start_game env "${settings[@]}" "$bingo"
      wait_for_window "$title" 8000 "the game window with the locale $locale" >/dev/null
      end_game
      said=$(cat "$work/bingo.log")
      if [[ -n $said ]]; then
        (( $(wc -l <"$work/bingo.log") == ${#qt_notice[@]} )) ||
          fail "with the locale $locale the game said: $said"
        line=0
        while IFS= read -r text; do
          [[ $text =~ ^${qt_notice[line]}$ ]] || fail "with the locale $locale the game said: $said"
          line=$((line + 1))
        done <"$work/bingo.log"
      fi
      echo "locale $locale: ${said:-nothing said}" | head -n 1
    done
    echo "PASS ($tag): with no locale or a C one the game comes up, saying nothing but Qt's notice"
    ;;
  *) fail "unknown mode $mode" ;;
esac
