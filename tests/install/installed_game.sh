#!/bin/sh
# Installs the built game into a temporary prefix and starts it by name from PATH, the way a
# desktop menu does, in a folder that holds a decoy resources folder: the game must play from its
# installed resources.
set -eu
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
mkdir -p "$tmp/home/resources/Model/scenes"
echo '{"objects": [' > "$tmp/home/resources/Model/scenes/Main.json"
# From a cold start: the intro, the loading screen, then the rack.
cat > "$tmp/script.txt" <<'SCRIPT'
wait 10
expect-active Game/Rack
expect-text UI/RackPanel/Title Dress up!
SCRIPT
cd "$tmp/home"
env -u TOYSHOP_RESOURCES PATH="$tmp/prefix/games:$PATH" toyshop --headless --script "$tmp/script.txt" \
    --data-dir "$tmp/data"
