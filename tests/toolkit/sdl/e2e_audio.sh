#!/usr/bin/env bash
# Cues through SDL's disk audio driver, measured in the samples the device wrote: each case gets
# a file of its own (the driver starts one at every open), and the probe tells the device's
# sample clock at each request. A cue must start, and the cue it cuts must stop, within 30 ms
# of the request: the samples written after the request plus one device buffer, which the
# request may have just missed. Then: the device closes when quiet, other formats play, and a
# missing, failing or vanishing device leaves the program running and silent.
PROBE=$1 LOCATE=$3 SOUNDS=$4
source "$(dirname "$0")/probe_lib.sh"

RATE=11025
LIMIT=$((RATE * 30 / 1000)) # 30 ms in samples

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

# field LINE NAME: the value of NAME=... in LINE.
field() { sed -n "s/.*\\b$2=\\(-\\?[0-9]*\\).*/\\1/p" <<<"$1"; }
ms() { echo "$(($1 * 1000 / RATE)).$(( ($1 * 10000 / RATE) % 10 ))"; } # samples as ms, one decimal

# cue_sent: the probe's line for the play just sent, in CUE.
cue_sent() { expect '^cue ' 20 || { fail "no answer to a play"; return 1; }; CUE=$LINE; expect '^ok play' >/dev/null; }

# quiet_wait: the device has closed (so its file is complete); false if it stays open.
quiet_wait() {
  for _ in $(seq 150); do
    send sound
    expect '^sound ' >/dev/null || return 1
    [ "$(field "$LINE" open)" = 0 ] && return 0
    sleep 0.1
  done
  return 1
}

# locate CASE CUE [FROM]: sets AT, LEN and OF for the cue's samples in the case's file.
locate() {
  local r; r=$("$LOCATE" "$T/$1.raw" "$SOUNDS/$2.wav" ${3:-0})
  AT=$(field "$r" at) LEN=$(field "$r" len) OF=$(field "$r" of)
}

# within WHAT SAMPLES: one figure against the 30 ms limit.
within() {
  if [ "$2" -le "$LIMIT" ]; then pass "$1: $(ms "$2") ms"; else fail "$1: $(ms "$2") ms, over 30 ms"; fi
  FIGURES="$FIGURES$1: $(ms "$2") ms"$'\n'
}

audio_threads() { cat /proc/"$PROBE_PID"/task/*/comm 2>/dev/null | grep -c '^SDLAudio'; }

FIGURES=""
probe_start SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$T/none.raw"

# --- A cue after silence: the device opens for it and the cue is its first sound.
send audiofile "$T/first.raw"
send play "$SOUNDS/MOVE.wav"
cue_sent
BUF=$(field "$CUE" buffer)
[ "$(field "$CUE" before)" = -1 ] && [ "$(field "$CUE" opens)" = 1 ] || fail "the device was not opened by the cue: $CUE"
quiet_wait || fail "the device stayed open after MOVE"
locate first MOVE
[ "$AT" -ge 0 ] && [ "$LEN" = "$OF" ] || fail "MOVE after silence: at $AT, $LEN of $OF samples"
# The device starts with the cue: it waits for no buffer, only for the open, which is wall time
# on this machine and only reported.
us=$(field "$CUE" us)
within "cue after silence, start after the open ($((us / 1000)).$(((us / 100) % 10)) ms)" "$AT"

# --- One cue cuts another: START, or MOVE, and ROTATE asked for AT samples into it.
for c in "MOVE 220" "START 1103" "START 5513" "START 11025" "START 16500"; do
  set -- $c
  first=$1 into=$2 name="${1}_$2"
  send audiofile "$T/$name.raw"
  send play "$SOUNDS/$first.wav"
  send playat "$SOUNDS/ROTATE.wav" "$into" # sent together: the probe waits on the device
  cue_sent
  cue_sent
  before=$(field "$CUE" before)
  quiet_wait || fail "$name: the device stayed open"
  locate "$name" "$first"
  a=$AT alen=$LEN aof=$OF
  locate "$name" ROTATE
  r=$AT rlen=$LEN
  if [ "$a" -lt 0 ] || [ "$r" -lt 0 ]; then
    fail "$name: cues not found ($first at $a, ROTATE at $r)"
    continue
  fi
  # ROTATE's leading silence can match a quiet stretch of the cut cue: the cut is where
  # ROTATE begins at the latest.
  [ $((a + alen)) -gt "$r" ] && alen=$((r - a))
  [ "$alen" -lt "$aof" ] || fail "$name: $first was not cut ($alen of $aof samples)"
  [ "$rlen" = "$OF" ] || fail "$name: ROTATE not whole ($rlen of $OF samples)"
  label="ROTATE $(ms "$into") ms into $first"
  within "$label, start" $((r - before + BUF))
  within "$label, $first cut" $((a + alen - before + BUF))
done

# --- Sound switched off while START sounds: the switch only silences the cues asked for after
# it, so START plays to its end; then the device closes after its quiet second.
send audiofile "$T/off.raw"
send play "$SOUNDS/START.wav"
cue_sent
[ "$(audio_threads)" -ge 1 ] || fail "no audio thread while START sounds"
quiet_wait || fail "the device stayed open after START"
locate off START
[ "$AT" -ge 0 ] && [ "$LEN" = "$OF" ] && pass "START plays whole when nothing follows" ||
  fail "START: at $AT, $LEN of $OF samples"
size=$(stat -c %s "$T/off.raw")
tail=$((size - AT - OF))
[ "$tail" -ge "$RATE" ] && [ "$tail" -le $((RATE + 4 * BUF)) ] &&
  pass "closed after $(ms "$tail") ms of silence" || fail "$tail samples written after START"
[ "$(audio_threads)" = 0 ] && pass "no audio thread while quiet" ||
  fail "audio threads while quiet: $(cat /proc/"$PROBE_PID"/task/*/comm | tr '\n' ' ')"

