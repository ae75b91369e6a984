#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

"""Synthesises the game's sound effects into resources/Model/sounds/<name>.ogg.

    /usr/bin/python3 tools/audio/make_sfx.py [OUT_DIR]

Everything is additive/subtractive synthesis in numpy (Debian's python3-numpy),
no recordings.  The noise used for swooshes, rustles and pops comes from a
fixed-seed generator, so a re-run gives the same audio.  All sounds are mono
44.1 kHz.  Style rules kept throughout: rounded envelopes (raised-cosine
attacks, exponential decays), pitches on a C major / pentatonic scale, noise
only ever band-limited and quiet under a tonal element.

Loudness: clips of 0.45 s or more are brought to -16 LUFS integrated with true
peaks <= -1 dBFS; shorter clips (key_click, scanner_beep, pick_up, bill_take,
garment_pop) are too short for an integrated loudness and are peak-normalised
to -3 dBFS true peak instead (see audiolib.py).

Lengths: every sound but the loop and the fanfare ends within 1.2 s; tails
are cut where they fall below -60 dB of the peak, and a tail still running at
1.2 s dies out over its last 150 ms.

Recipes (one function per sound below, named like the file):
  key_click     plastic "tock": 2 ms filtered-noise transient + two damped
                resonances (1.9 kHz, 820 Hz), 0.12 s
  scanner_beep  friendly two-tone beep B5 -> E6, sine + soft 2nd harmonic
  drawer_open   roller slide (band-passed noise, 28 Hz roller ripple, rising)
                then a bell ding on C6 with a short room
  drawer_close  slide, then a soft thump (90 -> 55 Hz sine + low noise puff)
  conveyor_loop 2.995 s seamless motor hum: 110 Hz hum with harmonics, belt
                ripple and a faint periodic band-limited rumble.  Every
                component repeats exactly in the loop (each frequency makes a
                whole number of cycles and the noise is synthesised as a
                circular spectrum), so the loop point has no click; the length
                is 129 x 1024 samples so the Vorbis encoder's blocks end
                exactly at the loop point (this keeps the codec's edge error
                small)
  pick_up       soft up-blip: 520 -> 1040 Hz sine glide
  drop          soft down-boing: 640 -> 220 Hz glide with a decaying spring wobble
  cart_deposit  water-drop plop (fast upward glide), wicker rattle, marimba G5-C6
  cheer         1.6 s (the one sound allowed past 1.2 s) toy-trumpet fanfare C5 E5 G5 | C6 chord, glockenspiel
                doubling, a soft shaker and a sparkle tail
  balloon_pop   low-passed pop + 150 Hz body, then a rising glockenspiel sparkle
  card_swipe    band-pass swoosh sweeping up, then a two-note chime E6 A6
  bill_take     three paper rustle grains (band-passed 2-5 kHz) + tiny up-blip
  bill_deposit  coin clink (inharmonic metal partials) + bell chime C6 G6
  bill_drop     flutter: band-passed noise with 14 Hz flutter, falling pitch,
                under a soft descending sine
  garment_pop   two bubbly bloops (upward glides) and a light ring
  whoosh        soft air whoosh: band-pass sweep up and down, raised-cosine envelope
  sparkle       eight glockenspiel notes up a pentatonic scale, staggered
  toy_0         xylophone arpeggio C6 E6 G6 C7
  toy_1         two soft bells (G5, C6), inharmonic bell partials
  toy_2         rubber-toy squeak, twice
  toy_3         slide whistle up with vibrato
  toy_4         marimba figure G5 A5 C6 E6
  toy_5         kalimba D5 G5 A5 D6 (tine partials, slight detune)
  toy_6         glockenspiel trill E6/G6 ending on C7
  toy_7         boing: spring with a pitch wobble
  shelf_squeak  a squeezed rubber toy: one low squeak, pitch up and back
  shelf_peep    a small light toy: two short high squeaks
  shelf_horn    the toy car's horn: two soft reedy tones, A5 then F5
  sun_chime     the window's sun: a soft bell C6 with a glockenspiel E7 above
  wiggle        a poked toy's giggle: a rubbery spring on E5 swinging three
                times up and down, fading, 0.5 s
  bag_rustle    a paper bag patted: four crinkle grains (band-passed 1.5-6 kHz)
                over a soft paper thump, with a little up-blip
  cabinet_drawer a wooden drawer pulled a little and pushed back: short slide
                out, a knock, short slide in, a softer knock
  pinwheel_whirr 1.486 s seamless soft whirr of the window's pinwheel: airy
                band-passed noise (700-3200 Hz) fluttering as the blades pass
                (12 Hz) over a faint 520 Hz hum; built like conveyor_loop, so
                the loop point has no click (64 x 1024 samples)
  gate_wrong    the parental gate's wrong digit: a soft, low "bom-bom", two
                round marimba notes E4 then C4, no noise, 0.5 s
"""
import os
import sys

