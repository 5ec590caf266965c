#!/usr/bin/env bash
# A person's first case, from outside the process: start Varrow in an empty folder under a real
# X server (run through support/with_x.sh), create a case with the keyboard, save, quit, and
# read the name back from the file.
set -euo pipefail
varrow=${1:?path to the varrow executable}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$varrow" "$work/varrow"

"$work/varrow" >"$work/varrow.log" 2>&1 &
app=$!
window=""
for _ in $(seq 100); do
    window=$(xdotool search --name '^Varrow 2.21 Professional$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "the main window did not appear"; cat "$work/varrow.log"; exit 1; }
# The splash lives 4 s; start-up follows 500 ms after the main window shows.
sleep 5
xdotool windowactivate --sync "$window"
xdotool key --clearmodifiers ctrl+n
sleep 0.5
xdotool type --delay 30 "Lee"
xdotool key --clearmodifiers ctrl+s
sleep 0.5
xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key x
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then echo "the program did not end"; exit 1; fi

stored=$(sqlite3 "$work/qel_221.dat" 'SELECT "Last" FROM "Defendant";')
if [ "$stored" != "Lee" ]; then
    echo "expected the case Lee in qel_221.dat, found: '$stored'"
    exit 1
fi
echo "1 passed, 0 failed"
