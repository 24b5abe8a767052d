#!/usr/bin/env bash
# Runs a print test against a real CUPS daemon whose default printer is a virtual PDF printer.
# Usage: cups-print.sh TEST-PROGRAM
set -euo pipefail
test_program=$1
printer=AmbrosettePDF

if [ "$(id -u)" -ne 0 ]; then
  echo "Starting a CUPS daemon needs root; skipped."
  exit 77
fi

started=""
previous_default=$(lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p' || true)
cleanup() {
  lpadmin -x "$printer" 2>/dev/null || true
  [ -n "$previous_default" ] && lpadmin -d "$previous_default" 2>/dev/null || true
  if [ -n "$started" ]; then
    kill -TERM "$started" 2>/dev/null || true
    wait "$started" 2>/dev/null || true
  fi
}
trap cleanup EXIT

if ! lpstat -r 2>/dev/null | grep -q "is running"; then
  /usr/sbin/cupsd -f &
  started=$!
  for _ in $(seq 100); do
    lpstat -r 2>/dev/null | grep -q "is running" && break
    sleep 0.1
  done
fi

lpadmin -p "$printer" -v cups-pdf:/ -E -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd
lpadmin -p "$printer" -o pdftops-renderer-default=pdftocairo
lpadmin -d "$printer"

# cups-pdf writes into the PDF folder of the job's user.
PDF_DIR="$(getent passwd "$(id -un)" | cut -d: -f6)/PDF" "$test_program"
