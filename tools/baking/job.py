"""What a recipe hands to the oven, and the few things that all recipes need."""

import hashlib
import subprocess
from dataclasses import dataclass
from typing import Callable, Optional


class BakeError(Exception):
    """A fault in a source or a tool, worded for whoever has to mend it."""


@dataclass
class Job:
    #: Paths relative to the resource directory.
    outputs: list[str]
    #: The digest of everything the outputs depend on; the job runs again when it changes.
    key: str
    #: Called with one path to write for each output, in an empty directory that is free for scratch files.
    make: Callable[..., object]
    #: A picture's size in content units.
    natural_size: Optional[tuple[float, float]] = None


def digest(*parts):
    """A key made of bytes and text. Recipes add their own code, so that changing one bakes its outputs again."""
    hashes = (hashlib.sha256(part.encode() if isinstance(part, str) else part).digest() for part in parts)
    return hashlib.sha256(b"".join(hashes)).hexdigest()


def run(*command, stdin=b""):
    """Runs a tool and returns its output."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed (see tools/packages.txt)") from None
    if result.returncode != 0:
        raise BakeError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def copy_job(source, name):
    data = source.read_bytes()
    return Job([name], digest(data), lambda target: target.write_bytes(data))
