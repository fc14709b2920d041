#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A short game in one language in the real program, as a player of that
# language runs it (LANGUAGE=es bingo), on a private Xvfb screen under
# openbox with the accessibility bus, read over AT-SPI as a screen reader
# reads it; every text expected is the language's catalogue's:
#   - before any game the menus, frames, labels, buttons, the welcome and
#     the blank cells are in the language;
#   - New by the language's own access keys (Alt and the Game menu's key,
#     then New's) deals the cards, whose cells say their card, number and
#     state in the language; a number is called;
#   - four cells marked by the mouse say so; a claim from the keyboard
#     fails with the language's "No bingo";
#   - Pause turns the button into the language's Resume.
# A picture of the window lands in ARTIFACTS/screenshots/LANGUAGE/.
#
# Usage: translated_game_test.sh LANGUAGE BINGO WINDOW_TOOL CATALOGUES ARTIFACTS
set -euo pipefail
language=$1 bingo=$2 window_tool=$3 catalogues=$4 artifacts=$5
tag=translated-$language
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/form1_screen.sh"
# Debian's own Python, where python3-pyatspi is installed.
view() { bounded 60 /usr/bin/python3 "$e2e_dir/atspi_view.py" "$@"; }
catalogue="$catalogues/$language.ts"
[[ -f $catalogue ]] || fail "no catalogue $catalogue"
# words TEXT [PART...]: the text as the catalogue says it, its parts filled in.
words() { /usr/bin/python3 "$e2e_dir/catalogue_words.py" "$catalogue" "$@"; }
key() { /usr/bin/python3 "$e2e_dir/catalogue_words.py" --key "$catalogue" "$1"; }

start_screen 1024 768
start_window_manager
start_screen_reader_session

welcome=$(words "Welcome to BINGO!")
[[ $welcome != "Welcome to BINGO!" ]] || fail "the $language catalogue does not translate the welcome"

export LANGUAGE=$language
start_game "$bingo"
game=$(wait_for_window "$(words "Tarnwick Bingo")" 8000 "the game window")
read_geometry "$game"
menu_bar=$(( h - 564 ))
pid=$(game_pid)

# shows LINE_REGEX: the tree, read now, has a line matching it.
tree() { view tree "$pid" >"$work/tree.txt" 2>"$work/view.log" || seen=$(tail -n 1 "$work/view.log"); }
shows() { tree; grep -qE "$1" "$work/tree.txt"; }
# expect_shown WHAT LINE_REGEX LIMIT_MS: waits at most LIMIT_MS for it.
expect_shown() {
  poll_until "$3" shows "$2" >/dev/null || {
    sed 's/^/  tree: /' "$work/tree.txt" | head -n 300 >&2
    fail "$1 not shown within $3 ms: /$2/"
  }
}
tab=$'\t'
expect_shown "the welcome" "^notification${tab}${welcome}${tab}" 6000
for menu in "&Game" "O&ptions" "&Cards" "S&peed"; do
  expect_shown "the menu $menu" "^menu item${tab}$(words "$menu")${tab}" 1000
done
for frame in Computer "Card 1" "Card 2" "Drawn Numbers"; do
  expect_shown "the frame $frame" "^panel${tab}$(words "$frame")${tab}" 1000
done
expect_shown "the demo's frame" "^panel${tab}$(words "%1, %2" "$(words "Current Game")" "$(words "Single Bingo")")${tab}" 1000
expect_shown "the label Current Number" "^label${tab}$(words "Current Number")${tab}" 1000
expect_shown "the Bingo button" "^push button${tab}$(words Bingo)${tab}" 1000
expect_shown "the Pause button" "^push button${tab}$(words Pause)${tab}" 1000
blank=$(words "%1, %2, blank" "$(words "Card 1")" "[BINGO]")
(( $(grep -cE "${tab}${blank}${tab}" "$work/tree.txt" || true) == 24 )) ||
  fail "card 1's 24 blank cells do not say \"$blank\""

# New by the language's access keys.
focus_window "$game"
xdotool key "alt+$(key "&Game")"
expect_shown "the Game menu, opened by its access key" "^menu item${tab}$(words "&New")${tab}" 2000
xdotool key "$(key "&New")"
t0=$(now_ms)
unmarked=$(words "%1, %2, unmarked" "$(words "Card 1")" "[BINGO] [0-9]+")
expect_shown "card 1's dealt cells" "${tab}${unmarked}${tab}" 3000
(( $(grep -cE "${tab}${unmarked}${tab}" "$work/tree.txt") == 24 )) ||
  fail "card 1's dealt cells do not all say \"$unmarked\""
free=$(words "%1, %2, free" "$(words Computer)" N)
grep -qF "${tab}${free}${tab}" "$work/tree.txt" || fail "the computer's free centre does not say \"$free\""

# The first call comes 5000 ms after New: the current number's label reads
# it (a number is the same in every language; the spoken call is heard by
# the screen reader tests).
expect_shown "a called number" "^label${tab}[0-9]+${tab}" 9000
number=$(grep -E "^label${tab}[0-9]+${tab}" "$work/tree.txt" | head -n 1 | cut -f 2)

# A diagonal of card 1 marked by the mouse, the free centre with it.
for cell in 0 6 18 24; do
  read -r cx cy _ _ <<<"$(cell_box $cell $card1_frame)"
  click_client $(( cx + 12 )) $(( cy + 12 ))
done
marked=$(words "%1, %2, marked" "$(words "Card 1")" "[BINGO] [0-9]+")
expect_shown "card 1's marked cells" "${tab}${marked}${tab}" 2000
(( $(grep -cE "${tab}${marked}${tab}" "$work/tree.txt") == 4 )) ||
  fail "card 1's four marked cells do not say \"$marked\""

# A claim from the keyboard: Shift+Tab from card 1 reaches Bingo.
xdotool key shift+Tab Return
no_bingo=$(words "No bingo")
expect_shown "the failed claim's notice" "^notification${tab}${no_bingo}${tab}" 2500
screenshot_dir="$artifacts/screenshots/$language"
mkdir -p "$screenshot_dir"
frame=$(xwininfo -id "$game" -children | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
import -window "$frame" "$screenshot_dir/Form1-on-a-desktop.png"

# Shift+Tab again reaches Pause.
xdotool key shift+Tab Return
expect_shown "the Pause button turned Resume" "^push button${tab}$(words Resume)${tab}" 2000

end_game
echo "PASS ($tag): texts, cells, the call of $number, \"$no_bingo\" and \"$(words Resume)\" in $language"
