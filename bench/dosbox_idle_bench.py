#!/usr/bin/env python3
"""Host CPU of DOSBox while PICKMENU.COM waits for a key.

DOSBox runs headless at cycles=max, the setting that gives a polling
program a whole host core. Prints the DOSBox process's CPU ticks over a
few seconds of waiting, against the goal of under 5 % of one core; the exit
status is 0 whatever the figures are.
"""

import argparse
import os
import shutil
import subprocess
import tempfile
import time

CONF = """[sdl]
fullscreen=false
output=surface
[dosbox]
machine=svga_s3
memsize=4
[cpu]
core=normal
cycles=max
[mixer]
nosound=true
[speaker]
pcspeaker=false
[dos]
keyboardlayout=none
[autoexec]
"""


def ticks(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def measure(dosbox, com, batch, settle_s, seconds):
    with tempfile.TemporaryDirectory(prefix="pickmenu-idle-") as folder:
        drive = os.path.join(folder, "c")
        os.mkdir(drive)
        shutil.copy(com, os.path.join(drive, "PICKMENU.COM"))
        with open(os.path.join(drive, "RUN.BAT"), "w", newline="\r\n") as run:
            run.write("@ECHO OFF\n" + batch + "\n")
        with open(os.path.join(folder, "dosbox.conf"), "w") as conf:
            conf.write(CONF)
        env = dict(os.environ, HOME=folder, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        process = subprocess.Popen([dosbox, "-conf", "dosbox.conf", "c/RUN.BAT", "-exit"],
                                   cwd=folder, env=env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(settle_s)
            before = ticks(process.pid)
            start = time.monotonic()
            time.sleep(seconds)
            used = ticks(process.pid) - before
            elapsed = time.monotonic() - start
        finally:
            process.kill()
            process.wait()
    return used, elapsed


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--dosbox", default="dosbox")
    parser.add_argument("--com", required=True, help="PICKMENU.COM")
    parser.add_argument("--seconds", type=float, default=5.0)
    args = parser.parse_args()
    if shutil.which(args.dosbox) is None:
        print(f"# {args.dosbox} not found: no DOSBox figures")
        return
    hertz = os.sysconf("SC_CLK_TCK")
    print(f"# DOSBox host CPU while the menu waits, {args.seconds:g} s at cycles=max "
          f"({hertz} ticks a second)")
    runs = [
        ("menu waiting", "PICKMENU 12 40 1 14 Idle Alpha Beta Gamma"),
        ("PAUSE, DOS's own wait", "PAUSE>NUL"),
    ]
    for name, batch in runs:
        used, elapsed = measure(args.dosbox, args.com, batch,
                                2.0, args.seconds)
        share = used / (elapsed * hertz) * 100
        verdict = "meets" if share < 5 else "misses"
        print(f"{name:28} {used:4d} of {elapsed * hertz:4.0f} ticks  {share:5.1f} % of a core"
              f"  ({verdict} the goal of under 5 %)")


if __name__ == "__main__":
    main()
