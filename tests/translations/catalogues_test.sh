#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The catalogues are complete and up to date with the game: lupdate, run on
# what the game shows now, finds in none of them a text without a
# translation (a new text of the game) or one the game no longer shows, and
# changes nothing else in them; lrelease compiles every entry. And the
# installed desktop entry and metainfo carry every language.
#
# Usage: catalogues_test.sh LUPDATE LRELEASE TEXTS CATALOGUES DESKTOP_ENTRY METAINFO LANGUAGE...
set -euo pipefail
lupdate=$1 lrelease=$2 texts=$3 catalogues=$4 entry=$5 metainfo=$6
shift 6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
faults=()

# untranslated TS: one line per entry lupdate left unfinished or found
# gone, with its English text.
untranslated() {
  awk '/<source>/ { sub(/.*<source>/, ""); sub(/<\/source>.*/, ""); source = $0 }
       /<translation type="unfinished"/ { print "no translation for \"" source "\"" }
       /<translation type="(vanished|obsolete)"/ { print "\"" source "\" is no longer in the game" }' "$1" |
    sed 's/&amp;/\&/g; s/&lt;/</g; s/&gt;/>/g; s/&quot;/"/g; s/&apos;/'"'"'/g'
}

for language in "$@"; do
  catalogue="$catalogues/$language.ts"
  [[ -f $catalogue ]] || { faults+=("$language: no catalogue $catalogue"); continue; }
  cp "$catalogue" "$work/$language.ts"
  "$lupdate" -silent -locations none "$texts" -ts "$work/$language.ts" >"$work/lupdate.log" 2>&1 ||
    { cat "$work/lupdate.log" >&2; faults+=("$language: lupdate failed"); continue; }
  while IFS= read -r fault; do
    faults+=("$language: $fault")
  done < <(untranslated "$work/$language.ts")
  if ! diff -u "$catalogue" "$work/$language.ts" >"$work/$language.diff"; then
    cat "$work/$language.diff" >&2
    faults+=("$language: lupdate would change the catalogue (cmake --build build --target update_translations)")
  fi

  "$lrelease" "$catalogue" -qm "$work/$language.qm" >"$work/lrelease.log" 2>&1 ||
    { cat "$work/lrelease.log" >&2; faults+=("$language: lrelease failed"); continue; }
  grep -qE '^ *Generated [0-9]+ translation\(s\) \([0-9]+ finished and 0 unfinished\)$' "$work/lrelease.log" &&
    ! grep -q 'Ignored' "$work/lrelease.log" ||
    faults+=("$language: lrelease: $(tr '\n' ' ' <"$work/lrelease.log")")

  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=." "$entry" || faults+=("$language: the desktop entry has no $key[$language]")
  done
  grep -q "<summary xml:lang=\"$language\">" "$metainfo" || faults+=("$language: the metainfo has no summary")
  paragraphs=$(sed '/<releases>/q' "$metainfo" | sed -n '/<description>/,/<\/description>/p' | grep -c '<p>' || true)
  translated=$(grep -c "<p xml:lang=\"$language\">" "$metainfo" || true)
  (( translated == paragraphs )) ||
    faults+=("$language: the metainfo's description has $translated of its $paragraphs paragraphs")
done

if (( ${#faults[@]} > 0 )); then
  printf 'FAIL: %s\n' "${faults[@]}" >&2
  exit 1
fi
echo "PASS: $* complete, as lupdate and lrelease find them, and in the desktop entry and the metainfo"
