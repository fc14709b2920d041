#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Measures the game against its floors and writes bench/RESULTS.md.

Run through bench/run, which builds first. Every timed figure is the median
of RUNS runs with p10 and p90; the game and its floor take turns (A B A B),
so the machine's drift falls on both alike. Times come from events (X
MapNotify and DAMAGE, announced ticks), never from polling.
"""

import argparse
import contextlib
import datetime
import glob
import json
import os
import platform
import random
import re
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.join(ROOT, "build-bench")
BENCH = os.path.join(BUILD, "bench")
# The game's side may come from another build (--game-build), e.g. one with
# a piece switched off; the floors and the probe always come from BUILD.
GAME_BUILD = BUILD

SPLASH = (446, 273)          # the splash's client area in pixels
FORM1_WIDTH = 861            # Form1's client width; the window adds its menu bar
COMPACT_WIDTH = 633          # frmBingo800's client width
FORM1_CELL = (268, 132)      # the middle of lblCard1(0), below the menu bar
COMPACT_CELL = (236, 116)


# bench/RESULTS.md keeps what stands below this line from one run to the next.
HAND_WRITTEN = "<!-- Written by hand below; bench/run keeps it. -->"


def log(*parts):
    print(*parts, file=sys.stderr, flush=True)


# ---------------------------------------------------------------- statistics

def percentile(values, share):
    ordered = sorted(values)
    if not ordered:
        return float("nan")
    position = share * (len(ordered) - 1)
    low = int(position)
    high = min(low + 1, len(ordered) - 1)
    if ordered[high] == ordered[low] or ordered[high] == float("inf"):
        return ordered[high] if position > low else ordered[low]
    return ordered[low] + (ordered[high] - ordered[low]) * (position - low)


def ratio_interval(game, floor, share=0.90, resamples=2000):
    """The spread of the ratio of medians: the middle `share` of the ratios
    of 2000 resamples (with replacement) of both sides. Seeded, so the same
    runs give the same interval."""
    draw = random.Random(0)

    def resampled_ratio():
        # A count the floor has as often as not at 0 (its involuntary
        # switches on an idle machine) can resample to a median of 0.
        game_median = statistics.median(draw.choices(game, k=len(game)))
        floor_median = statistics.median(draw.choices(floor, k=len(floor)))
        return game_median / floor_median if floor_median else float("inf")

    ratios = sorted(resampled_ratio() for _ in range(resamples))
    tail = (1 - share) / 2
    return percentile(ratios, tail), percentile(ratios, 1 - tail)


def number(value):
    size = abs(value)
    if size >= 100:
        return f"{value:.0f}"
    if size >= 10:
        return f"{value:.1f}"
    if size >= 1:
        return f"{value:.2f}"
    return f"{value:.2g}"


class Figure:
    def __init__(self, name, unit, game, floor=None, goal=None, goal_text="", note=""):
        self.name, self.unit, self.note = name, unit, note
        self.game, self.floor = list(game), list(floor or [])
        self.goal, self.goal_text = goal, goal_text

    @staticmethod
    def summary(values):
        if not values:
            return "-"
        if len(values) == 1:
            return number(values[0])
        return (f"{number(statistics.median(values))} "
                f"({number(percentile(values, 0.1))}-{number(percentile(values, 0.9))})")

    def ratio(self):
        if not self.game or not self.floor:
            return None
        floor = statistics.median(self.floor)
        return statistics.median(self.game) / floor if floor else None

    def ratio_text(self):
        ratio = self.ratio()
        if ratio is None:
            return "-"
        if min(len(self.game), len(self.floor)) < 10:
            return f"{ratio:.3f}x"
        low, high = ratio_interval(self.game, self.floor)
        return f"{ratio:.3f}x ({low:.2f}-{high:.2f})"

    def row(self):
        met = "" if self.goal is None else ("yes" if self.goal(self) else "**no**")
        return (f"| {self.name} | {self.unit} | {self.summary(self.game)} | "
                f"{self.summary(self.floor)} | {self.ratio_text()} | {self.goal_text} | {met} |")


def within(limit, absolute=None):
    def goal(figure):
        ratio = figure.ratio()
        ok = ratio is not None and ratio <= limit
        if absolute is not None:
            ok = ok and statistics.median(figure.game) < absolute
        return ok
    return goal


# ---------------------------------------------------------------- sessions

class Session:
    """A private Xvfb screen with openbox and a private PulseAudio server.

    With desktop_cpu, the X server, the window manager and the sound server
    all run on that one CPU; window_manager=False leaves openbox out."""

    def __init__(self, width, height, sound=True, desktop_cpu=None, window_manager=True):
        self.work = tempfile.mkdtemp(prefix="bingo-bench-")
        self.processes = []
        self.cpu = desktop_cpu
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            pinned(["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp"], desktop_cpu), pass_fds=[write_end],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.processes.append(xvfb)
        with os.fdopen(read_end) as display:
            number = display.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        runtime = os.path.join(self.work, "runtime")
        os.mkdir(runtime, 0o700)
        home = os.path.join(self.work, "home")
        os.mkdir(home)
        self.env = dict(os.environ, DISPLAY=f":{number}", XDG_RUNTIME_DIR=runtime, HOME=home,
                        XDG_CONFIG_HOME=os.path.join(home, ".config"))
        self.env.pop("PULSE_SERVER", None)
        self.env.pop("QT_QPA_PLATFORM", None)
        if window_manager:
            self._start_window_manager()
        if sound:
            self._start_sound_server()

    def _wait(self, check, what, seconds=10):
        # Setting up only: measurements never poll.
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if check():
                return
            time.sleep(0.02)
        raise RuntimeError(f"{what} did not start")

    def _start_window_manager(self):
        # Now and then openbox finds no screen at its start on a busy
        # machine, and ends: it gets two more tries.
        for attempt in range(3):
            openbox = subprocess.Popen(
                pinned(["openbox", "--sm-disable"], self.cpu), env=self.env,
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.processes.append(openbox)
            managing = lambda: b"window id" in subprocess.run(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                capture_output=True).stdout
            self._wait(lambda: managing() or openbox.poll() is not None, "openbox")
            if openbox.poll() is None:
                return
            time.sleep(0.2)
        raise RuntimeError("openbox did not start")

    def _start_sound_server(self):
        socket = os.path.join(self.work, "pulse-native")
        env = dict(self.env)
        self.processes.append(subprocess.Popen(
            pinned(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=yes",
             "--use-pid-file=no", "--realtime=no", "--high-priority=no",
             "-L", "module-null-sink sink_name=bench rate=44100 channels=2",
             "-L", f"module-native-protocol-unix socket={socket}"], self.cpu),
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        self.env["PULSE_SERVER"] = f"unix:{socket}"
        self.env["PULSE_COOKIE"] = os.path.join(self.env["HOME"], ".config", "pulse", "cookie")
        self._wait(lambda: os.path.exists(socket) and subprocess.run(
            ["pactl", "info"], env=self.env, capture_output=True).returncode == 0,
            "pulseaudio")

    def close(self):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        shutil.rmtree(self.work, ignore_errors=True)


@contextlib.contextmanager
def session(width, height, sound=True, desktop_cpu=None, window_manager=True):
    s = Session(width, height, sound, desktop_cpu, window_manager)
    try:
        yield s
    finally:
        s.close()


class ProbeEnded(RuntimeError):
    """The probe ended before it told what was asked of it."""


class ProbeRun:
    """One program under the X probe; reads its events as they come."""

    def __init__(self, env, command):
        self.process = subprocess.Popen(
            [os.path.join(BENCH, "x_probe")] + command, env=env, bufsize=0,
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.fd = self.process.stdout.fileno()
        self.pending = b""  # read, not yet split into lines
        self.events = []
        self.pid = int(self.next_event(("pid",))[1])

    def _line(self, timeout):
        """The next whole line, or None when none comes within timeout."""
        deadline = time.monotonic() + timeout
        while b"\n" not in self.pending:
            left = deadline - time.monotonic()
            ready, _, _ = select.select([self.fd], [], [], max(left, 0))
            if not ready:
                return None
            chunk = os.read(self.fd, 65536)
            if not chunk:
                raise ProbeEnded("the probe ended")
            self.pending += chunk
        line, self.pending = self.pending.split(b"\n", 1)
        return line.decode()

    def next_event(self, kinds, timeout=15.0, where=lambda e: True):
        """The next event of one of `kinds` meeting `where`; others are kept."""
        deadline = time.monotonic() + timeout
        while True:
            line = self._line(deadline - time.monotonic())
            if line is None:
                raise TimeoutError(f"no {kinds} within {timeout} s")
            event = line.split()
            self.events.append(event)
            if event and event[0] in kinds and where(event):
                return event

    def drain(self):
        """Reads every event already written, without waiting."""
        while (line := self._line(0)) is not None:
            self.events.append(line.split())

    def send(self, line):
        self.process.stdin.write((line + "\n").encode())

    def quit(self):
        with contextlib.suppress(BrokenPipeError):
            self.send("quit")
        with contextlib.suppress(Exception):
            self.next_event(("exit",), timeout=10)
        self.process.wait(10)


def wide(width):
    return lambda e: int(e[2]) == width


def proc_status(pid, key):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(key + ":"):
                return int(line.split()[1])
    return 0


def switches(pid):
    """Context switches of every thread: (voluntary, involuntary).

    A voluntary one is a thread going to sleep, to be woken later; an
    involuntary one is a thread put off its CPU while it could run, which
    the rest of the machine's load has much say in."""
    voluntary = involuntary = 0
    for status in glob.glob(f"/proc/{pid}/task/*/status"):
        with contextlib.suppress(OSError), open(status) as f:
            for line in f:
                if line.startswith("voluntary_ctxt_switches"):
                    voluntary += int(line.split()[1])
                elif line.startswith("nonvoluntary_ctxt_switches"):
                    involuntary += int(line.split()[1])
    return voluntary, involuntary


