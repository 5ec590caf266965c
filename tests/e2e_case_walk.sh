#!/usr/bin/env bash
# A first start in an empty folder, two cases typed on pages 1, 2, 4 and 6 and saved, a walk
# through both ends, and a restart that finds everything as it was.
# Usage (under support/with_x.sh): e2e_case_walk.sh VARROW [LOG_FOLDER]
source "$(dirname "$0")/support/program.sh"
start_program "$@"

next_page() { menu 3 n; }

launch
wait_started
shot 01-first-start
expect_eq "tables of a new case file" "$(query "SELECT count(*) FROM sqlite_master WHERE type = 'table';")" 15
expect_eq "cases in a new case file" "$(query 'SELECT count(*) FROM "Defendant";')" 0

keys ctrl+n
type_text "Lee"; keys Tab; type_text "Q"; keys Tab; type_text "Ann"
shot 02-page1
# Back to the last name box, where Page1 keeps its focus for the rest of the run.
keys shift+Tab shift+Tab
next_page
type_text "Smith"
shot 03-page2
next_page; next_page
type_text "Superior Court"
shot 04-page4
next_page; next_page
type_text "Acme"; keys Tab; type_text "100"; keys Tab; type_text "12.5"; keys Tab; type_text "7.5"
keys Tab Tab Tab Tab Tab Tab
expect_eq "total costs" "$(box_text)" 20
keys Tab Tab
expect_eq "total expenses" "$(box_text)" 20
keys Tab
expect_eq "estimated billing amount" "$(box_text)" 120
shot 05-page6
keys ctrl+s
shot 06-saved
expect_eq "defendant" "$(query 'SELECT "Last", "Middle", "First" FROM "Defendant";')" "Lee|Q|Ann"
expect_eq "co-signer" "$(query 'SELECT "Last" FROM "Co-Signer";')" "Smith"
expect_eq "court" "$(query 'SELECT "Court" FROM "Surety/Showcause";')" "Superior Court"
expect_eq "money" "$(query 'SELECT "Net", "Retainer", "TravelCosts", "Transportation" FROM "Money";')" \
    "Acme|100|12.5|7.5"

keys ctrl+n
type_text "Kim"
keys ctrl+s
expect_eq "cases after the second" "$(query 'SELECT "Last" FROM "Defendant";' | paste -sd,)" "Lee,Kim"

# The focus is in the last name box: the walk shows each case, and nothing past either end.
keys shift+F4
expect_eq "previous from the second case" "$(box_text)" "Lee"
keys shift+F4
expect_eq "previous from the first case (beginning)" "$(box_text)" ""
shot 07-beginning
keys F4
expect_eq "next from the beginning" "$(box_text)" "Lee"
keys F4
expect_eq "next from the first case" "$(box_text)" "Kim"
keys F4
expect_eq "next from the last case (end)" "$(box_text)" ""
shot 08-end
keys shift+F4
expect_eq "previous from the end" "$(box_text)" "Kim"

close_program
before=$(sqlite3 "$work/qel_221.dat" .dump)
launch
wait_started
shot 09-restarted
expect_eq "first case after a restart" "$(box_text)" "Lee"
close_program
expect_eq "the case file after a restart" "$(sqlite3 "$work/qel_221.dat" .dump)" "$before"
finish