import numpy as np

sys.dont_write_bytecode = True  # keep the tools folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import audiolib  # noqa: E402

SR = audiolib.SR
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "resources", "Model", "sounds")
# Names after the folder make only those sounds (the others stay as they are).
ONLY = sys.argv[2:]

NOTE = {}
for octave in range(2, 9):
    for i, n in enumerate(["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]):
        NOTE[f"{n}{octave}"] = 440.0 * 2 ** ((i - 9) / 12 + (octave - 4))


def rng(tag):
    """A generator seeded by the sound's name: every sound gets its own fixed noise."""
    return np.random.default_rng(sum((i + 1) * ord(c) for i, c in enumerate(tag)))


def t_axis(dur):
    return np.arange(int(round(dur * SR))) / SR


def silence(dur):
    return np.zeros(int(round(dur * SR)))


def mix(total, *parts):
    """Sum (offset_seconds, signal) parts into a buffer of total seconds."""
    out = silence(total)
    for off, sig in parts:
        a = int(round(off * SR))
        b = min(len(out), a + len(sig))
        out[a:b] += sig[:b - a]
    return out


def env(dur, attack=0.005, decay=None, release=0.02, hold=None):
    """Raised-cosine attack, then either exponential decay (decay=time constant)
    or a flat hold; always ends with a raised-cosine release to zero."""
    n = int(round(dur * SR))
    t = np.arange(n) / SR
    e = np.ones(n)
    na = max(1, int(attack * SR))
    e[:na] = 0.5 - 0.5 * np.cos(np.linspace(0, np.pi, na))
    if decay is not None:
        e[na:] *= np.exp(-(t[na:] - t[na]) / decay)
    nr = min(n, max(1, int(release * SR)))
    e[n - nr:] *= 0.5 + 0.5 * np.cos(np.linspace(0, np.pi, nr))
    return e


def osc(freq, dur, partials=((1, 1.0),), phase=0.0):
    """Additive oscillator; freq may be a number or an array (glides)."""
    n = int(round(dur * SR))
    f = np.broadcast_to(np.asarray(freq, dtype=float), (n,)) if np.ndim(freq) == 0 else np.asarray(freq)[:n]
    ph = 2 * np.pi * np.cumsum(f) / SR + phase
    out = np.zeros(n)
    for mult, amp in partials:
        out += amp * np.sin(mult * ph)
    return out


def glide(f0, f1, dur, curve="exp"):
    n = int(round(dur * SR))
    x = np.linspace(0, 1, n)
    if curve == "exp":
        return f0 * (f1 / f0) ** x
    s = 0.5 - 0.5 * np.cos(np.pi * x)
    return f0 * (f1 / f0) ** s


def bandpass_noise(dur, lo, hi, tag, periodic=False):
    """Noise limited to lo..hi Hz, built in the frequency domain (smooth edges).
    With periodic=True the result repeats seamlessly over its own length."""
    n = int(round(dur * SR))
    g = rng(tag)
    m = n if periodic else 2 * n
    freqs = np.fft.rfftfreq(m, 1 / SR)
    spectrum = g.normal(size=len(freqs)) + 1j * g.normal(size=len(freqs))
    shape = np.zeros_like(freqs)
    band = (freqs >= lo) & (freqs <= hi)
    shape[band] = np.sin(np.pi * (freqs[band] - lo) / (hi - lo)) ** 2
    sig = np.fft.irfft(spectrum * shape, n=m)
    sig = sig[:n]
    return sig / (np.max(np.abs(sig)) + 1e-12)


def svf_bandpass(x, centre, q=2.0):
    """State-variable band-pass with a per-sample centre frequency (sweeps)."""
    centre = np.broadcast_to(np.asarray(centre, dtype=float), x.shape)
    f = 2 * np.sin(np.pi * np.minimum(centre, SR / 6) / SR)
    damp = 1.0 / q
    low = band = 0.0
    out = np.empty_like(x)
    for i in range(len(x)):
        high = x[i] - low - damp * band
        band += f[i] * high
        low += f[i] * band
        out[i] = band
    return out


def lowpass(x, cutoff):
    """One-pole low-pass, run twice (12 dB/oct, no ringing)."""
    a = np.exp(-2 * np.pi * cutoff / SR)
    for _ in range(2):
        y = np.empty_like(x)
        s = 0.0
        for i in range(len(x)):
            s = (1 - a) * x[i] + a * s
            y[i] = s
        x = y
    return x


def room(x, tag, size=0.35, wet=0.18, tail=0.6):
    """Small, soft room: convolution with a decaying, low-passed noise burst."""
    g = rng("room" + tag)
    n = int(tail * SR)
    ir = g.normal(size=n) * np.exp(-np.arange(n) / (size * 0.25 * SR))
    ir = np.convolve(ir, np.ones(8) / 8, mode="same")  # take the fizz off
    ir[: int(0.008 * SR)] *= np.linspace(0, 1, int(0.008 * SR))
    ir /= np.sqrt(np.sum(ir ** 2))
    m = len(x) + n
    y = np.fft.irfft(np.fft.rfft(x, m) * np.fft.rfft(ir, m), m)
    out = np.concatenate([x, np.zeros(n)]) + wet * y
    # Fade the very end of the tail so the clip stops at silence.
    out *= env(len(out) / SR, attack=0.0005, release=0.05)
    return out


# ---- instrument voices --------------------------------------------------

def marimba(f, dur=0.6):
    t = t_axis(dur)
    body = np.sin(2 * np.pi * f * t) * np.exp(-t / 0.22)
    ov = 0.25 * np.sin(2 * np.pi * 3.93 * f * t) * np.exp(-t / 0.045)
    ov2 = 0.08 * np.sin(2 * np.pi * 9.2 * f * t) * np.exp(-t / 0.015)
    return (body + ov + ov2) * env(dur, attack=0.002, release=0.03)


def xylophone(f, dur=0.45):
    t = t_axis(dur)
    s = (np.sin(2 * np.pi * f * t) * np.exp(-t / 0.12)
         + 0.35 * np.sin(2 * np.pi * 3.0 * f * t) * np.exp(-t / 0.05)
         + 0.12 * np.sin(2 * np.pi * 6.1 * f * t) * np.exp(-t / 0.02))
    return s * env(dur, attack=0.0015, release=0.03)


def glock(f, dur=0.9, tau=0.35):
    t = t_axis(dur)
    s = (np.sin(2 * np.pi * f * t) * np.exp(-t / tau)
         + 0.3 * np.sin(2 * np.pi * 2.76 * f * t) * np.exp(-t / (tau * 0.4))
         + 0.1 * np.sin(2 * np.pi * 5.40 * f * t) * np.exp(-t / (tau * 0.2)))
    return s * env(dur, attack=0.0015, release=0.05)


def bell(f, dur=1.0, tau=0.45):
    """Soft bell: a few inharmonic partials, the upper ones dying first."""
    t = t_axis(dur)
    parts = [(0.56, 0.5, 1.0), (1.0, 1.0, 0.8), (1.19, 0.3, 0.5), (1.71, 0.35, 0.4),
             (2.0, 0.4, 0.35), (2.74, 0.2, 0.25), (3.76, 0.1, 0.15)]
    s = sum(a * np.sin(2 * np.pi * m * f * t) * np.exp(-t / (tau * d)) for m, a, d in parts)
    return s * env(dur, attack=0.002, release=0.06)


def kalimba(f, dur=0.7, detune=1.0):
    t = t_axis(dur)
    s = (np.sin(2 * np.pi * f * detune * t) * np.exp(-t / 0.28)
         + 0.22 * np.sin(2 * np.pi * 5.95 * f * t) * np.exp(-t / 0.03)
         + 0.05 * np.sin(2 * np.pi * 2.0 * f * t) * np.exp(-t / 0.1))
    return s * env(dur, attack=0.003, release=0.04)


def blip(f0, f1, dur, harm=0.2):
    return osc(glide(f0, f1, dur, "cos"), dur, ((1, 1.0), (2, harm))) * env(dur, attack=0.012, release=dur * 0.45)


def trumpet(f, dur, vib=5.5):
    """Toy trumpet: soft-edged harmonic series with a gentle delayed vibrato."""
    t = t_axis(dur)
    depth = 0.006 * np.clip((t - 0.12) / 0.2, 0, 1)
    freq = f * (1 + depth * np.sin(2 * np.pi * vib * t))
    partials = [(k, 1.0 / k ** 1.4) for k in range(1, 9)]
    s = osc(freq, dur, partials)
    return s * env(dur, attack=0.025, release=min(0.12, dur * 0.4))


# ---- the sounds ---------------------------------------------------------

def gate_wrong():
    # Kind, not scolding: low, round, falling a third.
    return mix(0.5, (0.0, 0.8 * marimba(NOTE["E4"], 0.3)), (0.16, marimba(NOTE["C4"], 0.34)))


def key_click():
    dur = 0.12
    t = t_axis(dur)
    tick = bandpass_noise(dur, 1500, 6000, "key") * np.exp(-t / 0.002)
    res = (np.sin(2 * np.pi * 1900 * t) * np.exp(-t / 0.012)
           + 0.6 * np.sin(2 * np.pi * 820 * t) * np.exp(-t / 0.02))
    return (0.35 * tick + res) * env(dur, attack=0.0008, release=0.03)


def scanner_beep():
    a = osc(NOTE["B5"], 0.11, ((1, 1), (2, 0.15))) * env(0.11, attack=0.006, release=0.03)
    b = osc(NOTE["E6"], 0.18, ((1, 1), (2, 0.15))) * env(0.18, attack=0.006, release=0.08)
    return mix(0.32, (0.0, a), (0.13, b))


def slide(dur, tag, rising=True):
    t = t_axis(dur)
    n = bandpass_noise(dur, 250, 1400, tag)
    ripple = 0.6 + 0.4 * np.sin(2 * np.pi * 28 * t) ** 2
    centre = glide(380, 760, dur) if rising else glide(700, 360, dur)
    s = svf_bandpass(n * ripple, centre, q=3.0)
    s /= np.max(np.abs(s)) + 1e-12
    return s * env(dur, attack=0.05, release=0.08)


def drawer_open():
    s = mix(1.05, (0.0, 0.5 * slide(0.36, "dopen")), (0.30, 0.9 * bell(NOTE["C6"], 0.75, 0.35)))
    return room(s, "dopen", wet=0.15, tail=0.3)


def thump(dur=0.22):
    t = t_axis(dur)
    body = osc(glide(90, 55, dur), dur) * np.exp(-t / 0.06)
    puff = bandpass_noise(dur, 60, 400, "thump") * np.exp(-t / 0.02)
    return (body + 0.3 * puff) * env(dur, attack=0.003, release=0.05)


def drawer_close():
    s = mix(0.62, (0.0, 0.45 * slide(0.28, "dclose", rising=False)), (0.25, thump()))
    return room(s, "dclose", wet=0.12, tail=0.2)


LOOP_SAMPLES = 129 * 1024  # 132096 samples = 2.995 s, a whole number of Vorbis blocks


def conveyor_loop():
    """Motor hum that repeats exactly every LOOP_SAMPLES: every frequency is a
    whole number of cycles per loop and the rumble is a circular spectrum."""
    n = LOOP_SAMPLES
    t = np.arange(n) / SR
    df = SR / n

    def q(f):  # nearest frequency with a whole number of cycles in the loop
        return round(f / df) * df

    hum = sum(a * np.sin(2 * np.pi * q(k * 110.0) * t + p) for k, a, p in
              ((1, 1.0, 0.0), (2, 0.35, 0.7), (3, 0.12, 1.9), (4, 0.05, 0.4)))
    # Slow "breathing" of the motor (2 cycles per loop) and the belt's roller ripple.
    breathe = 1.0 + 0.08 * np.sin(2 * np.pi * 2 * df * t)
    ripple = 1.0 + 0.12 * np.sin(2 * np.pi * q(6.0) * t)
    rumble = bandpass_noise(n / SR, 80, 600, "conveyor", periodic=True)[:n]
    whirr = 0.06 * np.sin(2 * np.pi * q(330.0) * t + 2 * np.sin(2 * np.pi * q(6.0) * t))
    return 0.8 * hum * breathe + 0.25 * rumble * ripple + whirr


def pick_up():
    return blip(NOTE["C5"], NOTE["C6"], 0.16)


def drop():
    dur = 0.5
    t = t_axis(dur)
    f = glide(640, 220, dur) * (1 + 0.06 * np.sin(2 * np.pi * 11 * t) * np.exp(-t / 0.15))
    s = osc(f, dur, ((1, 1), (2, 0.12))) * env(dur, attack=0.01, decay=0.2, release=0.12)
    return s


def plop(dur=0.09):
    t = t_axis(dur)
    return osc(glide(180, 700, dur), dur) * np.exp(-t / 0.03) * env(dur, attack=0.002, release=0.03)


def cart_deposit():
    rattle = []
    for k, off in enumerate((0.07, 0.1, 0.135)):
        d = 0.04
        grain = bandpass_noise(d, 1200, 3500, f"wicker{k}") * np.exp(-t_axis(d) / 0.006)
        rattle.append((off, 0.25 * grain * env(d, attack=0.001, release=0.01)))
    s = mix(0.9, (0.0, plop()), *rattle, (0.16, 0.55 * marimba(NOTE["G5"], 0.5)),
            (0.29, 0.6 * marimba(NOTE["C6"], 0.6)))
    return room(s, "cart", wet=0.12, tail=0.25)


def cheer():
    notes = [("C5", 0.0, 0.13), ("E5", 0.14, 0.13), ("G5", 0.28, 0.13)]
    parts = [(on, 0.45 * trumpet(NOTE[n], d)) for n, on, d in notes]
    parts += [(on, 0.3 * glock(NOTE[n] * 2, 0.5, 0.2)) for n, on, d in notes]
    chord_on = 0.44
    for n in ("C5", "E5", "G5", "C6"):
        parts.append((chord_on, 0.3 * trumpet(NOTE[n], 0.8)))
    parts.append((chord_on, 0.35 * glock(NOTE["C7"], 1.0, 0.4)))
    # Shaker: short, soft, high band-passed grains on eighth notes.
    for k in range(6):
        d = 0.06
        grain = bandpass_noise(d, 4000, 9000, f"shaker{k}") * env(d, attack=0.01, decay=0.015, release=0.02)
        parts.append((0.0 + k * 0.14, 0.08 * grain))
    for k, n in enumerate(("G6", "C7", "E7", "G7")):
        parts.append((1.0 + 0.06 * k, 0.12 * glock(NOTE[n], 0.5, 0.15)))
    s = mix(1.6, *parts)
    return room(s, "cheer", wet=0.2, tail=0.35)


def balloon_pop():
    dur = 0.08
    t = t_axis(dur)
    pop = lowpass(bandpass_noise(dur, 150, 3000, "pop"), 2500) * np.exp(-t / 0.012)
    pop = pop / np.max(np.abs(pop))
    body = np.sin(2 * np.pi * 150 * t) * np.exp(-t / 0.02)
    hit = (0.7 * pop + 0.6 * body) * env(dur, attack=0.0008, release=0.02)
    sparkle_notes = [("E6", 0.07), ("G6", 0.12), ("C7", 0.17), ("E7", 0.22), ("G7", 0.27)]
    s = mix(0.85, (0.0, hit), *[(on, 0.22 * glock(NOTE[n], 0.5, 0.14)) for n, on in sparkle_notes])
    return room(s, "pop", wet=0.18, tail=0.3)


def swoosh(dur, lo, hi, tag, up=True):
    n = bandpass_noise(dur, 200, 8000, tag)
    centre = glide(lo, hi, dur, "cos") if up else glide(hi, lo, dur, "cos")
    s = svf_bandpass(n, centre, q=1.6)
    s /= np.max(np.abs(s)) + 1e-12
    shape = np.sin(np.pi * np.linspace(0, 1, len(s))) ** 2
    return s * shape


def card_swipe():
    chime_a = osc(NOTE["E6"], 0.35, ((1, 1), (2, 0.08))) * env(0.35, attack=0.005, decay=0.12, release=0.06)
    chime_b = osc(NOTE["A6"], 0.5, ((1, 1), (2, 0.08))) * env(0.5, attack=0.005, decay=0.18, release=0.1)
    s = mix(0.95, (0.0, 0.55 * swoosh(0.3, 600, 3500, "swipe")), (0.3, 0.45 * chime_a), (0.42, 0.5 * chime_b))
    return room(s, "swipe", wet=0.15, tail=0.25)


def bill_take():
    parts = []
    for k, off in enumerate((0.0, 0.04, 0.085)):
        d = 0.05
        g = bandpass_noise(d, 2000, 5000, f"paper{k}") * env(d, attack=0.004, decay=0.012, release=0.015)
        parts.append((off, 0.35 * g))
    parts.append((0.06, 0.5 * blip(NOTE["G5"], NOTE["D6"], 0.12)))
    return mix(0.24, *parts)


def coin(f=2100.0, dur=0.6):
    t = t_axis(dur)
    parts = [(1.0, 1.0, 0.12), (2.41, 0.5, 0.07), (3.7, 0.3, 0.05), (5.2, 0.15, 0.03)]
    s = sum(a * np.sin(2 * np.pi * m * f * t) * np.exp(-t / d) for m, a, d in parts)
    return s * env(dur, attack=0.001, release=0.05)


def bill_deposit():
    s = mix(1.0, (0.0, 0.35 * coin()), (0.06, 0.25 * coin(2380, 0.4)),
            (0.12, 0.6 * bell(NOTE["C6"], 0.8, 0.35)), (0.24, 0.5 * bell(NOTE["G6"], 0.7, 0.3)))
    return room(s, "deposit", wet=0.15, tail=0.3)


def bill_drop():
    dur = 0.7
    t = t_axis(dur)
    n = bandpass_noise(dur, 400, 4000, "flutter")
    flutter = 0.35 + 0.65 * np.sin(np.pi * 14 * t) ** 2
    s = svf_bandpass(n * flutter, glide(2200, 700, dur), q=2.0)
    s /= np.max(np.abs(s)) + 1e-12
    fall = osc(glide(NOTE["E6"], NOTE["E5"], dur, "cos"), dur) * 0.35
    return (0.5 * s + fall) * env(dur, attack=0.04, release=0.25)


def garment_pop():
    a = osc(glide(300, 900, 0.06), 0.06) * env(0.06, attack=0.003, release=0.025)
    b = osc(glide(450, 1300, 0.06), 0.06) * env(0.06, attack=0.003, release=0.025)
    ring = 0.35 * glock(NOTE["G6"], 0.22, 0.07)
    return mix(0.3, (0.0, a), (0.07, 0.8 * b), (0.1, ring))


def whoosh():
    dur = 0.55
    n = bandpass_noise(dur, 150, 6000, "whoosh")
    x = np.linspace(0, 1, int(dur * SR))
    centre = 400 + 1400 * np.sin(np.pi * x) ** 2
    s = svf_bandpass(n, centre, q=1.2)
    s /= np.max(np.abs(s)) + 1e-12
    return s * np.sin(np.pi * x) ** 2


def sparkle():
    scale = ["C6", "D6", "E6", "G6", "A6", "C7", "D7", "E7"]
    parts = [(0.055 * k, (0.5 - 0.03 * k) * glock(NOTE[n], 0.55, 0.16)) for k, n in enumerate(scale)]
    s = mix(1.0, *parts)
    return room(s, "sparkle", wet=0.25, tail=0.3)


def toy_0():
    notes = ["C6", "E6", "G6", "C7"]
    s = mix(0.85, *[(0.09 * k, 0.6 * xylophone(NOTE[n])) for k, n in enumerate(notes)])
    return room(s, "toy0", wet=0.15, tail=0.25)


def toy_1():
    s = mix(1.1, (0.0, 0.6 * bell(NOTE["G5"], 0.9, 0.4)), (0.22, 0.6 * bell(NOTE["C6"], 0.88, 0.45)))
    return room(s, "toy1", wet=0.2, tail=0.3)


def squeak(dur=0.2, f=1250.0):
    t = t_axis(dur)
    shape = np.sin(np.pi * t / dur)
    freq = f * (1 + 0.25 * shape) * (1 + 0.02 * np.sin(2 * np.pi * 32 * t))
    s = osc(freq, dur, ((1, 1.0), (2, 0.3), (3, 0.12)))
    return s * env(dur, attack=0.02, release=0.06)


def toy_2():
    return mix(0.55, (0.0, squeak(0.2, 1150.0)), (0.26, squeak(0.24, 1350.0)))


def toy_3():
    dur = 0.75
    t = t_axis(dur)
    f = glide(NOTE["C5"], NOTE["E6"], dur, "cos") * (1 + 0.012 * np.sin(2 * np.pi * 6 * t))
    s = osc(f, dur, ((1, 1.0), (2, 0.06)))
    airy = 0.04 * svf_bandpass(bandpass_noise(dur, 500, 6000, "whistle"), f, q=6)
    return (s + airy) * env(dur, attack=0.06, release=0.12)


def toy_4():
    notes = ["G5", "A5", "C6", "E6"]
    s = mix(1.0, *[(0.11 * k, 0.6 * marimba(NOTE[n])) for k, n in enumerate(notes)])
    return room(s, "toy4", wet=0.15, tail=0.25)


def toy_5():
    notes = [("D5", 1.0), ("G5", 1.002), ("A5", 0.998), ("D6", 1.0)]
    s = mix(1.1, *[(0.12 * k, 0.6 * kalimba(NOTE[n], 0.7, d)) for k, (n, d) in enumerate(notes)])
    return room(s, "toy5", wet=0.18, tail=0.3)


def toy_6():
    seq = ["E6", "G6", "E6", "G6", "E6", "G6", "C7"]
    parts = [(0.065 * k, 0.45 * glock(NOTE[n], 0.4 if k < 6 else 0.8, 0.12 if k < 6 else 0.3))
             for k, n in enumerate(seq)]
    s = mix(1.0, *parts)
    return room(s, "toy6", wet=0.18, tail=0.25)


def toy_7():
    dur = 0.7
    t = t_axis(dur)
    f = 180 * (1 + 0.55 * np.exp(-t / 0.18) * np.sin(2 * np.pi * 7.5 * t)) * glide(1.0, 1.25, dur)
    s = osc(f, dur, ((1, 1.0), (2, 0.25), (3, 0.08)))
    return s * env(dur, attack=0.004, decay=0.3, release=0.15)


def shelf_squeak():
    return squeak(0.3, 820.0)


def shelf_peep():
    return mix(0.36, (0.0, 0.8 * squeak(0.12, 1600.0)), (0.16, 0.8 * squeak(0.14, 1800.0)))


def shelf_horn():
    def honk(f, dur):
        t = t_axis(dur)
        s = osc(f * (1 + 0.01 * np.sin(2 * np.pi * 6 * t)), dur, ((1, 1.0), (2, 0.45), (3, 0.25), (4, 0.1)))
        return lowpass(s, 2500) * env(dur, attack=0.015, release=0.05)
    return mix(0.45, (0.0, 0.7 * honk(NOTE["A5"] / 2, 0.16)), (0.2, 0.7 * honk(NOTE["F5"] / 2, 0.22)))


def sun_chime():
    s = mix(1.0, (0.0, 0.6 * bell(NOTE["C6"], 0.9, 0.4)), (0.05, 0.25 * glock(NOTE["E7"], 0.7, 0.25)))
    return room(s, "sun", wet=0.2, tail=0.3)


WHIRR_SAMPLES = 64 * 1024  # 65536 samples = 1.486 s, a whole number of Vorbis blocks


def pinwheel_whirr():
    """The pinwheel's airy whirr, repeating exactly every WHIRR_SAMPLES like conveyor_loop."""
    n = WHIRR_SAMPLES
    t = np.arange(n) / SR
    df = SR / n

    def q(f):
        return round(f / df) * df

    air = bandpass_noise(n / SR, 700, 3200, "pinwheel", periodic=True)[:n]
    flutter = 0.55 + 0.45 * np.sin(np.pi * q(12.0) * t) ** 2
    hum = 0.12 * np.sin(2 * np.pi * q(520.0) * t) * flutter
    return 0.5 * air * flutter + hum


def intro_jingle():
    """The intro's tune: a rising marimba call as the sign lands, one bright note for each toy
    that pops up (0.6 s on, 0.27 s apart), a toy-trumpet cadence and a glockenspiel twinkle
    that carries on into the loading screen."""
    parts = []
    for k, n in enumerate(("C5", "E5", "G5", "C6")):
        parts.append((0.1 * k, 0.5 * marimba(NOTE[n], 0.6)))
    toys = ["E5", "G5", "A5", "G5", "C6", "A5", "G5", "E5"]
    for k, n in enumerate(toys):
        on = 0.6 + 0.27 * k
        parts.append((on, 0.45 * xylophone(NOTE[n] * 2, 0.45)))
        parts.append((on, 0.3 * kalimba(NOTE[n] / 2, 0.6)))
    cad = 0.6 + 0.27 * len(toys) + 0.15
    for n, d, a in (("G4", 0.0, 0.24), ("B4", 0.0, 0.24), ("D5", 0.0, 0.24)):
        parts.append((cad + d, a * trumpet(NOTE[n], 0.35)))
    for n in ("C5", "E5", "G5", "C6"):
        parts.append((cad + 0.4, 0.26 * trumpet(NOTE[n], 1.1)))
    parts.append((cad + 0.4, 0.3 * kalimba(NOTE["C3"], 1.2)))
    for k, n in enumerate(("G6", "C7", "E7", "G7", "C8")):
        parts.append((cad + 1.0 + 0.09 * k, 0.14 * glock(NOTE[n], 0.9, 0.3)))
    s = mix(cad + 2.3, *parts)
    return room(s, "intro", wet=0.2, tail=0.45)


MAX_SECONDS = 1.2
LONGER = {"cheer": 1.6, "conveyor_loop": None, "pinwheel_whirr": None, "intro_jingle": 5.6}


def wiggle():
    dur = 0.5
    t = t_axis(dur)
    f = NOTE["E5"] * (1 + 0.22 * np.sin(2 * np.pi * 6 * t) * np.exp(-t / 0.3))
    s = osc(f, dur, ((1, 1), (2, 0.18), (3, 0.05))) * env(dur, attack=0.008, decay=0.18, release=0.1)
    return room(s, "wiggle", wet=0.1, tail=0.2)


def bag_rustle():
    parts = [(0.0, 0.5 * thump(0.14))]
    for k, off in enumerate((0.0, 0.05, 0.11, 0.18)):
        d = 0.07
        g = bandpass_noise(d, 1500, 6000, f"bag{k}") * env(d, attack=0.005, decay=0.02, release=0.02)
        parts.append((off, (0.45 - 0.07 * k) * g))
    parts.append((0.12, 0.3 * blip(NOTE["E5"], NOTE["A5"], 0.12)))
    return mix(0.36, *parts)


def knock(f=180.0, dur=0.12):
    t = t_axis(dur)
    body = osc(f, dur, ((1, 1), (2.7, 0.3))) * np.exp(-t / 0.025)
    click = bandpass_noise(dur, 800, 3000, f"knock{int(f)}") * np.exp(-t / 0.006)
    return (body + 0.4 * click) * env(dur, attack=0.002, release=0.03)


def cabinet_drawer():
    s = mix(0.75, (0.0, 0.35 * slide(0.2, "cab_out")), (0.17, 0.8 * knock(200)),
            (0.32, 0.3 * slide(0.18, "cab_in", rising=False)), (0.5, 0.6 * knock(150)))
    return room(s, "cabinet", wet=0.12, tail=0.2)


def shape_length(x, max_s):
    """Drop the inaudible end of a tail (below -60 dB of the peak), and if the
    sound is still longer than max_s let it die out over its last 150 ms."""
    peak = np.max(np.abs(x))
    loud = np.nonzero(np.abs(x) > peak * 1e-3)[0]
    x = x[: loud[-1] + 1 + int(0.01 * SR)] if len(loud) else x
    n = int(max_s * SR)
    if len(x) > n:
        x = x[:n].copy()
        m = int(0.15 * SR)
        x[-m:] *= 0.5 + 0.5 * np.cos(np.linspace(0, np.pi, m))
    return audiolib.fade(x[:, None], 2.0, 8.0)[:, 0]


SOUNDS = ["key_click", "scanner_beep", "drawer_open", "drawer_close", "conveyor_loop",
          "pick_up", "drop", "cart_deposit", "cheer", "balloon_pop", "card_swipe",
          "bill_take", "bill_deposit", "bill_drop", "garment_pop", "whoosh", "sparkle", "intro_jingle"] + \
         [f"toy_{i}" for i in range(8)] + ["shelf_squeak", "shelf_peep", "shelf_horn", "sun_chime",
                                                  "pinwheel_whirr", "wiggle", "bag_rustle",
                                                  "cabinet_drawer", "gate_wrong"]


def main():
    os.makedirs(OUT, exist_ok=True)
    rows = []
    for name in SOUNDS:
        if ONLY and name not in ONLY:
            continue
        try:
            x = globals()[name]()
            max_s = LONGER.get(name, MAX_SECONDS)
            if max_s is not None:
                x = shape_length(x, max_s)
            path = os.path.join(OUT, name + ".ogg")
            # The loop is encoded at a high quality: the codec's error at the
            # file's edges is what would otherwise be heard at the loop point.
            mode, lufs, peak = audiolib.finish(x, path, quality=8 if LONGER.get(name, 0) is None else 4)
            rows.append((os.path.relpath(path, ROOT), mode, lufs, peak))
        except Exception as exc:  # one broken recipe must not stop the others
            print(f"make_sfx.py: {name}: {exc}", file=sys.stderr)
            rows.append((name, "fail", None, 0.0))
    print("\nSound effects: measured on the encoded files")
    bad = audiolib.report(rows)
    loop = os.path.join(OUT, "conveyor_loop.ogg")
    if os.path.exists(loop):
        joint, inner, n = audiolib.loop_joint(loop)
        ok = n == LOOP_SAMPLES and joint <= max(2 * inner, 0.001)
        bad += not ok
        print(f"conveyor_loop: {n} samples, joint step error {joint:.4f} "
              f"vs 99.9th percentile inside {inner:.4f}: {'seamless' if ok else 'CLICK'}")
        print("  (error of predicting each sample from the two before it; at the joint the"
              " last two samples predict the first one)")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
