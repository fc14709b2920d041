#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a fresh prefix and checks what a desktop reads
# there: every file in its place, the desktop entry, the metainfo and the
# manual page passing their validators, the icon at every size, and the
# scalable icon drawing the same ball as the pixel ones.
#
# Usage: install_test.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1 app_id=$2
work=$(mktemp -d -t bingo-install.XXXXXX)
trap 'rm -rf "$work"' EXIT
trap 'exit 1' TERM INT HUP # through the EXIT trap
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" ||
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

# Pedantic, and every remark counts: the validator passes files with hints.
appstreamcli validate --pedantic --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; fail "appstreamcli rejects the metainfo"; }
grep -q '^✔ Validation was successful.$' "$work/appstream.log" && (( $(wc -l <"$work/appstream.log") == 1 )) ||
  { cat "$work/appstream.log" >&2; fail "appstreamcli has remarks on the metainfo"; }
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $app_id.desktop"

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
echo "PASS: installed to a fresh prefix; desktop entry, metainfo, manual page and icons valid"