# --- Other formats are converted; a broken clip is silent and cuts nothing.
head -c 17640 /dev/urandom | wav "$T/other.wav" 44100 2 16 # 0.1 s
head -c 300 /dev/urandom >"$T/broken.wav"
send audiofile "$T/convert.raw"
send play "$T/other.wav"
cue_sent
send play "$T/broken.wav"
cue_sent
quiet_wait || fail "the device stayed open after the converted clip"
loud=$(od -An -v -tx1 "$T/convert.raw" | tr ' ' '\n' | grep -c -v -e '^80$' -e '^$')
[ "$loud" -ge 900 ] && [ "$loud" -le 1200 ] && pass "a 44.1 kHz stereo clip plays ($loud samples)" ||
  fail "converted clip: $loud samples that are not silence, wanted about 1100"

# --- A device that fails to open: silent, asked again at a cue only after a pause.
send audiofile "$T/missing/dir.raw"
send play "$SOUNDS/MOVE.wav"
cue_sent
opens=$(field "$CUE" opens) failed_at=$(field "$CUE" t)
mkdir "$T/missing"
send play "$SOUNDS/MOVE.wav"
cue_sent
[ "$(field "$CUE" opens)" = "$opens" ] && [ ! -e "$T/missing/dir.raw" ] &&
  pass "not asked again at once" || fail "a failed device was asked again at once"
back=""
for _ in $(seq 100); do
  send play "$SOUNDS/MOVE.wav"
  cue_sent
  [ "$(field "$CUE" opens)" -gt "$opens" ] && { back=$(field "$CUE" t); break; }
  sleep 0.2
done
if [ -n "$back" ]; then
  [ $((back - failed_at)) -ge 3000 ] && pass "asked again $((back - failed_at)) ms after the failure" ||
    fail "asked again after only $((back - failed_at)) ms"
else
  fail "the device was never asked for again"
fi
quiet_wait || fail "the device stayed open after the retry"

# --- A device that goes away while a cue sounds (writes fail, as when a headset is pulled).
send audiofile /dev/full
send play "$SOUNDS/START.wav"
cue_sent
opens=$(field "$CUE" opens)
quiet_wait && pass "a lost device is closed" || fail "the lost device stayed open"
send audiofile "$T/after.raw"
send play "$SOUNDS/MOVE.wav"
cue_sent
[ "$(field "$CUE" opens)" = "$opens" ] && pass "a lost device is not asked for at once" ||
  fail "a lost device was asked for again at once"
sync_probe
grep -q 'no sound: the device went away' "$T/err" && pass "the loss is reported" || fail "the loss was not reported"

send quit
expect '^bye' >/dev/null
wait "$PROBE_PID" || fail "probe failed with audio"
PROBE_PID=""
echo "--- figures (disk driver, $BUF-sample buffer)"
printf '%s' "$FIGURES"
# The disk driver announces itself at each open; besides, one line for each loss of sound.
grep -q "no sound: Couldn't open $T/missing/dir.raw" "$T/err" && pass "the failed open is reported" ||
  fail "the failed open was not reported"
other=$(grep -v -e '^CRITICAL: ' -e 'no sound: the device went away' -e "no sound: Couldn't open $T/missing" "$T/err")
[ -n "$other" ] && fail "stderr with a working device: $other" || pass "quiet with a device"

# --- No such driver: silent apart from one line, however many cues.
exec 3>&-
rm -f "$T/in" "$T/err"
probe_start SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=nosuchdriver
send play "$SOUNDS/MOVE.wav"
send play "$SOUNDS/MOVE.wav"
send play "$SOUNDS/START.wav"
send screen
expect '^screen' >/dev/null || fail "probe stopped after a failed device"
n=$(grep -c . "$T/err")
[ "$n" -eq 1 ] && grep -q 'no sound' "$T/err" && pass "one line without a device: $(cat "$T/err")" || fail "$n lines without a device"
: >"$T/err"
finish
