#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build as the README has it, into ~/.local of a player whose
# home folder's name holds a space, and checks what a desktop reads there:
# every file in its place, the desktop entry, the metainfo and the manual
# page passing their validators, the icon at every size, the scalable icon
# drawing the same ball as the pixel ones; then starts the game through its
# desktop entry, as a menu does, on a session PATH without ~/.local/games,
# and sees its window.
#
# Usage: install_test.sh BUILD_DIR APP_ID WINDOW_TOOL ARTIFACTS
set -euo pipefail
build=$1 app_id=$2 window_tool=$3 artifacts=$4
tag=install
source "$(dirname "$0")/../e2e/e2e_lib.sh"

export HOME="$work/home of a player"
mkdir -p "$HOME"
prefix="$HOME/.local"
cmake --install "$build" --prefix ~/.local >"$work/install.log" ||
  { cat "$work/install.log" >&2; fail "cmake --install failed"; }

desktop="$prefix/share/applications/$app_id.desktop"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
manual="$prefix/share/man/man6/bingo.6.gz"
for file in games/bingo share/tarnwick-bingo/{logo,click,applause,haha}.wav \
            "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
            share/man/man6/bingo.6.gz share/doc/tarnwick-bingo/copyright \
            share/licenses/tarnwick-bingo/GPL-3.0-or-later.txt \
            "share/icons/hicolor/scalable/apps/$app_id.svg"; do
  [[ -s $prefix/$file ]] || fail "the install has no $file"
done
[[ -x $prefix/games/bingo ]] || fail "the installed program is not executable"

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
grep -qx 'Categories=Game;BoardGame;' "$desktop" || fail "the desktop entry's categories"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry does not name the icon $app_id"
grep -qxF "Exec=\"$prefix/games/bingo\"" "$desktop" ||
  fail "the desktop entry does not start the installed program: $(grep '^Exec=' "$desktop")"

# Pedantic, and every remark counts: the validator passes files with hints.
# The one allowed: AppStream before 1.0 (Debian 12's 0.16) does not know
# the developer element that replaced developer_name in 1.0.
appstreamcli validate --pedantic --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; fail "appstreamcli rejects the metainfo"; }
remarks=$(grep -vE '^[^ ]+ Validation was successful(: infos: 1)?\.?$|^$' "$work/appstream.log" || true)
appstream_version=$(appstreamcli --version | sed -n 's/^AppStream version: //p')
if dpkg --compare-versions "$appstream_version" lt 1.0; then
  remarks=$(grep -vE '^I: [^ ]+: unknown-tag developer$' <<<"$remarks" || true)
fi
grep -qE '^[^ ]+ Validation was successful' "$work/appstream.log" && [[ -z $remarks ]] ||
  { cat "$work/appstream.log" >&2; fail "appstreamcli $appstream_version has remarks on the metainfo"; }
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $app_id.desktop"
for address in homepage bugtracker; do
  grep -q "<url type=\"$address\">https://" "$metainfo" || fail "the metainfo has no $address address"
done

mandoc -T lint -W warning "$manual" >"$work/mandoc.log" 2>&1 && [[ ! -s $work/mandoc.log ]] ||
  { cat "$work/mandoc.log" >&2; fail "mandoc finds faults in the manual page"; }
[[ $(lexgrog "$manual") == *'"bingo - play 75-number bingo against the computer"' ]] ||
  fail "the manual page's NAME line: $(lexgrog "$manual")"
MANWIDTH=80 man -l "$manual" 2>"$work/man.log" | grep -q '^KEYS' && [[ ! -s $work/man.log ]] ||
  { cat "$work/man.log" >&2; fail "man cannot show the manual page"; }

for size in 16 22 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x$size/apps/$app_id.png"
  [[ -s $icon ]] || fail "no ${size}-pixel icon"
  [[ $(identify -format '%wx%h' "$icon") == "${size}x$size" ]] || fail "the ${size}-pixel icon's size"
done
# The scalable icon, drawn by the desktop's SVG library, is the same ball:
# only its soft edge may differ from the 256-pixel one.
rsvg-convert -w 256 -h 256 "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" -o "$work/svg.png"
differing=$(compare -metric AE -fuzz 20% "$work/svg.png" \
              "$prefix/share/icons/hicolor/256x256/apps/$app_id.png" null: 2>&1 || true)
(( differing < 256 * 256 / 50 )) || fail "$differing pixels of the drawn SVG differ from the 256-pixel icon"
# From the menu: the entry is launched as a desktop does it, with the PATH
# of a Debian session, which has no ~/.local/games in it.
start_screen 1024 768
start_window_manager
start_sound_server
started=$(now_ms)
PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games setpriv --pdeathsig TERM \
  python3 "$(dirname "$0")/menu_launch.py" gio launch "$desktop" </dev/null >"$work/bingo.log" 2>&1 &
game_runner_pid=$!
wait_for_window "$title" 8000 "the game window started from the desktop entry" >/dev/null
program=$(readlink "/proc/$(game_pid)/exe")
[[ $program == "$prefix/games/bingo" ]] || fail "the desktop entry started $program"
screenshot started-from-menu
end_game
echo "PASS: installed to ~/.local; desktop entry, metainfo, manual page and icons valid; started from its entry"