def cpu_seconds(pid):
    """Time on a CPU of every thread, from the scheduler's own count (ns)."""
    total = 0
    for schedstat in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        with contextlib.suppress(OSError), open(schedstat) as f:
            total += int(f.read().split()[0])
    return total / 1e9


# ---------------------------------------------------------------- measurements

def game_command():
    return [os.path.join(GAME_BUILD, "bingo")]


def program(name):
    """A bench program: the game's probe from the game's build, the rest from BUILD."""
    return os.path.join(GAME_BUILD if name == "game_probe" else BUILD, "bench", name)


RETRIES = []  # runs measured again, with the reason


def measured(what, attempt):
    """One run, taken again (up to 3 times) when the probe missed its start
    or ended early; the report counts the runs taken again.

    The probe asks for a window's redraws once it hears the window was
    created; on a loaded machine the program may have drawn it by then."""
    for _ in range(3):
        try:
            return attempt()
        except (TimeoutError, ProbeEnded) as missed:
            RETRIES.append(f"{what}: {missed}")
    return attempt()


def pinned(command, cpu):
    """The command with every thread of it on one CPU."""
    return ["taskset", "-c", str(cpu)] + command if cpu is not None else command


def splash_times(s, command, what):
    """One start: the splash mapped and fully drawn, in ms from the process start."""
    def attempt():
        run = ProbeRun(s.env, command)
        try:
            mapped = run.next_event(("map",), where=wide(SPLASH[0]))
            painted = run.next_event(("paint",), where=wide(SPLASH[0]))
            return float(mapped[4]), float(painted[4])
        finally:
            run.quit()
    return measured(what, attempt)


