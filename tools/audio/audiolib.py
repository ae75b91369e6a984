# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

"""Loudness finishing shared by the game's audio generators.

Every clip goes through finish(): measure the integrated loudness with ffmpeg's
EBU R128 meter, apply the linear gain that brings it to the target, hold true
peaks under the ceiling with a smooth look-ahead limiter (only where a peak
would pass it; most clips need none), re-measure and repeat until the level
sits within 0.3 LU, then encode OGG Vorbis and measure the encoded file again.
This is the two-pass idea of ffmpeg's loudnorm, but purely linear (loudnorm
falls back to its dynamic mode whenever a linear gain would clip, which pumps
short clips), and deterministic.

Clips too short for an integrated loudness (the meter needs one 400 ms block)
are handled in one of two ways, chosen by the caller:
  * "peak"  (sound effects): peak-normalised to a true peak of -3 dBFS;
  * "tiled" (voice clips, so that a short "two" sits as loud as a long
    "twenty-five dollars"): the decoded clip is repeated back to back to 2 s
    and that is measured with the same meter, i.e. the loudness of the clip
    while it sounds; it is brought to the target like any other clip.
"""
import os
import re
import subprocess
import tempfile
import wave
import zlib

import numpy as np

SR = 44100
TARGET_LUFS = -16.0
CEILING_DBTP = -1.0
# Vorbis encoding can lift peaks by a few tenths of a dB: limit below the ceiling.
LIMIT_DBTP = -1.8
SHORT_PEAK_DBTP = -3.0
MIN_METER_SECONDS = 0.45


def db(x):
    return 20 * np.log10(max(float(x), 1e-12))


