#!/usr/bin/python3
"""Writes the identity and safety columns of data/compounds.tsv from data/reference/compound-reference.csv.

Development-time only; the build reads data/compounds.tsv and never runs this script.

Columns written: cas, synonyms, health, flammability, instability, special, nfpaSource, reagentPercent,
sourceKind, hydrateTenths, hydrateCas. The defining rows (ROWS_KEPT) keep their values as they are in the
table; for them the script only reports where the reference differs, and writes only nfpaSource. Running it
again on its own output changes nothing.

Every row's NFPA 704 rating must trace to a source: the reference's nfpa_source names the page it was read
from, "given (defining row)" or "unsourced", and nfpa_source_kind says who published it. The script fails
on a row whose two columns do not fit together, so a rating can never reach the table without one.

Usage: tools/import_reference.py [--check]
  --check  fail if the table differs from what the reference gives, without writing it
"""

import csv
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "data" / "compounds.tsv"
REFERENCE = ROOT / "data" / "reference" / "compound-reference.csv"

# Rows whose every field is fixed by the table's definition; never rewritten here.
ROWS_KEPT = {2, 3, 7, 15, 33, 39, 47, 63, 64, 141, 148, 163}

SPECIAL_CODES = {"": 0, "OX": 1, "W": 2, "OX,W": 3}
# Publishers of NFPA ratings (the table's nfpaSource keys); "given" and "unsourced" name none.
PUBLISHERS = {"hsdb", "wikipedia", "sds", "cameo", "icsc", "njrtk"}
GIVEN_SOURCE = "given (defining row)"
HYDRATE_TENTHS = {0, 5, 10, 15, 20, 30, 35, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180,
                  190, 200}


def fail(message):
    sys.exit("import_reference: " + message)


def number_text(text):
    """The reference's number as the table writes it: integers without a decimal point."""
    value = float(text)
    return str(int(value)) if value == int(value) else repr(value)


def hydrate_tenths(waters, row):
    tenths = round(float(waters) * 10)
    if abs(float(waters) * 10 - tenths) > 1e-9 or tenths not in HYDRATE_TENTHS:
        fail(f"row {row}: {waters} waters of crystallisation have no hydrate name")
    return tenths


def nfpa_source(ref, row):
    """The table's nfpaSource key for the row, after checking that the rating traces to a source."""
    source, kind = ref["nfpa_source"], ref["nfpa_source_kind"]
    if source == "unsourced":
        if kind != "unsourced":
            fail(f"row {row}: an unsourced rating cannot have the publisher {kind!r}")
    elif source == GIVEN_SOURCE:
        # A defining row's rating is the table's own; it names a publisher only where one gives the same.
        if row not in ROWS_KEPT:
            fail(f"row {row}: only a defining row can take its rating as given")
        if kind not in PUBLISHERS | {"given"}:
            fail(f"row {row}: a given rating needs the publisher that agrees with it, or 'given'")
    elif source.startswith(("https://", "http://")):
        if kind not in PUBLISHERS:
            fail(f"row {row}: the rating read in {source} needs its publisher, not {kind!r}")
    else:
        fail(f"row {row}: nfpa_source must be a page address, {GIVEN_SOURCE!r} or 'unsourced', not {source!r}")
    return kind


def identity_cells(ref):
    row = int(ref["index"])
    tenths = hydrate_tenths(ref["hydrate_waters"], row)
    if (tenths == 0) != (ref["hydrate_cas"] == ""):
        fail(f"row {row}: a hydrate CAS needs a hydrate and the other way round")
    return {
        "cas": ref["cas"],
        "synonyms": ref["synonyms"],
        "health": ref["nfpa_health"],
        "flammability": ref["nfpa_flammability"],
        "instability": ref["nfpa_instability"],
        "special": str(SPECIAL_CODES[ref["nfpa_special"]]),
        "nfpaSource": nfpa_source(ref, row),
        "reagentPercent": number_text(ref["reagent_percent"]),
        "sourceKind": ref["source_kind"],
        "hydrateTenths": str(tenths),
        "hydrateCas": ref["hydrate_cas"],
    }


def main():
    check_only = "--check" in sys.argv[1:]
    lines = TABLE.read_text(encoding="utf-8").split("\n")
    header = lines[0].split("\t")
    rows = [line.split("\t") for line in lines[1:] if line]
    with REFERENCE.open(encoding="utf-8", newline="") as f:
        references = list(csv.DictReader(f))
    if len(references) != len(rows):
        fail(f"the reference has {len(references)} rows, the table {len(rows)}")

    column = {name: i for i, name in enumerate(header)}
    differences = []
    for cells, ref in zip(rows, references):
        row = int(cells[column["row"]])
        if row != int(ref["index"]) or cells[column["name"]] != ref["name"] or \
                cells[column["formula"]] != ref["formula"]:
            fail(f"row {row}: the reference row {ref['index']} {ref['name']} does not match the table")
        for name, value in identity_cells(ref).items():
            if cells[column[name]] == value:
                continue
            if row in ROWS_KEPT and name != "nfpaSource":
                print(f"row {row} {ref['name']}: kept {name} {cells[column[name]]!r}, reference has {value!r}")
                continue
            differences.append(f"row {row} {ref['name']}: {name} {cells[column[name]]!r} -> {value!r}")
            cells[column[name]] = value

    if check_only:
        for d in differences:
            print(d)
        sys.exit(1 if differences else 0)
    TABLE.write_text("\n".join(["\t".join(header)] + ["\t".join(c) for c in rows]) + "\n", encoding="utf-8")
    print(f"{len(differences)} cells rewritten")


if __name__ == "__main__":
    main()
