#!/usr/bin/env python3
"""Runs one command-line case of brevant-calc: a .case file that holds the arguments and what must come out.

    run_case.py CASE PROGRAM WORKDIR

A case file has one "key: value" per line; lines starting with '#' are comments. Paths are relative to the
case file's folder; the program runs in WORKDIR, emptied first.

  args: WORDS          the arguments, split as a POSIX shell splits them ("1000 mL" is one word); required
  each: VALUE          run once per each: line, with {each} in args (as typed) and in patterns (as literal
                       text) replaced by the value: a table of runs that share their expectations
  stdin: FILE          standard input (otherwise empty)
  env: NAME=VALUE      set in the program's environment (repeatable)
  exit: N              the exit status; required
  lines: N             the number of lines on standard output
  stdout: REGEX        must be found in standard output (Python re, '.' matching newlines too, a final '$'
  stderr: REGEX        matching only at the very end); an empty stderr: pattern wants stderr empty
  stdout-file: FILE    standard output must be exactly this file
  saved-report: FILE   the run gets "--save REPORT" added; REPORT must then be exactly this file
  roundtrip: yes       the run gets --json added; that state fed back with "prepare --state" and --json must
                       give the same JSON, and both runs without --json the same non-empty output

{cases} in args is the case file's folder."""

import os
import re
import shlex
import shutil
import subprocess
import sys

KEYS = {"args", "each", "stdin", "env", "exit", "lines", "stdout", "stderr", "stdout-file", "saved-report",
        "roundtrip"}
REPEATABLE = {"each", "env"}


def read_case(path):
    case = {"each": [], "env": []}
    with open(path, encoding="utf-8") as lines:
        for number, line in enumerate(lines, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            key, sep, value = line.partition(": ")
            if not sep and line.endswith(":"):
                key, value = line[:-1], ""
            elif not sep:
                sys.exit(f"{path}:{number}: not a 'key: value' line")
            if key not in KEYS:
                sys.exit(f"{path}:{number}: unknown key '{key}'")
            if key in REPEATABLE:
                case[key].append(value)
            elif key in case:
                sys.exit(f"{path}:{number}: '{key}' given twice")
            else:
                case[key] = value
    for required in ("args", "exit"):
        if required not in case:
            sys.exit(f"{path}: no '{required}:' line")
    return case


def pattern(text):
    """CMake's regular expressions, which these cases were first written for, match '$' only at the end."""
    body = text[:-1]
    if text.endswith("$") and (len(body) - len(body.rstrip("\\"))) % 2 == 0:
        text = body + r"\Z"
    return re.compile(text, re.DOTALL)


def shown(text, limit=3000):
    """Enough of an output to see what went wrong, without flooding the log."""
    return text if len(text) <= limit else text[:limit] + f"\n... ({len(text) - limit} more characters)"


def run(program, args, workdir, env, stdin):
    result = subprocess.run([program, *args], cwd=workdir, env=env, input=stdin, capture_output=True,
                            timeout=60)
    return result.returncode, result.stdout, result.stderr


def check_run(case, folder, program, workdir, each):
    faults = []
    args_text = case["args"].replace("{cases}", shlex.quote(folder))
    if each is not None:
        args_text = args_text.replace("{each}", each)
    args = shlex.split(args_text)
    env = dict(os.environ)
    for assignment in case["env"]:
        name, _, value = assignment.partition("=")
        env[name] = value
    stdin = b""
    if "stdin" in case:
        with open(os.path.join(folder, case["stdin"]), "rb") as data:
            stdin = data.read()

    def expect_pattern(key, text):
        wanted = case[key]
        if each is not None:
            wanted = wanted.replace("{each}", re.escape(each))
        if wanted == "" and text != "":
            faults.append(f"{key} is not empty:\n{shown(text)}")
        elif wanted != "" and not pattern(wanted).search(text):
            faults.append(f"{key} does not match '{wanted}':\n{shown(text)}")

    report = os.path.join(workdir, "report.txt")
    if "saved-report" in case:
        args = [*args, "--save", report]
    if "roundtrip" in case:
        args = [*args, "--json"]
    status, out, err = run(program, args, workdir, env, stdin)
    out_text = out.decode("utf-8", "replace")
    err_text = err.decode("utf-8", "replace")
    if str(status) != case["exit"]:
        faults.append(f"exit status {status}, expected {case['exit']}\nstdout:\n{shown(out_text)}\nstderr:\n{shown(err_text)}")
    lines = out.count(b"\n")
    if "lines" in case and lines != int(case["lines"]):
        faults.append(f"{lines} lines of output, expected {case['lines']}\nstdout:\n{shown(out_text)}")
    if "stdout" in case:
        expect_pattern("stdout", out_text)
    if "stderr" in case:
        expect_pattern("stderr", err_text)
    if "stdout-file" in case:
        with open(os.path.join(folder, case["stdout-file"]), "rb") as expected:
            if out != expected.read():
                faults.append(f"stdout differs from {case['stdout-file']}:\n{shown(out_text)}")
    if "saved-report" in case:
        with open(os.path.join(folder, case["saved-report"]), "rb") as expected:
            saved = open(report, "rb").read() if os.path.exists(report) else None
            if saved != expected.read():
                faults.append(f"the saved report differs from {case['saved-report']}:\n{shown(repr(saved))}")
    if "roundtrip" in case:
        state = os.path.join(workdir, "state.json")
        with open(state, "wb") as file:
            file.write(out)
        _, again, again_err = run(program, ["prepare", "--state", state, "--json"], workdir, env, b"")
        if again != out:
            faults.append(f"the state did not round-trip:\nfirst:\n{shown(out_text)}\nsecond:\n"
                          f"{shown(again.decode())}\n{again_err.decode()}")
        _, plain_first, _ = run(program, args[:-1], workdir, env, stdin)
        _, plain_second, _ = run(program, ["prepare", "--state", state], workdir, env, b"")
        if plain_first != plain_second or not plain_first:
            faults.append(f"the printed results differ:\n{shown(plain_first.decode())}\n---\n"
                          f"{shown(plain_second.decode())}")
    return faults


def main():
    case_path, program, workdir = sys.argv[1:4]
    case = read_case(case_path)
    folder = os.path.dirname(os.path.abspath(case_path))
    failed = False
    for each in case["each"] or [None]:
        shutil.rmtree(workdir, ignore_errors=True)
        os.makedirs(workdir)
        for fault in check_run(case, folder, os.path.abspath(program), workdir, each):
            failed = True
            print(f"[{each}] {fault}" if each is not None else fault)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
