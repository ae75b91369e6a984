#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

"""Reads what the game played, as SDL's disk audio driver writes it (signed 16-bit, stereo,
44.1 kHz, no header), and says how loud it got:

    /usr/bin/python3 tools/audio/mix_peak.py FILE.raw [--max-peak DBFS]

Prints the length, the peak in dBFS, the number of full-scale samples (clipped) and the number
of samples above -1 dBFS. With --max-peak, exits 1 when the peak is above that level or any
sample is at full scale.
"""
import array
import math
import sys

RATE, CHANNELS = 44100, 2


def measure(path):
    data = array.array('h')
    with open(path, 'rb') as f:
        data.frombytes(f.read())
    if sys.byteorder != 'little':
        data.byteswap()
    peak = max((abs(v) for v in data), default=0)
    full = sum(1 for v in data if v >= 32767 or v <= -32768)
    near = sum(1 for v in data if abs(v) >= 29204)  # -1 dBFS
    return len(data) / float(RATE * CHANNELS), peak, full, near


def main():
    args = sys.argv[1:]
    if not args:
        sys.exit(__doc__)
    limit = None
    if '--max-peak' in args:
        i = args.index('--max-peak')
        limit = float(args[i + 1])
        del args[i:i + 2]
    seconds, peak, full, near = measure(args[0])
    db = 20 * math.log10(peak / 32768.0) if peak else float('-inf')
    print('%.1f s, peak %.2f dBFS, %d full-scale samples, %d above -1 dBFS' % (seconds, db, full, near))
    if seconds < 1:
        print('mix_peak: almost nothing was played')
        sys.exit(1)
    if limit is not None and (db > limit or full):
        sys.exit(1)


if __name__ == '__main__':
    main()
