#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

"""Checks the committed audio and its two tables, independently of the
generators (run last by make_all.sh; also usable on its own).

    /usr/bin/python3 tools/audio/check_audio.py [MODEL_DIR]

Checks:
  * tables: multilanguage-strings.json and multilanguage-sounds.json parse,
    have the keys the game reads ("laguages" spelled as the game reads it),
    three languages with the same groups in the same order, 8 toy names and
    10 number words each;
  * every clip the sound table names exists in ENG and SPA;
  * format: OGG Vorbis, 44.1 kHz, mono for voices and effects, stereo music;
  * lengths: effects 0.1-1.2 s (the fanfare up to 1.7 s, the conveyor loop
    2-4 s), music 40-90 s;
  * loudness, re-measured with ffmpeg's EBU R128 meter: -16 LUFS +-1 for
    voices and effects (effects under one 400 ms meter block: true peak
    -3 dBFS +-1; voice clips that short: measured repeated back to back),
    -18 LUFS +-1 for music, true peak <= -1 dBFS everywhere;
  * the whole set stays under 15 MB.
Ends with the line "N passed, N failed"; exit status 1 on any failure.
"""
import json
import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the tools folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import audiolib  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
MODEL = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "resources", "Model")

SFX = ["key_click", "scanner_beep", "drawer_open", "drawer_close", "conveyor_loop",
       "pick_up", "drop", "cart_deposit", "cheer", "balloon_pop", "card_swipe",
       "bill_take", "bill_deposit", "bill_drop", "garment_pop", "whoosh", "sparkle"] + \
      [f"toy_{i}" for i in range(8)] + ["wiggle", "bag_rustle", "cabinet_drawer"]
SFX_LENGTH = {"cheer": (1.0, 1.7), "conveyor_loop": (2.0, 4.0)}
MUSIC = ["default", "checkout"]
MUSIC_LUFS = -18.0
MAX_BYTES = 15 * 1024 * 1024


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def expect(self, ok, what):
        if ok:
            self.passed += 1
        else:
            self.failed += 1
            print(f"FAIL {what}")
        return ok


def load_json(checks, path):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError) as exc:
        checks.expect(False, f"{path}: cannot be read as JSON: {exc}")
        return None


def check_tables(checks):
    strings_path = os.path.join(MODEL, "multilanguage-strings.json")
    sounds_path = os.path.join(MODEL, "multilanguage-sounds.json")
    strings = load_json(checks, strings_path)
    if strings is not None:
        langs = strings.get("laguages") if isinstance(strings, dict) else None
        if checks.expect(isinstance(langs, list) and len(langs) == 3,
                         f"{strings_path}: \"laguages\" must list English, Spanish, Portuguese"):
            orders = []
            for i, lang in enumerate(langs):
                groups = lang.get("stringsGroups") if isinstance(lang, dict) else None
                if not checks.expect(isinstance(groups, list), f"{strings_path}: laguages[{i}] has no stringsGroups"):
                    continue
                orders.append([g.get("nameID") for g in groups])
                sizes = {g.get("nameID"): len(g.get("strings", [])) for g in groups}
                checks.expect(sizes == {"toyNames": 8, "numbers": 10},
                              f"{strings_path}: laguages[{i}] group sizes {sizes}, expected toyNames 8, numbers 10")
                for g in groups:
                    checks.expect(all(isinstance(s, str) and s for s in g.get("strings", [])),
                                  f"{strings_path}: laguages[{i}] group {g.get('nameID')} has an empty or non-text entry")
            checks.expect(len(orders) == 3 and all(o == orders[0] for o in orders),
                          f"{strings_path}: the languages list their groups in different orders: {orders}")
    sounds = load_json(checks, sounds_path)
    clips = []
    if sounds is not None:
        groups = sounds.get("groupSounds") if isinstance(sounds, dict) else None
        if checks.expect(isinstance(groups, list), f"{sounds_path}: no groupSounds array"):
            names = [g.get("nameID") for g in groups]
            checks.expect(names == ["toyNames", "numbers", "prices"],
                          f"{sounds_path}: groups {names}, expected toyNames, numbers, prices")
            for g in groups:
                for k, p in enumerate(g.get("paths", [])):
                    if checks.expect(isinstance(p, str) and p and "|" not in p and "." not in p,
                                     f"{sounds_path}: group {g.get('nameID')} path {k} {p!r} must be a bare file name"):
                        clips.append(p)
    return clips


