#!/usr/bin/env bash
# The program's file dialogs never touch the case store they list: for each dialog, open it on
# the program folder and cancel it, let a second process read the store, save a case and kill
# the program; the saved case must be in the file. (A dialog that opened and closed the store's
# files dropped SQLite's locks; the reader then took itself for the last user, removed the
# write-ahead log, and the saves that followed were lost with the kill.)
# Usage (under support/with_x.sh): e2e_file_dialogs.sh VARROW [LOG_FOLDER]
source "$(dirname "$0")/support/program.sh"
start_program "$@"

cases_stored() { [ "$(query 'SELECT count(*) FROM "Defendant";')" = "$1" ]; }
next_page() { menu 3 n; }

open_photograph() {
    next_page
    next_page
    # "&Set Photograph" shares its letter with "&Scars"; it is the stop after "&Tattoos".
    keys alt+t Tab space
}
open_save_as() { menu 0 a; }
open_launcher_file() {
    # The launcher is a page of the main window, with the focus in its list once it shows.
    keys shift+F1 alt+a
    wait_window "Editing The Addins Menu"
    # The editor opens on "&Cancel"; "..." is the fourth stop after it.
    keys Tab Tab Tab Tab space
}
close_launcher() {
    keys alt+c
    wait_for 10 window_gone "Editing The Addins Menu" || fail_run "the editor stayed open"
    keys Escape
}

check() { # check NAME OPEN-FUNCTION TITLE [AFTER-FUNCTION]
    local name=$1 open=$2 title=$3 after=${4:-}
    new_folder
    # An empty launcher list, so that the launcher opens without its create question.
    printf '\r\n\r\n' >"$work/qel_221.add"
    launch
    wait_started
    keys ctrl+n
    type_text "First"
    keys ctrl+s
    wait_for 5 cases_stored 1 || fail_run "$name: the first case was not saved"

    "$open"
    wait_for 10 named_window "$title" || fail_run "$name: the dialog \"$title\" did not open"
    # The dialog lists the folder on a thread of its own; nothing outside tells when it is done.
    sleep 1
    shot "$name-1-dialog"
    keys Escape
    wait_for 5 window_gone "$title" || fail_run "$name: the dialog \"$title\" stayed open"
    [ -z "$after" ] || "$after"
    wait_for 10 only_main_window || fail_run "$name: a window besides the main window stayed"

    # A second reader, as a backup tool would be, while the program runs.
    query 'SELECT count(*) FROM "Defendant";' >/dev/null
    activate "$window" || fail_run "the main window could not be activated"
    keys ctrl+n
    type_text "Second"
    keys ctrl+s
    # A save lost to a removed log never shows; the kill follows in any case.
    wait_for 3 cases_stored 2 || true
    shot "$name-2-saved"
    kill_program

    expect_eq "$name: after the kill the file holds" \
        "$(query 'SELECT "Last" FROM "Defendant" ORDER BY rowid;' | paste -sd' ')" "First Second"
}

check photograph open_photograph "Finding A Picture"
check save-as open_save_as "Saving To File"
check launcher-file open_launcher_file "Searching For EXE Files" close_launcher
finish
