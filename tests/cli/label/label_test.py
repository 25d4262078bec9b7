#!/usr/bin/env python3
"""brevant-calc label as a user runs it: the printed label, the SVG it writes (parsed as XML), sheets whose
copies run onto a second page, bad input refused without a file, and a saved state giving the same label.

Usage: label_test.py BREVANT_CALC [TestClass ...]"""

import json
import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

PROGRAM = None
SVG = "{http://www.w3.org/2000/svg}"
EPOCH = "1767312000"  # 2026-01-02 00:00:00 UTC
NACL = ["--formula", "NaCl", "--volume", "1000 mL", "--conc", "0.1 mol/L"]


def run(*args, epoch=EPOCH):
    env = dict(os.environ)
    env.pop("SOURCE_DATE_EPOCH", None)
    if epoch is not None:
        env["SOURCE_DATE_EPOCH"] = epoch
    return subprocess.run([PROGRAM, "label", *args], capture_output=True, text=True, env=env, timeout=60)


def texts(element):
    """The character data of every <text> element, in document order."""
    return ["".join(t.itertext()) for t in element.iter(SVG + "text")]


class Workspace(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.dir = self.folder.name

    def tearDown(self):
        self.folder.cleanup()

    def path(self, name):
        return os.path.join(self.dir, name)


class LabelText(Workspace):
    def test_sodium_chloride_printed_and_drawn(self):
        svg = self.path("nacl.svg")
        result = run(*NACL, "--preparer", "A. Chemist", "--use-within", "30", "--note", "Shelf 3 & 4 <cold>",
                     "--svg", svg)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, "")
        self.assertEqual(result.stdout.splitlines(), [
            "SODIUM CHLORIDE",
            "NaCl",
            "c = 0.1 mol/L",
            "= 5.8443 g/L",
            "in water",
            "Prepared 2026-01-02 by A. Chemist",
            "Use before 2026-02-01",
            "Shelf 3 & 4 <cold>",
            "NFPA 704: health 1, flammability 0, instability 0, special none",
            "Format: single label, 70 x 37 mm; 1 copy",
            "SVG: " + svg,
        ])
        root = ET.parse(svg).getroot()
        self.assertEqual(root.tag, SVG + "svg")
        self.assertEqual((root.get("width"), root.get("height"), root.get("viewBox")), ("70mm", "37mm", "0 0 70 37"))
        drawn = texts(root)
        for line in result.stdout.splitlines()[:8]:
            self.assertIn(line, drawn)
        # The diamond: the window's five polygons in its colours, the three digits, the health digit white.
        diamond = root.find(f".//{SVG}g[@class='nfpa704']")
        self.assertIsNotNone(diamond)
        fills = [p.get("fill") for p in diamond.iter(SVG + "polygon")]
        self.assertEqual(fills, ["#ffffff", "#ff0000", "#0000ff", "#ffff00", "#ffffff"])
        digits = {t.text: t.get("fill") for t in diamond.iter(SVG + "text") if t.text}
        self.assertEqual(digits, {"0": "#000000", "1": "#ffffff"})
        self.assertIsNone(diamond.find(f"{SVG}line[@class='strike']"))

    def test_water_reactive_struck_and_utf8(self):
        svg = self.path("acid.svg")
        result = run("--compound", "Sulfuric acid", "--volume", "500 mL", "--conc", "1 M", "--format", "50x25",
                     "--preparer", "Zoë Müller", "--svg", svg)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("special W\n", result.stdout)
        self.assertIn("Prepared 2026-01-02 by Zoë Müller\n", result.stdout)
        root = ET.parse(svg).getroot()
        self.assertEqual(root.get("width"), "50mm")
        self.assertIn("Prepared 2026-01-02 by Zoë Müller", texts(root))
        diamond = root.find(f".//{SVG}g[@class='nfpa704']")
        self.assertIn("W", texts(diamond))
        strike = diamond.find(f"{SVG}line[@class='strike']")
        self.assertIsNotNone(strike)
        self.assertLess(float(strike.get("x1")), float(strike.get("x2")))

    def test_too_much_text_warned_and_kept(self):
        svg = self.path("long.svg")
        note = " ".join(["Keep away from heat, sparks and open flames."] * 6)
        result = run(*NACL, "--format", "50x25", "--note", note, "--svg", svg)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertRegex(result.stderr, r"^brevant-calc: warning: The 50 x 25 mm label is too small for its text: "
                                        r"[^\n]*the note[^\n]*\n$")
        # Wrapped, not cut: every word of the note is drawn.
        drawn = " ".join(texts(ET.parse(svg).getroot()))
        self.assertEqual(drawn.count("flames."), 6)

    def test_no_ratings_for_a_solute_named_by_hand(self):
        svg = self.path("edta.svg")
        result = run("--formula", "Xyz", "--mw", "292.24", "--name", "EDTA", "--conc", "0.05 mol/L", "--svg", svg)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("NFPA 704: no ratings for this solute\n", result.stdout)
        self.assertIsNone(ET.parse(svg).getroot().find(f".//{SVG}g[@class='nfpa704']"))


