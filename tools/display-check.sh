#!/usr/bin/env bash
# Says, before the game command builds anything, what the game itself would say at its start when it
# can open no window (src/platform/display.*), in the same line and with the same exit status; silent
# otherwise. The game asks for X unless the player chose a Qt platform: without DISPLAY it refuses at
# once, and with one it needs an X server there. Only a display that certainly cannot answer is
# refused here; what this check cannot judge (a platform the player chose, a display name it does not
# know, a server slow to answer) is left to the game.
set -euo pipefail
hint="Start it from a terminal of your desktop session, as your own user (not after su -)."
platform=${QT_QPA_PLATFORM:-}
display=${DISPLAY:-}
if [ -z "$platform" ] && [ -z "$display" ]; then
  echo "Varhelin: there is no desktop display (DISPLAY is not set). $hint" >&2
  exit 1
fi
[ -z "$platform" ] || [ "${platform%%:*}" = xcb ] || exit 0

# Whether an X server answers at DISPLAY, the places tried as libxcb tries them: 0 yes, 1 no, 2
# cannot tell.
tcp() {
  local status=0
  timeout 3 bash -c ': >"/dev/tcp/$0/$1"' "$1" "$2" 2>/dev/null || status=$?
  case $status in 0) return 0 ;; 124) return 2 ;; *) return 1 ;; esac
}
answers() {
  [ -n "$display" ] || return 1
  # [HOST]:NUMBER[.SCREEN]; HOST empty or "unix" is this machine.
  [[ $display =~ ^([A-Za-z0-9._-]*):([0-9]+)(\.[0-9]+)?$ ]] || return 2
  local host=${BASH_REMATCH[1]} number=${BASH_REMATCH[2]}
  [ -z "$host" ] || [ "$host" = unix ] || { tcp "$host" $((6000 + number)); return; }
  # An abstract socket (listening: flags 00010000), a socket in /tmp/.X11-unix, then TCP.
  local socket=/tmp/.X11-unix/X$number
  [ -r /proc/net/unix ] || return 2
  grep -qE " 00010000 [0-9A-F]+ 01 +[0-9]+ @$socket\$" /proc/net/unix && return 0
  [ -S "$socket" ] && return 0
  [ "$host" = unix ] && return 1
  tcp localhost $((6000 + number))
}
status=0
answers || status=$?
[ $status -eq 1 ] || exit 0
echo "Varhelin: cannot open a window on the display $display. $hint" >&2
exit 1
