#!/usr/bin/env bash
# Fixed dialogs under a real window manager: openbox draws no frame of its own around Page
# Setup, the search dialog or the about boxes (its frame would bring minimise and close buttons
# that these dialogs have not); each dialog paints its own border and, where it has one, its
# caption. Run through support/with_x.sh.
set -euo pipefail
varrow=${1:?path to the varrow executable}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$varrow" "$work/varrow"
failed=0

"$work/varrow" >"$work/varrow.log" 2>&1 &
main=""
for _ in $(seq 100); do
    main=$(xdotool search --name '^Varrow 2.21 Professional$' 2>/dev/null | head -n 1) && [ -n "$main" ] && break
    sleep 0.1
done
[ -n "$main" ] || { echo "the main window did not appear"; cat "$work/varrow.log"; exit 1; }
# The splash lives 4 s; start-up follows 500 ms after the main window shows.
sleep 5
xdotool windowactivate --sync "$main"
xdotool key --clearmodifiers ctrl+n
sleep 0.3

other_active() { [ "$(xdotool getactivewindow 2>/dev/null)" != "$main" ]; }
main_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$main" ]; }
poll() {
    for _ in $(seq 50); do "$@" && return 0; sleep 0.1; done
    return 1
}

check() { # check NAME CLOSE-KEY KEY...: opens a dialog with the keys, reads its frame, closes it
    local name=$1 close=$2
    shift 2
    for key in "$@"; do
        xdotool key --clearmodifiers "$key"
        sleep 0.2
    done
    if ! poll other_active; then
        echo "FAIL $name: no dialog came to the front"
        failed=$((failed + 1))
        return
    fi
    local dialog extents
    dialog=$(xdotool getactivewindow)
    # Openbox sets the frame it draws around a window; a frame of 0 has no title bar and no
    # buttons.
    for _ in $(seq 50); do
        extents=$(xprop -id "$dialog" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p')
        [ -n "$extents" ] && break
        sleep 0.1
    done
    if [ "$extents" = "0, 0, 0, 0" ]; then
        echo "PASS $name"
    else
        echo "FAIL $name: the window manager frames it ($extents)"
        failed=$((failed + 1))
    fi
    xdotool key --clearmodifiers "$close"
    poll main_active || { echo "$name did not close"; exit 1; }
}

check "Page Setup" alt+c ctrl+p
check "search" alt+c F3
check "about Varrow" Return alt+h a
check "about Drovan" Return alt+h d
[ "$failed" -eq 0 ] || exit 1
echo "4 passed, 0 failed"
