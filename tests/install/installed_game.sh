#!/bin/sh

# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

# Starts the installed game by name from PATH, the way a desktop menu does, in a folder that holds
# a decoy resources folder: the game must play from its installed resources.
#   installed_game.sh BUILD     installs the build into a temporary prefix first
#   installed_game.sh --system  the game the machine has installed (the Debian package), started
#                               with a user's PATH
set -eu
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
if [ "$1" = "--system" ]; then
  path=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
else
  cmake --install "$1" --prefix "$tmp/prefix" >/dev/null
  path="$tmp/prefix/games:$PATH"
fi
mkdir -p "$tmp/home/resources/Model/scenes"
echo '{"objects": [' > "$tmp/home/resources/Model/scenes/Main.json"
# From a cold start: the intro, the loading screen, then the rack.
cat > "$tmp/script.txt" <<'SCRIPT'
wait 10
expect-active Game/Rack
expect-text UI/RackPanel/Title Dress up!
SCRIPT
cd "$tmp/home"
env -u TOYSHOP_RESOURCES PATH="$path" toyshop --headless --script "$tmp/script.txt" --data-dir "$tmp/data"
# Its log went where it was told.
grep -q "^\[info\] toyshop " "$tmp/data/toyshop.log"
