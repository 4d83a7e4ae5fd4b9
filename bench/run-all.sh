#!/usr/bin/env bash
# Runs every benchmark program of a build and prints one table: each piece
# of work, its time, its yardstick, the yardstick's time and the ratio.
#
#   bench/run-all.sh [build-folder] [benchmark options...]
#
# The build folder (default build/) must be configured with
# -DVKR_BUILD_BENCH=ON. Further options go to every program, e.g.
# --benchmark_min_time=0.1 for a quicker, noisier run. Each program's full
# output is kept in <build-folder>/bench-logs/.
set -euo pipefail
cd "$(dirname "$0")/.."
build="build"
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then
  build="$1"
  shift
fi
programs=("$build"/bench/bench_*)
if [ ! -x "${programs[0]}" ]; then
  echo "no benchmark programs in $build/bench: configure with -DVKR_BUILD_BENCH=ON and build" >&2
  exit 1
fi
logs="$build/bench-logs"
mkdir -p "$logs"
table="$(mktemp)"
trap 'rm -f "$table"' EXIT

failed=()
for p in "${programs[@]}"; do
  [ -f "$p" ] && [ -x "$p" ] || continue
  name="$(basename "$p")"
  echo "running $name ..." >&2
  before=$(wc -l <"$table")
  if ! VKR_BENCH_TABLE="$table" "$p" "$@" >"$logs/$name.txt" 2>&1; then
    failed+=("$name")
  fi
  # Put the program's name in front of the rows it added.
  after=$(wc -l <"$table")
  if [ "$after" -gt "$before" ]; then
    sed -i "$((before + 1)),\$s/^/$name\t/" "$table"
  fi
done

echo
echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-18s %-34s %12s   %-36s %12s %8s\n' "program" "work" "time (ms)" "yardstick" "time (ms)" "ratio"
awk -F'\t' '{ printf "%-18s %-34s %12.3f   %-36s %12.3f %8.2f\n", substr($1, 7), $2, $3 / 1000, $4, $5 / 1000, $6 }' "$table"
if [ ${#failed[@]} -gt 0 ]; then
  echo "failed: ${failed[*]} (see $logs)" >&2
  exit 1
fi
