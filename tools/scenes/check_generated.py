#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

"""Fails when a committed scene file is not what its generator writes.

Every generator here that writes a scene takes the output path as its first argument; each is run
into a temporary folder with the plain python3 that runs this check, and its output must equal the
committed file byte for byte. Run from anywhere: python3 tools/scenes/check_generated.py
"""
import filecmp
import os
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
# Generator -> the file it writes, from the repository root.
SCENES = {
    "main_scene.py": "resources/Model/scenes/Main.json",
    "practice.py": "resources/Model/scenes/Practice.json",
}
# Generators that write several files take the folder to write into instead.
FOLDERS = {
    "start_scenes.py": ["resources/Model/scenes/Intro.json", "resources/Model/scenes/Loading.json",
                        "resources/Model/scenes/list.json"],
}


def main():
    failed = []
    with tempfile.TemporaryDirectory() as tmp:
        for script, committed in SCENES.items():
            out = os.path.join(tmp, os.path.basename(committed))
            run = subprocess.run([sys.executable, str(ROOT / "tools" / "scenes" / script), out],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                failed.append(f"{script}: exited {run.returncode}: {run.stderr.strip()}")
            elif not filecmp.cmp(out, ROOT / committed, shallow=False):
                failed.append(f"{committed} differs from what tools/scenes/{script} writes: "
                              f"run python3 tools/scenes/{script} and commit both")
        for script, committed in FOLDERS.items():
            out = os.path.join(tmp, script)
            os.makedirs(out)
            run = subprocess.run([sys.executable, str(ROOT / "tools" / "scenes" / script), out],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                failed.append(f"{script}: exited {run.returncode}: {run.stderr.strip()}")
                continue
            for c in committed:
                written = os.path.join(out, os.path.basename(c))
                if not os.path.exists(written) or not filecmp.cmp(written, ROOT / c, shallow=False):
                    failed.append(f"{c} differs from what tools/scenes/{script} writes: "
                                  f"run python3 tools/scenes/{script} and commit both")
    for line in failed:
        print(line)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
