#!/usr/bin/env bash
# The window's title as a window manager that reads only WM_NAME sees it:
# COMPOUND_TEXT that decodes to the title, with _NET_WM_NAME the UTF-8 title.
set -euo pipefail
build=$(cd "$1" && pwd)
if [[ -z "${LOGHOUSE_IN_XVFB-}" ]]; then
  LOGHOUSE_IN_XVFB=1 exec xvfb-run -a bash "$0" "$@"
fi
# xprop shows COMPOUND_TEXT in the characters of its locale.
export LC_ALL=C.UTF-8
work=$(mktemp -d)
trap 'kill "$pid" 2> /dev/null || true; rm -rf "$work"' EXIT
cd "$work"
XDG_STATE_HOME="$work/state" "$build/loghouse" > /dev/null 2>&1 &
pid=$!
window=""
for _ in $(seq 1 100); do
  window=$(xdotool search --pid "$pid" 2> /dev/null | head -1 || true)
  [[ -n "$window" ]] && break
  sleep 0.1
done
[[ -n "$window" ]] || { echo "FAIL: no window"; exit 1; }
sleep 0.5
name=$(xprop -id "$window" WM_NAME)
net=$(xprop -id "$window" _NET_WM_NAME)
echo "$name"; echo "$net"
[[ "$name" == 'WM_NAME(COMPOUND_TEXT) = "САПР "Тавирель""' ]] || { echo "FAIL: WM_NAME"; exit 1; }
[[ "$net" == '_NET_WM_NAME(UTF8_STRING) = "САПР \"Тавирель\""' ]] || { echo "FAIL: _NET_WM_NAME"; exit 1; }
