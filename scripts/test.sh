#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
here="$(dirname "$0")"
"$here/setup.sh"
"$here/build.sh"
cd "$here/../build"
ctest --output-on-failure -j "$(nproc)"
(cd .. && scripts/fuzz.sh)
