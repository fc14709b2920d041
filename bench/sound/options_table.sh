#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Weighs every way of playing the clips (options_bench list) on each of the
# three sound servers, and prints the table kept in bench/sound/RESULTS.md:
#   options_table.sh OPTIONS_BENCH [ARGUMENTS...]
# ARGUMENTS go to each options_bench run (trials=30 quiet=6, say). The
# three configurations run side by side, each with servers of its own; the
# options one after another. SDL's pipewire driver needs PipeWire, so it is
# weighed there only. Each run's whole output is kept in the folder named
# by KEEP, if given; CONFIGURATIONS names fewer servers than all three.
set -euo pipefail
bench=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mapfile -t options < <("$bench" list | awk 'NR > 1 { print $1 }')

# shellcheck disable=SC2206 # the names are words of their own
configurations=(${CONFIGURATIONS:-pulse pulse48k pipewire})
for configuration in "${configurations[@]}"; do
  (
    for option in "${options[@]}"; do
      [[ $option == *pipewire && $configuration != pipewire ]] && continue
      "$bench" "$configuration" "$option" "$@" >"$work/$configuration-$option.log" 2>&1 || true
    done
  ) &
done
wait
[[ -n ${KEEP:-} ]] && cp "$work"/*.log "$KEEP"/

echo "| option | server | play() returns, ms: median / 99th | play() to first sample, ms, after 0.3-0.5 s: median / 90th | ... after 10 s: median / 90th | wake-ups of its threads in 10 s of silence | a click cuts the laugh |"
echo "|---|---|---|---|---|---|---|"
for option in "${options[@]}"; do
  for configuration in "${configurations[@]}"; do
    log=$work/$configuration-$option.log
    [[ -f $log ]] || continue
    grep -h '^row ' "$log" | sed 's/^row //' || echo "| $option | $configuration | no figures: $(tail -n 1 "$log") |"
  done
done
