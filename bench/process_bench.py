#!/usr/bin/env python3
"""Whole-process figures for pickmenu and two peer menu programs, side by side.

Each program runs on its own 80x25 pty (TERM=xterm) with the same title and
three items. With --release, the static release program is set beside the
floor: static C programs that only open the terminal and write the bytes of
its first paint. Prints figures and where they stand against the goals; the
exit status is 0 whatever the figures are.
"""

import argparse
import fcntl
import os
import re
import select
import shutil
import statistics
import struct
import subprocess
import tempfile
import termios
import time

ROWS, COLS = 25, 80
TITLE, ITEMS = "Pick one", ["Alpha", "Beta", "Gamma"]
RELEASE_ARGS = ["12", "40", "1", "14", TITLE] + ITEMS
QUIET_S = 0.15       # output silent this long: the program is done drawing
CALIBRATE_QUIET_S = 0.6
PATIENCE_S = 5.0     # a program that shows nothing for this long has failed


def peer_commands():
    numbered = [w for i, item in enumerate(ITEMS, 1) for w in (str(i), item)]
    return {
        "dialog": ["dialog", "--menu", TITLE, "12", "40", str(len(ITEMS))] + numbered,
        "whiptail": ["whiptail", "--menu", TITLE, "12", "40", str(len(ITEMS))] + numbered,
    }


def ensure_peers():
    missing = [name for name in ("dialog", "whiptail") if shutil.which(name) is None]
    if not missing:
        return
    if os.geteuid() != 0:
        print(f"# missing {' '.join(missing)} and not root: those columns are left out")
        return
    print(f"# installing {' '.join(missing)}", flush=True)
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(["apt-get", "update"], env=env, stdout=subprocess.DEVNULL, check=False)
    subprocess.run(["apt-get", "install", "-y"] + missing, env=env,
                   stdout=subprocess.DEVNULL, check=False)


