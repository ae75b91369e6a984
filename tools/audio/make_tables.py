#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

"""Writes the string and sound tables that go with the voice clips:

  resources/Model/multilanguage-strings.json  words per language (English,
      Spanish, Portuguese, in language-index order), groups "toyNames" and
      "numbers" in the same order in every language;
  resources/Model/multilanguage-sounds.json   clip names per group ("toyNames",
      "numbers", "prices"), without extension; the same name is looked up in
      the ENG and SPA folders of MultilangSounds/.

    /usr/bin/python3 tools/audio/make_tables.py [OUT_DIR]

The words come from voicelib.py, the same texts the clips are spoken from.
"""
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the tools folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import voicelib  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "resources", "Model")

LANGUAGES = [("English", "en"), ("Spanish", "es"), ("Portuguese", "pt")]


def strings_table():
    return {
        "name": "toyshop strings",
        "laguages": [  # the game reads this key with this spelling
            {"language": label,
             "stringsGroups": [
                 {"nameID": "toyNames", "strings": voicelib.TEXTS[code]["toys"]},
                 {"nameID": "numbers", "strings": voicelib.TEXTS[code]["numbers"]},
             ]}
            for label, code in LANGUAGES
        ],
    }


def sounds_table():
    return {
        "name": "toyshop sounds",
        "groupSounds": [
            {"nameID": "toyNames", "paths": [f"toy_{i}" for i in range(8)]},
            {"nameID": "numbers", "paths": [f"number_{i}" for i in range(10)]},
            {"nameID": "prices", "paths": [f"price_{i}" for i in range(8)]},
        ],
    }


def write(path, table):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(table, f, ensure_ascii=False, indent=2)
        f.write("\n")
    print(f"wrote {os.path.relpath(path, ROOT)}")


def main():
    os.makedirs(OUT, exist_ok=True)
    write(os.path.join(OUT, "multilanguage-strings.json"), strings_table())
    write(os.path.join(OUT, "multilanguage-sounds.json"), sounds_table())


if __name__ == "__main__":
    main()
