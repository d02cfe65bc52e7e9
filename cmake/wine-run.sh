#!/bin/sh
# Runs a Windows program under wine, in the prefix WINEPREFIX names. A new
# prefix is made first, on its own, because wine's first start in one
# writes its news to standard error and takes several seconds.
set -e
export WINEDEBUG=-all
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot --init >/dev/null 2>&1
fi
exec wine "$@"
