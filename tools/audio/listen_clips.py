#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

"""Listening check of encoded voice clips: the recogniser of compare_voices.py
scores every English clip of two clip folders side by side (before and after a
re-encoding), so a lower bitrate is taken only where every word stays as clear.

    /usr/bin/python3 tools/audio/listen_clips.py BEFORE_DIR AFTER_DIR

Each folder has the layout of resources/Model/MultilangSounds (ENG/toy_0.ogg
...). Per clip: the words the open recogniser hears, whether the closed-set
recogniser (one of the game's phrases) picks the right one in quiet and with
pink noise 20 dB under the speech (4 noise samples). The Spanish clips have no
recogniser here; their sizes are listed. Packages: pocketsphinx
pocketsphinx-en-us sox python3-numpy.
"""
import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import compare_voices as cv  # noqa: E402
import voicelib  # noqa: E402


def clips(lang):
    t = voicelib.TEXTS[lang]
    return ([(f"toy_{i}", s) for i, s in enumerate(t["toys"])] +
            [(f"number_{i}", s) for i, s in enumerate(t["numbers"])] +
            [(f"price_{i}", s) for i, s in enumerate(t["prices"])])


def score(ogg, text, grammar, tmp, index):
    w16 = os.path.join(tmp, "clip16k.wav")
    subprocess.run(["sox", ogg, "-r", "16000", "-c", "1", "-b", "16", w16, "pad", "0.3", "0.3"], check=True)
    ref = text.replace("-", " ").lower().split()
    heard = cv.asr_words(w16)
    closed = cv.asr_words(w16, grammar) == ref
    noisy = 0
    for seed in range(cv.NOISE_SEEDS):
        n = os.path.join(tmp, "noisy.wav")
        cv.add_pink_noise(w16, n, cv.NOISY_SNR_DB, seed=1000 * seed + index)
        noisy += cv.asr_words(n, grammar) == ref
    return cv.word_errors(ref, heard), len(ref), closed, noisy, " ".join(heard)


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    before, after = sys.argv[1], sys.argv[2]
    en = clips("en")
    totals = {d: [0, 0, 0, 0, 0] for d in (before, after)}
    with tempfile.TemporaryDirectory() as tmp:
        grammar = os.path.join(tmp, "game.gram")
        cv.write_grammar([t for _, t in en], grammar)
        print(f"{'clip':10} {'text':22} {'bytes':>13} {'word errors':>11} {'set':>7} {'noisy':>7}  heard (after)")
        for i, (name, text) in enumerate(en):
            row = []
            for d in (before, after):
                ogg = os.path.join(d, "ENG", name + ".ogg")
                errors, words, closed, noisy, heard = score(ogg, text, grammar, tmp, i)
                t = totals[d]
                t[0] += errors
                t[1] += words
                t[2] += closed
                t[3] += noisy
                t[4] += os.path.getsize(ogg)
                row.append((os.path.getsize(ogg), errors, closed, noisy, heard))
            (b0, e0, c0, n0, _), (b1, e1, c1, n1, h1) = row
            print(f"{name:10} {text:22} {b0:6}>{b1:6} {e0:5}>{e1:<5} {int(c0)}>{int(c1):<5} {n0}>{n1:<5}  {h1}")
    for label, d in (("before", before), ("after", after)):
        errors, words, closed, noisy, size = totals[d]
        print(f"{label:6} {d}: word accuracy {100 * (1 - errors / words):.1f} %, closed set {100 * closed / len(en):.0f} %, "
              f"with noise {100 * noisy / (len(en) * cv.NOISE_SEEDS):.0f} %, {size} bytes of English clips")
    for label, d in (("before", before), ("after", after)):
        size = sum(os.path.getsize(os.path.join(d, "SPA", n + ".ogg")) for n, _ in clips("es"))
        print(f"{label:6} {d}: {size} bytes of Spanish clips")
    return 0


if __name__ == "__main__":
    sys.exit(main())
