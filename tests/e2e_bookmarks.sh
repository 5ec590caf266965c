#!/usr/bin/env bash
# Two cases; a bookmark assigned to the first in the bookmarks window, a move to the second,
# and GoTo Bookmark brings the first back on Page1; the list file holds the bookmark.
# Usage (under support/with_x.sh): e2e_bookmarks.sh VARROW [LOG_FOLDER]
source "$(dirname "$0")/support/program.sh"
start_program "$@"

# Page1's "&Defendant Name" label puts the focus into the last name box.
last_name_box() { keys alt+d; }
list_file() { file_bytes "$work/qel_221.bmk"; }
list_file_is() { [ "$(list_file)" = "$1" ]; }
# The bookmark of the first case: its display text and its key, each on a line ending in CR LF.
pair=$(printf 'Ann Q Lee\r\nLee\r\n' | hex)

launch
wait_started
keys ctrl+n; last_name_box
type_text "Lee"; keys Tab; type_text "Q"; keys Tab; type_text "Ann"
keys ctrl+s
keys ctrl+n; last_name_box
type_text "Kim"
keys ctrl+s
expect_eq "the cases" "$(query 'SELECT "Last", "Middle", "First" FROM "Defendant";' | paste -sd,)" \
    "Lee|Q|Ann,Kim||"

last_name_box
keys shift+F4
expect_eq "the case to bookmark" "$(box_text)" "Lee"
shot 01-first-case
# Tools > Bookmarks; the list file is not there yet, and Yes makes an empty one.
keys shift+F3
wait_window "Error"
shot 02-create-question
dismiss "Error"
wait_for 10 list_file_is "$(printf '\r\n\r\n' | hex)" || true
expect_eq "the list file made by Yes" "$(list_file)" "$(printf '\r\n\r\n' | hex)"
shot 03-bookmarks
# The window opens with the focus on "&Assign Bookmark".
keys Return
shot 04-assigned
# "&Close", four Tabs on, writes the list.
keys Tab Tab Tab Tab Return
shot 05-closed
wait_for 10 list_file_is "$pair" || true
expect_eq "the list file when the window closed" "$(list_file)" "$pair"

last_name_box
keys F4
expect_eq "the case moved to" "$(box_text)" "Kim"
shot 06-second-case
keys shift+F3
shot 07-bookmarks-again
# From "&Assign Bookmark" to the list, whose focus frame is on the bookmark, the only entry
# (an arrow key has nowhere to go); Space selects it. Then "GoTo Bookmark", two Tabs on.
keys Tab space
shot 08-selected
keys Tab Tab Return
shot 09-gone-to
last_name_box
expect_eq "the case GoTo Bookmark shows" "$(box_text)" "Lee"
close_program
expect_eq "the list file when the program ended" "$(list_file)" "$pair"
finish
