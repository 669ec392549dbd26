#!/usr/bin/env python3
"""Plays random key scripts through the headless program built with the
sanitizers and reports what went wrong.

Each seed gives one script (soak/keygen.py), run in a directory of its own with
its window size and, sometimes, a project file. A run fails when the
sanitizers report (they exit with a status of their own, SANITIZER_STATUS), when
the program dies of a signal, when it runs past the hang limit, or when it ends
with any status but 0. A failing script is cut down to a short reproducer that
fails the same way, written with the command that plays it.

  soak/run.py --binary build-soak/loghouse --seeds 1-400          # a fixed set
  soak/run.py --binary build-soak/loghouse --minutes 60 --jobs 15  # as long as asked
"""

import argparse
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor, as_completed
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import keygen  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
STUBS = Path(tempfile.gettempdir())  # replaced by make_stubs() before any run
SANITIZER_STATUS = 99  # none of the program's own statuses (0, 1, 2)
RUN_ENV = {
    "ASAN_OPTIONS": "exitcode=%d:abort_on_error=0:detect_leaks=1:handle_abort=1" % SANITIZER_STATUS,
    "UBSAN_OPTIONS": "exitcode=%d:halt_on_error=1:print_stacktrace=1" % SANITIZER_STATUS,
    # What libdbus keeps for SDL's D-Bus connection is the one leak left alone.
    "LSAN_OPTIONS": "exitcode=%d:suppressions=%s" % (SANITIZER_STATUS, ROOT / ".ci" / "lsan.supp"),
    "LOGHOUSE_KEY_LOG": "1",  # every key read goes to standard error: the key count
    # One script runs per core: two drawing threads each keep the parallel
    # drawing in play without a core's worth of threads per script.
    "LOGHOUSE_THREADS": "2",
    "SDL_VIDEODRIVER": "dummy",
    # The printer is reached through libcups: a socket where no scheduler
    # listens, so that a soak never prints (the dialogs say there is no printer).
    "CUPS_SERVER": "/nonexistent/loghouse-soak/cups.sock",
}


# Programs the program may start (the desktop's document viewer, the printer
# spooler): a soak must not open windows or print, so each is a stub that
# does nothing, found first on the PATH of every run.
STUB_PROGRAMS = ["xdg-open", "lp", "lpr", "lpstat"]

# Directories between a run's own directory and where it starts.
SOAK_DEPTH = 48


