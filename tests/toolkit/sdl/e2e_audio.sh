#!/usr/bin/env bash
# Cues through SDL's disk audio driver: each cue's bytes reach the device, a new cue cuts the
# one still playing, other formats are converted, and a missing device is one line, not a crash.
PROBE=$1
source "$(dirname "$0")/probe_lib.sh"

# wav FILE RATE CHANNELS BITS: writes a RIFF WAVE of the PCM bytes on stdin.
wav() {
  local file=$1 rate=$2 ch=$3 bits=$4 data
  data=$(mktemp "$T/pcm.XXXX")
  cat >"$data"
  local n; n=$(stat -c %s "$data")
  le32() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))\\x$(printf %02x $((($1 >> 16) & 255)))\\x$(printf %02x $((($1 >> 24) & 255)))"; }
  le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))"; }
  {
    printf 'RIFF'; le32 $((36 + n)); printf 'WAVEfmt '; le32 16; le16 1; le16 "$ch"; le32 "$rate"
    le32 $((rate * ch * bits / 8)); le16 $((ch * bits / 8)); le16 "$bits"; printf 'data'; le32 "$n"
    cat "$data"
  } >"$file"
}

# 8-bit samples are bytes: text in the clip is text in the device's output.
head -c 16000 /dev/zero | tr '\0' 'A' | wav "$T/long.wav" 8000 1 8     # two seconds
for _ in $(seq 100); do printf 'TESSIVO!'; done | wav "$T/cue.wav" 8000 1 8
head -c 17640 /dev/urandom | wav "$T/other.wav" 44100 2 16             # 0.1 s, another format
head -c 300 /dev/urandom >"$T/broken.wav"

probe_start SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$T/audio.raw"
send play "$T/long.wav"
expect '^ok play' >/dev/null
sleep 0.4
send play "$T/cue.wav"
sleep 0.6
send play "$T/broken.wav"
send play "$T/other.wav"
sleep 0.4
send play "$T/cue.wav"
expect '^ok play' >/dev/null && expect '^ok play' >/dev/null && expect '^ok play' >/dev/null &&
  expect '^ok play' >/dev/null || fail "play commands"
sleep 0.8
send quit
expect '^bye' >/dev/null
wait "$PROBE_PID" || fail "probe failed with audio"
PROBE_PID=""

size=$(stat -c %s "$T/audio.raw" 2>/dev/null || echo 0)
[ "$size" -gt 8000 ] && pass "device written: $size bytes" || fail "device file has $size bytes"
cues=$(grep -a -o 'TESSIVO!' "$T/audio.raw" | wc -l)
[ "$cues" -eq 200 ] && pass "both cues complete" || fail "$cues of 200 cue patterns reached the device"
a=$(tr -cd 'A' <"$T/audio.raw" | wc -c)
[ "$a" -gt 0 ] && [ "$a" -lt 14400 ] && pass "long clip started and was cut ($a of 16000 bytes)" ||
  fail "long clip: $a of 16000 bytes"
# The disk driver announces itself; nothing else may be said.
other=$(grep -v '^CRITICAL: ' "$T/err")
[ -n "$other" ] && fail "stderr with a working device: $other" || pass "quiet with a device"

# No such driver: silent apart from one line, however many cues.
exec 3>&-
rm -f "$T/in" "$T/err"
probe_start SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=nosuchdriver
send play "$T/cue.wav"
send play "$T/cue.wav"
send play "$T/long.wav"
send screen
expect '^screen' >/dev/null || fail "probe stopped after a failed device"
n=$(grep -c . "$T/err")
[ "$n" -eq 1 ] && grep -q 'no sound' "$T/err" && pass "one line without a device: $(cat "$T/err")" || fail "$n lines without a device"
: >"$T/err"
finish
