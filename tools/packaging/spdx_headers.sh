#!/bin/sh
# Gives every file of code that can carry one an SPDX header (our copyright, MIT), in the compact
# form of .reuse/templates/compact.jinja2; files that have one keep it. Pictures, sounds, scenes
# and other data stay declared in debian/copyright (.reuse/dep5), which also covers any file
# added since. Needs (apt): reuse.
set -eu
cd "$(dirname "$0")/../.."
code='\.(cpp|h|c|py|sh|cmake|js)$|(^|/)CMakeLists\.txt$'
files=$(git ls-files | grep -E "$code"'|^scripts/|^fuzz/(run|long)$|^tests/web/run$|^debian/rules$|^debian/tests/installed-game$' |
        grep -v -E '^tests/fixtures/|^fuzz/seeds/')
known=$(printf '%s\n' $files | grep -E "$code")
plain=$(printf '%s\n' $files | grep -v -E "$code")
set -- --copyright "The Toy Shop developers" --year 2026-2027 --license MIT --template compact
reuse annotate "$@" $known >/dev/null
# Scripts without an extension are shell scripts or makefiles: '#' comments.
reuse annotate "$@" --style python $plain >/dev/null
