# What every test script shares: a work folder kept only when a check failed, the ok and FAIL
# lines, and the verdict. Sourced, not run.
#   checks_begin NAME   makes the folder $T; at exit the script's own checks_cleanup (if it
#                       defines one) runs first, then $T goes unless a check failed or
#                       KEEP_TEST_FILES is set
#   verdict             the closing line; exits 1 if any check failed, else 0
FAILS=0
fail() { echo "FAIL: $*"; FAILS=$((FAILS + 1)); }
pass() { echo "ok: $*"; }

checks_begin() {
  T=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
  trap checks_end EXIT
}

checks_end() {
  if declare -F checks_cleanup >/dev/null; then checks_cleanup; fi
  if [ "$FAILS" -ne 0 ] || [ -n "${KEEP_TEST_FILES:-}" ]; then echo "files kept in $T"; else rm -rf "$T"; fi
}

verdict() {
  if [ "$FAILS" -ne 0 ]; then
    echo "$FAILS check(s) failed"
    exit 1
  fi
  echo "all checks passed"
  exit 0
}
