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
) 9>"$WINEPREFIX.lock"
exec wine "$@"
