#!/usr/bin/env bash
# Runs a print test against a private CUPS daemon whose default printer is a virtual PDF printer
# writing into a folder of its own. The machine's own print system is left alone.
# Usage: cups-print.sh TEST-PROGRAM
set -euo pipefail
test_program=$1
queue=AmbrosettePDF_$$
pdf_conf=/etc/cups/cups-pdf-$queue.conf

if [ "$(id -u)" -ne 0 ]; then
  echo "Starting a CUPS daemon needs root; skipped."
  exit 77
fi

T=$(mktemp -d /tmp/ambrosette-cups.XXXXXX)
cupsd_pid=""
cleanup() {
  if [ -n "$cupsd_pid" ]; then
    kill -TERM "$cupsd_pid" 2>/dev/null || true
    wait "$cupsd_pid" 2>/dev/null || true
  fi
  rm -f "$pdf_conf"
  rm -rf "$T"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# The filters run as another user and read the spool.
chmod 755 "$T"
mkdir -p "$T"/{etc,spool/tmp,log,cache,state,run,out,home}
chmod 1777 "$T/spool/tmp"
cat >"$T/etc/cupsd.conf" <<EOF
Listen $T/run/cups.sock
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
EOF
cat >"$T/etc/cups-files.conf" <<EOF
ServerRoot $T/etc
RequestRoot $T/spool
TempDir $T/spool/tmp
CacheDir $T/cache
StateDir $T/state
AccessLog $T/log/access_log
ErrorLog $T/log/error_log
PageLog $T/log/page_log
Printcap $T/printcap
ServerBin /usr/lib/cups
DataDir /usr/share/cups
SystemGroup root
EOF
# The queue's PDFs, cups-pdf's spool and its log go to folders of this run.
printf 'Out %s\nSpool %s\nLog %s\n' "$T/out" "$T/spool-pdf" "$T/log" >"$pdf_conf"

# Every client below and the test program talk to this daemon only; no user's options apply.
export CUPS_SERVER=$T/run/cups.sock HOME=$T/home
unset PRINTER LPDEST
/usr/sbin/cupsd -f -c "$T/etc/cupsd.conf" -s "$T/etc/cups-files.conf" >"$T/log/cupsd.out" 2>&1 &
cupsd_pid=$!
for _ in $(seq 100); do
  lpstat -r 2>/dev/null | grep -q "is running" && break
  sleep 0.1
done
if ! lpstat -r 2>/dev/null | grep -q "is running"; then
  echo "The private CUPS daemon did not start:"
  cat "$T/log/cupsd.out" "$T/log/error_log" 2>/dev/null || true
  exit 1
fi
# Nor do the machine's client settings apply.
export CUPS_SERVERROOT=$T/etc

lpadmin -p "$queue" -v "cups-pdf:/$queue" -E -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd
lpadmin -p "$queue" -o pdftops-renderer-default=pdftocairo
lpadmin -d "$queue"

if ! PDF_QUEUE=$queue PDF_DIR=$T/out "$test_program"; then
  echo "--- CUPS access log"
  cat "$T/log/access_log" || true
  exit 1
fi
