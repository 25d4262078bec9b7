#!/usr/bin/python3
"""Fits the density polynomials of the compound table and writes them into data/compounds.tsv.

Development-time only (Python 3 with numpy, Debian's python3-numpy); the build never runs it.

For every row, data/reference/density-plan.csv names the density form and its source:
  crc            the CRC 20 C points of the named solute (crc-concentrative-20C.csv)
  crc+laliberte  those points, then points of Laliberte's model at 20 C above the CRC range (or above the
                 plan's model_from percent, leaving a gap the polynomial bridges)
  laliberte      points of Laliberte's model (laliberte-density.tsv) at the plan's temperature, 0 .. w_max
  single         no polynomial; a0 is the one density at the row's reagent percent
  none           no density at all
  given          the row's density columns are fixed by the table's definition and left alone

A polynomial rho(w) = a0 + a1 w + ... + a6 w^6 (w in mass percent of the anhydrous compound, rho in g/mL) is
fitted by least squares with a0 pinned to the water density at the row's temperature (the program's own water
model, read from data/density.cpp). The degree is the lowest that follows the points to within FOLLOW g/mL,
limited by the number of points; the fit fails when any point is missed by more than TOLERANCE g/mL, or when
the polynomial turns between points that all rise or all fall. The
limit is the top of the fitted range in whole percent. Numbers are written with 10 significant digits, so
running the script again reproduces the file byte for byte; residuals are measured with the written numbers.

Usage: tools/fit_density.py [--check]
  --check  fail if data/compounds.tsv differs from what the fit gives, without writing it
"""

import csv
import math
import pathlib
import re
import sys

import numpy as np

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "data" / "compounds.tsv"
REFERENCE = ROOT / "data" / "reference"
WATER_SOURCE = ROOT / "data" / "density.cpp"

TOLERANCE = 0.001  # g/mL: largest miss allowed at any source point
FOLLOW = 0.0002  # g/mL: a fit this close needs no further term (about the rounding of the CRC table)
STEP = 0.25  # mass percent between generated model points
SPLICE_STEP = 1.0  # coarser above a CRC series, so that the model's points do not outweigh the measured ones
MAX_DEGREE = 6


def fail(message):
    sys.exit("fit_density: " + message)


def fmt(value):
    text = "%.10g" % value
    return "0" if text in ("0", "-0") else text


def read_water_model():
    """The two sextics of data/density.cpp, so that rho(0) meets the water density the program uses."""
    source = WATER_SOURCE.read_text(encoding="utf-8")
    models = {}
    for name in ("kWaterBelow30", "kWaterFrom30"):
        match = re.search(name + r"\s*=\s*\{([^}]*)\}", source)
        if not match:
            fail(f"{name} not found in {WATER_SOURCE}")
        models[name] = [float(x) for x in match.group(1).replace("\n", " ").split(",")]
        if len(models[name]) != 7:
            fail(f"{name} must have 7 coefficients")
    return models


WATER = read_water_model()


def polynomial(w, c):
    """Evaluated in the program's order, highest powers first."""
    total = c[6] * math.pow(w, 6) + c[5] * math.pow(w, 5)
    total += c[4] * math.pow(w, 4)
    total += c[3] * math.pow(w, 3)
    total += c[2] * (w * w)
    total += c[1] * w
    total += c[0]
    return total


def water_density(t):
    return polynomial(t, WATER["kWaterBelow30"] if t < 30 else WATER["kWaterFrom30"])


def read_crc():
    series = {}
    with (REFERENCE / "crc-concentrative-20C.csv").open(encoding="utf-8", newline="") as f:
        for r in csv.DictReader(f):
            series.setdefault(r["solute"], []).append((float(r["mass_percent"]), float(r["density_g_ml"])))
    return series


def read_laliberte():
    models = {}
    with (REFERENCE / "laliberte-density.tsv").open(encoding="utf-8", newline="") as f:
        for r in csv.DictReader(f, delimiter="\t"):
            models[r["name"]] = r
    return models


def laliberte_density(model, percent, t):
    """Laliberte and Cooper (2004): water plus one solute of apparent density rho_app, in g/mL."""
    c0, c1, c2, c3, c4 = (float(model[k]) for k in ("c0", "c1", "c2", "c3", "c4"))
    w = percent / 100
    water = 1000 * water_density(t)
    if w == 0:
        return water / 1000
    apparent = (c0 * w + c1) * math.exp(1e-6 * (t + c4) ** 2) / (w + c2 + c3 * t)
    return 1 / ((1 - w) / water + w / apparent) / 1000


def laliberte_points(model, t, start, row, step=STEP):
    """Model points every step percent above start (from 0 when start is 0) and at w_max."""
    if not float(model["t_min_c"]) <= t <= float(model["t_max_c"]):
        fail(f"row {row}: {t} C lies outside the range of {model['name']}")
    top = float(model["w_max"]) * 100
    points = []
    k = 0
    while True:
        w = round(start + k * step, 6)
        if w >= top - 1e-9:
            break
        if w > start or start == 0:
            points.append((w, laliberte_density(model, w, t)))
        k += 1
    points.append((top, laliberte_density(model, top, t)))
    return points


def scale_factor(text):
    if not text:
        return 1.0
    numerator, denominator = text.split("/")
    return float(numerator) / float(denominator)


