#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

"""Side-by-side comparison of the speech voices Debian offers, used to pick the
voices of make_voices.py.  Not part of make_all.sh: run it by hand when
re-evaluating voices.

    /usr/bin/python3 tools/audio/compare_voices.py [OUT_DIR]

For every candidate it renders all the game's phrases (toy names, number words,
prices) and measures:
  * asr    - English only: word accuracy of the pocketsphinx US English
             recogniser (apt: pocketsphinx pocketsphinx-en-us) over all
             phrases (insertions can push it below zero), a rough but
             objective intelligibility score; the model was trained mostly on
             adult speech, so it is biased against high-pitched voices;
  * set%   - English only: share of clips the same recogniser identifies
             correctly when it must choose among the game's 26 phrases;
  * noisy% - the same closed-set test with pink noise mixed in 20 dB under
             the speech (a playroom is not quiet), averaged over 4 noise
             samples; this separates the voices that all reach 100 in the
             clean test;
  * f0     - median pitch of the voiced frames (Hz), warmth/child-likeness;
  * f0sd   - pitch spread in semitones, flat robots score ~0-1, lively voices 2+;
  * hnr    - harmonics-to-noise estimate (dB) from the autocorrelation peak,
             higher is cleaner and less buzzy/hoarse;
  * s/ph   - mean seconds per phrase after trimming, slowness;
and writes a spectrogram PNG of one phrase per candidate for eyeballing.

Packages: espeak-ng festival festvox-us-slt-hts festvox-kallpc16k
festvox-kdlpc16k flite sox python3-numpy pocketsphinx pocketsphinx-en-us.
"""
import multiprocessing
import os
import re
import shutil
import subprocess
import sys
import wave

import numpy as np

sys.dont_write_bytecode = True  # keep the tools folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import voicelib  # noqa: E402

NOISY_SNR_DB = 20.0
NOISE_SEEDS = 4  # the noisy test is repeated with different noise and averaged
OUT = sys.argv[1] if len(sys.argv) > 1 else "/tmp/voice_compare"

EN_CANDIDATES = [
    ("festival", "cmu_us_slt_arctic_hts"),
    ("festival", "kal_diphone"),
    ("festival", "ked_diphone"),
    ("flite", "slt"),
    ("flite", "kal16"),
    ("flite", "rms"),
    ("espeak", "en-us"),
    ("espeak", "en-us+f3"),
    ("espeak", "en-us+f2"),
    ("espeak", "en-us+f4"),
    ("espeak", "en-us+f5"),
    ("espeak", "en-us+Annie"),
    ("espeak", "en-us+belinda"),
    ("espeak", "en-gb+klatt4"),
    ("espeak", "en-us+klatt2"),
]
ES_CANDIDATES = [
    ("espeak", "es"),
    ("espeak", "es+f3"),
    ("espeak", "es-419"),
    ("espeak", "es-419+f2"),
    ("espeak", "es-419+f3"),
    ("espeak", "es-419+f4"),
    ("espeak", "es-419+f5"),
    ("espeak", "es-419+Annie"),
    ("espeak", "es-419+belinda"),
    ("espeak", "es-419+Alicia"),
    ("espeak", "es-419+klatt4"),
    ("espeak", "es-419+klatt2"),
]


def read_wav(path):
    with wave.open(path) as w:
        sr = w.getframerate()
        ch = w.getnchannels()
        data = np.frombuffer(w.readframes(w.getnframes()), dtype=np.int16)
    data = data.reshape(-1, ch).mean(axis=1) / 32768.0
    return data, sr


def pitch_track(x, sr):
    """Frame-wise autocorrelation pitch: returns list of (f0, peak) for voiced frames."""
    frame = int(0.04 * sr)
    hop = int(0.01 * sr)
    lo, hi = int(sr / 500), int(sr / 70)
    out = []
    energy_gate = 0.1 * np.sqrt(np.mean(x ** 2) + 1e-12)
    for start in range(0, len(x) - frame, hop):
        f = x[start:start + frame] * np.hanning(frame)
        if np.sqrt(np.mean(f ** 2)) < energy_gate:
            continue
        ac = np.correlate(f, f, mode="full")[frame - 1:]
        if ac[0] <= 0:
            continue
        ac = ac / ac[0]
        lag = lo + int(np.argmax(ac[lo:hi]))
        peak = ac[lag]
        if peak > 0.45:
            out.append((sr / lag, peak))
    return out


def asr_words(wav16, grammar=None):
    cmd = ["pocketsphinx_continuous", "-infile", wav16, "-logfn", "/dev/null"]
    if grammar:
        cmd += ["-jsgf", grammar]
    res = subprocess.run(cmd, capture_output=True, text=True)
    return res.stdout.strip().lower().split()


