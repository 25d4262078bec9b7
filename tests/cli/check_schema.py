#!/usr/bin/env python3
"""Checks brevant-calc's JSON against docs/schema/brevant.schema.json: every object of every command that
writes JSON (compounds, units, eval, mass, prepare alone and in a batch, in each mode, with errors, warnings,
a molality note and a saved report) names a known format and version and is valid under the schema, each
format is met at least once, and the schema's unit names are exactly the program's units.

    check_schema.py PROGRAM SCHEMA INPUT_FOLDER WORKDIR

Prints "jsonschema is not installed" and exits 0 when the module is missing (scripts/deps.sh test installs it)."""

import json
import os
import shutil
import subprocess
import sys

try:
    import jsonschema
except ImportError:
    print("jsonschema is not installed")
    sys.exit(0)


def objects(program, args, workdir, stdin=b"", whole=False):
    env = dict(os.environ, SOURCE_DATE_EPOCH="1767225600")
    run = subprocess.run([program, *args], cwd=workdir, input=stdin, capture_output=True, env=env, timeout=60)
    if run.returncode not in (0, 1):
        sys.exit(f"{' '.join(args)}: exit status {run.returncode}\n{run.stderr.decode()}")
    text = run.stdout.decode("utf-8")
    if whole:
        return [json.loads(text)]
    return [json.loads(line) for line in text.splitlines()]


def main():
    program, schema_path, inputs, workdir = sys.argv[1:5]
    program = os.path.abspath(program)
    shutil.rmtree(workdir, ignore_errors=True)
    os.makedirs(os.path.join(workdir, "reports"))
    schema = json.load(open(schema_path, encoding="utf-8"))
    validator = jsonschema.Draft202012Validator(schema)

    def read(name):
        return open(os.path.join(inputs, name), "rb").read()

    mixed = b"\n".join([
        b'--formula NaCl --volume "1 L" --conc "0.1 M"',
        b'--compound "Hydrochloric acid" --volume "500 mL" --conc "1 mol/L"',
        b'--formula NaCl --diluent solution --c2 "0.5 %" --volume "1 L" --conc "5 %"',
        b'--formula HCl --diluent solution --c2 "2 mol/L" --conc "3 mol/L"',
        b'--compound Glucose --volume "1 L" --conc "0.59 mol/kg"',
        b'--formula H2SO4 --source solid --volume "2.00 L" --conc "18.5 mol/L"',
        b'--formula HCl --c1 "50 %" --volume "1000 mL" --conc "1 mol/L"',
        b'--formula "KNO3 --volume 1L',
        b"--formula Xyz --mw 2*58.44 --name 'Salt pair' --conc \"20 ppb\" --density0 1",
    ]) + b"\n"
    runs = [
        (["compounds", "--json"], b"", False),
        (["units", "--json"], b"", False),
        (["eval", "--json", "2+2", "1/0", "#deg", "x^2-1=0"], b"", False),
        (["eval", "--json"], read("eval_session.txt"), False),
        (["mass", "--json", "NaCl", "EDTA", "C12H22O11", "H" * 31], b"", False),
        (["mass", "--json"], read("formulas.txt"), False),
        (["prepare", "--formula", "CuSO4", "--purity", "98 %", "--mass-unit", "mg", "--json"], b"", True),
        (["prepare", "--formula", "HI", "--source", "solution", "--c1", "30 %", "--json"], b"", True),
        (["prepare", "--batch", "-", "--json", "--save-dir", "reports"], mixed, False),
        (["prepare", "--batch", "-", "--json"], read("teaching_lab.txt") + read("unit_spellings.txt"), False),
        (["prepare", "--batch", "-", "--json"], read("as_prepared.txt"), False),
    ]
    faults = []
    seen = {}
    prepared = 0
    for args, stdin, whole in runs:
        for number, obj in enumerate(objects(program, args, workdir, stdin, whole), 1):
            where = f"{' '.join(args)}: object {number}"
            if not isinstance(obj, dict) or list(obj)[:2] != ["format", "version"]:
                faults.append(f"{where}: does not start with format and version")
                continue
            seen[obj["format"]] = seen.get(obj["format"], 0) + 1
            for error in validator.iter_errors(obj):
                faults.append(f"{where} ({obj['format']}): {error.json_path}: {error.message}")
            if obj.get("asPrepared", {}).get("status") == "ok":
                prepared += 1
            if obj["format"] == "brevant-problem" and "--save-dir" in args and "savedAs" not in obj:
                faults.append(f"{where}: no savedAs")

    if prepared == 0:
        faults.append("no asPrepared object with a concentration was checked")
    formats = schema["properties"]["format"]["enum"]
    for name in formats:
        if seen.get(name, 0) == 0:
            faults.append(f"no {name} object was checked")

    # The schema's unit names are the program's units, in table order.
    units = objects(program, ["units", "--json"], workdir)
    for kind in ("volume", "mass", "density", "temperature", "concentration"):
        names = [u["name"] for u in sorted((u for u in units if u["kind"] == kind), key=lambda u: u["index"])]
        if schema["$defs"][kind + "Unit"]["enum"] != names:
            faults.append(f"the schema's {kind} units are not the program's: {names}")

    for fault in faults[:50]:
        print(fault)
    print(f"{sum(seen.values())} objects checked: " + ", ".join(f"{k} {v}" for k, v in sorted(seen.items())))
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