def measure_start(runs, pin_cpu):
    """Process start (before fork) to the splash mapped and fully drawn.

    Each round runs the game and floor (a) as they come, then both pinned to
    one CPU (the X server and the window manager stay where they are), so
    the work that leans on spare cores shows."""
    results = {(side, cpu): ([], []) for side in ("game", "floor") for cpu in (None, pin_cpu)}
    with session(1024, 768) as s:
        for _ in range(runs):
            for cpu in (None, pin_cpu):
                for side, command in (("game", game_command()),
                                      ("floor", [os.path.join(BENCH, "floor_splash")])):
                    what = f"start, {side}" + ("" if cpu is None else ", pinned")
                    mapped, painted = splash_times(s, pinned(command, cpu), what)
                    results[(side, cpu)][0].append(mapped)
                    results[(side, cpu)][1].append(painted)
    return results


def measure_start_on_one_core(runs, cpu, window_manager):
    """Process start to the splash mapped and drawn, with the X server, the
    window manager, the sound server and the program all on one CPU."""
    results = {side: ([], []) for side in ("game", "floor")}
    with session(1024, 768, desktop_cpu=cpu, window_manager=window_manager) as s:
        for _ in range(runs):
            for side, command in (("game", game_command()),
                                  ("floor", [os.path.join(BENCH, "floor_splash")])):
                mapped, painted = splash_times(s, pinned(command, cpu),
                                               f"start on one core, {side}")
                results[side][0].append(mapped)
                results[side][1].append(painted)
    return results


