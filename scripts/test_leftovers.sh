# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by scripts/test: everything the tests start carries one marker in
# its environment, and every temporary folder lies in one private $TMPDIR,
# so that at the end whatever a test left behind (a server, a screen, a
# folder, a stale X lock or socket) can be named, cleared away and counted
# as a failure. The tests end what they start themselves; this finds what
# escaped them, also after a test was killed.

# mark_test_run: exports the marker and the private $TMPDIR, and notes what
# /tmp holds at the start (in the file $leftovers_since, whose time is the
# run's start).
mark_test_run() {
  BINGO_TEST_RUN="bingo-test-$$-$(date +%s%N)"
  export BINGO_TEST_RUN
  leftovers_since=$(mktemp "${TMPDIR:-/tmp}/bingo-test-start-XXXXXX")
  TMPDIR=$(mktemp -d "${TMPDIR:-/tmp}/bingo-test-XXXXXX")
  export TMPDIR
  tmp_entries >"$leftovers_since"
  leftovers_since_ticks=$(ticks_since_boot)
}

# ticks_since_boot: now, in the clock ticks of /proc/PID/stat's start times.
ticks_since_boot() {
  local up
  read -r up _ </proc/uptime
  echo $(( (${up%.*} * 100 + 10#${up#*.}) * $(getconf CLK_TCK) / 100 ))
}

# tmp_entries: the folders and sockets that lie directly in /tmp, one path
# a line, but the folders of X's and ICE's sockets that a desktop keeps
# there for every program. Plain files are left out: a compiler or an
# editor at work beside the run makes them there all the time.
tmp_entries() {
  local path
  for path in /tmp/* /tmp/.[!.]*; do
    [[ -d $path && ! -L $path || -S $path ]] || continue
    case $path in
      /tmp/.X11-unix | /tmp/.ICE-unix | /tmp/.XIM-unix | /tmp/.font-unix | /tmp/.Test-unix) ;;
      *) echo "$path" ;;
    esac
  done
}

# new_tmp_entries: the folders and sockets made directly in /tmp since the
# run began, but the run's own folder; a test that ignores $TMPDIR leaves
# its folder there.
new_tmp_entries() {
  local path
  while IFS= read -r path; do
    [[ $path == "$TMPDIR" ]] && continue
    grep -qxF -- "$path" "$leftovers_since" || echo "$path"
  done < <(tmp_entries)
}

# marked_processes: the processes, other than this shell, whose
# environment holds this run's marker. Reads /proc with builtins alone, so
# that no helper process of its own is found.
marked_processes() {
  local entry pid
  for entry in /proc/[0-9]*; do
    pid=${entry#/proc/}
    [[ $pid == "$$" || $pid == "$BASHPID" ]] && continue
    while IFS= read -r -d '' line; do
      if [[ $line == "BINGO_TEST_RUN=$BINGO_TEST_RUN" ]]; then
        echo "$pid"
        break
      fi
    done 2>/dev/null <"$entry/environ" || true
  done
}

describe_process() {
  local command=""
  [[ -r /proc/$1/cmdline ]] && command=$(tr '\0' ' ' <"/proc/$1/cmdline" 2>/dev/null)
  echo "process $1: ${command:-(gone)}"
}

# stale_x_files: X lock files and sockets made since the run began whose
# server is no longer running (a screen killed before it could tidy up).
stale_x_files() {
  local lock number pid
  for lock in /tmp/.X*-lock; do
    [[ -e $lock && $lock -nt $leftovers_since ]] || continue
    number=${lock#/tmp/.X}
    number=${number%-lock}
    pid=$(tr -dc '0-9' <"$lock" 2>/dev/null || true)
    if [[ -z $pid ]] || ! kill -0 "$pid" 2>/dev/null; then
      echo "$lock"
      [[ -e /tmp/.X11-unix/X$number ]] && echo "/tmp/.X11-unix/X$number"
    fi
  done
}

# live_x_servers: X servers (Xvfb) of this process namespace started since
# the run began that still run, as "PID DISPLAY": a screen whose server
# lost the marker from its environment, or was started with -displayfd and
# no lock file, is found so too.
live_x_servers() {
  local entry command stat fields display namespace
  namespace=$(readlink /proc/$$/ns/pid)
  for entry in /proc/[0-9]*; do
    read -r command 2>/dev/null <"$entry/comm" || continue
    [[ $command == Xvfb ]] || continue
    # Not another release's run beside this one (scripts/test-on).
    [[ $(readlink "$entry/ns/pid" 2>/dev/null) == "$namespace" ]] || continue
    stat=$(<"$entry/stat") 2>/dev/null || continue
    read -ra fields <<<"${stat##*) }"
    (( fields[19] >= leftovers_since_ticks )) || continue
    display=$(tr '\0' '\n' <"$entry/cmdline" 2>/dev/null | grep -m 1 -E '^:[0-9]+$' || echo '(a number it chose)')
    echo "${entry#/proc/} $display"
  done
  return 0
}

# check_leftovers: names, ends and removes what the tests left; returns 1
# if there was anything. Of what was made directly in /tmp it removes
# nothing, since another program may have made it: it names it.
# guards_at_work: an end-to-end test's guard (tests/e2e/test_guard.cpp) is
# still sweeping up after a test that was killed.
guards_at_work() {
  local pid command
  for pid in $(marked_processes); do
    read -r command 2>/dev/null <"/proc/$pid/comm" || continue
    [[ $command == bingo_test_guar* ]] && return 0
  done
  return 1
}

check_leftovers() {
  local found=() pid path
  for _ in $(seq 600); do
    guards_at_work || break
    sleep 0.1
  done
  mapfile -t pids < <(marked_processes)
  for pid in "${pids[@]}"; do
    found+=("$(describe_process "$pid")")
  done
  local server number
  while read -r server number; do
    [[ " ${pids[*]} " == *" $server "* ]] && continue
    found+=("X server $number without the marker, $(describe_process "$server")")
    pids+=("$server")
  done < <(live_x_servers)
  if (( ${#pids[@]} )); then
    kill -TERM "${pids[@]}" 2>/dev/null || true
    local alive=()
    for _ in $(seq 50); do
      mapfile -t alive < <(marked_processes)
      for pid in "${pids[@]}"; do
        kill -0 "$pid" 2>/dev/null && alive+=("$pid")
      done
      (( ${#alive[@]} )) || break
      sleep 0.1
    done
    (( ${#alive[@]} )) && kill -KILL "${alive[@]}" 2>/dev/null || true
  fi
  for path in "$TMPDIR"/* "$TMPDIR"/.[!.]*; do
    [[ -e $path || -L $path ]] && found+=("temporary: $path")
  done
  while IFS= read -r path; do
    found+=("made directly in /tmp (left there): $path")
  done < <(new_tmp_entries)
  while IFS= read -r path; do
    [[ -n $path ]] && found+=("stale X file: $path") && rm -f "$path"
  done < <(stale_x_files)
  rm -rf "$TMPDIR" "$leftovers_since"
  (( ${#found[@]} == 0 )) && return 0
  echo "The tests left these behind (now ended and removed):" >&2
  printf '  %s\n' "${found[@]}" >&2
  return 1
}
