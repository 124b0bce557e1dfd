#!/usr/bin/env bash
# tools/check-layers.sh   fails when a library's folder includes a header of
# a library above it in the README's order (lowest first), e.g. the model
# including the page or the plug-in host including the model.
set -euo pipefail
cd "$(dirname "$0")/.."
layers=(plugin_api views/chartengine dialogseam pluginhost formats/qx230 document reports views page app)
fail=0
for ((i = 0; i < ${#layers[@]}; i++)); do
  low="${layers[$i]}"
  for ((j = i + 1; j < ${#layers[@]}; j++)); do
    high="${layers[$j]}"
    # The headers of the higher folder (app/cli is part of the shell).
    while IFS= read -r h; do
      name="$(basename "$h")"
      if hits=$(git grep -n -F "#include \"$name\"" -- "$low" 2>/dev/null); then
        echo "$low includes $name of $high:"; echo "$hits"; fail=1
      fi
    done < <(git ls-files "$high" | grep -E '\.h$' | grep -v '^views/chartengine/')
    if [ "$high" = page ] && git grep -n -F '#include "ui_datei.h"' -- "$low" >/dev/null 2>&1; then
      echo "$low includes the page's form"; fail=1
    fi
  done
done
[ $fail -eq 0 ] && echo "layers: no folder includes a header of a higher one"
exit $fail