def probe(path):
    """(codec, rate, channels, seconds) via ffprobe, or None with a log line."""
    res = subprocess.run(["ffprobe", "-v", "error", "-select_streams", "a:0", "-show_entries",
                          "stream=codec_name,sample_rate,channels:format=duration,format_name",
                          "-of", "json", path], capture_output=True, text=True)
    if res.returncode != 0:
        print(f"{path}: ffprobe failed: {res.stderr.strip()}")
        return None
    info = json.loads(res.stdout)
    st = info["streams"][0]
    return (info["format"]["format_name"], st["codec_name"], int(st["sample_rate"]),
            int(st["channels"]), float(info["format"]["duration"]))


def check_file(checks, path, channels, length, lufs_target, short_rule):
    if not checks.expect(os.path.isfile(path), f"{path}: missing"):
        return
    info = probe(path)
    if not checks.expect(info is not None, f"{path}: unreadable"):
        return
    fmt, codec, rate, ch, secs = info
    checks.expect(fmt == "ogg" and codec == "vorbis" and rate == 44100 and ch == channels,
                  f"{path}: {fmt}/{codec} {rate} Hz {ch} ch, expected ogg/vorbis 44100 Hz {channels} ch")
    lo, hi = length
    checks.expect(lo <= secs <= hi, f"{path}: {secs:.2f} s, expected {lo}-{hi} s")
    try:
        lufs, peak = audiolib.measure(path)
        if lufs is None and short_rule == "tiled":
            with tempfile.TemporaryDirectory() as tmp:
                lufs, _ = audiolib.measure_tiled(path, tmp)
    except RuntimeError as exc:
        checks.expect(False, f"{path}: {exc}")
        return
    checks.expect(peak <= audiolib.CEILING_DBTP, f"{path}: true peak {peak:.1f} dBFS above -1")
    if lufs is None and short_rule == "peak":
        checks.expect(abs(peak - audiolib.SHORT_PEAK_DBTP) <= 1.0,
                      f"{path}: short clip with true peak {peak:.1f}, expected about -3 dBFS")
    else:
        checks.expect(lufs is not None and abs(lufs - lufs_target) <= 1.0,
                      f"{path}: {lufs} LUFS, expected {lufs_target} +-1")


def main():
    checks = Checks()
    clips = check_tables(checks)
    voice_dir = os.path.join(MODEL, "MultilangSounds")
    for folder in ("ENG", "SPA"):
        for name in clips:
            check_file(checks, os.path.join(voice_dir, folder, name + ".ogg"), 1, (0.1, 3.0), -16.0, "tiled")
    for name in SFX:
        check_file(checks, os.path.join(MODEL, "sounds", name + ".ogg"), 1,
                   SFX_LENGTH.get(name, (0.1, 1.2)), -16.0, "peak")
    for name in MUSIC:
        check_file(checks, os.path.join(MODEL, "music", name + ".ogg"), 2, (40.0, 90.0), MUSIC_LUFS, "none")
    total = 0
    for sub in ("MultilangSounds", "sounds", "music"):
        for dirpath, _, files in os.walk(os.path.join(MODEL, sub)):
            total += sum(os.path.getsize(os.path.join(dirpath, f)) for f in files)
    checks.expect(total <= MAX_BYTES, f"audio totals {total / 1e6:.1f} MB, over 15 MB")
    print(f"audio set: {total / 1e6:.2f} MB")
    print(f"{checks.passed} passed, {checks.failed} failed")
    return 1 if checks.failed else 0


if __name__ == "__main__":
    sys.exit(main())
