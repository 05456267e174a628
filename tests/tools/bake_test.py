#!/usr/bin/env python3
"""Runs the asset baker on small source trees and checks what it leaves in the resource directory."""

import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BAKE = Path(__file__).resolve().parents[2] / "tools/bake.py"
FLAG = '<svg width="10" height="5"><xi:include href="_cloth.svg"/></svg>'


class BakeTest(unittest.TestCase):
    def setUp(self):
        scratch = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.assets, self.out = scratch / "assets", scratch / "res"
        self.assets.mkdir()
        self.write("flag.png.svg", FLAG)
        self.write("_cloth.svg", '<svg><rect width="9" height="5" fill="red"/></svg>')

    def write(self, name, text):
        (self.assets / name).write_text(text, encoding="utf-8")

    def bake(self):
        return subprocess.run([sys.executable, BAKE, self.assets, self.out], capture_output=True, text=True, check=False)

    def test_a_picture_follows_its_parts_and_goes_with_its_source(self):
        flag = self.out / "flag.png"
        self.bake()
        red = flag.read_bytes()
        self.assertEqual(json.loads((self.out / "pictures.json").read_text()), {"flag.png": [10, 5]})
        self.assertEqual(self.bake().stdout, "")

        self.write("_cloth.svg", '<svg><rect width="9" height="5" fill="blue"/></svg>')
        self.bake()
        self.assertNotEqual(flag.read_bytes(), red)

        (self.assets / "flag.png.svg").unlink()
        self.bake()
        self.assertFalse(flag.exists())

    def test_a_broken_source_fails_every_run_and_is_named(self):
        for cloth in ("<svg><rect></svg>", FLAG, '<svg><xi:include href="_lost.svg"/></svg>'):
            self.write("_cloth.svg", cloth)
            for result in (self.bake(), self.bake()):
                self.assertNotEqual(result.returncode, 0)
                self.assertIn("bake: flag.png", result.stderr)

    def test_every_glyph_is_measured_and_digits_sit_centred(self):
        self.write("face.sheet.json", '{"family": "Noto Sans", "weight": 700, "lineHeight": 60, "em": 48, "edge": 0.4}')
        self.bake()
        glyphs = json.loads((self.out / "face.json").read_text())["glyphs"]
        self.assertTrue(all(glyph["advance"] > 0 and (glyph["w"] > 0 or c == " ") for c, glyph in glyphs.items()))
        self.assertAlmostEqual(glyphs["0"]["top"] + glyphs["0"]["h"] / 2, 30, delta=2)


if __name__ == "__main__":
    unittest.main()
