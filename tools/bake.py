#!/usr/bin/env python3
"""Bakes the sources in ASSETS into the resource directory OUT, redoing only what has changed."""

import argparse
import os
import sys
from pathlib import Path

from baking import fonts, oven, pictures, sounds
from baking.job import BakeError, copy_job

# A source goes to the first recipe whose suffix it ends with, and is copied if there is none.
# A recipe is a function (source path, name relative to ASSETS) -> Job.
RECIPES = [
    (".svg", pictures.picture_job),
    (".abc", sounds.score_job),
    (".sox", sounds.recipe_job),
    (".sheet.json", fonts.sheet_job),
]


def plan(assets):
    """One job for each source. Names that start with "_" are parts shared by other sources."""
    jobs = []
    for source in sorted(assets.rglob("*")):
        relative = source.relative_to(assets)
        if source.is_dir() or any(part.startswith(("_", ".")) for part in relative.parts):
            continue
        name = relative.as_posix()
        recipe = next((recipe for suffix, recipe in RECIPES if name.endswith(suffix)), copy_job)
        try:
            jobs.append(recipe(source, name))
        except (BakeError, OSError, ValueError) as error:
            raise BakeError(f"{name}: {error}") from error
    return jobs + [pictures.size_index_job(jobs)]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("assets", metavar="ASSETS", type=Path)
    parser.add_argument("out", metavar="OUT", type=Path)
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count(), help="how many to bake at once")
    args = parser.parse_args()
    if not args.assets.is_dir():
        parser.error(f"{args.assets} is not a directory")

    try:
        baked = oven.bake(plan(args.assets), args.out, args.jobs)
    except BakeError as error:
        sys.exit(f"bake: {error}")
    if baked:
        print(f"Baked {baked} asset(s) into {args.out}")


if __name__ == "__main__":
    main()
