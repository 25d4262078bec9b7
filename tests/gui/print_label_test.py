#!/usr/bin/env python3
"""brevant --print-label as a user runs it, with no display: the PDF it draws (its pages and their paper read
from the file by a small parser), the options of brevant-calc label with the same messages, bad options and
unwritable files refused with one line and nothing written.

Usage: print_label_test.py BREVANT BREVANT_CALC [TestClass ...]"""

import os
import re
import subprocess
import sys
import tempfile
import unittest

BREVANT = None
BREVANT_CALC = None
EPOCH = "1767312000"  # 2026-01-02 00:00:00 UTC
NACL = ["--formula", "NaCl", "--volume", "1000 mL", "--conc", "0.1 mol/L"]
POINTS_PER_MM = 72 / 25.4


def environment(runtime):
    env = dict(os.environ)
    # No display of any kind and no platform chosen: the mode must pick one that needs none by itself.
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
        env.pop(name, None)
    env["SOURCE_DATE_EPOCH"] = EPOCH
    # Qt warns on stderr without a runtime folder of the user's; a session has one.
    env["XDG_RUNTIME_DIR"] = runtime
    env["LC_ALL"] = "C"
    return env


class PdfFile:
    """The page tree of a PDF as Qt writes it (no object streams): each page's MediaBox, in points."""

    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        self.objects = {int(m.group(1)): m.group(2)
                        for m in re.finditer(rb"(?s)(\d+) 0 obj\b(.*?)endobj", self.data)}

    def reference(self, dictionary, key):
        m = re.search(rb"/" + key + rb"\s+(\d+) 0 R", dictionary)
        return int(m.group(1)) if m else None

    def pages(self):
        """The MediaBox [width, height] of every page, in the order of the page tree."""
        trailer = self.data[self.data.rindex(b"trailer"):]
        catalog = self.objects[self.reference(trailer, b"Root")]
        return self._leaves(self.reference(catalog, b"Pages"), None)

    def _leaves(self, number, inherited):
        node = self.objects[number]
        box = re.search(rb"/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\]", node)
        if box:
            x0, y0, x1, y1 = (float(v) for v in box.groups())
            inherited = [x1 - x0, y1 - y0]
        if re.search(rb"/Type\s*/Pages\b", node):
            kids = re.search(rb"/Kids\s*\[([^\]]*)\]", node).group(1)
            leaves = []
            for kid in re.findall(rb"(\d+) 0 R", kids):
                leaves += self._leaves(int(kid), inherited)
            count = int(re.search(rb"/Count\s+(\d+)", node).group(1))
            if count != len(leaves):
                raise ValueError(f"page tree node {number} counts {count} pages but holds {len(leaves)}")
            return leaves
        if not re.search(rb"/Type\s*/Page\b", node):
            raise ValueError(f"object {number} in the page tree is no page")
        return [inherited]


class Workspace(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.dir = self.folder.name
        self.runtime = self.path("runtime")
        os.mkdir(self.runtime, 0o700)

    def tearDown(self):
        self.folder.cleanup()

    def path(self, name):
        return os.path.join(self.dir, name)

    def brevant(self, *args, before=()):
        return subprocess.run([BREVANT, *before, "--print-label", *args], capture_output=True, text=True,
                              env=environment(self.runtime), timeout=120)

    def files(self):
        return sorted(name for name in os.listdir(self.dir) if name != "runtime")


class PrintLabelPdf(Workspace):
    def test_pages_and_paper_of_each_kind_of_format(self):
        cases = [
            # options, pages, paper in mm, the placement line
            (["--format", "70x37"], 1, (70, 37), "Format: single label, 70 x 37 mm; 1 copy"),
            (["--format", "100x50", "--copies", "3"], 3, (100, 50),
             "Format: single label, 100 x 50 mm; 3 copies, one label per page"),
            (["--sheet", "a4-3x8-70x37", "--first", "23", "--copies", "5"], 2, (210, 297),
             "Format: A4 sheet, 3 x 8 labels of 70 x 37 mm; 5 copies from position 23: sheet 1 positions 23-24, "
             "sheet 2 positions 1-3"),
            (["--sheet", "letter-3x10-66.7x25.4", "--copies", "61"], 3, (215.9, 279.4), None),
        ]
        for options, pages, (width, height), placement in cases:
            with self.subTest(options=options):
                pdf = self.path("label.pdf")
                result = self.brevant(*NACL, *options, "--pdf", pdf)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stderr, "")
                lines = result.stdout.splitlines()
                self.assertEqual(lines[-1], "PDF: " + pdf)
                if placement:
                    self.assertEqual(lines[0], placement)
                document = PdfFile(pdf)
                self.assertTrue(document.data.startswith(b"%PDF-"))
                self.assertEqual(document.data.rstrip()[-5:], b"%%EOF")
                boxes = document.pages()
                self.assertEqual(len(boxes), pages)
                for box in boxes:
                    self.assertAlmostEqual(box[0], width * POINTS_PER_MM, delta=1)
                    self.assertAlmostEqual(box[1], height * POINTS_PER_MM, delta=1)
                os.remove(pdf)

    def test_state_file_and_report_as_brevant_calc_writes_them(self):
        env = environment(self.runtime)
        prepared = subprocess.run([BREVANT_CALC, "prepare", "--compound", "Sulfuric acid", "--volume", "500 mL",
                                   "--conc", "1 mol/L", "--json"], capture_output=True, text=True, env=env)
        self.assertEqual(prepared.returncode, 0, prepared.stderr)
        state = self.path("state.json")
        with open(state, "w") as f:
            f.write(prepared.stdout)
        pdf, report = self.path("acid.pdf"), self.path("acid.txt")
        result = self.brevant("--state", state, "--save", report, "--preparer", "A. Chemist", "--pdf", pdf)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(len(PdfFile(pdf).pages()), 1)
        with open(report, "rb") as saved:
            self.assertIn(b"SULFURIC ACID\r\n", saved.read())

    def test_help_lists_the_label_options_and_pdf(self):
        result = self.brevant("--help")
        self.assertEqual(result.returncode, 0, result.stderr)
        for option in ("--formula", "--state", "--sheet", "--first", "--copies", "--use-within", "--pdf"):
            self.assertIn(option, result.stdout)
        self.assertNotIn("--svg", result.stdout)
        self.assertEqual(self.files(), [])


