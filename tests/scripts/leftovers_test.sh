#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The test command's check for what tests leave behind
# (scripts/test_leftovers.sh), given a run of its own that leaves each kind:
# a marked process, a file in the private temporary folder, a folder made
# directly in /tmp, and an X server whose environment lost the marker (one
# that chose its own number, and so holds no lock file). Each is named; the
# process and the server are ended, the private folder removed, the folder
# in /tmp left where it is. A run that leaves nothing, or only a plain file
# in /tmp (a compiler's, beside it), passes and says nothing.
#
# Usage: leftovers_test.sh SCRIPTS_FOLDER
set -euo pipefail
scripts=$1
fail() { echo "FAIL (leftovers): $*" >&2; exit 1; }
source "$scripts/test_leftovers.sh"

base_tmp=${TMPDIR:-/tmp}
marked="" server="" lost=""
tidy() {
  [[ -z $marked$server ]] || kill -KILL $marked $server 2>/dev/null || true
  [[ -z $lost ]] || rmdir "$lost" 2>/dev/null || true
}
trap tidy EXIT

# a_run: a run of the check's own, with its marker and private folder.
a_run() {
  TMPDIR=$base_tmp
  mark_test_run
  log=$(mktemp "$base_tmp/leftovers-said-XXXXXX")
}
# run_check: the check's verdict and what it said, in $verdict and $said.
# It runs in this shell, as in the test command, so that no shell between
# counts as a process of the run.
run_check() {
  verdict=0
  check_leftovers 2>"$log" || verdict=$?
  said=$(cat "$log")
  rm -f "$log"
}
# a_bound MS WHAT COMMAND...: waits until COMMAND succeeds, at most MS.
a_bound() {
  local limit=$1 what=$2 waited=0
  shift 2
  until "$@"; do
    (( waited < limit )) || fail "no $what within $limit ms"
    sleep 0.02
    waited=$(( waited + 20 ))
  done
}

# Nothing left, and a plain file in /tmp: nothing said.
a_run
plain=$(mktemp /tmp/bingo-leftovers-plain-XXXXXX)
run_check
rm -f "$plain"
(( verdict == 0 )) && [[ -z $said ]] || fail "a clean run was judged $verdict: $said"

# Each kind of leftover.
a_run
private=$TMPDIR
sleep 600 &
marked=$!
touch "$TMPDIR/left-file"
lost=$(mktemp -d /tmp/bingo-leftovers-folder-XXXXXX)
env -i "$(command -v Xvfb)" -displayfd 1 -nolisten tcp >"$base_tmp/display-$$" 2>/dev/null &
server=$!
a_bound 10000 "display number from the X server" test -s "$base_tmp/display-$$"
number=$(head -n 1 "$base_tmp/display-$$")
rm -f "$base_tmp/display-$$"
run_check
(( verdict == 1 )) || fail "a run that left things was judged $verdict: $said"
for expected in "process $marked: sleep 600" "temporary: $private/left-file" \
                "made directly in /tmp (left there): $lost" "X server (a number it chose) without the marker"; do
  [[ $said == *"$expected"* ]] || fail "the check did not name \"$expected\": $said"
done
! kill -0 "$marked" 2>/dev/null || fail "the marked process still runs"
! kill -0 "$server" 2>/dev/null || fail "the X server without the marker still runs"
[[ ! -e /tmp/.X11-unix/X$number ]] || fail "the X server's socket is still there"
[[ ! -e $private ]] || fail "the private temporary folder is still there"
[[ -d $lost ]] || fail "the folder made in /tmp was removed: it may be another program's"
echo "PASS (leftovers): a clean run passes; a marked process, a private file, a folder in /tmp" \
     "and an unmarked X server are named, and ended or removed but the folder"