def measure_start_instructions(runs):
    """User instructions from the start to the splash's first drawing sent.

    Counted by valgrind's callgrind, every thread, up to the end of the
    first QBackingStore::flush (the program's first drawing on screen);
    the load on the machine does not change the count."""
    if not shutil.which("valgrind"):
        return None
    counts = {"game": [], "floor": []}
    with session(1024, 768) as s:
        for _ in range(runs):
            for side, command in (("game", game_command()),
                                  ("floor", [os.path.join(BENCH, "floor_splash")])):
                with tempfile.TemporaryDirectory() as out_dir:
                    run = ProbeRun(s.env, [
                        "valgrind", "--tool=callgrind", f"--callgrind-out-file={out_dir}/cg.%p",
                        "--dump-after=QBackingStore::flush*"] + command)
                    try:
                        run.next_event(("paint",), timeout=300, where=wide(SPLASH[0]))
                    finally:
                        run.quit()
                    # The first dump is the one at that flush; a child the
                    # program forks (D-Bus's autolaunch) writes its own.
                    first = glob.glob(f"{out_dir}/cg.{run.pid}.1")
                    if not first:
                        raise RuntimeError(f"callgrind made no dump at the first drawing ({side})")
                    with open(first[0]) as f:
                        total = re.search(r"^summary:\s+(\d+)", f.read(), re.M)
                    counts[side].append(int(total.group(1)) / 1e6)
    return counts


def measure_game_windows(runs, screen, width, cpu=None):
    """The splash timer's tick to the game window mapped and drawn; with cpu,
    the whole desktop and the program on that one CPU."""
    results = {"game": ([], []), "floor": ([], [])}
    with session(*screen, desktop_cpu=cpu) as s:
        for _ in range(runs):
            for side, name in (("game", "game_probe"), ("floor", "floor_game_window")):
                def attempt():
                    run = ProbeRun(s.env, pinned([program(name)], cpu))
                    try:
                        tick = float(run.next_event(("tick",), where=lambda e: e[1] == "logo")[2])
                        mapped = run.next_event(("map",), where=wide(width))
                        painted = run.next_event(("paint",), where=wide(width))
                        return float(mapped[4]) - tick, float(painted[4]) - tick
                    finally:
                        run.quit()
                mapped, painted = measured(f"game window, {side}", attempt)
                results[side][0].append(mapped)
                results[side][1].append(painted)
    return results


def open_game_window(s, name, width, cpu=None):
    run = ProbeRun(s.env, pinned([program(name)], cpu))
    window = run.next_event(("paint",), timeout=20, where=wide(width))
    return run, int(window[1]), int(window[3])


def measure_clicks(clicks, screen, width, cell, cpu=None):
    """XTEST press on a player cell to the window's first redraw; with cpu,
    both desktops and both programs on that one CPU."""
    results = {"game": [], "floor": []}
    with session(*screen, desktop_cpu=cpu) as game_session, \
            session(*screen, desktop_cpu=cpu) as floor_session:
        sides = {}
        try:
            for side, s, name in (("game", game_session, "game_probe"),
                                  ("floor", floor_session, "floor_game_window")):
                sides[side] = open_game_window(s, name, width, cpu)
            time.sleep(1.0)  # the window has settled: no redraw is pending
            for side in ("game", "floor"):
                # A cell still in its design colours first takes the unmarked
                # look, which may look the same: from then on each click shows.
                run, window, height = sides[side]
                menu_bar = height - (564 if width == FORM1_WIDTH else 427)
                run.send(f"click {window} {cell[0]} {cell[1] + menu_bar}")
            time.sleep(0.5)
            # Two presses on a cell within the double-click interval (400 ms
            # by default) are a double click, which marks nothing: each
            # round waits past it.
            for _ in range(clicks):
                for side in ("game", "floor"):
                    run, window, height = sides[side]
                    menu_bar = height - (564 if width == FORM1_WIDTH else 427)
                    run.send(f"click {window} {cell[0]} {cell[1] + menu_bar}")
                    delay = run.next_event(("clickpaint",), timeout=5)
                    results[side].append(float(delay[1]))
                time.sleep(0.45)
        finally:
            for run, _, _ in sides.values():
                run.quit()
    return results


