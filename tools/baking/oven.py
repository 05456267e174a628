"""Runs the jobs whose outputs are missing or out of date, and clears away outputs that have lost their source."""

import fcntl
import json
import tempfile
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from .job import BakeError

#: Maps each output to the key it was baked with. Only files listed here are ever removed.
LEDGER = ".baked.json"


def bake(jobs, out, workers):
    """Brings `out` up to date and returns the number of jobs that had to run."""
    wanted = Counter(name for job in jobs for name in job.outputs)
    clashes = [name for name, count in wanted.items() if count > 1]
    if clashes:
        raise BakeError(f"more than one source for {', '.join(clashes)}")

    out.mkdir(parents=True, exist_ok=True)
    with open(out / ".lock", "w", encoding="utf-8") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)  # Several build trees may share one resource directory.
        ledger = _read_ledger(out)
        for name in ledger.keys() - wanted.keys():
            (out / name).unlink(missing_ok=True)
            del ledger[name]

        due = [job for job in jobs if not _is_fresh(job, out, ledger)]
        # Noted as unfinished first, so that an interrupted run leaves nothing that passes for fresh.
        ledger.update({name: None for job in due for name in job.outputs})
        _write_ledger(out, ledger)
        with ThreadPoolExecutor(workers) as pool:
            faults = list(pool.map(lambda job: _attempt(job, out), due))
        ledger.update({name: job.key for job, fault in zip(due, faults) if not fault for name in job.outputs})
        _write_ledger(out, ledger)

    if any(faults):
        raise BakeError("\n".join(filter(None, faults)))
    return len(due)


def _is_fresh(job, out, ledger):
    return all(ledger.get(name) == job.key and (out / name).exists() for name in job.outputs)


def _attempt(job, out):
    """Runs one job and returns what went wrong, if anything. Outputs are moved into place only when whole."""
    try:
        with tempfile.TemporaryDirectory(dir=out, prefix=".baking-") as scratch:
            targets = [Path(scratch, Path(name).name) for name in job.outputs]
            job.make(*targets)
            for target, name in zip(targets, job.outputs):
                (out / name).parent.mkdir(parents=True, exist_ok=True)
                target.replace(out / name)
    except (BakeError, OSError) as error:
        return f"{job.outputs[0]}: {error}"
    return None


def _read_ledger(out):
    try:
        return json.loads((out / LEDGER).read_text(encoding="utf-8"))
    except (FileNotFoundError, ValueError):
        return {}


def _write_ledger(out, ledger):
    (out / LEDGER).write_text(json.dumps(ledger, indent=0, sort_keys=True), encoding="utf-8")