class Child:
    """A program on the slave side of a fresh pty, as its controlling terminal."""

    def __init__(self, argv):
        self.master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLS, 0, 0))
        env = dict(os.environ, TERM="xterm", LC_ALL="C.UTF-8", LANG="C.UTF-8")
        env.pop("ESCDELAY", None)
        env.pop("NO_COLOR", None)
        env.pop("NEWT_COLORS", None)
        for name in ("PICKMENU_DEFAULT", "PICKMENU_TIMEOUT", "PICKMENU_MOUSE"):
            env.pop(name, None)
        # posix_spawn, not fork: a fork of this interpreter costs more than
        # the whole start of a small program. A session leader that opens a
        # tty gets it as its controlling terminal.
        actions = [(os.POSIX_SPAWN_OPEN, 0, os.ttyname(slave), os.O_RDWR, 0),
                   (os.POSIX_SPAWN_DUP2, 0, 1), (os.POSIX_SPAWN_DUP2, 0, 2)]
        self.start = time.perf_counter()
        self.pid = os.posix_spawnp(argv[0], argv, env, file_actions=actions, setsid=True)
        os.close(slave)
        self.exited = os.pidfd_open(self.pid)
        self.output = bytearray()
        self.last_output_at = None  # seconds since the start
        self.status = None

    def _read(self, timeout):
        """Waits up to timeout for output; returns False once the pty is closed."""
        ready, _, _ = select.select([self.master], [], [], max(timeout, 0))
        if not ready:
            return True
        try:
            data = os.read(self.master, 65536)
        except OSError:
            data = b""
        if not data:
            return False
        self.output += data
        self.last_output_at = time.perf_counter() - self.start
        return True

    def read_until_quiet(self, quiet, until=lambda: True):
        """Reads until `until()` holds and nothing has come for `quiet` seconds."""
        begun = last = time.perf_counter()
        while True:
            now = time.perf_counter()
            done = until()
            if done and now - last >= quiet:
                return True
            if not done and now - begun > PATIENCE_S:
                return False
            seen = len(self.output)
            still_open = self._read(quiet - (now - last) if done else 0.05)
            if len(self.output) != seen:
                last = time.perf_counter()
            elif not still_open:
                return done

    def send(self, data):
        os.write(self.master, data)

    def drain_for(self, seconds):
        end = time.perf_counter() + seconds
        while time.perf_counter() < end:
            self._read(end - time.perf_counter())

    def wait_exit(self):
        """Seconds until the process has ended, draining its output meanwhile."""
        begun = time.perf_counter()
        while True:
            ready, _, _ = select.select([self.master, self.exited], [], [], PATIENCE_S)
            if not ready:
                return None
            if self.exited in ready:
                ended = time.perf_counter()
                _, status, _ = os.wait4(self.pid, 0)
                self.status = os.waitstatus_to_exitcode(status)
                self.close()
                return ended - begun
            self._read(0)

    def close(self):
        if self.status is None:
            try:
                os.kill(self.pid, 9)
                os.waitpid(self.pid, 0)
            except ChildProcessError:
                pass
            self.status = -9
        for fd in (self.master, self.exited):
            if fd >= 0:
                os.close(fd)
        self.master = self.exited = -1

    def cursor_keys(self):
        """What the Down key sends, as a terminal would in the mode the program set."""
        modes = re.findall(rb"\x1b\[\?1([hl])", bytes(self.output))
        return b"\x1bOB" if modes and modes[-1] == b"h" else b"\x1b[B"

    def cpu_ns(self):
        try:
            with open(f"/proc/{self.pid}/schedstat") as f:
                return int(f.read().split()[0])
        except (OSError, ValueError, IndexError):
            with open(f"/proc/{self.pid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            return (int(fields[11]) + int(fields[12])) * 10**9 // os.sysconf("SC_CLK_TCK")

    def status_field(self, name):
        with open(f"/proc/{self.pid}/status") as f:
            for line in f:
                if line.startswith(name + ":"):
                    return int(line.split()[1])
        return None


def last_item_shown(child):
    return lambda: ITEMS[-1].encode() in child.output


def painted_at(child, quiet):
    """Time of the last output before the program went quiet with the menu shown."""
    if not child.read_until_quiet(quiet, last_item_shown(child)):
        return None
    return child.last_output_at


def one_run(argv):
    """Start to painted, one Down, Escape to exit."""
    child = Child(argv)
    try:
        painted = painted_at(child, QUIET_S)
        if painted is None:
            return None
        paint = bytes(child.output)
        hwm = child.status_field("VmHWM")
        key = child.cursor_keys()
        child.send(key)
        child.read_until_quiet(QUIET_S, lambda: len(child.output) > len(paint))
        down = bytes(child.output[len(paint):])
        child.send(b"\x1b")
        to_exit = child.wait_exit()
        return {"painted": painted, "paint": paint, "down": down, "key": key,
                "exit": to_exit, "status": child.status, "hwm": hwm}
    finally:
        child.close()


def waiting_runs(programs, seconds):
    """CPU and wake-ups while each menu waits for a key, then its peak memory.
    The programs wait side by side, so that the wait is paid once."""
    children = {name: Child(argv) for name, argv in programs.items()}
    try:
        for child in children.values():
            painted_at(child, CALIBRATE_QUIET_S)
        start = {name: (c.cpu_ns(), c.status_field("voluntary_ctxt_switches"), time.perf_counter())
                 for name, c in children.items()}
        end = time.perf_counter() + seconds
        while time.perf_counter() < end:
            for child in children.values():
                child.drain_for(0.05)
        figures = {}
        for name, child in children.items():
            cpu0, switches0, wall0 = start[name]
            cpu1, switches1, wall1 = (child.cpu_ns(), child.status_field("voluntary_ctxt_switches"),
                                      time.perf_counter())
            figures[name] = {"cpu_percent": 100.0 * (cpu1 - cpu0) / ((wall1 - wall0) * 1e9),
                             "wakeups": switches1 - switches0,
                             "hwm": child.status_field("VmHWM")}
            child.send(b"\x1b")
        for child in children.values():
            child.wait_exit()
        return figures
    finally:
        for child in children.values():
            child.close()


def start_up_floor(runs):
    """The same measure for a program that only prints the last item."""
    times = []
    for _ in range(runs):
        child = Child(["echo", ITEMS[-1]])
        times.append(painted_at(child, QUIET_S))
        child.wait_exit()
    return median([t * 1e3 for t in times if t is not None])


# --- The floor: a static C program that writes the same bytes ---------------

FLOOR_SOURCE = """#include <fcntl.h>
#include <unistd.h>
static const char paint[] = "%s";
int main(void)
{
    int tty = open("/dev/tty", O_RDWR | O_NOCTTY);
    char key;
    if (tty < 0 || write(tty, paint, sizeof paint - 1) < 0)
        return 1;
    return read(tty, &key, 1) < 0;
}
"""


def floor_programs(paint, folder):
    """The floor program with `paint` built in, static, for each C library at
    hand: {label: argv}."""
    source = os.path.join(folder, "floor.c")
    with open(source, "w") as f:
        f.write(FLOOR_SOURCE % "".join(f"\\x{b:02x}" for b in paint))
    programs = {}
    for label, compiler in (("floor, musl", "musl-gcc"), ("floor, glibc", "gcc")):
        if shutil.which(compiler) is None:
            continue
        out = os.path.join(folder, label.split()[-1])
        built = subprocess.run([compiler, "-static", "-O2", "-s", source, "-o", out],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if built.returncode == 0:
            programs[label] = [out]
    return programs


def paint_runs(programs, runs):
    """Time to the painted menu and peak memory then, over `runs` starts of
    each program, the programs taking turns so that the machine's drift
    falls on all alike; each is killed once measured. {label: (time, memory)}"""
    times = {label: [] for label in programs}
    memory = {label: [] for label in programs}
    for _ in range(runs):
        for label, argv in programs.items():
            child = Child(argv)
            try:
                painted = painted_at(child, QUIET_S)
                if painted is not None:
                    times[label].append(painted * 1e3)
                    memory[label].append(child.status_field("VmHWM"))
            finally:
                child.close()
    return {label: (median(times[label]), median(memory[label])) for label in programs}


def release_against_floor(release, paint, runs):
    """The release program beside static C programs that only open the
    terminal and write the bytes of its first paint."""
    with tempfile.TemporaryDirectory() as folder:
        programs = {"release program": [release] + RELEASE_ARGS}
        programs.update(floor_programs(paint, folder))
        figures = paint_runs(programs, runs)
    labels = list(figures)
    print()
    print("release program against the floor (a static C program writing the same bytes):")
    print_table(["figure"] + labels,
                [["time to painted menu, median"] + [number(figures[l][0], " ms") for l in labels],
                 ["peak resident memory at paint"] + [number(figures[l][1], " KiB") for l in labels]])
    floor = figures.get("floor, musl")
    if floor:
        ours = figures["release program"]
        for label, index, limit in (("time to painted menu <= 1.2 x the musl floor", 0, 1.2),
                                    ("peak memory <= 4 x the musl floor", 1, 4.0)):
            r = None if ours[index] is None or not floor[index] else ours[index] / floor[index]
            print(f"  {label:<44} {number(r):>8}  {verdict(r, limit)}")


# --- The reference: what a plain differential writer must send ---------------

CSI = re.compile(r"\x1b\[([0-9;]*)([A-Za-z])")


class Screen:
    """Just enough of a terminal to replay pickmenu's own output."""

    def __init__(self):
        self.cells = {}  # (row, col) -> (glyph, fg, bg)
        self.row = self.col = 0
        self.fg, self.bg = 39, 49

    def feed(self, data):
        text = data.decode("utf-8")
        i = 0
        while i < len(text):
            ch = text[i]
            if ch == "\x1b":
                m = CSI.match(text, i)
                if not m:
                    raise ValueError(f"unknown sequence at {text[i:i + 8]!r}")
                self.control(m.group(1), m.group(2))
                i = m.end()
                continue
            if ch == "\r":
                self.col = 0
            elif ch < " ":
                raise ValueError(f"control byte {ord(ch):#x}")
            else:
                self.cells[(self.row, self.col)] = (ch, self.fg, self.bg)
                self.col = min(self.col + 1, COLS - 1)
            i += 1

    def control(self, params, final):
        numbers = [int(p) if p else 0 for p in params.split(";")] if params else []
        first = numbers[0] if numbers else 0
        if final == "H":
            self.row = max(first, 1) - 1
            self.col = max(numbers[1] if len(numbers) > 1 else 1, 1) - 1
        elif final == "C":
            self.col += max(first, 1)
        elif final == "G":
            self.col = max(first, 1) - 1
        elif final == "m":
            for n in numbers or [0]:
                if n == 0:
                    self.fg, self.bg = 39, 49
                elif 30 <= n <= 39 or 90 <= n <= 97:
                    self.fg = n
                elif 40 <= n <= 49 or 100 <= n <= 107:
                    self.bg = n
                else:
                    raise ValueError(f"SGR {n}")
        else:
            raise ValueError(f"CSI {final}")


def reference_bytes(before, after, colours, cursor):
    """One ESC[row;colH per run of changed cells in row-major order, one
    ESC[fg;bgm per change of colours along that order, each glyph in UTF-8,
    and one ESC[row;colH at the end to where the cursor waits. `colours` is the
    pair the terminal is set to before (None: unknown); returns the bytes, the
    changed cells and the pair set at the end."""
    changed = sorted(pos for pos, cell in after.items() if before.get(pos) != cell)
    total, previous = 0, None
    for pos in changed:
        glyph, fg, bg = after[pos]
        if previous is None or pos != (previous[0], previous[1] + 1):
            total += len(f"\x1b[{pos[0] + 1};{pos[1] + 1}H")
        if (fg, bg) != colours:
            total += len(f"\x1b[{fg};{bg}m")
            colours = (fg, bg)
        total += len(glyph.encode("utf-8"))
        previous = pos
    return total + len(f"\x1b[{cursor[0] + 1};{cursor[1] + 1}H"), len(changed), colours


def reference(run):
    screen = Screen()
    screen.feed(run["paint"])
    painted, waiting = dict(screen.cells), (screen.row, screen.col)
    screen.feed(run["down"])
    paint_ref, paint_cells, colours = reference_bytes({}, painted, None, waiting)
    down_ref, down_cells, _ = reference_bytes(painted, screen.cells, colours,
                                              (screen.row, screen.col))
    return paint_ref, paint_cells, down_ref, down_cells


# --- Report ------------------------------------------------------------------

def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def median_low(values):
    return statistics.median_low(values) if values else None


def number(value, unit=""):
    if value is None:
        return "n/a"
    if isinstance(value, float):
        return f"{value:.3f}{unit}" if abs(value) < 10 else f"{value:.1f}{unit}"
    return f"{value}{unit}"


def ratio(ours, peer):
    if ours is None or peer is None or peer == 0:
        return "n/a"
    return f"{ours / peer:.3f}"


def print_table(header, rows, width=16):
    print(f"{header[0]:<34}" + "".join(f"{h:>{width}}" for h in header[1:]))
    for row in rows:
        print(f"{row[0]:<34}" + "".join(f"{c:>{width}}" for c in row[1:]))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--pickmenu", default="build/pickmenu")
    parser.add_argument("--release", help="the static release program (build/musl/pickmenu)")
    parser.add_argument("--runs", type=int, default=30)
    parser.add_argument("--wait-seconds", type=float, default=10.0)
    args = parser.parse_args()

    ensure_peers()
    programs = {"pickmenu": [os.path.abspath(args.pickmenu)] + RELEASE_ARGS}
    if args.release:
        programs["release"] = [os.path.abspath(args.release)] + RELEASE_ARGS
    for name, argv in peer_commands().items():
        if shutil.which(argv[0]):
            programs[name] = argv

    print(f"# {os.uname().sysname} {os.uname().release}, {os.cpu_count()} CPUs, "
          f"pty {COLS}x{ROWS}, TERM=xterm, {args.runs} runs each, interleaved")
    for name, argv in programs.items():
        print(f"# {name}: {' '.join(a if ' ' not in a else repr(a) for a in argv)}")

    for argv in programs.values():
        one_run(argv)  # warm-up: the first start reads the files from disk
    runs = {name: [] for name in programs}
    for _ in range(args.runs):
        for name, argv in programs.items():
            run = one_run(argv)
            if run is not None:
                runs[name].append(run)
    waits = waiting_runs(programs, args.wait_seconds)
    floor = start_up_floor(args.runs)

    figures = {}
    for name in programs:
        done = runs[name]
        wait = waits[name]
        figures[name] = {
            "painted_ms": median([r["painted"] * 1e3 for r in done]),
            "paint_bytes": median_low([len(r["paint"]) for r in done]),
            "down_bytes": median_low([len(r["down"]) for r in done]),
            "cpu_percent": wait.get("cpu_percent"),
            "wakeups": wait.get("wakeups"),
            "hwm_kib": wait.get("hwm"),
            "exit_ms": median([r["exit"] * 1e3 if r["exit"] is not None else None for r in done]),
        }
        statuses = sorted({r["status"] for r in done})
        sizes = sorted({len(r["paint"]) for r in done})
        print(f"# {name}: {len(done)} good runs, exit codes after Escape {statuses}, "
              f"first-paint sizes {sizes}, Down sent as {done[0]['key'] if done else None!r}")

    names = list(programs)
    labels = [
        ("time to painted menu, median", "painted_ms", " ms"),
        ("bytes of the first paint", "paint_bytes", ""),
        ("bytes of one Down", "down_bytes", ""),
        (f"CPU while waiting {args.wait_seconds:g} s", "cpu_percent", " %"),
        (f"wake-ups while waiting {args.wait_seconds:g} s", "wakeups", ""),
        ("peak resident memory (VmHWM)", "hwm_kib", " KiB"),
        ("Escape to process exit, median", "exit_ms", " ms"),
    ]
    print()
    print_table(["figure"] + names,
                [[label] + [number(figures[n][key], unit) for n in names] for label, key, unit in labels])
    peers = [n for n in names if n not in ("pickmenu", "release")]
    print()
    print_table(["ratio pickmenu / peer"] + peers,
                [[label] + [ratio(figures["pickmenu"][key], figures[p][key]) for p in peers]
                 for label, key, _ in labels])

    dialog_painted = figures.get("dialog", {}).get("painted_ms")
    print()
    print(f"start-up floor: `echo {ITEMS[-1]}` on the same pty shows it after {number(floor, ' ms')}"
          f" (median), {ratio(floor, dialog_painted)} x dialog's time to a painted menu")

    ours = runs["pickmenu"]
    if ours:
        paint_ref, paint_cells, down_ref, down_cells = reference(ours[0])
        paint, down = figures["pickmenu"]["paint_bytes"], figures["pickmenu"]["down_bytes"]
        print()
        print_table(["pickmenu against the reference", "cells", "reference", "pickmenu", "ratio"],
                    [["first paint", str(paint_cells), str(paint_ref), number(paint), ratio(paint, paint_ref)],
                     ["one Down", str(down_cells), str(down_ref), number(down), ratio(down, down_ref)]],
                    width=11)
        print()
        f, peer = figures["pickmenu"], figures.get("dialog", {})
        goals = [
            ("time to painted menu <= 0.2 x dialog's", f["painted_ms"], peer.get("painted_ms"), 0.2),
            ("peak RSS <= 1/4 of dialog's", f["hwm_kib"], peer.get("hwm_kib"), 0.25),
        ]
        print("goals (as measured here):")
        for label, value, against, limit in goals:
            r = None if value is None or not against else value / against
            print(f"  {label:<44} {number(r):>8}  {verdict(r, limit)}")
        absolute = [
            ("CPU while waiting < 0.1 % of a core", f["cpu_percent"], 0.1, False),
            ("Escape to exit <= its 50 ms pause + 10 ms", f["exit_ms"], 60.0, True),
            ("first paint <= 1.15 x reference", paint / paint_ref, 1.15, True),
            ("one Down <= 1.15 x reference", down / down_ref, 1.15, True),
        ]
        for label, value, limit, inclusive in absolute:
            print(f"  {label:<44} {number(value):>8}  {verdict(value, limit, inclusive)}")

    if args.release and ours:
        release_against_floor(os.path.abspath(args.release), ours[0]["paint"], args.runs)


def verdict(value, limit, inclusive=True):
    if value is None:
        return "n/a"
    return "met" if (value <= limit if inclusive else value < limit) else "not met"


if __name__ == "__main__":
    main()
