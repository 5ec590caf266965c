#!/usr/bin/env bash
# The case report printed to a PDF file chosen in Qt's printer dialog (Page Setup's "Printer
# &Setup"), and its text read back. A CUPS queue of the run's own stands by as the default
# printer, so that the printer dialog opens on any machine.
# Usage (under support/with_x.sh): e2e_print_pdf.sh VARROW [LOG_FOLDER]
source "$(dirname "$0")/support/program.sh"
start_program "$@"
start_cups

launch
wait_started
keys ctrl+n
type_text "Lee"; keys Tab; type_text "Q"; keys Tab; type_text "Ann"
keys ctrl+s
keys ctrl+p
wait_window "Page Setup"
setup=$dialog
keys alt+s
wait_other "$setup"
# "&Name": the printer list, whose last entry is the PDF file; past "&Properties" to the
# "Output file" box.
keys alt+n End Tab Tab ctrl+a
type_text "$work/report.pdf"
shot 01-printer-dialog
keys Return
wait_for 20 eval '! other_window "$setup"' || fail_run "the printer dialog stayed"
activate "$setup" || true
keys alt+o
wait_for 30 test -s "$work/report.pdf" || fail_run "no PDF file was written"
shot 02-printed
keys alt+c
wait_for 20 window_gone "Page Setup" || fail_run "Page Setup stayed open"
close_program

pdftotext -layout "$work/report.pdf" "$logs/report.txt"
expect_eq "pages in the PDF file" "$(pdfinfo "$work/report.pdf" | awk '/^Pages:/ { print $2 }')" 2
expect_eq "the defendant's line" "$(grep -c "Defendant's Name *: Ann Q Lee" "$logs/report.txt")" 1
expect_eq "the header on each page" "$(grep -c 'Varrow V2.20 Professional' "$logs/report.txt")" 2
expect_eq "nothing printed on the queue" "$(find "$cups_out" -name '*.pdf' | wc -l)" 0
finish
