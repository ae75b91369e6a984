#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

# Renders the two background music loops into resources/Model/music/.
#
#   tools/audio/make_music.sh [OUT_DIR]
#
# Needs (apt): abcmidi fluidsynth fluid-soundfont-gm sox vorbis-tools ffmpeg python3-numpy
#
# Pipeline per track: the ABC score (default.abc, checkout.abc, next to this
# script) -> abc2midi -> fluidsynth with the General MIDI sound font (its
# reverb and chorus on, 44.1 kHz stereo) -> loop_music.py, which cuts the
# render at the exact loop length in samples, wraps the reverb tail onto the
# start, normalises, encodes OGG Vorbis quality -1 and checks the joint.
#
# Level: the music sits at -18 LUFS, 2 LU under the voices and effects
# (-16 LUFS), so spoken words stand out over it.
#
#   track      bars  bpm  loop length
#   default    24    100  57.6 s   (clothes rack and toy table)
#   checkout   32    125  61.44 s  (checkout)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="${1:-$root/resources/Model/music}"
soundfont=/usr/share/sounds/sf2/FluidR3_GM.sf2
music_lufs=-18

for tool in abc2midi fluidsynth sox oggenc ffmpeg; do
  command -v "$tool" >/dev/null || { echo "make_music.sh: $tool is missing (see the package list at the top)" >&2; exit 1; }
done
[[ -f "$soundfont" ]] || { echo "make_music.sh: $soundfont is missing (apt: fluid-soundfont-gm)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

status=0
render() {  # name bars beats-per-bar bpm
  local name="$1" bars="$2" beats="$3" bpm="$4"
  abc2midi "$here/$name.abc" -o "$work/$name.mid" >"$work/$name.abc2midi.log" 2>&1 || {
    echo "make_music.sh: abc2midi failed on $here/$name.abc:" >&2; cat "$work/$name.abc2midi.log" >&2; return 1; }
  if grep -qiE 'error|warning' "$work/$name.abc2midi.log"; then
    echo "make_music.sh: abc2midi complained about $here/$name.abc:" >&2
    grep -iE 'error|warning' "$work/$name.abc2midi.log" >&2
    return 1
  fi
  # -g sets the synth's master gain; the final level is set by the normaliser.
  fluidsynth -ni -q -g 0.5 -r 44100 \
    -o synth.reverb.active=1 -o synth.chorus.active=1 \
    -F "$work/$name.wav" "$soundfont" "$work/$name.mid" >/dev/null
  /usr/bin/python3 -B "$here/loop_music.py" "$work/$name.wav" "$out/$name.ogg" "$bars" "$beats" "$bpm" "$music_lufs"
}

render default 24 4 100 || status=1
render checkout 32 4 125 || status=1
exit $status
