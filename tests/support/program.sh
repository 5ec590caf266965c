# The shared steps of the whole-program runs, sourced by each script under with_x.sh:
#   start_program EXE LOGS   sets up the folder $work with EXE and its sounds; $logs keeps the
#                            screenshots and the program's output (a temporary folder if empty)
#   new_folder               ends the program (and a scheduler started here) if it runs and sets
#                            up a new $work in place of the old one, for runs that start afresh
#                            more than once; $logs and what it holds stay
#   launch                   starts the program in $work; $app is its process id
#   wait_started             waits for the main window ($window) and for the splash to go
#   wait_for SECONDS CMD...  polls CMD until it succeeds; fails the run after SECONDS
#   wait_window NAME         waits for a visible window of the program called NAME, activates it
#                            and sets $dialog to it
#   wait_sized W H           the same for a visible window of the program W x H pixels in size
#                            (the program's dialogs without a caption)
#   dismiss NAME             presses Enter on the message box NAME until it goes
#   wait_other [ID]          waits for a visible window of the program besides the main window
#                            (and ID), activates it and sets $dialog: Qt's own dialogs
#   keys KEY...  type_text TEXT  press keys / type into the focused window
#   menu N LETTER            opens the N-th menu of the menu bar (File is 0) with the mouse and
#                            picks its item by its access letter
#   box_text                 the text of the focused box, copied with Ctrl+A, Ctrl+C
#   shot NAME                keeps a screenshot of the whole screen as $logs/NAME.xwd, and one
#                            of each dialog as $logs/NAME-windowID.xwd
#   close_program            File > Exit; waits for the process to end with status 0
#   kill_program             ends the program with SIGKILL, as a crash would, and waits for it
#   query SQL                runs SQL on $work/qel_221.dat
#   hex  file_bytes FILE     the bytes read from standard input / held by FILE, as hexadecimal
#   expect_eq WHAT ACTUAL EXPECTED   counts a check; finish prints the tally and sets the status
#   fail_check MESSAGE       counts a failed check and says why; the run goes on
#   start_cups               a CUPS scheduler of its own (configuration, spool and socket in
#                            $work/cups) with one cups-pdf queue as the default printer; the
#                            PDFs it writes land in $cups_out. Needs root (the cups-pdf backend
#                            reads /etc/cups/cups-pdf.conf, which the scheduler sees replaced by
#                            its own in a mount namespace of its own); without it the run is
#                            skipped (status 77)
#   pdf_pages N              waits for N PDFs in $cups_out; prints their page counts in order
set -euo pipefail

passed=0
failed=0
app=""
window=""
dialog=""
work=""
exe=""