def add_pink_noise(src, dst, snr_db, seed):
    """Mix fixed-seed pink noise into a clip at snr_db below the speech level."""
    x, sr = read_wav(src)
    g = np.random.default_rng(seed)
    spectrum = np.fft.rfft(g.normal(size=len(x)))
    k = np.arange(len(spectrum), dtype=float)
    k[0] = 1.0
    noise = np.fft.irfft(spectrum / np.sqrt(k), len(x))
    speech_rms = np.sqrt(np.mean(x[np.abs(x) > 1e-4] ** 2))
    noise *= speech_rms / np.sqrt(np.mean(noise ** 2)) * 10 ** (-snr_db / 20)
    y = np.clip((x + noise) * 0.5, -1, 1)
    with wave.open(dst, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(sr)
        w.writeframes((y * 32767).astype("<i2").tobytes())


def write_grammar(phrases, path):
    """Closed-set grammar: the recogniser must pick which of the game's phrases it heard."""
    alts = sorted({p.replace("-", " ").lower() for p in phrases})
    with open(path, "w") as f:
        f.write("#JSGF V1.0;\ngrammar game;\npublic <phrase> = " + " | ".join(alts) + ";\n")


def word_errors(ref, hyp):
    """Levenshtein distance over words."""
    d = list(range(len(hyp) + 1))
    for i, r in enumerate(ref, 1):
        prev, d[0] = d[0], i
        for j, h in enumerate(hyp, 1):
            cur = min(d[j] + 1, d[j - 1] + 1, prev + (r != h))
            prev, d[j] = d[j], cur
    return d[len(hyp)]


def evaluate(lang, engine, voice, phrases):
    name = re.sub(r"[^A-Za-z0-9]+", "_", f"{engine}_{voice}")
    cdir = os.path.join(OUT, lang, name)
    os.makedirs(cdir, exist_ok=True)
    f0s, peaks, durs = [], [], []
    errors = words = closed_ok = noisy_ok = 0
    grammar = os.path.join(OUT, "game.gram")
    for i, text in enumerate(phrases):
        raw = os.path.join(cdir, f"{i}_raw.wav")
        trimmed = os.path.join(cdir, f"{i}.wav")
        voicelib.synth(engine, voice, text, raw, lang)
        voicelib.run(["sox", raw, "-r", "44100", "-c", "1", "-b", "16", trimmed, "highpass", "70"])
        x, sr = read_wav(trimmed)
        x = voicelib.trim_silence(x[:, None], sr)[:, 0]
        with wave.open(trimmed, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(sr)
            w.writeframes((np.clip(x, -1, 1) * 32767).astype("<i2").tobytes())
        durs.append(len(x) / sr)
        for f0, pk in pitch_track(x, sr):
            f0s.append(f0)
            peaks.append(pk)
        if lang == "en":
            w16 = os.path.join(cdir, f"{i}_16k.wav")
            voicelib.run(["sox", trimmed, "-r", "16000", w16, "pad", "0.3", "0.3"])
            ref = text.replace("-", " ").lower().split()
            errors += word_errors(ref, asr_words(w16))
            words += len(ref)
            closed_ok += asr_words(w16, grammar) == ref
            for seed in range(NOISE_SEEDS):
                noisy = os.path.join(cdir, f"{i}_noisy.wav")
                add_pink_noise(w16, noisy, NOISY_SNR_DB, seed=1000 * seed + i)
                noisy_ok += asr_words(noisy, grammar) == ref
    if f0s:
        f0 = float(np.median(f0s))
        semis = 12 * np.log2(np.array(f0s) / f0)
        f0sd = float(np.std(semis))
        r = np.clip(np.median(peaks), 1e-3, 0.999)
        hnr = float(10 * np.log10(r / (1 - r)))
    else:
        f0 = f0sd = hnr = float("nan")
    png = os.path.join(OUT, f"{lang}_{name}.png")
    voicelib.run(["sox", os.path.join(cdir, "12.wav") if len(phrases) > 12 else os.path.join(cdir, "0.wav"),
                  "-n", "spectrogram", "-x", "600", "-y", "257", "-t", f"{engine} {voice}", "-o", png])
    acc = (1 - errors / words) * 100 if words else float("nan")
    closed = closed_ok / len(phrases) * 100 if words else float("nan")
    noisy = noisy_ok / (len(phrases) * NOISE_SEEDS) * 100 if words else float("nan")
    return acc, closed, noisy, f0, f0sd, hnr, float(np.mean(durs))


def evaluate_safe(job):
    lang, engine, voice, phrases = job
    try:
        return evaluate(lang, engine, voice, phrases)
    except Exception as exc:  # a missing voice must not stop the comparison
        return str(exc)


def main():
    if os.path.isdir(OUT):
        shutil.rmtree(OUT)
    os.makedirs(OUT)
    for lang, cands in (("en", EN_CANDIDATES), ("es", ES_CANDIDATES)):
        t = voicelib.TEXTS[lang]
        phrases = t["toys"] + t["numbers"] + t["prices"]
        if lang == "en":
            write_grammar(phrases, os.path.join(OUT, "game.gram"))
        with multiprocessing.Pool(min(len(cands), os.cpu_count() or 1)) as pool:
            results = pool.map(evaluate_safe, [(lang, e, v, phrases) for e, v in cands])
        print(f"\n== {lang}: {len(phrases)} phrases ==")
        print(f"{'engine':9} {'voice':26} {'asr%':>6} {'set%':>5} {'noisy%':>6} {'f0':>6} {'f0sd':>5} {'hnr':>5} {'s/ph':>5}")
        for (engine, voice), res in zip(cands, results):
            if isinstance(res, str):
                print(f"{engine:9} {voice:26} failed: {res}")
                continue
            acc, closed, noisy, f0, f0sd, hnr, dur = res
            print(f"{engine:9} {voice:26} {acc:6.1f} {closed:5.0f} {noisy:6.0f} {f0:6.0f} {f0sd:5.2f} {hnr:5.1f} {dur:5.2f}")
    print(f"\nspectrograms and clips in {OUT}")


if __name__ == "__main__":
    main()
