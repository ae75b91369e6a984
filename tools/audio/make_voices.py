#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

"""Renders the spoken clips of the game into resources/Model/MultilangSounds/.

    /usr/bin/python3 tools/audio/make_voices.py [OUT_DIR]

Files (OGG Vorbis, mono, 44.1 kHz), for ENG and SPA alike:
  toy_0..toy_7        the article's name ("t-shirt" / "camiseta", ...)
  number_0..number_9  the number words zero..nine / cero..nueve
  price_0..price_7    the spoken price of article N ("ten dollars" / "diez dólares", ...)
The texts are in voicelib.py.

Voices (chosen with compare_voices.py, which renders every candidate Debian
offers and scores it; the figures below are from its run of this release):
  * English: festival with the HTS voice cmu_us_slt_arctic_hts
    (festvox-us-slt-hts), a US English female voice, at speed rate 0.85
    (about 18 % slower than its default: the listener is a small child).
    The recogniser picks every one of the game's 26 phrases right in quiet
    and 88 % of them with pink noise 20 dB under the speech, against 51 %
    for the only other female candidate of the same quality class, flite's
    slt.  It is a 32 kHz statistical voice with a natural melody and a warm
    median pitch of about 170 Hz, so "sh", "s" and "f" keep their
    brightness.  The male candidates (festival's kal and ked diphones,
    flite's kal16 and rms) score alike or a little higher with this
    recogniser, which was trained mostly on adult male speech, but they
    sound older and more mechanical; every espeak-ng variant was clearly
    less intelligible (54-96 % in quiet).
  * Spanish: espeak-ng, Latin American Spanish (es-419; prices are in
    "dólares") with the female variant f5, 135 words per minute (its
    default is 175).  Debian offers no other Spanish synthesiser: no
    festival Spanish voice (festvox-ellpc11k is not in the archive) and no
    mbrola (its es1/es2/mx1/mx2 voices are not in Debian's main archive
    either).  The variant files shape every language the same way, so the
    English intelligibility tests rank them: f5 is the best female variant
    (96 % in quiet, 98 % in noise, against 88 %/87 % for f2, 96 %/94 % for
    f3 and 54-65 % for the child-like Annie and belinda); it has no
    roughness, a slightly breathy voicing that sounds soft rather than
    buzzy, stronger consonants (150 %) and a friendly 190 Hz pitch.  A
    gentle treble cut takes the edge off espeak-ng's formant synthesis.

Post-processing, every clip: resample to 44.1 kHz mono, high-pass at 70 Hz
(takes off the synthesisers' DC and rumble), trim leading and trailing
silence (speech starts where its 5 ms level first passes -45 dB under the
clip's peak and ends where it last passes -60 dB, so faint word-final stops
like the "t" of "eight" stay; 10 ms / 30 ms margins), 8 ms raised-cosine
fade in and out, then loudness: -16 LUFS integrated, true peak <= -1 dBFS (see
audiolib.py).  Clips shorter than the meter's 400 ms block (many one-syllable
words) are measured while they sound, by repeating the clip back to back
("tiled" in the table); the table shows the meter's reading of the file
itself where it has one.
"""
import os
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the tools folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import audiolib  # noqa: E402
import voicelib  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "resources", "Model", "MultilangSounds")

VOICES = {
    "ENG": {"lang": "en", "engine": "festival", "voice": "cmu_us_slt_arctic_hts",
            "hts_rate": 0.85, "eq": []},
    "SPA": {"lang": "es", "engine": "espeak", "voice": "es-419+f5", "wpm": 135,
            "eq": ["treble", "-3", "4500"]},
}

FADE_MS = 8.0
# Speech needs far less than music: at Vorbis quality 0 (about 60 kbit/s mono) the recogniser of
# listen_clips.py still picks every clip right, in quiet and with noise as often as at quality 4,
# for three quarters of the bytes (at -1 it misses one); the browser page downloads every clip.
# VOICE_QUALITY=N renders at another quality, for that comparison.
QUALITY = int(os.environ.get("VOICE_QUALITY", "0"))