def measure_ticks(ticks, screen, width, interval_ms=250):
    """A call's tick (announced by the program) to the window's first redraw."""
    results = {"game": [], "floor": []}
    with session(*screen) as game_session, session(*screen) as floor_session:
        runs = {}
        try:
            runs["game"] = ProbeRun(game_session.env, [program("game_probe"), str(interval_ms)])
            runs["floor"] = ProbeRun(floor_session.env,
                                     [os.path.join(BENCH, "floor_game_window"), str(interval_ms)])
            for side in runs:  # the first calls come while the window settles
                for _ in range(3):
                    runs[side].next_event(("tickpaint",), timeout=20)
            for _ in range(ticks):
                for side in ("game", "floor"):
                    delay = runs[side].next_event(("tickpaint",), timeout=5)
                    results[side].append(float(delay[2]))
        finally:
            for run in runs.values():
                run.quit()
    return results


def measure_idle(runs, seconds, parallel):
    """60 s of calling at 5000 ms: CPU time, wake-ups of every thread, memory."""
    results = {side: {"cpu": [], "wakeups": [], "voluntary": [], "involuntary": [], "rss": [],
                      "peak": [], "calls": []}
               for side in ("game", "floor")}
    remaining = runs
    while remaining > 0:
        batch = min(parallel, remaining)
        remaining -= batch
        sessions, started = [], []
        try:
            for _ in range(batch):
                for side, name in (("game", "game_probe"), ("floor", "floor_game_window")):
                    s = Session(1024, 768)
                    sessions.append(s)
                    started.append((side, ProbeRun(s.env, [program(name), "5000"])))
            for _, run in started:
                run.next_event(("paint",), timeout=60, where=wide(FORM1_WIDTH))
            time.sleep(2.0)  # start-up and the first redraws are over
            before = {}
            for _, run in started:
                run.drain()
                before[id(run)] = (cpu_seconds(run.pid), switches(run.pid), len(run.events))
            time.sleep(seconds)
            for side, run in started:
                cpu, (voluntary, involuntary) = cpu_seconds(run.pid), switches(run.pid)
                results[side]["cpu"].append((cpu - before[id(run)][0]) * 1000)
                voluntary -= before[id(run)][1][0]
                involuntary -= before[id(run)][1][1]
                results[side]["wakeups"].append((voluntary + involuntary) / seconds)
                results[side]["voluntary"].append(voluntary / seconds)
                results[side]["involuntary"].append(involuntary / seconds)
                results[side]["rss"].append(proc_status(run.pid, "VmRSS") / 1024)
                results[side]["peak"].append(proc_status(run.pid, "VmHWM") / 1024)
                run.drain()
                results[side]["calls"].append(sum(
                    1 for e in run.events[before[id(run)][2]:] if e[:2] == ["tick", "call"]))
        finally:
            for _, run in started:
                run.quit()
            for s in sessions:
                s.close()
    return results


def measure_micro(repetitions):
    out = subprocess.run(
        [os.path.join(BENCH, "micro_bench"), f"--benchmark_repetitions={repetitions}",
         "--benchmark_format=json", "--benchmark_min_time=0.05"],
        capture_output=True, text=True, check=True).stdout
    times = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("run_type") == "iteration":
            times.setdefault(b["run_name"], []).append(b["real_time"]
                                                      * {"ns": 1, "us": 1e3}[b["time_unit"]])
    counts = {}
    if shutil.which("valgrind"):
        for name in times:
            runs = 200
            with tempfile.TemporaryDirectory() as out_dir:
                subprocess.run(
                    ["valgrind", "--tool=callgrind", "--collect-atstart=no",
                     f"--callgrind-out-file={out_dir}/cg.out",
                     os.path.join(BENCH, "micro_count"), name, str(runs)],
                    capture_output=True, check=True)
                with open(f"{out_dir}/cg.out") as f:
                    summary = re.search(r"^summary:\s+(\d+)", f.read(), re.M)
                counts[name] = int(summary.group(1)) / runs if summary else None
    return times, counts


