#!/usr/bin/env bash
# Without any display the game says so in one line and ends with status 1; the command line
# answers without one.
source "$(dirname "$0")/e2e_lib.sh"

# run VAR=VALUE...: the game without a display; its status in s, its output in $T/out and
# $T/err. The sanitizer build's leak report must not list its suppressions there: SDL's video
# start leaves one that is suppressed.
lsan="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"
run() {
  s=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER LSAN_OPTIONS="$lsan" "$@" "$GAME" "${args[@]}" \
    </dev/null >"$T/out" 2>"$T/err" || s=$?
}
# one_line FILE PATTERN WHAT: exactly one line there, and it matches.
one_line() {
  if [ "$(wc -l <"$1")" -eq 1 ] && grep -q "$2" "$1"; then pass "$3: $(cat "$1")"; else fail "$3: $(cat "$1")"; fi
}

args=()
run
[ "$s" -eq 1 ] && pass "status 1" || fail "status $s"
one_line "$T/err" '^tessivo: cannot open the display: neither DISPLAY nor WAYLAND_DISPLAY is set$' "no display"

# A display that is not there is named. No X server listens on this number.
run DISPLAY=:987
[ "$s" -eq 1 ] && pass "status 1 for :987" || fail "status $s for :987"
one_line "$T/err" '^tessivo: cannot open the display ":987" (DISPLAY)' "missing display"

args=(--help)
run
[ "$s" -eq 0 ] && pass "--help status 0" || fail "--help status $s"
grep -q '^Usage: tessivo \[OPTION\]$' "$T/out" && grep -q -- '--version' "$T/out" && [ ! -s "$T/err" ] &&
  pass "--help prints the usage to standard output" || fail "--help: $(cat "$T/out" "$T/err")"
args=(-h)
run
[ "$s" -eq 0 ] && grep -q '^Usage: tessivo' "$T/out" && pass "-h as --help" || fail "-h: status $s"

args=(--version)
run
[ "$s" -eq 0 ] && pass "--version status 0" || fail "--version status $s"
[ "$(cat "$T/out")" = "tessivo 1.1" ] && [ ! -s "$T/err" ] && pass "--version: tessivo 1.1" ||
  fail "--version: $(cat "$T/out" "$T/err")"

for bad in --frobnicate -x --help=no; do
  args=("$bad")
  run
  [ "$s" -eq 2 ] && pass "$bad status 2" || fail "$bad status $s"
  [ ! -s "$T/out" ] || fail "$bad wrote to standard output"
  one_line "$T/err" "^tessivo: unknown option '$bad'" "$bad"
done
args=(level1)
run
[ "$s" -eq 2 ] && one_line "$T/err" "^tessivo: unexpected argument 'level1'" "an argument" || fail "level1 status $s"
# "--" ends the options: what follows is an argument, and the game takes none.
args=(-- --help)
run
[ "$s" -eq 2 ] && one_line "$T/err" "^tessivo: unexpected argument '--help'" "-- --help" || fail "-- --help status $s"
# A level code: a mistyped one is refused before any display; a right one starts the game.
for bad in 432S5 432S 'x' ''; do
  args=(--level "$bad")
  run
  [ "$s" -eq 2 ] && one_line "$T/err" "^tessivo: '$bad' is not a level code" "--level '$bad'" ||
    fail "--level '$bad' status $s"
done
args=(--level=432S4)
run
[ "$s" -eq 1 ] && one_line "$T/err" '^tessivo: cannot open the display:' "--level=432S4" ||
  fail "--level=432S4 status $s"
# With nothing after it, "--" starts the game like no argument at all.
args=(--)
run
[ "$s" -eq 1 ] && one_line "$T/err" '^tessivo: cannot open the display:' "--" || fail "-- status $s"

# Help and version that cannot be written are a failure, said in one line.
if [ -w /dev/full ]; then
  for a in --help --version; do
    s=0
    "$GAME" "$a" >/dev/full 2>"$T/err" </dev/null || s=$?
    [ "$s" -eq 1 ] && pass "$a to a full disk: status 1" || fail "$a to a full disk: status $s"
    one_line "$T/err" "^tessivo: cannot write the .*: No space left on device$" "$a to a full disk"
  done
  s=0
  "$GAME" --version >&- 2>"$T/err" </dev/null || s=$?
  [ "$s" -eq 1 ] && one_line "$T/err" '^tessivo: cannot write the version: ' "--version to a closed output" ||
    fail "--version to a closed output: status $s"
fi
: >"$T/err"
finish
