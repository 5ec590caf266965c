#!/usr/bin/env bash
# Runs a command in an X server and window manager of its own: Xvfb picks a free display
# itself, openbox manages the windows (without one the keyboard focus is lost after every
# dialog), and both are stopped by their own process ids when the command ends.
# Usage: with_x.sh COMMAND [ARG...]; the command sees DISPLAY and QT_QPA_PLATFORM=xcb.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: with_x.sh COMMAND [ARG...]" >&2; exit 2; }
logs=$(mktemp -d)
xvfb_pid=""
openbox_pid=""
stop() {
    [ -z "$openbox_pid" ] || kill "$openbox_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$logs"
}
trap stop EXIT

exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >"$logs/xvfb.log" 2>&1 &
xvfb_pid=$!
number=""
read -r -t 10 -u "$display_fd" number || true
exec {display_fd}>&-
[ -n "$number" ] || { echo "Xvfb did not start:" >&2; cat "$logs/xvfb.log" >&2; exit 1; }
export DISPLAY=":$number"
export QT_QPA_PLATFORM=xcb

openbox >"$logs/openbox.log" 2>&1 &
openbox_pid=$!
for _ in $(seq 100); do
    # Openbox names what it supports after it announces itself; the runs need activation.
    xprop -root _NET_SUPPORTED 2>/dev/null | grep -q '_NET_ACTIVE_WINDOW' && break
    sleep 0.05
done

status=0
"$@" || status=$?
exit "$status"
