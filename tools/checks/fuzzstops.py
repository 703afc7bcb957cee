#!/usr/bin/env python3
"""Stops `./test.sh fuzz` by TERM, INT and HUP, and fails on a fuzzer's process or temporary file that outlives the run.

By default it runs a copy of test.sh, which neither installs nor builds, on stand-in fuzzers that behave as libFuzzer's
fork mode does at its worst: each leaves its temporary folder behind, and its worker outlives it, whether it ends at
its time or by a signal. One worker ignores every signal but SIGKILL, as a worker caught in the interrupt handler while
it allocates does. Each stop comes at a fixed moment, or while the run waits for a stand-in build that the signal does
not reach, and a run that ends at its time must leave nothing either; the copy must also fail on an empty corpus and
refuse an empty SECONDS.

With --real it stops the project's own `./test.sh fuzz SECONDS`, with the real fuzzers, at random moments, TRIES times
for each signal, and tells how many stops were clean. Run from the project's root."""

import argparse
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# A stand-in for a fuzzer. The one named ...-b has the worker that only SIGKILL ends.
FAKE_FUZZER = """
import os, signal, sys, time

seconds = next(int(arg.split("=")[1]) for arg in sys.argv if arg.startswith("-max_total_time="))
temp = os.path.join(os.environ.get("TMPDIR", "/tmp"), f"libFuzzerTemp.FuzzWithFork{os.getpid()}.dir")
os.makedirs(temp)
for job in range(3):
    open(os.path.join(temp, f"{job}.log"), "w").close()
if os.fork() == 0:
    if sys.argv[0].endswith("-b"):
        for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            signal.signal(number, signal.SIG_IGN)
    while True:
        time.sleep(60)
# The fuzzer takes no SIGINT while it waits for a worker, and ends at once on SIGTERM.
signal.signal(signal.SIGINT, signal.SIG_IGN)
time.sleep(seconds)
print("#2 DONE cov: 1 ft: 1 corp: 1/1b exec/s: 1", flush=True)
"""

# A stand-in for the build, which waits for the check when it is asked to: until the check writes to build/built, a
# FIFO.
FAKE_BUILD = """
from pathlib import Path

Path("build/building").touch()
Path("build/built").read_text()
"""

FAKE_TARGETS = ["a", "b", "c", "d"]  # three at a time, so that d starts when one of the others has ended
EMPTY_TARGET = "empty"

# How long the stopped run may take: the fuzzers' grace, then SIGKILL's.
STOP_LIMIT = 30


def leftovers(root, temp):
    """The fuzzer processes that still run in root, and what is left of the temporary files."""
    processes = []
    root = str(root.resolve())
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            state = (entry / "stat").read_text().rsplit(")", 1)[1].split()[0]
            command = (entry / "cmdline").read_bytes().decode(errors="replace").split("\0")
            cwd = os.readlink(entry / "cwd")
        except OSError:
            continue
        # A zombie has ended; an orphaned one stays where the first process does not reap.
        if state != "Z" and cwd == root and any("build/fuzz/bin/vorlex-fuzz-" in arg for arg in command):
            processes.append((int(entry.name), " ".join(command).strip()))
    files = [str(path) for path in temp.iterdir()]
    if Path(root, "build/fuzz/tmp").exists():
        files.append(f"{root}/build/fuzz/tmp")
    return processes, files


def clear(processes, files):
    """Ends what a faulty run left, so that the next one starts clean."""
    for pid, _ in processes:
        try:
            os.kill(pid, signal.SIGKILL)
        except OSError:
            pass
    for file in files:
        shutil.rmtree(file, ignore_errors=True)


def take_stops():
    """Lets the run take the stops as from a terminal. Started in the background of a script or under nohup, the check
    ignores INT or HUP, and so would the run, whose shell can then not trap them."""
    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(number, signal.SIG_DFL)


def run(root, temp, args, stop=None, timeout=STOP_LIMIT):
    """Runs root's test.sh with args for at most timeout seconds. A stop (signal, delay, ready[, then]) sends it the
    signal delay seconds after ready() holds, or after its start if ready is None, calls then() if given, and gives it
    STOP_LIMIT seconds more. Returns the status (None for a run cut short), the error output and what was left."""
    log = temp.parent / "run.log"
    errors = temp.parent / "run.errors"
    environment = dict(os.environ, TMPDIR=str(temp))
    with open(log, "w") as out, open(errors, "w") as err:
        process = subprocess.Popen([str(root / "test.sh"), *args], cwd=root, env=environment, stdout=out, stderr=err,
                                   preexec_fn=take_stops)
        if stop:
            number, delay, ready, *then = stop
            limit = time.monotonic() + 30
            while ready and not ready() and process.poll() is None and time.monotonic() < limit:
                time.sleep(0.01)
            time.sleep(delay)
            process.send_signal(number)
            for call in then:
                call()
            timeout = STOP_LIMIT
        try:
            status = process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
            status = None
    return status, errors.read_text(), leftovers(root, temp)


