#!/usr/bin/env bash
# tools/check-layers.sh   the check of the layering (the README's order,
# lowest first): fails when a library's folder includes a header of a
# library above it, or when a target of a folder links a target of a folder
# above it (e.g. the model linking the page, or the plug-in host including
# the model). The order of add_subdirectory() in the top CMakeLists.txt
# checks nothing: CMake resolves target names only at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
layers=(plugin_api chartengine dialogseam pluginhost formats/qx230 document reports output views page app)
fail=0

# Includes: no folder includes a header of a higher one.
for ((i = 0; i < ${#layers[@]}; i++)); do
  low="${layers[$i]}"
  for ((j = i + 1; j < ${#layers[@]}; j++)); do
    high="${layers[$j]}"
    while IFS= read -r h; do
      name="$(basename "$h")"
      if hits=$(git grep -n -F "#include \"$name\"" -- "$low" 2>/dev/null); then
        echo "$low includes $name of $high:"; echo "$hits"; fail=1
      fi
    done < <(git ls-files "$high" | grep -E '\.h$')
    if [ "$high" = page ] && git grep -n -F '#include "ui_datei.h"' -- "$low" >/dev/null 2>&1; then
      echo "$low includes the page's form"; fail=1
    fi
  done
done

# Links: the targets each folder defines, then every name its
# target_link_libraries() calls mention.
declare -A layer_of
for ((i = 0; i < ${#layers[@]}; i++)); do
  while IFS= read -r cm; do
    while IFS= read -r t; do
      layer_of[$t]=$i
    done < <(grep -ohE '^\s*add_(library|executable)\(\s*[A-Za-z0-9_.-]+' "$cm" |
      sed -E 's/.*\(\s*//')
  done < <(git ls-files "${layers[$i]}" | grep -E '(^|/)CMakeLists\.txt$')
done
for ((i = 0; i < ${#layers[@]}; i++)); do
  while IFS= read -r cm; do
    # One call may span lines: join the file, then cut out every call.
    calls=$(tr '\n' ' ' <"$cm" | grep -oE 'target_link_libraries\([^)]*\)' || true)
    while IFS= read -r call; do
      [ -z "$call" ] && continue
      for word in $(echo "$call" | sed -E 's/target_link_libraries\(//; s/\)//'); do
        j="${layer_of[$word]:-}"
        if [ -n "$j" ] && [ "$j" -gt "$i" ]; then
          echo "$cm (${layers[$i]}) links $word of ${layers[$j]}"; fail=1
        fi
      done
    done <<<"$calls"
  done < <(git ls-files "${layers[$i]}" | grep -E '(^|/)CMakeLists\.txt$')
done

[ $fail -eq 0 ] && echo "layers: no folder includes a header of a higher one or links a higher target"
exit $fail