class PrintLabelRefused(Workspace):
    def test_bad_options_are_one_line_and_write_nothing(self):
        pdf = self.path("x.pdf")
        cases = [
            # options, and whether brevant-calc label refuses them too with the same message
            ([*NACL, "--sheet", "a5-1x1", "--pdf", pdf], True),
            ([*NACL, "--sheet", "a4-3x8-70x37", "--first", "25", "--pdf", pdf], True),
            ([*NACL, "--copies", "0", "--pdf", pdf], True),
            (["--formula", "NaCl", "--conc", "0", "--pdf", pdf], True),
            (["--formula", "NaCl", "--conc", "1 moles", "--pdf", pdf], True),
            ([*NACL, "--use-within", "-1", "--pdf", pdf], True),
            ([*NACL], False),
            ([*NACL, "--svg", self.path("x.svg"), "--pdf", pdf], False),
        ]
        for options, shared in cases:
            with self.subTest(options=options):
                result = self.brevant(*options)
                self.assertEqual(result.returncode, 2, result.stdout)
                self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
                self.assertTrue(result.stderr.startswith("brevant: "), result.stderr)
                self.assertEqual(result.stdout, "")
                if shared:
                    calc = subprocess.run([BREVANT_CALC, "label", *[o for o in options if o not in ("--pdf", pdf)]],
                                          capture_output=True, text=True, env=environment(self.runtime))
                    self.assertEqual(calc.returncode, 2)
                    self.assertEqual(result.stderr.removeprefix("brevant: "),
                                     calc.stderr.removeprefix("brevant-calc: "))
                self.assertEqual(self.files(), [])

    def test_an_argument_before_print_label_is_refused(self):
        result = self.brevant(*NACL, "--pdf", self.path("x.pdf"), before=["--exit-when-idle"])
        self.assertEqual(result.returncode, 2)
        self.assertEqual(result.stderr,
                         "brevant: unknown argument '--exit-when-idle' before --print-label (see brevant --help)\n")
        self.assertEqual(self.files(), [])

    def test_unwritable_file_is_refused_and_nothing_is_harmed(self):
        blocker = self.path("not-a-folder")
        with open(blocker, "w") as f:
            f.write("kept")
        folder = self.path("a-folder")
        os.mkdir(folder)
        for target in (os.path.join(blocker, "label.pdf"), self.path("missing/label.pdf"), folder):
            with self.subTest(target=target):
                result = self.brevant(*NACL, "--pdf", target)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
                self.assertTrue(result.stderr.startswith("brevant: --pdf: "), result.stderr)
        with open(blocker) as f:
            self.assertEqual(f.read(), "kept")
        self.assertEqual(os.listdir(folder), [])
        self.assertEqual(self.files(), ["a-folder", "not-a-folder"])

    def test_existing_pdf_replaced_whole_or_kept(self):
        pdf = self.path("label.pdf")
        with open(pdf, "wb") as f:
            f.write(b"old")
        refused = self.brevant("--formula", "NaCl", "--conc", "0", "--pdf", pdf)
        self.assertEqual(refused.returncode, 2)
        with open(pdf, "rb") as f:
            self.assertEqual(f.read(), b"old")
        written = self.brevant(*NACL, "--pdf", pdf)
        self.assertEqual(written.returncode, 0, written.stderr)
        self.assertEqual(len(PdfFile(pdf).pages()), 1)
        self.assertEqual(self.files(), ["label.pdf"])


if __name__ == "__main__":
    BREVANT, BREVANT_CALC = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0], "-v", *sys.argv[3:]])
