# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

"""Shared texts and speech-engine wrappers for the voice scripts
(make_voices.py renders the game's clips, compare_voices.py compares voices)."""
import os
import subprocess
import tempfile

# Article ids 0..7 and their prices in dollars.
PRICES = [10, 25, 20, 5, 30, 5, 15, 35]

TEXTS = {
    "en": {
        "toys": ["t-shirt", "dress", "trousers", "cap", "shoes", "socks", "scarf", "jacket"],
        "numbers": ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"],
        "prices": ["ten dollars", "twenty-five dollars", "twenty dollars", "five dollars",
                   "thirty dollars", "five dollars", "fifteen dollars", "thirty-five dollars"],
    },
    "es": {
        "toys": ["camiseta", "vestido", "pantalón", "gorra", "zapatos", "calcetines", "bufanda", "chaqueta"],
        "numbers": ["cero", "uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve"],
        "prices": ["diez dólares", "veinticinco dólares", "veinte dólares", "cinco dólares",
                   "treinta dólares", "cinco dólares", "quince dólares", "treinta y cinco dólares"],
    },
    # Text only: the game ships no Portuguese voice clips.
    "pt": {
        "toys": ["camiseta", "vestido", "calça", "boné", "sapatos", "meias", "cachecol", "jaqueta"],
        "numbers": ["zero", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove"],
    },
}

# Speaking slightly slower than the engines' defaults: the listener is a small child.
ESPEAK_WPM = 135          # espeak-ng default is 175 words per minute
DURATION_STRETCH = 1.18   # festival / flite: >1 is slower

# Silence trimming (trim_silence): word-final stop bursts ("eight", "jacket")
# are faint high-frequency noise 40-55 dB under the vowel and must survive, so
# the end threshold sits lower than the start one.
TRIM_START_DB = -45.0   # speech starts where the 5 ms level first passes this (re peak)
TRIM_END_DB = -60.0     # and ends where it last passes this
TRIM_KEEP_BEFORE = 0.010
TRIM_KEEP_AFTER = 0.030


def trim_silence(x, sr):
    """x: float samples (n, ch).  Cuts leading/trailing silence, keeping a
    small margin so that fades never touch the speech."""
    import numpy as np
    mono = np.abs(x).max(axis=1)
    hop = max(1, int(0.005 * sr))
    frames = len(mono) // hop
    if frames == 0:
        return x
    rms = np.sqrt(np.mean(mono[: frames * hop].reshape(frames, hop) ** 2, axis=1))
    ref = rms.max()
    if ref <= 0:
        return x[:0]
    level = 20 * np.log10(np.maximum(rms, 1e-12) / ref)
    start_frames = np.nonzero(level > TRIM_START_DB)[0]
    end_frames = np.nonzero(level > TRIM_END_DB)[0]
    a = max(0, start_frames[0] * hop - int(TRIM_KEEP_BEFORE * sr))
    b = min(len(mono), (end_frames[-1] + 1) * hop + int(TRIM_KEEP_AFTER * sr))
    return x[a:b]


def run(cmd, **kw):
    res = subprocess.run(cmd, capture_output=True, text=True, **kw)
    if res.returncode != 0:
        raise RuntimeError(f"{cmd[0]} failed ({res.returncode}): {res.stderr.strip()[:400]}")
    return res


def synth(engine, voice, text, out_wav, lang, pitch=None, wpm=None, stretch=None):
    """Render text with one engine/voice to a WAV file at the engine's own rate."""
    if engine == "espeak":
        cmd = ["espeak-ng", "-v", voice, "-s", str(wpm or ESPEAK_WPM), "-w", out_wav]
        if pitch is not None:
            cmd += ["-p", str(pitch)]
        run(cmd + [text])
    elif engine == "festival":
        s = stretch or DURATION_STRETCH
        scm = (f"(voice_{voice})\n"
               f"(Parameter.set 'Duration_Stretch {s})\n"
               f"(utt.save.wave (SynthText \"{text}\") \"{out_wav}\" 'riff)\n")
        with tempfile.NamedTemporaryFile("w", suffix=".scm", delete=False) as f:
            f.write(scm)
            path = f.name
        try:
            run(["festival", "-b", path])
        finally:
            os.unlink(path)
    elif engine == "flite":
        s = stretch or DURATION_STRETCH
        run(["flite", "-voice", voice, "--setf", f"duration_stretch={s}", "-t", text, "-o", out_wav])
    else:
        raise ValueError(f"unknown engine {engine}")
    if not os.path.exists(out_wav) or os.path.getsize(out_wav) < 100:
        raise RuntimeError(f"{engine} {voice} produced no audio for '{text}'")
