#!/usr/bin/env bash
# Sets up, builds and runs every test; then again in the sanitizer build.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/setup.sh"
"$here/build.sh"
cd "$here/../build"
ctest --output-on-failure -j "$(nproc)"
"$here/sanitize.sh"
(cd .. && scripts/fuzz.sh)
