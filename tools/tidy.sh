#!/usr/bin/env bash
# Runs clang-tidy on the given source files, or on all of them, which takes a few minutes. Build first.
set -euo pipefail
cd "$(dirname "$0")/.."

# Clang can't read g++'s precompiled header.
commands=$(mktemp -d)
trap 'rm -r "$commands"' EXIT
sed -E 's/ -fpch-preprocess//; s/ -Winvalid-pch -include [^ ]+//' build/compile_commands.json \
    >"$commands/compile_commands.json"

(($#)) || set -- $(git ls-files '*.cpp' ':!cmake')
printf '%s\n' "$@" | xargs --max-procs="$(nproc)" --max-args=1 \
    clang-tidy -p "$commands" --quiet --extra-arg=-fno-caret-diagnostics
