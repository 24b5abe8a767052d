#!/bin/sh
# Writes thunder.wav next to this script: a bright crack, then rolling rumbles that fade.
# Needs sox. -R keeps the noise repeatable, so the file only changes when this script does.
# Each step leaves headroom so nothing clips before the final normalisation.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rate=22050
length=3.1
make() { out=$1; shift; sox -R -n -r $rate -c 1 "$work/$out" "$@"; }

# The crack: a short burst of bright noise with a fast fall.
make crack.wav synth 0.4 whitenoise gain -6 highpass 700 fade l 0.001 0.4 0.39
# Three rolls of deep noise, each later, lower and softer than the last; all end together.
make roll1.wav synth $length brownnoise gain -6 highpass 25 lowpass 500 lowpass 400 fade t 0.01 $length 3.0
make roll2.wav synth 2.5 brownnoise gain -6 highpass 25 lowpass 250 fade t 0.3 2.5 2.1 gain -4 pad 0.45
make roll3.wav synth 1.9 brownnoise gain -6 highpass 25 lowpass 160 fade t 0.25 1.9 1.6 gain -7 pad 1.2

sox -R -m -v 1.4 "$work/crack.wav" "$work/roll1.wav" "$work/roll2.wav" "$work/roll3.wav" "$work/mix.wav"
sox -R "$work/mix.wav" -r $rate -c 1 -e signed-integer -b 16 "$here/thunder.wav" \
    gain -6 reverb 55 50 80 fade t 0 $length 0.8 norm -3