def measure_sound():
    """The sound player's own bench, through bench/sound_figures."""
    step = os.path.join(ROOT, "bench", "sound_figures")
    done = subprocess.run([step, BUILD], capture_output=True, text=True)
    figures = []
    for line in done.stdout.splitlines():
        # name|unit|value,value,...|goal text|limit
        parts = line.split("|")
        if len(parts) != 5:
            continue
        values = [float(v) for v in parts[2].split(",") if v]
        limit = float(parts[4]) if parts[4] else None
        goal = (lambda lim: lambda f: statistics.median(f.game) < lim)(limit) if limit else None
        figures.append(Figure(parts[0], parts[1], values, goal=goal, goal_text=parts[3]))
    if done.returncode != 0 or not figures:
        log("sound figures: the sound bench gave none:", done.stderr[-400:])
    return figures


def measure_build(jobs):
    """CPU seconds (user + system, every child) of a clean build of the tree."""
    figures = []
    for name, targets in (("clean build, whole tree (default preset)", []),
                          ("clean build, both floors (their own files)", ["floor_splash", "floor_game_window"])):
        with tempfile.TemporaryDirectory(prefix="bingo-clean-") as build:
            options = ["-DBINGO_BENCH=ON"] if targets else []
            subprocess.run(["cmake", "-S", ROOT, "-B", build, "-G", "Ninja",
                            "-DCMAKE_BUILD_TYPE=RelWithDebInfo"] + options,
                           check=True, capture_output=True)
            if targets:  # the layout tables floor (b) borrows are the game's, not the floor's
                subprocess.run(["cmake", "--build", build, "-j", str(jobs), "--target",
                                "bingo_toolkit"], check=True, capture_output=True)
            before = os.times()
            wall = time.monotonic()
            command = ["cmake", "--build", build, "-j", str(jobs)]
            if targets:
                command += ["--target"] + targets
            subprocess.run(command, check=True, capture_output=True)
            after = os.times()
            cpu = (after.children_user - before.children_user
                   + after.children_system - before.children_system)
            figures.append((name, cpu, time.monotonic() - wall))
    return figures


# ---------------------------------------------------------------- report

def machine():
    model = "unknown CPU"
    with contextlib.suppress(OSError), open("/proc/cpuinfo") as f:
        found = re.search(r"^model name\s*:\s*(.+)$", f.read(), re.M)
        model = found.group(1) if found else model
    debian = ""
    with contextlib.suppress(OSError), open("/etc/debian_version") as f:
        debian = "Debian " + f.read().strip()
    qt = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "qt6-base-dev"],
                        capture_output=True, text=True).stdout
    load = os.getloadavg()
    return (f"{model}, {os.cpu_count()} cores; {debian}, Linux {platform.release()}; "
            f"Qt {qt}; load average at start {load[0]:.1f}")


