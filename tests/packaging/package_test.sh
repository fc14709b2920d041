#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the Debian package with CPack, has lintian check it (no error, and
# no hardening remark: it is built with Debian's flags) and apt take it
# (simulated: the test installs nothing on the machine), unpacks it into a
# throwaway root and starts the game from there on a private Xvfb screen
# with a private sound server: the splash is heard and the game window comes
# up, with the window class, and a sound stream with the application id and
# icon, that the desktop entry names.
#
# Usage: package_test.sh BUILD_DIR WINDOW_TOOL SOUND_BURSTS ARTIFACTS
set -euo pipefail
build=$1 window_tool=$2 sound_bursts=$3 artifacts=$4
tag=package
source "$(dirname "$0")/../e2e/e2e_lib.sh"

bounded 300 cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
deb=$(echo "$work"/package/tarnwick-bingo_*.deb)
[[ -f $deb ]] || fail "cpack made no package"

# lintian leaves files in its temporary folder (mldbm-elf-*): it gets one
# in the test's folder. Information tags too: the hardening ones are among
# them.
mkdir "$work/lintian-tmp"
TMPDIR="$work/lintian-tmp" bounded 300 lintian --display-info "$deb" >"$work/lintian.log" 2>&1 || true
grep -v 'running with root privileges' "$work/lintian.log" >&2 || true
! grep -q '^E: ' "$work/lintian.log" || fail "lintian finds errors in the package"
! grep -q ' hardening-' "$work/lintian.log" || fail "lintian finds the program built without hardening"

# apt takes it on this release: each of its dependencies, found by
# dpkg-shlibdeps here, is a package of this release.
bounded 120 apt-get --simulate install "$deb" >"$work/apt.log" 2>&1 && grep -q '^Inst tarnwick-bingo ' "$work/apt.log" ||
  { cat "$work/apt.log" >&2; fail "apt would not install the package"; }

[[ $(dpkg-deb -f "$deb" Section) == games ]] || fail "the package is not in section games"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libcanberra0 libc6; do
  [[ $depends == *"$library"* ]] || fail "the package does not depend on $library: $depends"
done

recommends=$(dpkg-deb -f "$deb" Recommends)
[[ $recommends == *qt6-wayland* ]] ||
  fail "the package does not recommend qt6-wayland, Qt's side of a Wayland desktop: $recommends"

root="$work/root"
dpkg-deb -x "$deb" "$root"
bingo="$root/usr/games/bingo"
file "$bingo" | grep -q ', stripped' || fail "the packaged program is not stripped: $(file "$bingo")"
head -n 1 "$root/usr/share/doc/tarnwick-bingo/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not machine-readable"
desktop=$(echo "$root"/usr/share/applications/*.desktop)
window_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
icon=$(sed -n 's/^Icon=//p' "$desktop")
app_id=$(basename "$desktop" .desktop)
grep -qx 'Exec=/usr/games/bingo' "$desktop" ||
  fail "the desktop entry does not start /usr/games/bingo: $(grep '^Exec=' "$desktop")"

start_screen 1024 768
start_sound_server
record_sound "$work/start.raw"
start_game "$bingo"
wait_for_window " " 2300 "the splash" >/dev/null
game=$(wait_for_game_window 6000)
stop_recording
screenshot package-game

mapfile -t sounds < <("$sound_bursts" "$work/start.raw")
(( ${#sounds[@]} >= 1 )) || fail "the splash sound was not heard"
read -r _ length <<<"${sounds[0]}"
(( length >= 500 )) || fail "the splash sound lasted only $length ms: ${sounds[*]}"

[[ $(xprop -id "$game" WM_CLASS) == *"\"$window_class\"" ]] ||
  fail "the window's class $(xprop -id "$game" WM_CLASS) is not the desktop entry's $window_class"
# The sound server shows the game's sounds under the desktop entry's name and icon.
client=$(pactl list clients | awk -v RS='Client #' '/application.name = "Tarnwick Bingo"/')
grep -qF "application.id = \"$app_id\"" <<<"$client" ||
  fail "the sound server knows no client with the application id $app_id: $client"
grep -qF "application.icon_name = \"$icon\"" <<<"$client" ||
  fail "the game's sound client does not name the icon $icon: $client"

end_game
echo "PASS: package made and clean for lintian; installed game heard (${sounds[0]% *} ms in, $length ms) and shown"
