#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

"""Turns a rendered music track into a seamless loop (called by make_music.sh).

    loop_music.py RENDER.wav OUT.ogg BARS BEATS_PER_BAR BPM LUFS

The render holds the score once plus a couple of silent bars in which the
instruments' release and the reverb die away.  The loop is the first
BARS * BEATS_PER_BAR beats, cut at that exact sample (the tempos are chosen so
one beat is a whole number of samples: 100 bpm = 26460, 125 bpm = 21168).
Everything after the cut - the tail of the last bar's notes and the reverb -
is added onto the start of the loop, which is exactly what a listener hears
when the track plays again after itself.  The result is normalised, encoded
as stereo OGG Vorbis quality -1 (about 45 kbit/s: a background loop under the voices needs no more), and the joint is checked on the decoded file:

  * the last and first samples must be near each other: the jump across the
    joint, measured as the error of predicting each sample from the two before
    it, must not exceed the 99.99th percentile of the same error inside the
    track (a click would stand far above everything the music does anyway);
  * the change of short-term level (50 ms RMS after vs before) across the
    joint must look like the change across any other bar line of the track,
    where a new bar's notes start too: no larger than the largest of those
    plus 1 dB (a gap or a bump at the loop point would stand out).
"""
import os
import sys

import numpy as np

sys.dont_write_bytecode = True  # keep the tools folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import audiolib  # noqa: E402


def make_loop(x, loop_len):
    if x.shape[0] <= loop_len:
        raise ValueError(f"render has {x.shape[0]} samples, fewer than the loop's {loop_len}")
    loop = x[:loop_len].copy()
    tail = x[loop_len:]
    if tail.shape[0] > loop_len:
        tail = tail[:loop_len]
    loop[: tail.shape[0]] += tail
    return loop, tail.shape[0]


def level_step(y, at, w):
    before = np.sqrt(np.mean(y[at - w:at] ** 2))
    after = np.sqrt(np.mean(y[at:at + w] ** 2))
    return audiolib.db(after) - audiolib.db(before)


def check_joint(y, sr, bar_len):
    wrapped = np.vstack([y[-2:], y[:2]])
    joint = float(np.max(np.abs(wrapped[2:] - (2 * wrapped[1:3] - wrapped[:2]))))
    inner = np.max(np.abs(y[2:] - (2 * y[1:-1] - y[:-2])), axis=1)
    p9999 = float(np.percentile(inner, 99.99))
    w = int(0.05 * sr)
    joint_level = level_step(np.vstack([y[-w:], y[:w]]), w, w)
    bar_levels = [level_step(y, k, w) for k in range(bar_len, y.shape[0] - w, bar_len)]
    step = float(np.max(np.abs(y[0] - y[-1])))
    return joint, p9999, joint_level, max(bar_levels), float(np.median(bar_levels)), step


def main(argv):
    if len(argv) != 7:
        print(__doc__, file=sys.stderr)
        return 2
    render, out, bars, beats, bpm, lufs = argv[1], argv[2], int(argv[3]), int(argv[4]), int(argv[5]), float(argv[6])
    x, sr = audiolib.read_wav(render)
    if sr != audiolib.SR or x.shape[1] != 2:
        print(f"loop_music.py: {render}: expected 44.1 kHz stereo, got {sr} Hz, {x.shape[1]} channels",
              file=sys.stderr)
        return 1
    per_beat = sr * 60 / bpm
    if per_beat != int(per_beat):
        print(f"loop_music.py: {render}: {bpm} bpm is not a whole number of samples per beat", file=sys.stderr)
        return 1
    loop_len = int(per_beat) * bars * beats
    loop, wrapped = make_loop(x, loop_len)
    mode, got, peak = audiolib.finish(loop, out, sr, quality=-1, target=lufs)
    y = audiolib.decode(out)
    joint, p9999, joint_level, max_bar, median_bar, step = check_joint(y, sr, int(per_beat) * beats)
    ok_len = y.shape[0] == loop_len
    ok = ok_len and joint <= p9999 and joint_level <= max_bar + 1.0 and got is not None \
        and abs(got - lufs) <= 1.0 and peak <= audiolib.CEILING_DBTP
    name = os.path.basename(out)
    print(f"{name}: {loop_len} samples = {loop_len / sr:.3f} s ({bars} bars at {bpm} bpm), "
          f"{wrapped / sr:.2f} s of tail wrapped onto the start")
    print(f"{name}: {got:.1f} LUFS (target {lufs:.0f}), true peak {peak:.1f} dBFS, "
          f"decoded length {'exact' if ok_len else 'WRONG: %d' % y.shape[0]}")
    print(f"{name}: joint: last-to-first step {step:.4f}, prediction error {joint:.4f} "
          f"vs 99.99th percentile inside {p9999:.4f}; level change across it {joint_level:+.1f} dB "
          f"(other bar lines: median {median_bar:+.1f}, largest {max_bar:+.1f}) "
          f"-> {'seamless' if ok else 'CHECK FAILED'}")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