def make_stubs(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for name in STUB_PROGRAMS:
        stub = folder / name
        stub.write_text("#!/bin/sh\nexit 0\n")
        stub.chmod(0o755)
    return folder


class Outcome:
    def __init__(self, kind, detail="", keys=0, seconds=0.0, stderr=""):
        self.kind, self.detail, self.keys, self.seconds, self.stderr = kind, detail, keys, seconds, stderr

    @property
    def failed(self):
        return self.kind != "ok"

    def signature(self):
        return (self.kind, self.detail)


def _first_report(stderr):
    """Where the sanitizer report points: the first runtime error or ASan error, and its first frame in src/."""
    m = re.search(r"^(\S+:\d+:\d+): runtime error: ([^\n]*)", stderr, re.M)
    if m:
        return "%s: %s" % (m.group(1).split("/src/")[-1], m.group(2).split(" cannot")[0][:60])
    m = re.search(r"ERROR: (AddressSanitizer|LeakSanitizer): (\S+)", stderr)
    if m:
        frame = re.search(r"#\d+ 0x[0-9a-f]+ in \S+ (\S*/src/\S+)", stderr)
        return "%s %s %s" % (m.group(1), m.group(2), frame.group(1).split("/src/")[-1] if frame else "")
    return "report"


def play(binary, case, tokens, hang_seconds, keep=None):
    """Runs one script; `keep` names a directory that gets the script's files."""
    top = Path(tempfile.mkdtemp(prefix="soak-"))
    # The file picker changes into the parent directory and the file menus
    # save wherever it went: the run starts deep inside a directory of its
    # own, so that the files a script writes stay there and go with it.
    work = top.joinpath(*["d"] * SOAK_DEPTH)
    work.mkdir(parents=True)
    # Recovery files go to a state directory of the script's own, apart from
    # its files: no script meets another's left files, or the user's.
    state = Path(tempfile.mkdtemp(prefix="soak-state-"))
    try:
        (work / "run.keys").write_text(case.script_text(tokens), encoding="utf-8")
        command = [str(binary), "--headless", "--size", "%dx%d" % case.size, "--keys", "run.keys"]
        if case.project is not None:
            (work / "P.DOM").write_bytes(case.project)
            command.append("P.DOM")
        env = dict(os.environ, **RUN_ENV)
        env["PATH"] = str(STUBS) + os.pathsep + env.get("PATH", "")
        env["XDG_STATE_HOME"] = str(state)
        start = time.monotonic()
        process = subprocess.Popen(command, cwd=work, env=env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, start_new_session=True)
        try:
            _, err = process.communicate(timeout=hang_seconds)
            status = process.returncode
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            _, err = process.communicate()
            status = None
        seconds = time.monotonic() - start
        stderr = err.decode("utf-8", "replace")
        keys = stderr.count("\nkey ") + stderr.startswith("key ")
        report = "runtime error:" in stderr or "Sanitizer" in stderr
        if status is None:
            outcome = Outcome("hang", "over %gs" % hang_seconds, keys, seconds, stderr)
        elif status == SANITIZER_STATUS or report:
            outcome = Outcome("sanitizer", _first_report(stderr), keys, seconds, stderr)
        elif status < 0:
            outcome = Outcome("crash", "signal %d" % -status, keys, seconds, stderr)
        elif status != 0:
            outcome = Outcome("status", "status %d" % status, keys, seconds, stderr)
        else:
            outcome = Outcome("ok", "", keys, seconds)
        if keep is not None:
            keep.mkdir(parents=True, exist_ok=True)
            shutil.copy(work / "run.keys", keep / "run.keys")
            if case.project is not None:
                shutil.copy(work / "P.DOM", keep / "P.DOM")
        return outcome
    finally:
        shutil.rmtree(top, ignore_errors=True)
        shutil.rmtree(state, ignore_errors=True)


def minimise(binary, case, signature, hang_seconds, budget):
    """Delta debugging over the tokens: the shortest script found that fails with the same signature."""
    tokens = list(case.tokens)
    tries = 0

    def fails(candidate):
        nonlocal tries
        tries += 1
        return play(binary, case, candidate, hang_seconds).signature() == signature

    parts = 2
    while len(tokens) >= 2 and tries < budget:
        size = max(1, len(tokens) // parts)
        cut = False
        for start in range(0, len(tokens), size):
            if tries >= budget:
                break
            candidate = tokens[:start] + tokens[start + size:]
            if candidate and fails(candidate):
                tokens, parts, cut = candidate, max(parts - 1, 2), True
                break
        if not cut:
            if size == 1:
                break
            parts = min(parts * 2, len(tokens))
    # Without the project, when the keys alone fail the same way.
    project = case.project
    if project is not None and tries < budget:
        bare = keygen.Case(case.seed, case.size, tokens, None)
        tries += 1
        if play(binary, bare, tokens, hang_seconds).signature() == signature:
            project = None
    return keygen.Case(case.seed, case.size, tokens, project), tries


def record_failure(out, binary, case, outcome, hang_seconds, budget):
    folder = out / ("seed-%d" % case.seed)
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "script.keys").write_text(case.script_text(), encoding="utf-8")
    (folder / "stderr.txt").write_text(outcome.stderr[-200_000:], encoding="utf-8")
    small, tries = minimise(binary, case, outcome.signature(), hang_seconds, budget) if budget else (case, 0)
    (folder / "minimal.keys").write_text(small.script_text(), encoding="utf-8")
    arguments = "--headless --size %dx%d --keys minimal.keys" % small.size
    if small.project is not None:
        (folder / "P.DOM").write_bytes(small.project)
        arguments += " P.DOM"
    # Each play has a fresh state directory, as each soak run had.
    (folder / "repro.sh").write_text(
        "#!/bin/sh\n# %s %s: %d tokens from %d (%d tries)\ncd \"$(dirname \"$0\")\"\n"
        "state=$(mktemp -d)\ntrap 'rm -rf \"$state\"' EXIT\n"
        "XDG_STATE_HOME=\"$state\" PATH='%s':\"$PATH\" %s \"${1:-%s}\" %s\n"
        % (outcome.kind, outcome.detail, len(small.tokens), len(case.tokens), tries, STUBS,
           " ".join("%s='%s'" % kv for kv in RUN_ENV.items() if kv[0] != "LOGHOUSE_KEY_LOG"),
           Path(binary).resolve(), arguments))
    return folder, len(small.tokens)


def parse_seeds(text):
    first, _, last = text.partition("-")
    return range(int(first), int(last or first) + 1)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", required=True, help="the program built with ASan and UBSan")
    parser.add_argument("--seeds", help="a fixed set of seeds, FIRST-LAST")
    parser.add_argument("--minutes", type=float, help="run new seeds until this much time has passed")
    parser.add_argument("--first-seed", type=int, default=None, help="with --minutes: the first seed (default: the time)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--keys", type=int, default=2500, help="tokens in a script of a usual window size")
    parser.add_argument("--project-share", type=float, default=0.3, help="the share of scripts given a project file")
    parser.add_argument("--hang-seconds", type=float, default=120, help="a script running longer is a hang")
    parser.add_argument("--minimise-tries", type=int, default=300, help="runs spent cutting down each failure")
    parser.add_argument("--out", default="soak-out", help="where failures and the summary go")
    args = parser.parse_args()
    if bool(args.seeds) == bool(args.minutes):
        parser.error("give exactly one of --seeds and --minutes")

    binary = Path(args.binary).resolve()
    out = Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    global STUBS
    STUBS = make_stubs(out.resolve() / "stubs")
    projects = keygen.project_sources(ROOT)
    menus = keygen.menu_listing(binary)  # the walks through the menus come from the program's tables
    deadline = time.monotonic() + args.minutes * 60 if args.minutes else None
    if args.seeds:
        seeds = iter(parse_seeds(args.seeds))
    else:
        first = args.first_seed if args.first_seed is not None else int(time.time())
        seeds = iter(range(first, first + 10**12))

    lock = threading.Lock()
    totals = {"scripts": 0, "tokens": 0, "keys": 0, "failures": []}
    slowest = [0.0, None]
    started = time.monotonic()

    def one(seed):
        case = keygen.make_case(seed, projects, args.keys, args.project_share, menus)
        outcome = play(binary, case, None, args.hang_seconds)
        with lock:
            totals["scripts"] += 1
            totals["tokens"] += len(case.tokens)
            totals["keys"] += outcome.keys
            if outcome.seconds > slowest[0]:
                slowest[:] = [outcome.seconds, seed]
        if outcome.failed:
            print("seed %d: %s %s (%dx%d, %d tokens) - minimising" % (
                seed, outcome.kind, outcome.detail, case.size[0], case.size[1], len(case.tokens)), flush=True)
            folder, left = record_failure(out / "failures", binary, case, outcome, args.hang_seconds,
                                          args.minimise_tries)
            with lock:
                totals["failures"].append({"seed": seed, "kind": outcome.kind, "detail": outcome.detail,
                                           "tokens": left, "folder": str(folder)})
            print("seed %d: reproducer of %d tokens in %s" % (seed, left, folder), flush=True)

    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        running = set()
        for seed in seeds:
            if deadline is not None and time.monotonic() >= deadline:
                break
            running.add(pool.submit(one, seed))
            if len(running) >= args.jobs * 2:
                done = next(as_completed(running))
                running.discard(done)
                done.result()
        for done in as_completed(running):
            done.result()

    minutes = (time.monotonic() - started) / 60
    summary = dict(totals, minutes=round(minutes, 2), jobs=args.jobs,
                   keys_per_minute=int(totals["keys"] / minutes) if minutes else 0,
                   slowest_script={"seed": slowest[1], "seconds": round(slowest[0], 2)})
    (out / "summary.json").write_text(json.dumps(summary, indent=2))
    print("soak: %d scripts, %d tokens, %d keys read in %.1f min on %d jobs (%d keys/min); "
          "slowest seed %s %.1fs; %d failures"
          % (totals["scripts"], totals["tokens"], totals["keys"], minutes, args.jobs,
             summary["keys_per_minute"], slowest[1], slowest[0], len(totals["failures"])))
    for failure in totals["failures"]:
        print("  seed %(seed)d: %(kind)s %(detail)s -> %(folder)s" % failure)
    return 1 if totals["failures"] else 0


if __name__ == "__main__":
    sys.exit(main())
