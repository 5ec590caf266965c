#!/usr/bin/env bash
# A password set through Tools, a restart that asks for it, a wrong one refused, the right one
# let through to the case.
# Usage (under support/with_x.sh): e2e_password.sh VARROW [LOG_FOLDER]
source "$(dirname "$0")/support/program.sh"
start_program "$@"

launch
wait_started
keys ctrl+n
type_text "Lee"
keys ctrl+s
keys shift+F5
# The change-password dialog, 5490 x 2580 twips; no password yet, so its first box is grey.
wait_sized 366 172
shot 01-set-password
type_text "Open Sesame"; keys Tab; type_text "Open Sesame"; keys Return
wait_for 10 eval '! sized_window 366 172' || fail_run "the change-password dialog stayed open"
stored=$(query 'SELECT "Password" FROM "Security";')
case "$stored" in
'$pbkdf2-sha256$'*) passed=$((passed + 1)) ;;
*) failed=$((failed + 1)); echo "FAIL: the stored password is not a salted hash: '$stored'" ;;
esac
case "$stored" in
*[Ss][Ee][Ss][Aa][Mm][Ee]*) failed=$((failed + 1)); echo "FAIL: the password is stored in clear" ;;
*) passed=$((passed + 1)) ;;
esac
close_program

launch
wait_for 20 main_window_shown || fail_run "the main window did not appear"
# The prompt, 5385 x 1275 twips.
wait_sized 359 85
shot 02-prompt
type_text "open says me"; keys Return
wait_window "Error"
shot 03-wrong-password
keys Return
wait_sized 359 85
type_text "OPEN SESAME"; keys Return
wait_for 20 only_main_window || fail_run "the prompt or the splash did not go"
activate "$window" || fail_run "the main window could not be activated"
shot 04-right-password
expect_eq "the first case after the right password" "$(box_text)" "Lee"
close_program
finish
