# Sourced by the scripts that start the real game: a private profile under the given folder,
# so a test never reads or writes the real home. Settings are saved already, so the game
# starts as it always did (no first-start "How to play"); "fresh" leaves it empty instead.
#   use_private_profile DIR [fresh]
use_private_profile() {
  export HOME="$1/home" XDG_CONFIG_HOME="$1/home/config" XDG_STATE_HOME="$1/home/state"
  mkdir -p "$XDG_CONFIG_HOME/tessivo" "$XDG_STATE_HOME"
  if [ "${2:-}" != fresh ]; then
    printf 'sound = off\nstones = 1\nlevel = \nscale = 1\n' >"$XDG_CONFIG_HOME/tessivo/settings"
  fi
}