class LabelSheets(Workspace):
    def test_copies_run_onto_a_second_sheet(self):
        svg = self.path("sheet.svg")
        result = run(*NACL, "--sheet", "a4-3x8-70x37", "--first", "23", "--copies", "5", "--svg", svg)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("Format: A4 sheet, 3 x 8 labels of 70 x 37 mm; 5 copies from position 23: "
                      "sheet 1 positions 23-24, sheet 2 positions 1-3\n", result.stdout)
        second = self.path("sheet-2.svg")
        self.assertTrue(result.stdout.endswith(f"SVG: {svg}\nSVG: {second}\n"))
        self.assertFalse(os.path.exists(self.path("sheet-3.svg")))
        pages = [ET.parse(svg).getroot(), ET.parse(second).getroot()]
        for page in pages:
            self.assertEqual((page.get("width"), page.get("height")), ("210mm", "297mm"))
        positions = [[g.get("id") for g in page.iter(SVG + "g") if g.get("class") == "label"] for page in pages]
        self.assertEqual(positions, [["position-23", "position-24"], ["position-1", "position-2", "position-3"]])
        # Each copy is the whole label.
        self.assertEqual(texts(pages[1]).count("SODIUM CHLORIDE"), 3)

    def test_letter_sheet_and_single_label_copies(self):
        result = run(*NACL, "--sheet", "letter-3x10-66.7x25.4", "--copies", "30")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("; 30 copies from position 1: sheet 1 positions 1-30\n", result.stdout)
        svg = self.path("one.svg")
        result = run(*NACL, "--format", "100x50", "--copies", "3", "--svg", svg)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("Format: single label, 100 x 50 mm; 3 copies, one label per page\n", result.stdout)
        self.assertEqual(ET.parse(svg).getroot().get("viewBox"), "0 0 100 50")
        self.assertFalse(os.path.exists(self.path("one-2.svg")))


class LabelRefused(Workspace):
    def test_bad_input_is_one_line_and_writes_nothing(self):
        cases = [
            (["--format", "A4"], r"--format: unknown label size 'A4'; accepted: 100x50, 70x37, 63\.5x38\.1, 50x25"),
            (["--sheet", "70x37"], r"--sheet: unknown sheet '70x37'; accepted: a4-3x8-70x37, "),
            (["--format", "70x37", "--sheet", "a4-3x8-70x37"], r"--sheet: give either"),
            (["--sheet", "a4-3x8-70x37", "--first", "25"], r"--first: [^\n]* from 1 to 24"),
            (["--first", "2"], r"--first: a single label has only position 1"),
            (["--copies", "0"], r"--copies: from 1 to 10000"),
            (["--use-within", "-1"], r"--use-within: from 0"),
            (["--use-within", "soon"], r"Could not convert: --use-within = soon"),
            (["--conc", "0 mol/L"], r"--conc: a label needs a concentration above 0"),
        ]
        svg = self.path("refused.svg")
        for extra, message in cases:
            with self.subTest(extra=extra):
                args = [a for a in NACL if a not in ("--conc", "0.1 mol/L")] if "--conc" in extra else list(NACL)
                result = run(*args, *extra, "--svg", svg)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertEqual(result.stdout, "")
                self.assertRegex(result.stderr, r"^brevant-calc: " + message)
                self.assertEqual(result.stderr.count("\n"), 1, result.stderr)
                self.assertFalse(os.path.exists(svg))

    def test_bad_date_and_unwritable_file(self):
        result = run(*NACL, epoch="yesterday")
        self.assertEqual(result.returncode, 2)
        self.assertEqual(result.stderr, "brevant-calc: SOURCE_DATE_EPOCH: not a number of seconds since 1970\n")
        result = run(*NACL, "--svg", self.path("no-such-folder/label.svg"))
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, r"^brevant-calc: --svg: [^\n]+\n$")
        self.assertEqual(os.listdir(self.dir), [])

    def test_existing_file_replaced_whole(self):
        svg = self.path("label.svg")
        with open(svg, "w") as old:
            old.write("x" * 100000)
        result = run(*NACL, "--svg", svg)
        self.assertEqual(result.returncode, 0, result.stderr)
        ET.parse(svg)
        self.assertEqual(os.listdir(self.dir), ["label.svg"])


class LabelState(Workspace):
    def test_saved_state_gives_the_same_label(self):
        prepared = subprocess.run([PROGRAM, "prepare", *NACL, "--json"], capture_output=True, text=True,
                                  env=dict(os.environ, SOURCE_DATE_EPOCH=EPOCH), timeout=60)
        self.assertEqual(prepared.returncode, 0, prepared.stderr)
        state = self.path("nacl.json")
        with open(state, "w") as out:
            out.write(prepared.stdout)
        from_options = run(*NACL, "--note", "n")
        from_state = run("--state", state, "--note", "n")
        self.assertEqual(from_state.returncode, 0, from_state.stderr)
        self.assertEqual(from_state.stdout, from_options.stdout)
        # The report saved beside the label is the one prepare saves.
        report = self.path("report.txt")
        self.assertEqual(run("--state", state, "--save", report).returncode, 0)
        with open(report, "rb") as saved:
            self.assertIn(b"SODIUM CHLORIDE\r\nc(NaCl) = 0.1 mol/L\r\n", saved.read())
        self.assertEqual(json.loads(prepared.stdout)["compound"]["name"], "Sodium chloride")

    def test_state_and_options_together_refused(self):
        result = run("--state", self.path("x.json"), "--formula", "NaCl")
        self.assertEqual(result.returncode, 2)
        self.assertRegex(result.stderr, r"^brevant-calc: --state: ")


if __name__ == "__main__":
    PROGRAM = sys.argv[1]
    unittest.main(argv=[sys.argv[0], "-v", *sys.argv[2:]])
