#!/usr/bin/env bash
# The program's file dialogs never touch the case store they list: for each dialog, open it on
# the program folder and cancel it, let a second process read the store, save a case and kill
# the program; the saved case must be in the file. (A dialog that opened and closed the store's
# files dropped SQLite's locks; the reader then took itself for the last user, removed the
# write-ahead log, and the saves that followed were lost with the kill.)
# Run through support/with_x.sh.
set -euo pipefail
varrow=${1:?path to the varrow executable}
failed=0

poll() { # poll TRIES COMMAND...: runs COMMAND every 0.1 s until it succeeds
    local tries=$1
    shift
    for _ in $(seq "$tries"); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
    return 1
}
cases_stored() { [ "$(sqlite3 "$work/qel_221.dat" 'SELECT count(*) FROM "Defendant";')" = "$1" ]; }
window_named() { xdotool search --name "^$1\$" >/dev/null; }
window_gone() { ! window_named "$1"; }

# Menus through the View menu's key and the arrows: Alt with a page's access letter belongs to
# the page.
next_page() {
    xdotool key --clearmodifiers alt+v
    sleep 0.3
    xdotool key Right
    sleep 0.3
    xdotool key n
    sleep 0.3
}

open_photograph() {
    next_page
    next_page
    # "&Set Photograph" shares its letter with "&Scars"; it is the stop after "&Tattoos".
    xdotool key --clearmodifiers alt+t
    sleep 0.2
    xdotool key Tab space
}
open_save_as() {
    xdotool key --clearmodifiers alt+f
    sleep 0.3
    xdotool key a
}
open_launcher_file() {
    xdotool key --clearmodifiers shift+F1
    sleep 0.5
    xdotool key --clearmodifiers alt+a
    poll 50 window_named "Editing The Addins Menu"
    # The editor opens on "&Cancel"; "..." is the fourth stop after it.
    xdotool key Tab Tab Tab Tab space
}
close_launcher() {
    xdotool key --clearmodifiers alt+c
    poll 50 window_gone "Editing The Addins Menu"
    xdotool key Escape
}

check() { # check NAME OPEN-FUNCTION TITLE [AFTER-FUNCTION]
    local name=$1 open=$2 title=$3 after=${4:-}
    work=$(mktemp -d)
    cp "$varrow" "$work/varrow"
    # An empty launcher list, so that the launcher opens without its create question.
    printf '\r\n\r\n' >"$work/qel_221.add"
    (cd "$work" && exec ./varrow >"$work/varrow.log" 2>&1) &
    local app=$!
    local main=""
    for _ in $(seq 100); do
        main=$(xdotool search --name '^Varrow 2.21 Professional$' 2>/dev/null | head -n 1) && [ -n "$main" ] && break
        sleep 0.1
    done
    [ -n "$main" ] || { echo "$name: the main window did not appear"; cat "$work/varrow.log"; exit 1; }
    # The splash lives 4 s; start-up follows 500 ms after the main window shows.
    sleep 5
    xdotool windowactivate --sync "$main"
    xdotool key --clearmodifiers ctrl+n
    sleep 0.3
    xdotool type --delay 20 "First"
    xdotool key --clearmodifiers ctrl+s
    poll 50 cases_stored 1 || { echo "$name: the first case was not saved"; exit 1; }

    "$open"
    poll 100 window_named "$title" || { echo "$name: the dialog \"$title\" did not open"; exit 1; }
    # The dialog lists the folder on a thread of its own; nothing outside tells when it is done.
    sleep 1
    xdotool key Escape
    poll 50 window_gone "$title"
    [ -z "$after" ] || "$after"
    sleep 0.3

    # A second reader, as a backup tool would be, while the program runs.
    sqlite3 "$work/qel_221.dat" 'SELECT count(*) FROM "Defendant";' >/dev/null
    xdotool windowactivate --sync "$main"
    xdotool key --clearmodifiers ctrl+n
    sleep 0.3
    xdotool type --delay 20 "Second"
    xdotool key --clearmodifiers ctrl+s
    # A save lost to a removed log never shows; the kill follows in any case.
    poll 30 cases_stored 2 || true
    kill -KILL "$app"
    wait "$app" 2>/dev/null || true

    local stored
    stored=$(sqlite3 "$work/qel_221.dat" 'SELECT "Last" FROM "Defendant" ORDER BY rowid;' | tr '\n' ' ')
    if [ "$stored" = "First Second " ]; then
        echo "PASS $name"
    else
        echo "FAIL $name: after the kill the file holds: '$stored'"
        failed=$((failed + 1))
    fi
    rm -rf "$work"
}

check photograph open_photograph "Finding A Picture"
check save-as open_save_as "Saving To File"
check launcher-file open_launcher_file "Searching For EXE Files" close_launcher
[ "$failed" -eq 0 ] || exit 1
echo "3 passed, 0 failed"
