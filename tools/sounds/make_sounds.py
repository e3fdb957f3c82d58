#!/usr/bin/python3
"""Makes the game's Ogg files from the tables beside this script, then measures them."""

import argparse
import configparser
import csv
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from fractions import Fraction
from functools import partial
from pathlib import Path
from typing import Callable

import numpy as np

HERE = Path(__file__).resolve().parent
RESOURCES = HERE.parents[1] / "resources"
NEUTRAL = RESOURCES / "Sounds/NonLanguage"
FONTS = ["/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/FluidR3_GS.sf2"]
VOICES = {"English": ("cmu_us_slt_arctic_hts", 0.88), "Russian": ("msu_ru_nsh_clunits", 1.0)}  # Name, pace.
RATE = 32000
RAW = ["-t", "f32", "-r", RATE]

# The game plays every file at full volume, so these levels (dB below full scale) are its whole mix.
VOICE_LEVEL, EFFECT_LEVEL, LOOP_LEVEL, MUSIC_LEVEL = -16, -22, -28, -28
LEVEL_TOLERANCE = 2
PEAK = 0.8  # Leaves room for the encoder's overshoot.
SHORTEST_TUNE = 30
LONGEST_PAUSE, PAUSE_DEPTH = 0.06, 12  # How long and how far under its median level a tune may fall where it repeats.


@dataclass
class Sound:
    name: str
    when: str
    path: Path
    level: float
    render: Callable[[], np.ndarray]  # One row a frame, one column a channel.
    loops: bool = False
    shortest: float = 0.05
    longest_pause: float = np.inf  # At the seam of a loop.
    quality: int = 3


# ---- Programs

def run(*command, feed=None):
    done = subprocess.run([str(word) for word in command], input=feed, capture_output=True)
    if done.returncode or b"clipped" in done.stderr:
        raise RuntimeError(f"{command} failed: {done.stderr.decode()}")
    return done.stdout


def sox(source, effects="", channels=1):
    raw = run("sox", "-R", *source, *RAW, "-c", channels, "-", *effects.split())
    return np.frombuffer(raw, np.float32).reshape(-1, channels).astype(float)


def play_abc(abc, channels):
    with tempfile.TemporaryDirectory() as folder:
        score, midi, wave = (Path(folder, name) for name in ("score.abc", "score.mid", "score.wav"))
        score.write_text(abc)
        report = run("abc2midi", score, "-o", midi).decode()
        if re.search("Error|Warning", report):
            raise RuntimeError(report + abc)
        run("fluidsynth", "-niq", "-g", 0.4, "-C", 0, "-O", "float", "-r", RATE, "-F", wave, *FONTS, midi)
        return sox([wave], channels=channels)


def encode(samples, path, quality):
    path.parent.mkdir(parents=True, exist_ok=True)
    pcm = np.round(samples * 32767).astype("<i2").tobytes()
    # A fixed serial number keeps an unchanged sound's file unchanged.
    run("oggenc", "-Q", "-r", "-R", RATE, "-C", samples.shape[1], "-q", quality, "--serial", 1, "-o", path, "-",
        feed=pcm)


# ---- Samples

