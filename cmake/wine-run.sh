#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a Windows program under wine, in the prefix WINEPREFIX names.
#
# The prefix is made once, before any program runs in it, by whichever run
# comes first while the others wait on a lock: several programs started at
# once on a new prefix can break it for good. Making it writes wine's news to
# standard error and takes several seconds, so it is done quietly and waited
# out. A prefix older than wine's installed packages, or one in which a
# trivial program will not start, is made anew.
set -e
export WINEDEBUG=-all
# Without its menu builder wine writes nothing to the home folder.
export WINEDLLOVERRIDES=winemenubuilder.exe=d

ready="$WINEPREFIX/.ready"

stale() {
  [ ! -f "$ready" ] && return 0
  find /var/lib/dpkg/info -name 'wine*.list' -newer "$ready" 2>/dev/null | grep -q .
}

make_prefix() {
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  wineboot --init >/dev/null 2>&1 || true
  wineserver -w
  wine cmd /c exit 0 >/dev/null 2>&1
}

mkdir -p "$(dirname "$WINEPREFIX")"
(
  flock 9
  if stale; then
    make_prefix || make_prefix ||
      { echo "wine-run.sh: cannot make a wine prefix in $WINEPREFIX" >&2; exit 1; }
    touch "$ready"
  fi
  # One server for the whole test run, kept for a minute after its last
  # program. Wine's own stops as its last program ends, and a program
  # started while it stops may fail to connect ("a wine server seems to be
  # running, but I cannot connect to it"): on two cores, two fresh runs of
  # the mingw32 tests in six did. The server's services start with its
  # first program and hold that program's output, on which ctest waits, as
  # long as the server lives; so they start here, with none of a test's.
  if wineserver -p60 9>&- </dev/null >/dev/null 2>&1; then
    wine cmd /c exit 0 9>&- </dev/null >/dev/null 2>&1 || true
  fi
) 9>"$WINEPREFIX.lock"
# Now and then wine cannot start a program at all ("Application could not
# be started, or no application associated with the specified file.
# ShellExecuteEx failed: Internal error.": one test in one of nine full runs
# on fifteen cores). The program never ran, so it is started once more, in
# silence, since the tests hold its standard error to be empty; its output
# goes on as it came, standard output first.
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
for _ in 1 2; do
  status=0
  wine "$@" >"$out" 2>"$err" || status=$?
  grep -qs 'ShellExecuteEx failed' "$out" "$err" || break
done
cat "$out"
cat "$err" >&2
exit "$status"