def synth_hts(voice, text, out_wav, rate):
    """festival + HTS: the speaking rate is the engine's "-r" option."""
    scm = (f"(voice_{voice})\n"
           f"(set! hts_engine_params (append hts_engine_params (list '(\"-r\" {rate}))))\n"
           f"(utt.save.wave (SynthText \"{text}\") \"{out_wav}\" 'riff)\n")
    with tempfile.NamedTemporaryFile("w", suffix=".scm", delete=False) as f:
        f.write(scm)
        path = f.name
    try:
        voicelib.run(["festival", "-b", path])
    finally:
        os.unlink(path)
    if not os.path.exists(out_wav) or os.path.getsize(out_wav) < 100:
        raise RuntimeError(f"festival produced no audio for '{text}'")


def render(folder, cfg, name, text, tmp):
    raw = os.path.join(tmp, "raw.wav")
    clean = os.path.join(tmp, "clean.wav")
    if cfg["engine"] == "festival":
        synth_hts(cfg["voice"], text, raw, cfg["hts_rate"])
    else:
        voicelib.synth(cfg["engine"], cfg["voice"], text, raw, cfg["lang"], wpm=cfg.get("wpm"))
    # -R -D: repeatable, no dither (the level is set afterwards anyway).
    voicelib.run(["sox", "-R", "-D", raw, "-r", "44100", "-c", "1", "-b", "16", clean,
                  "highpass", "70"] + cfg["eq"])
    x, sr = audiolib.read_wav(clean)
    x = voicelib.trim_silence(x, sr)
    if x.shape[0] < int(0.1 * sr):
        raise RuntimeError(f"only {x.shape[0]} samples left after trimming")
    x = audiolib.fade(x, FADE_MS, FADE_MS)
    out = os.path.join(OUT, folder, name + ".ogg")
    mode, lufs, peak = audiolib.finish(x, out, quality=QUALITY, short_mode="tiled")
    file_lufs, _ = audiolib.measure(out)
    return out, x.shape[0] / sr, mode, lufs, file_lufs, peak


def main():
    rows = []
    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        for folder, cfg in VOICES.items():
            texts = voicelib.TEXTS[cfg["lang"]]
            jobs = [(f"toy_{i}", t) for i, t in enumerate(texts["toys"])]
            jobs += [(f"number_{i}", t) for i, t in enumerate(texts["numbers"])]
            jobs += [(f"price_{i}", t) for i, t in enumerate(texts["prices"])]
            for name, text in jobs:
                try:
                    rows.append((text,) + render(folder, cfg, name, text, tmp))
                except Exception as exc:  # report the clip and carry on with the rest
                    failures += 1
                    print(f"make_voices.py: {folder}/{name} ('{text}'): {exc}", file=sys.stderr)

    print("\nVoice clips: measured on the encoded files (ffmpeg ebur128, true peak)")
    print(f"{'file':44} {'text':22} {'sec':>5} {'mode':5} {'LUFS':>6} {'file I':>6} {'TP':>5}  ok")
    for text, path, secs, mode, lufs, file_lufs, peak in rows:
        ok = lufs is not None and abs(lufs - audiolib.TARGET_LUFS) <= 1.0 and peak <= audiolib.CEILING_DBTP
        if mode == "lufs":
            ok = ok and file_lufs is not None and abs(file_lufs - audiolib.TARGET_LUFS) <= 1.0
        failures += not ok
        fl = f"{file_lufs:6.1f}" if file_lufs is not None else "   n/a"
        print(f"{os.path.relpath(path, ROOT):44} {text:22} {secs:5.2f} {mode:5} {lufs:6.1f} {fl} {peak:5.1f}"
              f"  {'yes' if ok else 'NO'}")
    print("mode lufs: integrated loudness of the file; tiled: clip shorter than one 400 ms meter block,"
          " measured repeated back to back ('file I' n/a: the meter has no block to read)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
