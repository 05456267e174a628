"""Pictures: "img/bg/3.jpg.svg" is rendered to "img/bg/3.jpg".

The root element's width and height are the natural size in content units, and its data-density is the
number of baked pixels per unit.
"""

import json
import re
from pathlib import Path

from .job import BakeError, Job, digest, run

DEFAULT_DENSITY = 2
RECIPE = Path(__file__).read_bytes()

ROOT = re.compile(r"<svg\b([^>]*)>(.*)</svg>", re.DOTALL)
ATTRIBUTE = re.compile(r"""([\w:-]+)\s*=\s*["']([^"']*)["']""")
INCLUDE = re.compile(r"""<xi:include\s+href=["']([^"']+)["']\s*/>""")
NAMESPACES = {"xmlns": "http://www.w3.org/2000/svg", "xmlns:xlink": "http://www.w3.org/1999/xlink"}


def read_svg(path, including=()):
    """The root element's attributes and its inside, with every include replaced by the inside of the file it names."""
    path = path.resolve()
    if path in including:
        raise BakeError(f"{path.name} includes itself")
    root = ROOT.search(path.read_text(encoding="utf-8"))
    if not root:
        raise BakeError(f"{path.name} has no <svg> element")
    inside = INCLUDE.sub(lambda include: read_svg(path.parent / include[1], (*including, path))[1], root[2])
    return dict(ATTRIBUTE.findall(root[1])), inside


def render(attributes, inside):
    """The PNG of an SVG document given in the form that read_svg returns."""
    root = " ".join(f'{name}="{value}"' for name, value in (NAMESPACES | attributes).items())
    return run("rsvg-convert", stdin=f"<svg {root}>{inside}</svg>".encode())


def picture_job(source, name):
    output = name.removesuffix(".svg")
    if not output.endswith((".png", ".jpg")):
        raise BakeError("a picture's name must end with .png.svg or .jpg.svg")
    attributes, inside = read_svg(source)
    if not {"width", "height"} <= attributes.keys():
        raise BakeError("the root element needs a width and a height")
    width, height = float(attributes["width"]), float(attributes["height"])
    density = float(attributes.get("data-density", DEFAULT_DENSITY))
    # Pixel sizes are rounded, so the drawing is stretched by a hair rather than left with a clear edge.
    attributes.setdefault("preserveAspectRatio", "xMidYMid slice" if "viewBox" in attributes else "none")
    attributes.setdefault("viewBox", f"0 0 {width:g} {height:g}")
    attributes.update(width=max(1, round(width * density)), height=max(1, round(height * density)))

    def make(target):
        png = render(attributes, inside)
        if target.suffix == ".png":
            target.write_bytes(png)
        else:
            run("convert", "png:-", "-background", "black", "-flatten", "-strip", "-type", "TrueColor",
                "-sampling-factor", "1x1", "-quality", "90", target, stdin=png)

    return Job([output], digest(RECIPE, repr(attributes), inside), make, natural_size=(width, height))


def size_index_job(jobs):
    """Writes pictures.json, from which the game learns each picture's natural size whatever its density."""
    rows = [f"  {json.dumps(job.outputs[0])}: [{job.natural_size[0]:g}, {job.natural_size[1]:g}]"
            for job in jobs if job.natural_size]
    text = "{\n" + ",\n".join(rows) + "\n}\n"
    return Job(["pictures.json"], digest(text), lambda target: target.write_text(text, encoding="utf-8"))
