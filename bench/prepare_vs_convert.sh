#!/usr/bin/env bash
# Prepares one 24-megapixel JPEG with Plakaro's code and with ImageMagick's convert, in turn, RUNS
# times each, and prints each run's wall time and peak memory (GNU time's %e and %M).
#
#   bench/prepare_vs_convert.sh BUILD-FOLDER [RUNS]
set -euo pipefail
build="$1"
runs="${2:-5}"
bench="$build/bench/bench_upload"
# Debian's own ImageMagick 6, named outright (a convert elsewhere on PATH may be another program).
convert=/usr/bin/convert-im6.q16
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$bench" make "$work/photo.jpg"
echo "input: $(stat -c %s "$work/photo.jpg") bytes, 6000 x 4000"
for run in $(seq "$runs"); do
    /usr/bin/time -f "plakaro  run $run: %e s, peak %M KB" "$bench" prepare "$work/photo.jpg" "$work/plakaro.jpg"
    /usr/bin/time -f "convert  run $run: %e s, peak %M KB" "$convert" "$work/photo.jpg" -auto-orient \
        -resize '1600x1600>' -strip -quality 85 "$work/convert.jpg"
done
echo "output: plakaro $(stat -c %s "$work/plakaro.jpg") bytes, convert $(stat -c %s "$work/convert.jpg") bytes"
