#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

"""Checks that every include points down the engine's layers and down the game's folders.

The layers and what each one may use are read from engine/CMakeLists.txt (the engine_layer
lines), so the build and this check never disagree. A file in engine/<layer>/ may include its own
layer and the layers it names; JSON stays in the loaders; SDL, Box2D and curl headers stay in the layers that wrap them; the
engine includes nothing of the game, and the game nothing of SDL or Box2D. A file in src/<folder>/
may include its own folder and the folders below it in GAME_FOLDERS.

Run from anywhere: python3 tools/check_layers.py [repository root]. Exits 1 and prints one line
per bad include.

python3 tools/check_layers.py --reaches [-v] [repository root] follows the includes through
headers and lists, without failing, where a file reaches a third-party header that its place may
not include itself (the game reaching SDL through an engine header, a layer reaching a library
another layer wraps): one line per header that lets it through, with how many files reach it that
way and one chain; -v lists every file. Today it is a report to shrink, not a rule.
"""
import pathlib
import re
import sys

ARGS = [a for a in sys.argv[1:] if not a.startswith("-")]
FLAGS = {a for a in sys.argv[1:] if a.startswith("-")}
ROOT = pathlib.Path(ARGS[0] if ARGS else pathlib.Path(__file__).resolve().parents[1])

# Third-party headers and the layers allowed to include them.
WRAPPED = {
    "SDL": {"platform", "render", "text", "audio"},
    "box2d/": {"physics"},
    "curl/": {"platform"},
}
# Third-party headers that only the engine may see.
GAME_FORBIDDEN = ("SDL", "box2d/", "curl/")
# JSON is read by the loaders alone (scenes, skeletons, the game's tables, settings and the
# analytics log; the scenario runner's dump writes it). Everyone else sees our own types, such as
# the scene's FieldValue. A loader's header may declare JSON through json_fwd.hpp.
JSON_READERS = re.compile(
    r"^engine/scene/(SceneReader|SceneManager|FieldValue|JsonFloats)\.cpp$|^engine/scene/JsonFloats\.h$|^engine/skeleton/Skeleton(Reader|Data)\.cpp$"
    r"|^engine/skeleton/SkeletonReader\.h$|^engine/platform/\w+\.cpp$"
    r"|^src/Model/(Multilanguage\w+|JsonShape)\.cpp$|^src/Model/JsonShape\.h$|^src/Helpers/GameJSON\.h$"
    r"|^app/ScenarioRunner\.cpp$")

# The game's folders, bottom to top (docs/ARCHITECTURE.md draws the same order): each may include
# the ones before it. The minigames build on their base (minigames/MinigameBaseController.h) and
# ask their host through minigames/MinigameHost.h; the shell hosts them.
GAME_FOLDERS = ["Helpers", "input", "motion", "camera", "Model", "scenes", "shop", "minigames", "shell"]

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def layers():
    text = (ROOT / "engine" / "CMakeLists.txt").read_text()
    out = {}
    for m in re.finditer(r"^engine_layer\((\w+)([^)]*)\)", text, re.M):
        args = m.group(2).split()
        deps = set()
        if "DEPENDS" in args:
            i = args.index("DEPENDS") + 1
            while i < len(args) and args[i] != "LIBS":
                deps.add(args[i])
                i += 1
        out[m.group(1)] = deps
    return out


def includes(path):
    for n, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
        m = INCLUDE.match(line)
        if m:
            yield n, m.group(1), m.group(2)


def wrapped_by(header):
    for prefix, allowed in WRAPPED.items():
        if header.startswith(prefix):
            return prefix, allowed
    return None, None


def game_folder_includes():
    bad = []
    rank = {name: i for i, name in enumerate(GAME_FOLDERS)}
    src = ROOT / "src"
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        rel = path.relative_to(ROOT).as_posix()
        parts = path.relative_to(src).parts
        if len(parts) == 1:
            continue  # src/GameCommon.*: engine headers only, which the checks above cover
        folder = parts[0]
        if folder not in rank:
            bad.append(f"{rel}: folder src/{folder} is not in GAME_FOLDERS of tools/check_layers.py")
            continue
        for n, kind, header in includes(path):
            target = header.split("/")[0]
            if kind == '"' and target in rank and rank[target] > rank[folder]:
                below = ", ".join(GAME_FOLDERS[:rank[folder]]) or "nothing"
                bad.append(f"{rel}:{n}: {folder} includes {header}; {folder} uses only {below}")
    return bad


