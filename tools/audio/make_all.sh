#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

# Regenerates all of the game's audio and its two tables under resources/Model/:
#   MultilangSounds/ENG, MultilangSounds/SPA   voice clips      (make_voices.py)
#   sounds/                                    sound effects    (make_sfx.py)
#   music/                                     two music loops  (make_music.sh)
#   multilanguage-strings.json, multilanguage-sounds.json        (make_tables.py)
# then checks the result (check_audio.py).  Installs nothing; it needs these
# Debian packages:
#   apt-get install espeak-ng festival festvox-us-slt-hts sox libsox-fmt-all \
#       ffmpeg vorbis-tools python3-numpy abcmidi fluidsynth fluid-soundfont-gm
# Only for re-running the voice comparison (compare_voices.py), also:
#   festvox-kallpc16k festvox-kdlpc16k flite pocketsphinx pocketsphinx-en-us
#
#   tools/audio/make_all.sh            # writes into resources/Model
#   tools/audio/make_all.sh OUT_DIR    # writes into OUT_DIR instead (same layout)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
model="${1:-$root/resources/Model}"
py=/usr/bin/python3   # Debian's interpreter: python3-numpy is installed for it
export PYTHONDONTWRITEBYTECODE=1

missing=()
for tool in espeak-ng festival sox ffmpeg ffprobe oggenc soxi abc2midi fluidsynth; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
"$py" -c 'import numpy' 2>/dev/null || missing+=("python3-numpy")
if ((${#missing[@]})); then
  echo "make_all.sh: missing: ${missing[*]} (see the apt-get line at the top of this script)" >&2
  exit 1
fi

status=0
"$py" "$here/make_tables.py" "$model" || status=1
"$py" "$here/make_voices.py" "$model/MultilangSounds" || status=1
"$py" "$here/make_sfx.py" "$model/sounds" || status=1
"$here/make_music.sh" "$model/music" || status=1
"$py" "$here/check_audio.py" "$model" || status=1
exit $status