def turns_between_points(points, coefficients, limit):
    """True when the points rise (or fall) throughout but the polynomial does not: a wiggle between points."""
    ordered = sorted(points)
    steps = [b[1] - a[1] for a, b in zip(ordered, ordered[1:])]
    if not (all(d > 0 for d in steps) or all(d < 0 for d in steps)):
        return False
    sign = 1 if steps[0] > 0 else -1
    grid = [polynomial(k / 20, coefficients) for k in range(20 * limit + 1)]
    return any(sign * (b - a) < 0 for a, b in zip(grid, grid[1:]))


def fit(points, t, row):
    """Least squares with a0 pinned; returns (coefficient texts, degree, worst residual, where)."""
    a0 = fmt(water_density(t))
    w = np.array([p[0] for p in points])
    rho = np.array([p[1] for p in points]) - float(a0)
    top = w.max()
    x = w / top  # scaled so that the normal equations stay well conditioned
    best = None
    for degree in range(1, min(MAX_DEGREE, len(points) - 2) + 1):
        design = np.column_stack([x**k for k in range(1, degree + 1)])
        solution, *_ = np.linalg.lstsq(design, rho, rcond=None)
        texts = [a0] + [fmt(solution[k - 1] / top**k) for k in range(1, degree + 1)] + ["0"] * (6 - degree)
        coefficients = [float(c) for c in texts]
        residuals = [abs(polynomial(pw, coefficients) - pr) for pw, pr in points]
        worst = max(residuals)
        candidate = (texts, degree, worst, points[residuals.index(worst)][0])
        if best is None or worst < best[2]:
            best = candidate
        if worst <= FOLLOW:
            return candidate
    if best is None:
        fail(f"row {row}: too few points to fit")
    return best


def density_columns(plan, crc, laliberte, reagent_percent):
    """Returns (temperature, a0..a6, limit, report line) for one planned row."""
    row = int(plan["row"])
    form = plan["form"]
    if form == "none":
        return "20", ["0"] * 7, "0", "no density"
    t = float(plan["temperature_c"])
    if form == "single":
        value = plan["value"]
        if value.startswith("laliberte:"):
            _, name, ratio = value.split(":")
            # Four decimals, as a reagent's density is quoted; more would claim a precision the model lacks.
            value = "%.4f" % laliberte_density(laliberte[name], reagent_percent * scale_factor(ratio), t)
        return plan["temperature_c"], [value] + ["0"] * 6, "0", f"one density {value} at {reagent_percent:g} %"

    names = plan["dataset_name"].split("|")
    if form in ("crc", "crc+laliberte"):
        if names[0] not in crc:
            fail(f"row {row}: no CRC series named {names[0]!r}")
        scale = scale_factor(plan["percent_scale"])
        points = [(w * scale, rho) for w, rho in crc[names[0]]]
        if form == "crc+laliberte":
            start = float(plan["model_from"]) if plan["model_from"] else points[-1][0]
            points += laliberte_points(laliberte[names[1]], t, start, row, SPLICE_STEP)
    elif form == "laliberte":
        if names[0] not in laliberte:
            fail(f"row {row}: no Laliberte solute named {names[0]!r}")
        points = laliberte_points(laliberte[names[0]], t, 0, row)
    else:
        fail(f"row {row}: unknown density form {form!r}")

    texts, degree, worst, where = fit(points, t, row)
    limit = math.floor(max(w for w, _ in points) + 1e-6)
    if limit < 1:
        fail(f"row {row}: the points reach below one whole percent")
    line = f"degree {degree}, {len(points)} points to {limit} %, worst residual {worst:.5f} g/mL at {where:g} %"
    if worst > TOLERANCE:
        fail(f"row {row} {plan['name']}: {line} exceeds {TOLERANCE} g/mL")
    if turns_between_points(points, [float(c) for c in texts], limit):
        fail(f"row {row} {plan['name']}: the polynomial turns where its points rise or fall throughout")
    return plan["temperature_c"], texts, str(limit), line


def main():
    check_only = "--check" in sys.argv[1:]
    lines = TABLE.read_text(encoding="utf-8").split("\n")
    header = lines[0].split("\t")
    rows = [line.split("\t") for line in lines[1:] if line]
    column = {name: i for i, name in enumerate(header)}
    with (REFERENCE / "density-plan.csv").open(encoding="utf-8", newline="") as f:
        plans = list(csv.DictReader(f))
    if len(plans) != len(rows):
        fail(f"the plan has {len(plans)} rows, the table {len(rows)}")
    crc = read_crc()
    laliberte = read_laliberte()

    changed = 0
    for cells, plan in zip(rows, plans):
        if cells[column["row"]] != plan["row"] or cells[column["name"]] != plan["name"]:
            fail(f"plan row {plan['row']} {plan['name']} does not match the table")
        if plan["form"] == "given":
            print(f"{plan['row']:>3} {plan['name']}: kept as given")
            continue
        reagent = float(cells[column["reagentPercent"]])
        temperature, coefficients, limit, line = density_columns(plan, crc, laliberte, reagent)
        print(f"{plan['row']:>3} {plan['name']}: {plan['form']}, {line}")
        new = {"densityTemperature": temperature, "densityLimit": limit}
        new.update({f"a{k}": coefficients[k] for k in range(7)})
        for name, value in new.items():
            if cells[column[name]] != value:
                cells[column[name]] = value
                changed += 1

    if check_only:
        print(f"{changed} cells differ from the fit")
        sys.exit(1 if changed else 0)
    TABLE.write_text("\n".join(["\t".join(header)] + ["\t".join(c) for c in rows]) + "\n", encoding="utf-8")
    print(f"{changed} cells rewritten")


if __name__ == "__main__":
    main()
