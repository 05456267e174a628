"""Sounds: "sound/main.mp3.abc" (a score) and "sound/click.mp3.sox" (a recipe) are baked to MP3.

A score is ABC notation, played with a General MIDI sound font. It is music, and loops, unless it has a length.
A recipe has one chain of sox effects on each line; the lines are mixed. In both, "%" starts a comment, and

    %%bake length 0.8    makes a score an effect, faded out to end after so many seconds
    %%bake peak -6       sets the peak in dB, in place of the usual one for music or for effects
"""

import math
import os
import re
from array import array
from fractions import Fraction
from pathlib import Path

from .job import BakeError, Job, digest, run

RATE = 44100
EFFECT_PEAK = -1
MUSIC_PEAK = -4
SOUND_FONT = Path(os.environ.get("VEMDREL_SOUND_FONT", "/usr/share/sounds/sf2/TimGM6mb.sf2"))
RECIPE = Path(__file__).read_bytes()


def score_job(source, name):
    score = source.read_text(encoding="utf-8")
    length = _setting(score, "length")
    peak = _setting(score, "peak", EFFECT_PEAK if length else MUSIC_PEAK)
    loop = None if length else round(loop_seconds(score) * RATE)

    def make(target):
        played, shaped = target.with_name("played.wav"), target.with_name("shaped.wav")
        _play(source, played)
        if loop:
            _fold(played, shaped, loop)
        else:
            _sox(played, shaped, "channels", 1, "norm", -3, "silence", 1, "1s", "1%",
                 "fade", "h", 0.001, length, length / 2)
        _encode(shaped, target, peak)

    return Job([name.removesuffix(".abc")], digest(RECIPE, str(SOUND_FONT), score), make)


def recipe_job(source, name):
    recipe = source.read_text(encoding="utf-8")
    chains = [words for line in recipe.splitlines() if (words := line.partition("%")[0].split())]
    if not chains:
        raise BakeError("the recipe is empty")

    def make(target):
        layers = [target.with_name(f"layer{number}.wav") for number in range(len(chains))]
        for layer, chain in zip(layers, chains):
            _sox("-r", RATE, "-c", 1, "-n", layer, *chain)
        mixed = target.with_name("mixed.wav")
        _sox(*(["-m"] if len(layers) > 1 else []), *layers, mixed)
        _encode(mixed, target, _setting(recipe, "peak", EFFECT_PEAK))

    return Job([name.removesuffix(".sox")], digest(RECIPE, recipe), make)


def loop_seconds(score):
    """How long the first voice plays. Its bars must be whole and written out, in one metre and one tempo."""
    metre = re.search(r"^M:\s*(\d+/\d+)", score, re.MULTILINE)
    tempo = re.search(r"^Q:\s*(\d+/\d+)\s*=\s*(\d+)", score, re.MULTILINE)
    voices = re.split(r"^V:.*", re.sub(r"%.*", "", score), flags=re.MULTILINE)[1:]
    if not (metre and tempo and voices):
        raise BakeError('music needs "M:", "Q:" and "V:" lines')
    if re.search(r"\|:|:\|", voices[0]):
        raise BakeError("repeats must be written out, so that the bars can be counted")
    bars = len(re.findall(r"\|+", voices[0]))
    return bars * Fraction(metre[1]) / Fraction(tempo[1]) * 60 / int(tempo[2])


def _setting(text, name, default=None):
    found = re.search(rf"^%%bake {name} (\S+)", text, re.MULTILINE)
    return float(found[1]) if found else default


def _sox(*arguments):
    run("sox", "-R", *arguments)  # -R seeds the noise, so that every bake comes out the same.


def _play(score, wav):
    # Both tools carry on after a fault: abc2midi drops the notes, fluidsynth plays silence.
    if not SOUND_FONT.is_file():
        raise BakeError(f"{SOUND_FONT} is missing (see tools/packages.txt, or set VEMDREL_SOUND_FONT)")
    midi = wav.with_suffix(".mid")
    log = run("abc2midi", score, "-o", midi).decode(errors="replace")
    faults = re.findall(r"^(?:Error|Warning).*", log, re.MULTILINE)
    if faults:
        raise BakeError("; ".join(faults))
    run("fluidsynth", "-niq", "-g", 0.3, "-r", RATE, "-O", "float", "-F", wav, SOUND_FONT, midi)


def _fold(played, looped, samples):
    """Cuts at the last bar line and lays what still rings there over the start, as if it had just gone round."""
    body, tail = played.with_name("body.wav"), played.with_name("tail.wav")
    _sox(played, body, "trim", 0, f"{samples}s")
    _sox(played, tail, "trim", f"{samples}s", "fade", "h", 0, "-0", 0.2)
    _sox("-m", body, tail, looped)


def _encode(wav, target, peak):
    """Encoding moves the peak, so it is measured on a first try and put right on the second."""
    levelled, decoded = wav.with_name("levelled.wav"), wav.with_name("decoded.wav")

    def encode(level):
        _sox(wav, "-b", 24, levelled, "norm", level)
        # LAME's header holds the exact length, by which the decoder drops the padding that would gap a loop.
        run("lame", "--quiet", "--noreplaygain", "-q", 5, "-b", 160, levelled, target)

    encode(peak)
    run("lame", "--quiet", "--decode", target, decoded)
    encode(min(0, 2 * peak - _peak(decoded)))


def _peak(wav):
    samples = array("h", run("sox", wav, "-t", "s16", "-"))
    highest = max(max(samples, default=0), -min(samples, default=0))
    if not highest:
        raise BakeError("it is silent")
    return 20 * math.log10(highest / 32768)