def fake_tree(base):
    """A copy of test.sh with stand-in fuzzers and corpora, one of them empty."""
    source = Path.cwd()
    root = base / "tree"
    (root / "tools").mkdir(parents=True)
    shutil.copy(source / "test.sh", root)
    setup = (source / "tools/setup.sh").read_text()
    standins = "install_missing_packages() { :; }\nbuild() { [[ ! -p build/built ]] || tools/build; }\n"
    (root / "tools/setup.sh").write_text(f"{setup}\n{standins}")
    (root / "tools/build").write_text(f"#!{sys.executable}\n{FAKE_BUILD}")
    (root / "tools/build").chmod(0o755)
    (root / "build/fuzz/bin").mkdir(parents=True)
    for name in FAKE_TARGETS + [EMPTY_TARGET]:
        program = root / f"build/fuzz/bin/vorlex-fuzz-{name}"
        program.write_text(f"#!{sys.executable}\n{FAKE_FUZZER}")
        program.chmod(0o755)
        corpus = root / f"tests/fuzz/corpus/{name}"
        corpus.mkdir(parents=True)
        if name != EMPTY_TARGET:
            (corpus / "seed").write_text("seed")
    return root


def check_fake():
    faults = []
    with tempfile.TemporaryDirectory() as base:
        base = Path(base)
        root = fake_tree(base)
        temp = base / "tmp"
        temp.mkdir()

        def note(what, status, expected, errors, left):
            processes, files = left
            if status != expected:
                faults.append(f"{what}: status {status}, not {expected}\n{errors}")
            if processes or files:
                faults.append(f"{what} left {processes} {files}")
            clear(processes, files)

        status, errors, left = run(root, temp, ["fuzz", ""], timeout=10)
        if status != 1 or "usage" not in errors:
            faults.append(f'fuzz "" was not refused: status {status}\n{errors}')
        clear(*left)

        status, errors, left = run(root, temp, ["fuzz", "1"])
        note("a run to its end", status, 1, errors, left)
        failures = [line for line in errors.splitlines() if "has" in line or "ended" in line]
        expected = f"{EMPTY_TARGET} has an empty corpus in tests/fuzz/corpus/{EMPTY_TARGET}"
        if len(failures) != 1 or expected not in failures[0]:
            faults.append(f"a run to its end should fail for {expected} alone, not:\n{errors}")

        started = lambda: (root / "build/fuzz/logs/a.log").exists()
        # As the first fuzzers start; while they run; while the one whose worker takes no TERM ends, after its time.
        for number, delay in [(signal.SIGHUP, 0), (signal.SIGTERM, 0.5), (signal.SIGINT, 1.6)]:
            shutil.rmtree(root / "build/fuzz/logs")
            status, errors, left = run(root, temp, ["fuzz", "1"], stop=(number, delay, started))
            note(f"{number.name} after {delay} s", status, 128 + number, errors, left)

        # While the run waits for the build, which the signal does not reach and which then ends well.
        built = root / "build/built"
        os.mkfifo(built)
        building = lambda: (root / "build/building").exists()
        release = lambda: built.write_text("built")
        status, errors, left = run(root, temp, ["fuzz", "1"], stop=(signal.SIGINT, 0, building, release))
        note("SIGINT while it builds", status, 130, errors, left)
        built.unlink()
        (root / "build/building").unlink(missing_ok=True)
    return faults


def check_real(seconds, tries, within):
    root = Path.cwd()
    stops = [number for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP) for _ in range(tries)]
    random.shuffle(stops)
    faults = []
    clean = 0
    with tempfile.TemporaryDirectory() as base:
        temp = Path(base) / "tmp"
        temp.mkdir()
        for count, number in enumerate(stops, 1):
            delay = round(random.uniform(0, within), 1)
            began = time.monotonic()
            status, errors, (processes, files) = run(root, temp, ["fuzz", str(seconds)], stop=(number, delay, None))
            took = time.monotonic() - began - delay
            fine = status in (128 + number, -number) and not processes and not files
            clean += fine
            print(f"{count:3} {number.name:7} at {delay:5.1f} s: status {status}, ended {took:4.1f} s later"
                  + ("" if fine else f", left {processes} {files}"), flush=True)
            if not fine:
                faults.append(f"{number.name} at {delay} s: status {status}, left {processes} {files}\n{errors}")
            clear(processes, files)
    print(f"{clean} of {len(stops)} stops clean")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--real", action="store_true", help="stop the real fuzz run at random moments")
    parser.add_argument("--seconds", type=int, default=60, help="the real run's SECONDS")
    parser.add_argument("--tries", type=int, default=20, help="the real stops for each signal")
    parser.add_argument("--within", type=float, help="the latest moment of a real stop (SECONDS and a quarter)")
    options = parser.parse_args()
    if options.real:
        faults = check_real(options.seconds, options.tries, options.within or options.seconds * 1.25)
    else:
        faults = check_fake()
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
