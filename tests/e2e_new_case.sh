#!/usr/bin/env bash
# A person's first case, from outside the process: start Varrow in an empty folder under a real
# X server (run through support/with_x.sh), create a case with the keyboard, save, quit, and
# read the name back from the file.
# Usage: e2e_new_case.sh VARROW [LOG_FOLDER]
source "$(dirname "$0")/support/program.sh"
start_program "$@"

launch
wait_started
keys ctrl+n
type_text "Lee"
keys ctrl+s
shot 01-saved
close_program
expect_eq "the case in qel_221.dat" "$(query 'SELECT "Last" FROM "Defendant";')" "Lee"
finish
