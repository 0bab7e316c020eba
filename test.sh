#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to CTest, such as: -R Preferences
set -euo pipefail
cd "$(dirname "$0")"

tools/build.sh release
ctest --preset release --parallel "$(nproc)" --no-tests=error "$@"
