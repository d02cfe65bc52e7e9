#!/bin/sh
# Runs a Windows program under wine, in the prefix WINEPREFIX names. A new
# prefix is made first, on its own, because wine's first start in one
# writes its news to standard error and takes several seconds.
set -e
export WINEDEBUG=-all
# Without its menu builder wine writes nothing to the home folder.
export WINEDLLOVERRIDES=winemenubuilder.exe=d
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot --init >/dev/null 2>&1
fi
exec wine "$@"
