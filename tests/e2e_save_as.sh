#!/usr/bin/env bash
# A case saved as a text file through File > Save As and its file dialog: the file starts with
# the header and the defendant's lines, and every line ends with CR LF.
# Usage (under support/with_x.sh): e2e_save_as.sh VARROW [LOG_FOLDER]
source "$(dirname "$0")/support/program.sh"
start_program "$@"

launch
wait_started
keys ctrl+n
type_text "Lee"; keys Tab; type_text "Q"; keys Tab; type_text "Ann"
keys ctrl+s
menu 0 a
wait_window "Saving To File"
shot 01-save-as
type_text "$work/lee.qel"
keys Return
wait_for 10 window_gone "Saving To File" || fail_run "the file dialog stayed"
wait_for 10 test -s "$work/lee.qel" || fail_run "no file was written"
close_program

file="$work/lee.qel"
cp "$file" "$logs/lee.qel"
lines=$(wc -l <"$file")
crlf=$(grep -c $'\r$' "$file" || true)
expect_eq "every line ends with CR LF" "$crlf" "$lines"
expected=$(printf '%s\r\n' " Ostrel - Page 1" " Varrow V2.20 Professional" \
    " Copyright (C) Ostrel, all rights reserved." \
    "---------------------------------------------------------------" "" \
    " Defendant's Name    : Ann Q Lee" " Birthdate           : " | od -c)
expect_eq "the file's first lines, byte for byte" "$(head -n 7 "$file" | od -c)" "$expected"
finish
