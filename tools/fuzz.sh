#!/usr/bin/env bash
# tools/fuzz.sh [SECONDS]   builds the libFuzzer target fuzz_dlf with clang-14
# (AddressSanitizer + UBSan) in build-fuzz/, seeds a corpus with small loggings
# from dlfgen and hand-made files (fuzz_seeds) and fuzzes acceptance and
# reading for SECONDS (default 60).
# Exits non-zero on a finding; crash inputs land in build-fuzz/artifacts/.
set -euo pipefail
secs="${1:-60}"
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/tools/setup-deps.sh"
dir="$here/build-fuzz"
san="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
if [ ! -f "$dir/CMakeCache.txt" ]; then
  CC=clang-14 CXX=clang++-14 cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DHELIADA_FUZZ=ON -DBUILD_TESTING=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link $san" \
    -DCMAKE_EXE_LINKER_FLAGS="$san" -DCMAKE_SHARED_LINKER_FLAGS="$san" >/dev/null
fi
cmake --build "$dir" --target fuzz_dlf fuzz_seeds dlfgen --parallel "$(nproc)"

# Seeds: small files of every version, joined into inputs the way the target
# splits them (first byte: naming and definition-file flags; parts separated
# by "\n##dlf##\n").
seeds="$dir/fuzz-seeds"; gen="$dir/fuzz-gen"; corpus="$dir/fuzz-corpus"; artifacts="$dir/artifacts"
rm -rf "$seeds" "$gen"
mkdir -p "$seeds" "$gen" "$corpus" "$artifacts"
# Leaks are checked per input by libFuzzer; a small quarantine and regular
# release of freed memory keep the resident size of a long run flat.
export ASAN_OPTIONS="detect_leaks=1:quarantine_size_mb=64:allocator_release_to_os_interval_ms=500"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
g() { local name="$1"; shift; "$dir/dlfgen" "$@" --description "Fuzz" "$gen/$name" >/dev/null; }
g v300 v300 --days 2 --interval 3600 --channels 3 --bad-sums 0.2 --start 2023-03-25
g v300b v300 --days 2 --days-per-file 2 --interval 7200 --channels 2 --start 2023-10-28
g v200 v200 --days 2 --interval 10800 --channels 2
g v101 v101 --days 2 --interval 10800 --channels 3 --bad-sums 0.3
g v1 v1 --days 2 --interval 10800 --channels 1 --zero-signature
g v0 v0 --days 1 --interval 10800 --channels 2
sep=$'\n##dlf##\n'
i=0
for d in "$gen"/*/; do
  files=("$d"*.dlf)
  defs=("$d"*.bin)
  for ctl in 0 1 4; do
    out="$seeds/seed-$i"; i=$((i + 1))
    printf "\\x$(printf %02x $ctl)" > "$out"
    first=1
    for f in "${files[@]}"; do
      [ $first -eq 1 ] || printf '%s' "$sep" >> "$out"
      cat "$f" >> "$out"; first=0
    done
    if [ $ctl -eq 4 ] && [ -e "${defs[0]}" ]; then
      printf '%s' "$sep" >> "$out"; cat "${defs[0]}" >> "$out"
    fi
  done
done

# Hand-made seeds: a grid far too large for its few bytes, days of one
# logging at different time steps, names and days in different orders with
# stray records, control characters in names and definition files.
"$dir/fuzz_seeds" "$seeds"

cd "$dir"
"$dir/fuzz_dlf" -max_total_time="$secs" -max_len=65536 -timeout=30 -rss_limit_mb=6144 \
  -artifact_prefix="$artifacts/" -print_final_stats=1 "$corpus" "$seeds"
