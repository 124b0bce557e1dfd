#!/usr/bin/env bash
# ./test.sh             installs what is missing, builds and runs all tests
# ./test.sh --sanitize  the same in build-sanitize/ with AddressSanitizer and UBSan
set -euo pipefail
cd "$(dirname "$0")"
bash tools/setup-deps.sh

dir=build; type=Release; extra=()
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-sanitize; type=Debug; extra=(-DHELIADA_SANITIZE=ON); shift
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$(pwd)/tools/lsan.supp"
fi

bash tools/build.sh "$dir" "$type" "${extra[@]}"
export QT_QPA_PLATFORM=offscreen
cd "$dir"
ctest --output-on-failure --parallel "$(nproc)" "$@"