def commit():
    head = subprocess.run(["git", "-C", ROOT, "rev-parse", "--short", "HEAD"],
                          capture_output=True, text=True).stdout.strip()
    dirty = subprocess.run(["git", "-C", ROOT, "status", "--porcelain", "--untracked-files=no"],
                           capture_output=True, text=True).stdout.strip()
    return head + (" (with uncommitted changes)" if dirty else "")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=20)
    # A start takes a second, and its time moves by half its median from one
    # run to the next on a shared machine: the ratio of two medians of 20 is
    # good to no more than some 7 %, too coarse for a goal of 10 %. The
    # interval after each ratio says how far a run's figure can be trusted.
    parser.add_argument("--start-runs", type=int, default=100,
                        help="runs of each side for the start figures")
    parser.add_argument("--idle-seconds", type=int, default=60)
    parser.add_argument("--parallel", type=int, default=10,
                        help="idle runs of each side side by side")
    parser.add_argument("--jobs", type=int, default=4, help="jobs of the clean build")
    parser.add_argument("--pin-cpu", type=int, default=0,
                        help="the CPU the pinned start runs are held to")
    parser.add_argument("--count-runs", type=int, default=3,
                        help="runs of each side under callgrind")
    parser.add_argument("--one-core", type=int, default=0,
                        help="the CPU the whole desktop runs on for the one-core figures")
    parser.add_argument("--game-build", default=BUILD,
                        help="the build the game's side comes from (bingo, bench/game_probe)")
    parser.add_argument("--only",
                        default="start,windows,clicks,ticks,onecore,idle,sound,micro,build",
                        help="onecore stands for onecore-start,onecore-windows,onecore-clicks")
    parser.add_argument("--output", default=os.path.join(ROOT, "bench", "RESULTS.md"))
    args = parser.parse_args()
    only = set(args.only.split(","))
    if "onecore" in only:
        only |= {"onecore-start", "onecore-windows", "onecore-clicks"}
    global GAME_BUILD
    GAME_BUILD = os.path.abspath(args.game_build)
    started = datetime.datetime.now(datetime.timezone.utc)
    about = machine()
    rows, notes = [], []
    n = args.runs

    if "start" in only:
        log("start to the splash, as it comes and pinned to one CPU ...")
        r = measure_start(args.start_runs, args.pin_cpu)
        for cpu, way in ((None, ""), (args.pin_cpu, f", pinned to CPU {args.pin_cpu}")):
            game, floor = r[("game", cpu)], r[("floor", cpu)]
            rows.append(Figure(f"start to splash mapped{way}", "ms", game[0], floor[0]))
            rows.append(Figure(f"start to splash painted{way}", "ms", game[1], floor[1],
                               within(1.10), "<= 1.10x floor (a)"))
        log("instructions to the splash ...")
        counts = measure_start_instructions(args.count_runs)
        if counts is not None:
            rows.append(Figure("user instructions, start to splash painted (callgrind)", "M",
                               counts["game"], counts["floor"], within(1.30),
                               "<= 1.30x floor (a)"))
    if "windows" in only:
        for label, screen, width in (("Form1", (1024, 768), FORM1_WIDTH),
                                     ("frmBingo800", (800, 600), COMPACT_WIDTH)):
            log(f"splash tick to {label} ...")
            r = measure_game_windows(n, screen, width)
            rows.append(Figure(f"splash tick to {label} mapped", "ms", r["game"][0], r["floor"][0]))
            rows.append(Figure(f"splash tick to {label} painted", "ms", r["game"][1],
                               r["floor"][1], within(1.10), "<= 1.10x floor (b)"))
    if "clicks" in only:
        log("click to repaint ...")
        r = measure_clicks(max(n, 30), (1024, 768), FORM1_WIDTH, FORM1_CELL)
        rows.append(Figure("click to repaint (Form1)", "ms", r["game"], r["floor"],
                           within(1.10, 4.0), "<= 1.10x floor (b), < 4 ms"))
    if "ticks" in only:
        log("tick to repaint ...")
        r = measure_ticks(max(n, 30), (1024, 768), FORM1_WIDTH)
        rows.append(Figure("call tick to repaint (Form1)", "ms", r["game"], r["floor"],
                           within(1.10, 4.0), "<= 1.10x floor (b), < 4 ms"))
    one = f"whole desktop on CPU {args.one_core}"
    if "onecore-start" in only:
        for window_manager, way in ((True, ""), (False, ", no window manager")):
            log(f"start to the splash, {one}{way} ...")
            r = measure_start_on_one_core(args.start_runs, args.one_core, window_manager)
            rows.append(Figure(f"start to splash mapped, {one}{way}", "ms", r["game"][0],
                               r["floor"][0]))
            rows.append(Figure(f"start to splash painted, {one}{way}", "ms", r["game"][1],
                               r["floor"][1]))
    if "onecore-windows" in only:
        log(f"splash tick to Form1, {one} ...")
        r = measure_game_windows(n, (1024, 768), FORM1_WIDTH, args.one_core)
        rows.append(Figure(f"splash tick to Form1 mapped, {one}", "ms", r["game"][0],
                           r["floor"][0]))
        rows.append(Figure(f"splash tick to Form1 painted, {one}", "ms", r["game"][1],
                           r["floor"][1]))
    if "onecore-clicks" in only:
        log(f"click to repaint, {one} ...")
        r = measure_clicks(max(n, 30), (1024, 768), FORM1_WIDTH, FORM1_CELL, args.one_core)
        rows.append(Figure(f"click to repaint (Form1), {one}", "ms", r["game"], r["floor"]))
    if "idle" in only:
        log(f"{args.idle_seconds} s of calling at 5000 ms ...")
        r = measure_idle(n, args.idle_seconds, args.parallel)
        g, f = r["game"], r["floor"]
        rows.append(Figure("peak RSS (60 s of play)", "MiB", g["peak"], f["peak"], within(1.10),
                           "<= 1.10x floor (b)"))
        rows.append(Figure(f"RSS after {args.idle_seconds} s of play", "MiB", g["rss"], f["rss"]))
        rows.append(Figure(f"CPU time over {args.idle_seconds} s of calling", "ms", g["cpu"],
                           f["cpu"]))
        rows.append(Figure("wake-ups, all threads, while calling every 5000 ms", "1/s",
                           g["wakeups"], f["wakeups"], within(1.0), "<= floor (b)"))
        rows.append(Figure("of them voluntary (asleep, then woken)", "1/s", g["voluntary"],
                           f["voluntary"]))
        rows.append(Figure("of them involuntary (put off the CPU)", "1/s", g["involuntary"],
                           f["involuntary"]))
        notes.append(f"Calls in each {args.idle_seconds} s window: game "
                     f"{sorted(set(g['calls']))}, floor {sorted(set(f['calls']))}. The "
                     f"{args.idle_seconds} s runs go {args.parallel} of each side side by side, "
                     "each on its own screen; the figures are counts, not times.")
    if "sound" in only:
        log("sound ...")
        rows.extend(measure_sound())
    if "micro" in only:
        log("micro-benchmarks ...")
        times, counts = measure_micro(n)
        for name, values in times.items():
            count = counts.get(name)
            rows.append(Figure(f"{name} (instructions: "
                               f"{'-' if count is None else f'{count:,.0f}'})", "ns", values))
    build_rows = []
    if "build" in only:
        log("clean builds ...")
        build_rows = measure_build(args.jobs)

    lines = [
        "# Bench results", "",
        "Written by `bench/run`; do not edit by hand.", "",
        f"- Machine: {about}",
        f"- Date: {started:%Y-%m-%d %H:%M} UTC",
        f"- Commit: {commit()}"
        + ("" if GAME_BUILD == BUILD else f"; the game from {os.path.relpath(GAME_BUILD, ROOT)}"),
        f"- Runs: median of {n}, of {args.start_runs} for the start figures (p10-p90 in "
        "brackets); game and floor alternate (A B A B). After a ratio, in brackets, its 90 % "
        "interval: the middle 90 % of the ratios of 2000 resamples of both sides' runs. "
        f"Pinned runs hold the program (every thread) to CPU {args.pin_cpu} with taskset; "
        "the X server, the window manager and the sound server are left where they run. "
        f"Runs with the whole desktop on CPU {args.one_core} hold the X server, openbox, "
        "PulseAudio and the program to that CPU (the probe, which only watches, runs where "
        "it will).",
        f"- Instructions: valgrind's callgrind, user space, every thread, from the program's "
        f"start to the end of its first QBackingStore::flush; median of {args.count_runs}.",
        "- Floor (a): a bare Qt Widgets program, one label in a splash-sized window. "
        "Floor (b): the same widgets as Form1 and frmBingo800, plain Qt, no game, no sound; "
        "like the game it builds the window to come and draws it off screen once while the "
        "splash is up, so the splash tick only shows it.",
        "- Each screen is a private Xvfb with openbox and a private PulseAudio server.",
        "", "| Figure | Unit | Game | Floor | Ratio | Goal | Met |",
        "|---|---|---|---|---|---|---|",
    ]
    lines += [figure.row() for figure in rows]
    if build_rows:
        lines += ["", "| Build | CPU s (user + system) | Wall s |", "|---|---|---|"]
        lines += [f"| {name} | {cpu:.1f} | {wall:.1f} |" for name, cpu, wall in build_rows]
        lines += ["", f"Builds with -j {args.jobs}; goal for the whole tree: under 120 CPU s "
                      f"({'met' if build_rows[0][1] < 120 else '**not met**'})."]
    if RETRIES:
        notes.append(f"Runs taken again because the probe came too late to see a window "
                     f"drawn or ended early: {len(RETRIES)} ({'; '.join(sorted(set(RETRIES)))}).")
    if notes:
        lines += [""] + [f"- {note}" for note in notes]
    # What stands below the marker is written by hand and kept.
    kept = []
    if os.path.exists(args.output):
        with open(args.output) as f:
            old = f.read().split("\n")
        if HAND_WRITTEN in old:
            kept = old[old.index(HAND_WRITTEN):]
    lines.append(f"- Load average at the end: {os.getloadavg()[0]:.1f}.")
    with open(args.output, "w") as f:
        f.write("\n".join(lines + ([""] + kept if kept else [""])).rstrip("\n") + "\n")
    print("\n".join(lines))


if __name__ == "__main__":
    main()
