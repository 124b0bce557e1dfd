#!/usr/bin/env bash
# tools/check-format.sh   fails when a C++ source of the repository differs
# from the repository's .clang-format style (clang-format -i FILE fixes it).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-deps.sh
mapfile -t files < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run -Werror "${files[@]}"
echo "format: ${#files[@]} files as .clang-format says"
