#!/bin/sh

# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

# Plays the checkout's scenario (the rack, the keys, the drawer, the card, five scans with their
# beeps and spoken prices over the music, the payment) through SDL_mixer into SDL's disk audio
# driver, and fails when any sample of the mix reaches full scale or the peak passes -1 dBFS.
# Usage: mix_headroom.sh TOYSHOP SOURCE_DIR WORK_DIR
set -e
toyshop=$1
src=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
cd "$work"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/mix.raw" \
    "$toyshop" --scene Main --script "$src/tests/e2e/checkout.txt" --data-dir "$work/data"
exec python3 "$src/tools/audio/mix_peak.py" "$work/mix.raw" --max-peak -1