def resolve(header, including):
    """The repository file a quoted include names, as the build's include paths find it."""
    for base in (including.parent, ROOT, ROOT / "src", ROOT / "tests"):
        candidate = (base / header).resolve()
        if candidate.is_file() and ROOT.resolve() in candidate.parents:
            return candidate
    return None


def forbidden_for(rel):
    """The third-party prefixes a file may not include itself, by where it lives."""
    parts = rel.split("/")
    banned = set() if JSON_READERS.match(rel) else {"nlohmann/json.hpp"}
    if parts[0] in ("src", "app"):
        banned |= set(GAME_FORBIDDEN)
    if parts[0] == "engine" and len(parts) > 2:
        banned |= {prefix for prefix, allowed in WRAPPED.items() if parts[1] not in allowed}
    return banned


def reaches():
    """Every (file, third-party header) reached only through other headers, with one chain."""
    root = ROOT.resolve()
    direct = {}
    def includes_of(path):
        if path not in direct:
            direct[path] = [(kind, header, resolve(header, path) if kind == '"' else None)
                            for _, kind, header in includes(path)]
        return direct[path]
    found = []
    for folder in ("engine", "src", "app"):
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            rel = path.relative_to(ROOT).as_posix()
            banned = forbidden_for(rel)
            if not banned:
                continue
            start = path.resolve()
            chain = {start: None}
            queue = [start]
            seen_headers = set()
            while queue:
                current = queue.pop(0)
                for kind, header, target in includes_of(current):
                    if kind == "<":
                        prefix = next((b for b in banned if header.startswith(b)), None)
                        if prefix and current != start and prefix not in seen_headers:
                            seen_headers.add(prefix)
                            steps = []
                            at = current
                            while at != start:
                                steps.append(at.relative_to(root).as_posix())
                                at = chain[at]
                            found.append((rel, header, list(reversed(steps))))
                    elif target and target not in chain:
                        chain[target] = current
                        queue.append(target)
    return found


def report_reaches(verbose):
    found = reaches()
    by_door = {}
    for rel, header, steps in found:
        by_door.setdefault((steps[-1], header), []).append((rel, steps))
    for (door, header), who in sorted(by_door.items(), key=lambda kv: (-len(kv[1]), kv[0])):
        rel, steps = who[0]
        print(f"{door} lets <{header}> through to {len(who)} file(s), e.g. {rel} -> {' -> '.join(steps)}")
        if verbose:
            for rel, steps in who:
                print(f"    {rel} -> {' -> '.join(steps)}")
    files = {rel for rel, _, _ in found}
    print(f"check_layers --reaches: {len(files)} file(s) reach a header they may not include, "
          f"through {len(by_door)} header(s); report only")
    return 0


def main():
    if "--reaches" in FLAGS:
        return report_reaches("-v" in FLAGS)
    table = layers()
    if not table:
        print("check_layers: no engine_layer lines in engine/CMakeLists.txt")
        return 1
    bad = []
    for path in sorted((ROOT / "engine").rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        rel = path.relative_to(ROOT).as_posix()
        layer = path.relative_to(ROOT / "engine").parts[0]
        if layer not in table:
            bad.append(f"{rel}: folder engine/{layer} is no layer of engine/CMakeLists.txt")
            continue
        for n, kind, header in includes(path):
            if kind == '"':
                m = re.match(r"engine/(\w+)/", header)
                if not m:
                    bad.append(f"{rel}:{n}: includes {header}, which is not part of the engine")
                elif m.group(1) != layer and m.group(1) not in table[layer]:
                    bad.append(f"{rel}:{n}: {layer} includes {header}; {layer} uses only "
                               f"{', '.join(sorted(table[layer])) or 'nothing'}")
            else:
                prefix, allowed = wrapped_by(header)
                if prefix and layer not in allowed:
                    bad.append(f"{rel}:{n}: {layer} includes <{header}>, which only "
                               f"{', '.join(sorted(allowed))} may include")
    bad += game_folder_includes()
    for folder in ("src", "app"):
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            rel = path.relative_to(ROOT).as_posix()
            for n, kind, header in includes(path):
                if kind == "<" and header.startswith(GAME_FORBIDDEN):
                    bad.append(f"{rel}:{n}: the game includes <{header}>; only the engine wraps it")
    for folder in ("engine", "src", "app"):
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            rel = path.relative_to(ROOT).as_posix()
            for n, kind, header in includes(path):
                if header == "nlohmann/json.hpp" and not JSON_READERS.match(rel):
                    bad.append(f"{rel}:{n}: includes <{header}>; only the loaders read JSON")
    for line in bad:
        print(line)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