def frames(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def loudness(samples):
    """The mean power of the sounding tenths of a second, without the bass that a small speaker loses."""
    window = frames(0.1)
    padded = np.pad(samples, ((0, window - len(samples) % window), (0, 0)))
    hertz = np.fft.rfftfreq(len(padded), 1 / RATE)[:, None]
    heard = np.fft.irfft(np.fft.rfft(padded, axis=0) * hertz / np.hypot(hertz, 150), axis=0)
    power = (heard ** 2).reshape(-1, window * samples.shape[1]).mean(axis=1)
    return 10 * np.log10(power[power >= power.max() / 30].mean() + 1e-12)


def trim(samples):
    """Drops the silence at both ends, because the stories wait for a sound's end."""
    size = np.abs(samples).max(axis=1)
    audible = np.flatnonzero(size > size.max() * gain(-42))
    kept = np.pad(samples, ((frames(0.005), frames(0.03)), (0, 0)))[audible[0]:audible[-1] + frames(0.035)]
    kept[:frames(0.005)] *= np.linspace(0, 1, frames(0.005))[:, None]
    kept[-frames(0.03):] *= np.linspace(1, 0, frames(0.03))[:, None]
    return kept


def fold(samples, seconds):
    """Lays what rings on past a loop's end over its start, so that it has no seam."""
    length = frames(seconds)
    padded = np.pad(samples, ((0, -len(samples) % length), (0, 0)))
    return padded.reshape(-1, length, samples.shape[1]).sum(axis=0)


def set_level(samples, level):
    """Rounds off only those peaks that would not fit."""
    scaled = samples * gain(level - loudness(samples))
    knee = PEAK * 0.7
    over = np.maximum(np.abs(scaled) - knee, 0)
    return scaled - np.sign(scaled) * (over - (PEAK - knee) * np.tanh(over / (PEAK - knee)))


# ---- Narration

def speak(text, language):
    """One sentence at a time, so that the pauses are the same in both voices."""
    voice, pace = VOICES[language]
    pieces = []
    for sentence in re.split(r"(?<=[.!?]) ", text):
        with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
            run("text2wave", "-eval", f"(voice_{voice})", "-o", wave.name, feed=sentence.encode())
            spoken = sox([wave.name], f"norm -6 highpass 90 tempo -s {pace} compand 0.003,0.08 6:-70,-70,-24,-24,0,-12")
        pieces += [trim(spoken), np.zeros((frames(0.25), 1))]
    return np.concatenate(pieces[:-1])


def voice_path(name, language):
    if name == "rateme":  # The rating panel keeps its own resources.
        return RESOURCES / f"RateMeModuleRes/rateme_{language}.ogg"
    return RESOURCES / f"Sounds/MultiLanguage/{language}/{name}.ogg"


def narration():
    with open(HERE / "narration.tsv", encoding="utf-8") as table:
        for row in csv.DictReader(table, delimiter="\t"):
            for language in VOICES:
                yield Sound(row["name"], row["when"], voice_path(row["name"], language), VOICE_LEVEL,
                            partial(speak, row[language], language))


# ---- Effects

def render_layer(source, recipe):
    if source == "sox":
        return sox(["-r", RATE, "-n"], recipe)
    instrument, notes = recipe.split(maxsplit=1)
    bank, _, program = instrument.rpartition("-")
    setup = f"%%MIDI control 0 {bank or 0}\n%%MIDI program {program}"
    return trim(play_abc(f"X:1\nM:none\nL:1/16\nQ:1/4=150\nK:C\n{setup}\n{notes} z8\n", channels=1))


def start_times(text):
    return np.arange(*map(float, text.split(":"))) if ":" in text else map(float, text.split(","))


def mix_effect(layers, loop):
    placed = []
    for layer in layers.strip().splitlines():
        starts, decibels, source, recipe = layer.split(maxsplit=3)
        samples = render_layer(source, recipe)
        samples *= gain(float(decibels)) / np.abs(samples).max()
        placed += [(frames(start), samples) for start in start_times(starts)]
    mix = np.zeros((max(start + len(samples) for start, samples in placed), 1))
    for start, samples in placed:
        mix[start:start + len(samples)] += samples
    return fold(mix, loop) if loop else trim(mix)


def effects():
    table = configparser.ConfigParser(interpolation=None)
    table.read(HERE / "effects.ini", encoding="utf-8")
    for name in table.sections():
        row = table[name]
        loop = row.getfloat("loop", 0)
        level = (LOOP_LEVEL if loop else EFFECT_LEVEL) - row.getfloat("quieter", 0)
        yield Sound(name, row["when"], NEUTRAL / f"{name}.ogg", level, partial(mix_effect, row["layers"], loop),
                    loops=loop > 0, quality=8 if loop else 3)  # A steady hum shows the encoder's error at its seam.


# ---- Music

def field(tune, letter):
    return re.search(f"^{letter}:(.*)", tune, re.MULTILINE)[1]


def play_tune(tune):
    beat, per_minute = field(tune, "Q").split("=")
    seconds = tune.count("|") * Fraction(field(tune, "M")) / Fraction(beat) * 60 / int(per_minute)
    ring_out = "\n%%MIDI gchordoff\n%%MIDI drumoff\nZ2 |\n"
    return fold(play_abc(tune + ring_out, channels=2), seconds)


def music():
    for tune in (HERE / "music.abc").read_text().strip().split("\n\n")[1:]:
        name = field(tune, "T")
        yield Sound(name, field(tune, "N"), NEUTRAL / f"{name}.ogg", MUSIC_LEVEL, partial(play_tune, tune),
                    loops=True, shortest=SHORTEST_TUNE, longest_pause=LONGEST_PAUSE)


# ---- Checks

def clicks_at_seam(samples):
    """A click is a sharper bend of the wave at the seam than anywhere close to it."""
    near = frames(0.05)
    bend = np.abs(np.diff(np.concatenate([samples[-near:], samples[:near]]), 2, axis=0)).max(axis=1)
    return bend[near - 2:near].max() > max(1.5 * np.delete(bend, [near - 2, near - 1]).max(), gain(-54))


def pause_at_seam(samples):
    """How long a loop falls quiet where it joins itself, in seconds, counted in windows of 10 ms."""
    window = frames(0.01)
    seam = len(samples) // 2 // window  # Turned so that the seam lies between two windows, in the middle.
    joined = np.roll(samples, seam * window, axis=0)[:len(samples) // window * window]
    levels = 10 * np.log10((joined ** 2).reshape(-1, window * samples.shape[1]).mean(axis=1) + 1e-12)
    loud = np.flatnonzero(levels >= np.median(levels) - PAUSE_DEPTH)
    return (loud[loud >= seam].min(initial=len(levels)) - loud[loud < seam].max(initial=-1) - 1) * 0.01


def check(sound):
    """Prints the measurements of the file as the game will decode it, and tells whether they are good."""
    place = sound.path.relative_to(RESOURCES)
    if not sound.path.exists():
        print(f"{place}\tFAULT: missing")
        return False
    samples = sox([sound.path], channels=int(run("soxi", "-c", sound.path)))
    seconds, level = len(samples) / RATE, loudness(samples)
    faults = [fault for fault, found in {
        "clips": np.abs(samples).max() > 0.98,
        "wrong level": abs(level - sound.level) > LEVEL_TOLERANCE,
        "too short": seconds < sound.shortest,
        "clicks at the seam": sound.loops and clicks_at_seam(samples),
        "pauses at the seam": sound.loops and pause_at_seam(samples) > sound.longest_pause,
    }.items() if found]
    remark = "FAULT: " + ", ".join(faults) if faults else sound.when
    print(f"{place}\t{seconds:.1f} s{' loop' if sound.loops else ''}\t{level:.0f} dB\t{remark}")
    return not faults


def make(sound):
    encode(set_level(sound.render(), sound.level), sound.path, sound.quality)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", help="the sounds to make (default: all)")
    parser.add_argument("--check", action="store_true", help="only measure and list the files")
    options = parser.parse_args()

    sounds = [*narration(), *effects(), *music()]
    if unknown := set(options.names) - {sound.name for sound in sounds}:
        parser.error("no such sound: " + ", ".join(sorted(unknown)))
    chosen = [sound for sound in sounds if not options.names or sound.name in options.names]
    if not options.check:
        with ThreadPoolExecutor(3) as pool:
            list(pool.map(make, chosen))
    return 0 if all([check(sound) for sound in chosen]) else 1


if __name__ == "__main__":
    sys.exit(main())
