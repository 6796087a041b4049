# Waiting on X windows from test scripts; sourced by the e2e, memcheck and measuring scripts.
# The window manager and the game work asynchronously, so every check polls with a limit.

# wait_named TITLE [SECONDS]: prints the visible window of exactly that title (default 10 s).
wait_named() {
  local id
  for _ in $(seq $((${2:-10} * 10))); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# wait_gone TITLE [SECONDS]: no visible window of that title is left.
wait_gone() {
  for _ in $(seq $((${2:-10} * 10))); do
    [ -z "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ] && return 0
    sleep 0.1
  done
  return 1
}

# geometry WINDOW: prints "X Y W H" of the window on the root, as X sees it.
geometry() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  [ -n "$1" ] || { echo "no window"; return 1; }
  eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)"
  echo "$X $Y $WIDTH $HEIGHT"
}

# wait_geometry WINDOW "X Y W H": prints the geometry once it is that, or as it is after 5 s.
wait_geometry() {
  local g
  for _ in $(seq 50); do
    g=$(geometry "$1")
    [ "$g" = "$2" ] && { echo "$g"; return 0; }
    sleep 0.1
  done
  echo "$g"
  return 1
}