start_program() {
    exe=${1:?path to the varrow executable}
    logs=${2:-}
    [ -n "$logs" ] || logs=$(mktemp -d)
    mkdir -p "$logs"
    rm -f "$logs"/*.xwd "$logs/varrow.log"
    trap stop_program EXIT
    new_folder
}

new_folder() {
    stop_program
    work=$(mktemp -d)
    cp "$exe" "$work/varrow"
    local name
    for name in tech.wav tech2.wav qel.hlp; do
        [ ! -f "$(dirname "$exe")/$name" ] || cp "$(dirname "$exe")/$name" "$work/"
    done
}

cups_pid=""

stop_program() {
    [ -z "$app" ] || kill "$app" 2>/dev/null || true
    [ -z "$cups_pid" ] || kill "$cups_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    app=""
    cups_pid=""
    [ -z "$work" ] || rm -rf "$work"
}

fail_run() {
    echo "FAIL: $*"
    [ ! -f "$logs/varrow.log" ] || cat "$logs/varrow.log"
    exit 1
}

wait_for() {
    local seconds=$1
    shift
    local tries=$((seconds * 20))
    while ! "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.05
    done
}

launch() {
    (cd "$work" && exec ./varrow) >>"$logs/varrow.log" 2>&1 &
    app=$!
}

# The window manager may still be setting itself up when the first window comes.
activate() {
    wait_for 10 xdotool windowactivate --sync "$1"
}

visible_windows() {
    xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l
}

main_window_shown() {
    window=$(xdotool search --onlyvisible --name '^Varrow 2.21 Professional$' 2>/dev/null | head -n 1)
    [ -n "$window" ]
}

only_main_window() {
    [ "$(visible_windows)" -eq 1 ]
}

wait_started() {
    wait_for 20 main_window_shown || fail_run "the main window did not appear"
    # The splash goes 4 s after it came; start-up ran 500 ms after the main window showed.
    wait_for 20 only_main_window || fail_run "the splash did not go"
    activate "$window" || fail_run "the main window could not be activated"
}

named_window() {
    dialog=$(xdotool search --all --onlyvisible --pid "$app" --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$dialog" ]
}

wait_window() {
    wait_for 20 named_window "$1" || fail_run "no window \"$1\" appeared"
    activate "$dialog" || true
}

sized_window() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
        if xdotool getwindowgeometry "$id" 2>/dev/null | grep -q "Geometry: $1x$2\$"; then
            dialog=$id
            return 0
        fi
    done
    return 1
}

wait_sized() {
    wait_for 20 sized_window "$1" "$2" || fail_run "no window of $1 x $2 appeared"
    activate "$dialog" || true
}

other_window() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
        [ "$id" != "$window" ] && [ "$id" != "${1-}" ] || continue
        dialog=$id
        return 0
    done
    return 1
}

wait_other() {
    wait_for 20 other_window "${1-}" || fail_run "no dialog appeared"
    activate "$dialog" || true
}

window_gone() {
    ! named_window "$1"
}

dismiss() {
    local try
    for try in 1 2 3 4 5; do
        named_window "$1" || return 0
        activate "$dialog" || true
        keys Return
        wait_for 1 window_gone "$1" && return 0
    done
    fail_run "the message box \"$1\" stayed"
}

keys() {
    xdotool key --clearmodifiers --delay 40 "$@"
}

type_text() {
    xdotool type --clearmodifiers --delay 20 "$1"
}

popup_count() {
    xdotool search --onlyvisible --class varrow 2>/dev/null | wc -l
}

popup_opened() {
    [ "$(popup_count)" -gt "$1" ]
}

menu() {
    local before
    before=$(popup_count)
    activate "$window" || fail_run "the main window could not be activated"
    xdotool mousemove --window "$window" 15 10 click 1
    wait_for 10 popup_opened "$before" || fail_run "the menu did not open"
    local step
    for ((step = 0; step < $1; step++)); do keys Right; done
    keys "$2"
}

NoCopy="<nothing copied>"

clipboard() {
    xclip -o -selection clipboard 2>/dev/null
}

copied() {
    [ "$(clipboard)" != "$NoCopy" ]
}

box_text() {
    printf "%s" "$NoCopy" | xclip -i -selection clipboard >/dev/null 2>&1
    wait_for 5 eval '[ "$(clipboard)" = "$NoCopy" ]' || true
    keys ctrl+a ctrl+c
    wait_for 5 copied || true
    clipboard
}

shot() {
    xwd -root -silent -out "$logs/$1.xwd"
    # A dialog over the main window shows black on the root's picture; each gets its own.
    local id
    for id in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
        [ "$id" = "$window" ] || xwd -id "$id" -silent -out "$logs/$1-window$id.xwd" 2>/dev/null || true
    done
}

program_ended() {
    ! kill -0 "$app" 2>/dev/null
}

close_program() {
    activate "$window" || true
    keys alt+f x
    wait_for 20 program_ended || fail_run "the program did not end"
    local status=0
    wait "$app" || status=$?
    app=""
    # A sanitizer's report ends the program with a status of its own.
    [ "$status" -eq 0 ] || fail_run "the program ended with status $status"
}

kill_program() {
    kill -KILL "$app"
    wait "$app" 2>/dev/null || true
    app=""
}

query() {
    sqlite3 "$work/qel_221.dat" "$1"
}

hex() {
    od -An -v -tx1 | tr -d ' \n'
}

file_bytes() {
    if [ -f "$1" ]; then hex <"$1"; else echo "<no file $1>"; fi
}

fail_check() {
    failed=$((failed + 1))
    echo "FAIL: $1"
}

expect_eq() {
    if [ "$2" = "$3" ]; then
        passed=$((passed + 1))
    else
        fail_check "$1: expected '$3', found '$2'"
    fi
}

cups_running() {
    lpstat -r 2>/dev/null | grep -q "is running"
}

start_cups() {
    if [ "$(id -u)" -ne 0 ] || ! unshare -m true 2>/dev/null; then
        echo "SKIP: a scheduler of its own needs root and mount namespaces"
        exit 77
    fi
    local dir="$work/cups"
    cups_out="$dir/pdf"
    mkdir -p "$dir"/{spool,tmp,cache,state,log,pdf}
    chmod 755 "$work" "$dir" "$dir"/*
    chmod 1777 "$dir/tmp"
    cat >"$dir/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
<Location />
  Order allow,deny
  Allow all
</Location>
CONF
    cat >"$dir/cups-files.conf" <<CONF
ServerRoot $dir
RequestRoot $dir/spool
TempDir $dir/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
SystemGroup root
CONF
    cat >"$dir/cups-pdf.conf" <<CONF
Out $cups_out
AnonDirName $cups_out
Spool $dir/spool-pdf
CONF
    unshare -m --propagation private sh -c \
        "mount --bind '$dir/cups-pdf.conf' /etc/cups/cups-pdf.conf &&
         exec cupsd -f -c '$dir/cupsd.conf' -s '$dir/cups-files.conf'" >"$logs/cupsd.log" 2>&1 &
    cups_pid=$!
    export CUPS_SERVER="$dir/cups.sock"
    wait_for 20 cups_running || fail_run "the CUPS scheduler did not start"
    lpadmin -p VarrowPDF -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
    lpadmin -d VarrowPDF
}

pdf_count_is() {
    [ "$(find "$cups_out" -name '*.pdf' | wc -l)" -ge "$1" ] && [ -z "$(lpstat -o 2>/dev/null)" ]
}

pdf_pages() {
    wait_for 60 pdf_count_is "$1" || fail_run "the queue did not write $1 PDF files"
    local file
    for file in $(ls -tr "$cups_out"/*.pdf); do
        pdfinfo "$file" | awk '/^Pages:/ { print $2 }'
    done | paste -sd,
}

finish() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
