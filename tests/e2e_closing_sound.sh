#!/usr/bin/env bash
# The closing sound is heard: run through support/with_x.sh with a sound server of its own (a
# private PulseAudio with a null sink), Varrow is closed by its frame; its window goes, the store
# is closed and the folder's lock released, while the sound still plays; a new copy starts at
# once; the first process ends within about two seconds, long before its 20 s sound would.
set -euo pipefail
varrow=${1:?path to the varrow executable}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -m 700 "$work/run" "$work/pulse" "$work/home" "$work/folder"
export XDG_RUNTIME_DIR="$work/run" HOME="$work/home" PULSE_RUNTIME_PATH="$work/pulse"
export PULSE_SERVER="unix:$work/pulse/native"

pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm=yes \
    -L "module-null-sink sink_name=silent" \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$work/pulse/native" \
    >"$work/pulseaudio.log" 2>&1 &
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || { echo "no sound server"; cat "$work/pulseaudio.log"; exit 1; }

# 20 s of 16-bit mono silence at 8000 Hz as the closing sound.
le32() {
    printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 & 255)) $((($1 >> 8) & 255)) \
        $((($1 >> 16) & 255)) $((($1 >> 24) & 255)))"
}
bytes=$((8000 * 2 * 20))
{ printf 'RIFF'; le32 $((36 + bytes)); printf 'WAVEfmt '; le32 16; printf '\x01\x00\x01\x00'
  le32 8000; le32 16000; printf '\x02\x00\x10\x00data'; le32 "$bytes"
  head -c "$bytes" /dev/zero; } >"$work/folder/tech2.wav"
cp "$varrow" "$work/folder/varrow"

main_window() {
    xdotool search --all --pid "$1" --name '^Varrow 2.21 Professional$' 2>/dev/null | head -n 1
}
wait_window() {
    local window=""
    for _ in $(seq 200); do
        window=$(main_window "$1") && [ -n "$window" ] && break
        sleep 0.1
    done
    echo "$window"
}

"$work/folder/varrow" >"$work/first.log" 2>&1 &
first=$!
window=$(wait_window "$first")
[ -n "$window" ] || { echo "the main window did not appear"; cat "$work/first.log"; exit 1; }
# Start-up runs 500 ms after the window shows; the first case's store is then open.
for _ in $(seq 100); do [ -e "$work/folder/qel_221.dat-wal" ] && break; sleep 0.1; done
xdotool windowactivate --sync "$window"
xdotool key --clearmodifiers alt+F4
for _ in $(seq 100); do [ -z "$(main_window "$first")" ] && break; sleep 0.05; done
[ -z "$(main_window "$first")" ] || { echo "the main window did not close"; exit 1; }

failures=0
check() { if "$@"; then :; else echo "failed: $*"; failures=$((failures + 1)); fi; }
playing() { pactl list short sink-inputs | grep -q .; }
alive() { kill -0 "$first" 2>/dev/null; }
check alive
check playing
check test ! -e "$work/folder/qel_221.dat-wal"

"$work/folder/varrow" >"$work/second.log" 2>&1 &
second=$!
check test -n "$(wait_window "$second")"

for _ in $(seq 100); do alive || break; sleep 0.1; done
check test -z "$(alive && echo running)"
kill "$second" 2>/dev/null || true

if [ "$failures" -ne 0 ]; then
    cat "$work/first.log"
    exit 1
fi
echo "1 passed, 0 failed"
