#!/usr/bin/env bash
# Sets up, builds and starts Varrow; its files live beside build/varrow.
set -euo pipefail
here="$(dirname "$0")"
"$here/setup.sh"
"$here/build.sh"
exec "$here/../build/varrow"
