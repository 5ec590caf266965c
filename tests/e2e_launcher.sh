#!/usr/bin/env bash
# An entry added to the launcher through its editor, a script that the run wrote started from
# the launcher's "&Switch To", and the file the script writes; the list file holds the entry.
# Usage (under support/with_x.sh): e2e_launcher.sh VARROW [LOG_FOLDER]
source "$(dirname "$0")/support/program.sh"
start_program "$@"

script="$work/writes.sh"
written="$work/written.txt"
printf 'echo "started by the launcher" >"%s"\n' "$written" >"$script"
command_line="/bin/sh $script"
written_shows() { [ -s "$written" ]; }

launch
wait_started
# Tools > QEL Add-Ins; the list file is not there yet, and the window asks to create it.
keys shift+F1
wait_window "Error"
shot 01-create-question
dismiss "Error"
shot 02-launcher
# The window opens with the focus in the list; "&Add" is the next control.
keys Tab Return
wait_window "Editing The Addins Menu"
# The editor opens with the focus on "&Cancel"; the title box is two Tabs on, the command line
# box the next.
keys Tab Tab
type_text "Writer"
keys Tab
type_text "$command_line"
shot 03-editor
# Enter in the command line box is "&OK".
keys Return
wait_for 10 window_gone "Editing The Addins Menu" || fail_run "the editor stayed open"
activate "$window" || fail_run "the main window could not be activated"
shot 04-added
[ ! -e "$written" ] || fail_run "the script ran before it was started"
# The focus is back on "&Add": Shift+Tab to the list, whose focus frame is on the new entry,
# the only one; Space selects it, which enables "&Switch To", three Tabs on.
keys shift+Tab space
shot 05-selected
keys Tab Tab Tab Return
wait_for 10 written_shows || fail_run "the script did not write $written"
shot 06-started
expect_eq "what the script wrote" "$(cat "$written")" "started by the launcher"

close_program
expect_eq "the list file" "$(file_bytes "$work/qel_221.add")" \
    "$(printf 'Writer\r\n%s\r\n' "$command_line" | hex)"
finish
