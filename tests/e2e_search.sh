#!/usr/bin/env bash
# Three cases; the search finds one by its last name and one by its driver's licence, and says
# when nothing matches.
# Usage (under support/with_x.sh): e2e_search.sh VARROW [LOG_FOLDER]
source "$(dirname "$0")/support/program.sh"
start_program "$@"

# Page1's "&Defendant Name" label puts the focus into the last name box.
last_name_box() { keys alt+d; }
# From the last name box: the social security number (4 boxes on) and the driver's licence
# number (24 more).
type_case() {
    last_name_box
    type_text "$1"
    keys Tab Tab Tab Tab
    type_text "$2"
    keys $(printf 'Tab %.0s' $(seq 24))
    type_text "$3"
}
# The search dialog, 5835 x 2730 twips.
open_search() {
    keys F3
    wait_sized 389 182
}
search_closed() { ! sized_window 389 182; }

launch
wait_started
keys ctrl+n; type_case "Lee" "111-22-3333" "D-1001"; keys ctrl+s
keys ctrl+n; type_case "Kim" "222-33-4444" "D-2002"; keys ctrl+s
keys ctrl+n; type_case "Park" "333-44-5555" "D-3003"; keys ctrl+s
expect_eq "the cases" "$(query 'SELECT "Last", "SS#", "License#" FROM "Defendant";' | paste -sd,)" \
    "Lee|111-22-3333|D-1001,Kim|222-33-4444|D-2002,Park|333-44-5555|D-3003"

open_search
type_text "kim"
shot 01-search-last-name
keys alt+s
wait_for 10 search_closed || fail_run "the search by last name did not close its dialog"
last_name_box
expect_eq "found by last name" "$(box_text)" "Kim"

open_search
type_text "D-1001"
# "Driver's License Number", the right column's second option.
xdotool mousemove --window "$dialog" 210 86 click 1
shot 02-search-licence
keys alt+s
wait_for 10 search_closed || fail_run "the search by driver's licence found nothing"
last_name_box
expect_eq "found by driver's licence" "$(box_text)" "Lee"

open_search
search=$dialog
type_text "Nobody"
keys alt+s
wait_window "Varrow"
shot 03-record-not-found
dismiss "Varrow"
expect_eq "the dialog stays after a miss" "$(sized_window 389 182 && echo "$dialog")" "$search"
activate "$search" || fail_run "the search could not be activated"
keys alt+c
wait_for 10 search_closed || fail_run "Cancel did not close the search"

close_program
finish