def write_wav(path, x, sr=SR):
    x = np.asarray(x, dtype=np.float64)
    if x.ndim == 1:
        x = x[:, None]
    pcm = np.clip(np.round(x * 32767), -32768, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(x.shape[1])
        w.setsampwidth(2)
        w.setframerate(sr)
        w.writeframes(pcm.tobytes())


def read_wav(path):
    """Float samples shaped (n, channels) and the sample rate."""
    with wave.open(path) as w:
        sr, ch, width = w.getframerate(), w.getnchannels(), w.getsampwidth()
        raw = w.readframes(w.getnframes())
    if width != 2:
        raise ValueError(f"{path}: expected 16-bit PCM, got {8 * width}-bit")
    x = np.frombuffer(raw, dtype="<i2").astype(np.float64) / 32768.0
    return x.reshape(-1, ch), sr


def measure(path):
    """(integrated LUFS or None, true peak dBFS) of any file ffmpeg can read."""
    res = subprocess.run(
        ["ffmpeg", "-hide_banner", "-nostats", "-i", path,
         "-af", "ebur128=peak=true", "-f", "null", "-"],
        capture_output=True, text=True)
    if res.returncode != 0:
        raise RuntimeError(f"{path}: ffmpeg could not measure it: {res.stderr.strip()[-300:]}")
    summary = res.stderr[res.stderr.rfind("Summary:"):]
    i_match = re.search(r"I:\s+(-?[\d.]+|-inf|nan) LUFS", summary)
    p_match = re.search(r"True peak:\s+Peak:\s+(-?[\d.]+|-inf)", summary)
    if not i_match or not p_match:
        raise RuntimeError(f"{path}: could not read the loudness summary")
    lufs = float(i_match.group(1)) if i_match.group(1) not in ("-inf", "nan") else None
    if lufs is not None and lufs <= -69.9:
        lufs = None
    peak = float(p_match.group(1)) if p_match.group(1) != "-inf" else -200.0
    return lufs, peak


def oversample4(x):
    """4x band-limited oversampling per channel (FFT zero padding) for true peaks."""
    n = x.shape[0]
    pad = 64
    y = np.vstack([np.zeros((pad, x.shape[1])), x, np.zeros((pad, x.shape[1]))])
    spectrum = np.fft.rfft(y, axis=0)
    up = np.fft.irfft(spectrum, n=4 * y.shape[0], axis=0) * 4
    return up[4 * pad:4 * (pad + n)]


def true_peak(x):
    return np.max(np.abs(oversample4(x)))


def limit(x, ceiling_db, sr=SR, lookahead_ms=1.5, release_ms=60.0):
    """Gain-riding peak limiter: smooth gain curve, never above 1, look-ahead so the
    gain is already down when a peak arrives (no clipping, no hard corners)."""
    ceiling = 10 ** (ceiling_db / 20)
    up = np.max(np.abs(oversample4(x)), axis=1).reshape(-1, 4).max(axis=1)
    need = np.minimum(1.0, ceiling / np.maximum(up, 1e-12))
    if need.min() >= 1.0:
        return x
    la = max(1, int(sr * lookahead_ms / 1000))
    # Spread every gain dip backwards over the look-ahead window (running minimum).
    g = need.copy()
    for k in range(1, la + 1):
        g[:-k] = np.minimum(g[:-k], need[k:])
    # Release: gain recovers exponentially; attack is covered by the look-ahead.
    rel = np.exp(-1.0 / (sr * release_ms / 1000))
    out = np.empty_like(g)
    cur = 1.0
    for i, v in enumerate(g):
        cur = v if v < cur else v + (cur - v) * rel
        out[i] = cur
    # Widen every dip by the look-ahead on both sides, then smooth: each smoothed
    # value averages gains that are all <= the gain needed at that sample, so the
    # curve has no corners and still never lets a peak through.
    wide = out.copy()
    for k in range(1, la + 1):
        wide[:-k] = np.minimum(wide[:-k], out[k:])
        wide[k:] = np.minimum(wide[k:], out[:-k])
    win = np.hanning(2 * la + 3)[1:-1]
    win /= win.sum()
    out = np.convolve(np.pad(wide, la, mode="edge"), win, mode="valid")
    return x * out[:, None]


def fade(x, ms_in=8.0, ms_out=8.0, sr=SR):
    """Raised-cosine fade in/out."""
    x = x.copy()
    for ms, sl in ((ms_in, slice(0, None)), (ms_out, slice(None, None, -1))):
        n = min(int(sr * ms / 1000), x.shape[0] // 2)
        if n > 0:
            ramp = 0.5 - 0.5 * np.cos(np.linspace(0, np.pi, n))
            view = x[sl]
            view[:n] *= ramp[:, None]
    return x


def encode(wav, ogg, quality):
    # A fixed stream serial number (oggenc picks a random one) makes a re-run
    # byte-identical whenever the audio is.
    rel = os.path.join(os.path.basename(os.path.dirname(os.path.abspath(ogg))), os.path.basename(ogg))
    serial = zlib.crc32(rel.encode()) & 0x7FFFFFFF
    subprocess.run(["oggenc", "-Q", "-q", str(quality), "-s", str(serial), "-o", ogg, wav], check=True)


def measure_tiled(path, tmp, seconds=2.0):
    """Loudness of a short clip while it sounds: the decoded clip repeated to
    `seconds` and measured with the EBU R128 meter.  Returns (lufs, true peak)."""
    x = decode(path)
    reps = int(np.ceil(seconds * SR / x.shape[0]))
    tiled = os.path.join(tmp, "tiled.wav")
    write_wav(tiled, np.tile(x, (reps, 1)))
    return measure(tiled)


def finish(x, out_ogg, sr=SR, quality=4, target=TARGET_LUFS, short_mode="peak"):
    """Normalise float samples x ((n,) or (n, ch)) and write out_ogg.
    Returns (mode, lufs, peak) measured on the encoded file ("tiled" clips:
    lufs measured on the repeated clip, peak on the file)."""
    x = np.asarray(x, dtype=np.float64)
    if x.ndim == 1:
        x = x[:, None]
    duration = x.shape[0] / sr
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "clip.wav")
        short = duration < MIN_METER_SECONDS
        lufs = None
        if not short:
            write_wav(wav, x, sr)
            lufs, _ = measure(wav)
            short = lufs is None
        if short and short_mode == "tiled":
            y = x * (10 ** ((target - 12.0) / 20) / max(true_peak(x), 1e-12))
            ceiling = LIMIT_DBTP
            os.makedirs(os.path.dirname(out_ogg) or ".", exist_ok=True)
            for _ in range(8):
                y = limit(y, ceiling, sr)
                write_wav(wav, y, sr)
                encode(wav, out_ogg, quality)
                lufs, _ = measure_tiled(out_ogg, tmp)
                _, peak = measure(out_ogg)
                if lufs is None:
                    raise RuntimeError(f"{out_ogg}: silent clip")
                if abs(lufs - target) <= 0.25 and peak <= CEILING_DBTP - 0.1:
                    break
                if peak > CEILING_DBTP - 0.1:
                    ceiling -= 0.5
                y = y * 10 ** ((target - lufs) / 20)
            return "tiled", lufs, peak
        if short:
            y = x * (10 ** (SHORT_PEAK_DBTP / 20) / max(true_peak(x), 1e-12))
            write_wav(wav, y, sr)
            mode = "peak"
        else:
            # Iterate on the encoded file itself: that is what the game plays
            # and what the check measures (the meter's 400 ms blocks fall
            # slightly differently on decoded Vorbis for sub-second clips).
            y = x * 10 ** ((target - lufs) / 20)
            ceiling = LIMIT_DBTP
            os.makedirs(os.path.dirname(out_ogg) or ".", exist_ok=True)
            for _ in range(8):
                y = limit(y, ceiling, sr)
                write_wav(wav, y, sr)
                encode(wav, out_ogg, quality)
                lufs, peak = measure(out_ogg)
                if lufs is None:
                    raise RuntimeError(f"{out_ogg}: loudness vanished while normalising")
                if abs(lufs - target) <= 0.25 and peak <= CEILING_DBTP - 0.1:
                    break
                if peak > CEILING_DBTP - 0.1:
                    ceiling -= 0.5
                y = y * 10 ** ((target - lufs) / 20)
            mode = "lufs"
            return mode, lufs, peak
        os.makedirs(os.path.dirname(out_ogg) or ".", exist_ok=True)
        encode(wav, out_ogg, quality)
    lufs, peak = measure(out_ogg)
    return mode, lufs, peak


def report(rows, target=TARGET_LUFS, tol=1.0):
    """Print a table of (name, mode, lufs, peak) and return the number of clips out of range."""
    bad = 0
    print(f"{'file':52} {'mode':5} {'LUFS':>7} {'peak dBTP':>9}  ok")
    for name, mode, lufs, peak, *rest in rows:
        t = rest[0] if rest else target
        if mode == "peak":
            ok = peak <= CEILING_DBTP and abs(peak - SHORT_PEAK_DBTP) <= 1.0
        else:
            ok = lufs is not None and abs(lufs - t) <= tol and peak <= CEILING_DBTP
        bad += not ok
        ls = f"{lufs:7.1f}" if lufs is not None else "    n/a"
        print(f"{name:52} {mode:5} {ls} {peak:9.1f}  {'yes' if ok else 'NO'}")
    return bad


def decode(path):
    """Decoded float samples (n, channels) of any file sox can read."""
    info = subprocess.run(["soxi", "-c", path], capture_output=True, text=True, check=True)
    ch = int(info.stdout.strip())
    raw = subprocess.run(["sox", path, "-t", "raw", "-e", "floating-point", "-b", "32", "-"],
                         capture_output=True, check=True).stdout
    return np.frombuffer(raw, dtype="<f4").astype(np.float64).reshape(-1, ch)


def loop_joint(path):
    """How smooth the wrap from the last sample to the first is.  Each sample is
    predicted from the two before it (linear extrapolation); returns the
    prediction error across the joint and the 99.9th percentile of the same
    error everywhere inside the file.  A seamless loop has a joint error no
    larger than what the file has anyway."""
    x = decode(path)
    wrapped = np.vstack([x[-2:], x[:2]])
    joint = np.max(np.abs(wrapped[2:] - (2 * wrapped[1:3] - wrapped[:2])))
    inner = np.abs(x[2:] - (2 * x[1:-1] - x[:-2]))
    return float(joint), float(np.percentile(inner, 99.9)), x.shape[0]
