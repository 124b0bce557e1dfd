#!/usr/bin/env bash
# ./bench.sh NAME   builds in Release and runs the benchmark NAME (read, export,
# open, chart, view, png, table, stats, report, findings, interaction), which prints "name: value" lines.
set -euo pipefail
cd "$(dirname "$0")"
if [ $# -lt 1 ]; then
  echo "usage: ./bench.sh NAME [ARGS...]"; ls build/bench 2>/dev/null | sed -n 's/^bench_//p'; exit 2
fi
bash tools/setup-deps.sh
bash tools/build.sh build Release
name="$1"; shift
exe="build/bench/bench_$name"
if [ ! -x "$exe" ]; then echo "no benchmark named $name"; exit 2; fi
export QT_QPA_PLATFORM=offscreen
exec "$exe" "$@"
