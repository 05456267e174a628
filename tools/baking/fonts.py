"""Bitmap fonts: "font/flat.sheet.json" becomes the glyph sheet "font/flat.png" and its metrics "font/flat.json".

A recipe holds, with lengths in sheet pixels:
    family, weight   an installed face
    lineHeight       the line box, which the game scales to a label's font size
    em               the size at which the face is drawn inside that box
    edge             optional: the opacity of a soft dark edge
    pictures         optional: characters drawn from an SVG source instead of the face
"""

import json
import tempfile
from pathlib import Path
from xml.sax.saxutils import escape

from . import pictures
from .job import BakeError, Job, digest, run

RECIPE = Path(__file__).read_bytes()
CHARACTERS = [chr(code) for code in range(32, 127)]
DIGITS = "0123456789"
COLUMNS = 12
#: Clear pixels around each cell while measuring, so that no glyph reaches into a neighbour's.
PADDING = 16
#: Clear pixels kept inside each glyph's rectangle, so that its edge is filtered smoothly.
MARGIN = 2
SHEET_WIDTH = 1024


class Grid:
    """Where glyphs are drawn and measured: one cell for each character, with the pen at the same place in every cell."""

    def __init__(self, recipe):
        self.recipe = recipe
        self.cell_width = round(recipe["em"] * 1.1) + 2 * PADDING
        self.cell_height = round(recipe["em"] * 1.3) + 2 * PADDING
        self.width = self.cell_width * COLUMNS
        self.height = self.cell_height * -(-len(CHARACTERS) // COLUMNS)

    def corner(self, character):
        row, column = divmod(CHARACTERS.index(character), COLUMNS)
        return column * self.cell_width, row * self.cell_height

    def pen(self, character):
        x, y = self.corner(character)
        return x + PADDING, y + PADDING + self.recipe["em"]

    def text(self, character, shown=None, shift=0, anchor="start"):
        x, y = self.pen(character)
        return f'<text x="{x + shift}" y="{y}" text-anchor="{anchor}">{escape(shown or character)}</text>'

    def render(self, inside):
        style = {"font-family": self.recipe["family"], "font-weight": self.recipe["weight"],
                 "font-size": self.recipe["em"], "fill": "#fff", "xml:space": "preserve"}
        return pictures.render({"width": self.width, "height": self.height} | style, inside)

    def ink(self, png):
        """The (left, top, right, bottom) of what is drawn in each cell that is not empty."""
        with tempfile.TemporaryDirectory() as scratch:
            raw = Path(scratch, "alpha.gray")
            run("convert", "png:-", "-alpha", "extract", "-depth", "8", raw, stdin=png)
            alpha = raw.read_bytes()
        boxes = {}
        for character in CHARACTERS:
            x, y = self.corner(character)
            rows = {row: alpha[row * self.width + x:row * self.width + x + self.cell_width]
                    for row in range(y, y + self.cell_height)}
            inked = {row: pixels for row, pixels in rows.items() if any(pixels)}
            if inked:
                left = self.cell_width - max(len(pixels.lstrip(b"\0")) for pixels in inked.values())
                right = max(len(pixels.rstrip(b"\0")) for pixels in inked.values())
                boxes[character] = (x + left, min(inked), x + right, max(inked) + 1)
        return boxes


def measure(grid):
    """Each character's advance, and the height of the digits.

    The renderer reports no metrics, but a glyph set to end at the pen lies one advance to the left of the same
    glyph set to start there. A space has no ink, so it is measured by how far it pushes a bar.
    """
    em = grid.recipe["em"]
    starts = grid.ink(grid.render("".join(grid.text(c, " |" if c == " " else c) for c in CHARACTERS)))
    ends = grid.ink(grid.render("".join(grid.text(c, "|" if c == " " else c, em, "end") for c in CHARACTERS)))
    advances = {c: starts[c][0] - ends[c][0] + em for c in CHARACTERS}
    advances[" "] -= advances["|"]
    return advances, grid.pen("1")[1] - starts["1"][1]


def picture_glyph(grid, character, drawing, size, digit_height):
    """A square picture, centred on the height of the digits."""
    attributes, inside = drawing
    x, y = grid.pen(character)
    return (f'<svg x="{x}" y="{y - (digit_height + size) / 2}" width="{size}" height="{size}" '
            f'viewBox="{attributes["viewBox"]}">{inside}</svg>')


def with_edge(glyphs, em, opacity):
    return (f'<filter id="edge"><feGaussianBlur in="SourceAlpha" stdDeviation="{em / 40}"/></filter>'
            f'<use href="#glyphs" y="{em / 32}" filter="url(#edge)" opacity="{opacity}"/><g id="glyphs">{glyphs}</g>')


def bake_sheet(recipe, drawings, sheet_path, metrics_path):
    if not run("fc-list", recipe["family"]):
        raise BakeError(f"the face {recipe['family']} is not installed (see tools/packages.txt)")
    grid, em = Grid(recipe), recipe["em"]
    advances, digit_height = measure(grid)

    # Digits share one width, so that a running counter stands still.
    digit_width = round(sum(advances[digit] for digit in DIGITS if digit != "1") / 9)
    shifts = {digit: (digit_width - advances[digit]) / 2 for digit in DIGITS}
    advances |= dict.fromkeys(DIGITS, digit_width) | dict.fromkeys(drawings, em)

    inside = "".join(picture_glyph(grid, c, drawings[c], em, digit_height) if c in drawings
                     else grid.text(c, shift=shifts.get(c, 0)) for c in CHARACTERS)
    if "edge" in recipe:
        inside = with_edge(inside, em, recipe["edge"])
    sheet = grid.render(inside)

    # Labels are centred on the line box, so the digits are too.
    baseline = round((recipe["lineHeight"] + digit_height) / 2)
    boxes = grid.ink(sheet)
    glyphs = {c: glyph_metrics(boxes.get(c), grid.pen(c), baseline) | {"advance": advances[c]} for c in CHARACTERS}
    height = pack(sheet, [glyph for glyph in glyphs.values() if glyph["w"]], sheet_path)
    metrics = {"width": SHEET_WIDTH, "height": height,
               "lineHeight": recipe["lineHeight"], "baseline": baseline, "em": em, "glyphs": glyphs}
    metrics_path.write_text(json.dumps(metrics) + "\n", encoding="utf-8")


def pack(grid_png, glyphs, sheet_path):
    """Moves the glyphs from their cells into tight rows, tallest first. Returns the sheet's height."""
    x = y = height = 0
    moves = []
    for glyph in sorted(glyphs, key=lambda glyph: -glyph["h"]):
        if x + glyph["w"] > SHEET_WIDTH:
            x, y = 0, height
        moves += ["(", "mpr:grid", "-crop", "{w}x{h}+{x}+{y}".format(**glyph), "-repage", f"0x0+{x}+{y}", ")"]
        glyph.update(x=x, y=y)
        x, height = x + glyph["w"], max(height, y + glyph["h"])
    run("convert", "png:-", "-write", "mpr:grid", "+delete", "-size", f"{SHEET_WIDTH}x{height}", "xc:none", *moves,
        "-background", "none", "-flatten", "-strip", f"png32:{sheet_path}", stdin=grid_png)
    return height


def glyph_metrics(box, pen, baseline):
    if not box:
        return dict.fromkeys(("x", "y", "w", "h", "left", "top"), 0)
    x, y = box[0] - MARGIN, box[1] - MARGIN
    return {"x": x, "y": y, "w": box[2] + MARGIN - x, "h": box[3] + MARGIN - y,
            "left": x - pen[0], "top": y - pen[1] + baseline}


def sheet_job(source, name):
    recipe = json.loads(source.read_text(encoding="utf-8"))
    drawings = {c: pictures.read_svg(source.parent / path) for c, path in recipe.get("pictures", {}).items()}
    stem = name.removesuffix(".sheet.json")
    return Job([f"{stem}.png", f"{stem}.json"], digest(RECIPE, pictures.RECIPE, repr(recipe), repr(drawings)),
               lambda sheet, metrics: bake_sheet(recipe, drawings, sheet, metrics))
