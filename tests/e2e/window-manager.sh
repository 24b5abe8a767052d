#!/usr/bin/env bash
# Runs a test on an X server of its own (1024 x 768) whose windows openbox manages.
# Usage: window-manager.sh TEST-PROGRAM
set -euo pipefail
test_program=$1

scratch=$(mktemp -d)
xvfb="" openbox=""
cleanup() {
  for pid in $openbox $xvfb; do
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$scratch"
}
trap cleanup EXIT

# The server picks a free display itself and writes its number once it takes connections.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  grep -q . "$scratch/display" 2>/dev/null && break
  sleep 0.1
done
export DISPLAY=":$(head -n 1 "$scratch/display")"
[ "$DISPLAY" != ":" ] || { cat "$scratch/xvfb.log"; echo "Xvfb did not start"; exit 1; }

# Openbox's own defaults, not a user's settings.
HOME=$scratch XDG_CONFIG_HOME=$scratch/config XDG_CACHE_HOME=$scratch/cache \
  openbox --sm-disable 2>"$scratch/openbox.log" &
openbox=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" || { echo "openbox did not start"; exit 1; }

"$test_program"
