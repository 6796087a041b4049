#!/usr/bin/env bash
# The real binary run by a player who cannot read their own settings and progress files (they
# belong to another user, here root; the player is nobody): the game starts, says why in one
# line per file, plays with the defaults, and leaves both files as they were, never renamed
# aside or written over.
[ -z "${IN_XVFB:-}" ] && exec "$3" --screen 1024x768x24 --timeout 200 -- env IN_XVFB=1 bash "$0" "$@"
source "$(dirname "$0")/e2e_lib.sh"
SETTINGS=$XDG_CONFIG_HOME/tessivo/settings
PROGRESS=$XDG_STATE_HOME/tessivo/progress
mkdir -p "$XDG_STATE_HOME/tessivo"
printf 'sound = on\nstones = 2\nlevel = Easy - Level 3\n' >"$SETTINGS"
printf 'won 1234 100 Tutorial - Level 1\n' >"$PROGRESS"

RUN=()
if [ "$(id -u)" = 0 ]; then
  if ! uid=$(id -u nobody 2>/dev/null) || [ "$uid" = 0 ]; then
    echo "SKIPPED: run as root, and there is no unprivileged user nobody to play as"
    exit 0
  fi
  gid=$(id -g nobody)
  # The player's home is theirs; the two files stay root's and private to it.
  chmod 711 "$T"
  chown -R "$uid:$gid" "$HOME"
  chown 0:0 "$SETTINGS" "$PROGRESS"
  chmod 600 "$SETTINGS" "$PROGRESS"
  RUN=(setpriv --reuid="$uid" --regid="$gid" --clear-groups --)
else
  chmod 000 "$SETTINGS" "$PROGRESS"
fi
before=$(ls -ln "$SETTINGS" "$PROGRESS"; cat "$SETTINGS" "$PROGRESS" 2>/dev/null | md5sum)
"${RUN[@]}" true 2>/dev/null || { fail "cannot run as the player: ${RUN[*]}"; finish; }

START_NS=$(date +%s%N)
SDL_AUDIODRIVER=dummy "${RUN[@]}" "$GAME" </dev/null >"$T/out" 2>"$T/err" &
GAME_PID=$!
M=$(wait_window 320x240 60) || { fail "the main window never appeared: $(head -3 "$T/err")"; finish; }
pass "the game is up"
for file in "$SETTINGS" "$PROGRESS"; do
  n=$(grep -c "^tessivo: cannot read $file: Permission denied; using the defaults and not saving it\$" "$T/err")
  [ "$n" = 1 ] && pass "one line says why for $(basename "$file")" ||
    fail "for $file: $(grep '^tessivo:' "$T/err")"
done
[ "$(grep -c '^tessivo:' "$T/err")" = 2 ] && pass "and nothing else" || fail "stderr: $(grep '^tessivo:' "$T/err")"
# A choice that would save the settings: F2, a level, Enter.
xdotool windowactivate --sync "$M" >/dev/null 2>&1
for _ in 1 2 3 4 5; do
  xdotool key F2
  wait_named "New Game" 4 >/dev/null && break
done
xdotool key Down Return
wait_gone "New Game" 20 || fail "New Game still open"
kill -TERM "$GAME_PID"
game_end 20
[ "$STATUS" = 0 ] && pass "ended with 0" || fail "ended with $STATUS"
after=$(ls -ln "$SETTINGS" "$PROGRESS"; cat "$SETTINGS" "$PROGRESS" 2>/dev/null | md5sum)
[ "$before" = "$after" ] && pass "both files are as they were" || fail "before: $before; after: $after"
others=$(ls -A "$XDG_CONFIG_HOME/tessivo" "$XDG_STATE_HOME/tessivo" | grep -vE '^(settings|progress|/.*:|)$')
[ -z "$others" ] && pass "nothing put aside or written beside them" || fail "new files: $others"
finish
