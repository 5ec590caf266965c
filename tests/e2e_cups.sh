#!/usr/bin/env bash
# The case report, the invoice and the photograph sheet printed on a real CUPS queue, the
# default printer; the pages are counted in the PDFs that the queue writes.
# Usage (under support/with_x.sh): e2e_cups.sh VARROW [LOG_FOLDER]
source "$(dirname "$0")/support/program.sh"
start_program "$@"
start_cups

next_page() { menu 3 n; }
dialog_gone() { ! other_window; }

# A small picture for the photograph: a 2 x 2 bitmap.
printf 'BM\x46\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x01\x00\x18\x00\x00\x00\x00\x00\x10\x00\x00\x00\x13\x0b\x00\x00\x13\x0b\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xff\xff\xff\x00\x00\x00\xff\x00\x00\xff\xff\x00\x00\x00\x00\x00' >"$work/face.bmp"

launch
wait_started
keys ctrl+n
type_text "Lee"
next_page
next_page
# Page 3: Alt+S goes to "&Scars", then to "&Set Photograph".
keys alt+s alt+s space
wait_window "Finding A Picture"
type_text "$work/face.bmp"
keys Return
wait_for 10 window_gone "Finding A Picture" || fail_run "the picture dialog stayed"
shot 01-page3
next_page; next_page; next_page
type_text "Acme"; keys Tab; type_text "100"
shot 02-page6
keys ctrl+s

# The report: Page Setup with its first two sections ticked, each on a page of its own.
keys ctrl+p
wait_window "Page Setup"
shot 03-page-setup
keys alt+o
keys alt+c
wait_for 20 window_gone "Page Setup" || fail_run "Page Setup stayed open"
expect_eq "pages of the report" "$(pdf_pages 1)" "2"

# The invoice, through the printer dialog, from Page 6.
next_page; next_page; next_page; next_page; next_page
keys alt+c
wait_other
shot 04-invoice-printer
keys Return
wait_for 20 dialog_gone || fail_run "the invoice's printer dialog stayed"
expect_eq "pages of the report and the invoice" "$(pdf_pages 2)" "2,1"

# The photograph sheet, from Page 3.
menu 3 l; menu 3 l; menu 3 l
keys alt+p
wait_other
shot 05-photograph-printer
keys Return
wait_for 20 dialog_gone || fail_run "the photograph's printer dialog stayed"
expect_eq "pages of the three printouts" "$(pdf_pages 3)" "2,1,1"
close_program
finish
