#!/usr/bin/env bash
# tools/build.sh BUILD_DIR BUILD_TYPE [extra cmake args...]
# Configures (once) and builds heliada into BUILD_DIR.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
dir="$1"; type="$2"; shift 2
gen=()
if command -v ninja >/dev/null 2>&1; then gen=(-G Ninja); fi
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S "$here" -B "$dir" "${gen[@]}" -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
else
  cmake -S "$here" -B "$dir" -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
fi
cmake --build "$dir" --parallel "$(nproc)"
