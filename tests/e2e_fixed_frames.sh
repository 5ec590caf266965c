#!/usr/bin/env bash
# Fixed dialogs under a real window manager: openbox draws no frame of its own around Page
# Setup, the search dialog or the about boxes (its frame would bring minimise and close buttons
# that these dialogs have not); each dialog paints its own border and, where it has one, its
# caption.
# Usage (under support/with_x.sh): e2e_fixed_frames.sh VARROW [LOG_FOLDER]
source "$(dirname "$0")/support/program.sh"
start_program "$@"

main_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; }
# Openbox sets the frame it draws around a window; a frame of 0 has no title bar and no buttons.
frame_extents() { xprop -id "$dialog" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p'; }
frame_set() { [ -n "$(frame_extents)" ]; }

shots=0
check() { # check NAME CLOSE-KEY KEY...: opens a dialog with the keys, reads its frame, closes it
    local name=$1 close=$2
    shift 2
    keys "$@"
    if ! wait_for 5 other_window; then
        fail_check "$name: no dialog came to the front"
        return
    fi
    activate "$dialog" || true
    shots=$((shots + 1))
    shot "0$shots-${name// /-}"
    wait_for 5 frame_set || true
    expect_eq "$name: the window manager frames it" "$(frame_extents)" "0, 0, 0, 0"
    keys "$close"
    wait_for 5 main_active || fail_run "$name did not close"
}

launch
wait_started
keys ctrl+n
check "Page Setup" alt+c ctrl+p
check "search" alt+c F3
check "about Varrow" Return alt+h a
check "about Drovan" Return alt+h d
finish
