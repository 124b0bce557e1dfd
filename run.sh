#!/usr/bin/env bash
# ./run.sh [FILES...]  installs what is missing, builds (Release) and starts
# heliada with the given logging files, or with a month of demo data.
# Without a display the window runs under Xvfb for a few seconds and a
# screenshot is saved to build/screenshot.png.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/setup-deps.sh
bash tools/build.sh build Release

files=("$@")
if [ ${#files[@]} -eq 0 ] && [ -x build/dlfgen ]; then
  if [ ! -d build/demo ] || [ -z "$(ls -A build/demo 2>/dev/null)" ]; then
    echo "Generating a month of demo data into build/demo/ ..."
    build/dlfgen demo build/demo >/dev/null
  fi
  mapfile -t files < <(ls build/demo/*.dlf 2>/dev/null | sort)
fi
abs=()
for f in "${files[@]}"; do abs+=("$(readlink -f "$f")"); done

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/heliada "${abs[@]}"
fi

echo "No display: running heliada under Xvfb for a screenshot."
export LANG=de_DE.UTF-8
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  build/heliada "$@" & pid=$!
  wid=""
  for i in $(seq 1 40); do
    wid=$(xdotool search --onlyvisible --name "^heliada( – .*)?$" 2>/dev/null | head -n 1 || true)
    [ -n "$wid" ] && break
    sleep 0.5
  done
  sleep 4
  if [ -n "$wid" ]; then
    /usr/bin/import -window "$wid" build/screenshot.png
  else
    /usr/bin/import -window root build/screenshot.png
  fi
  kill $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
' bash "${abs[@]}"
echo "Screenshot saved to build/screenshot.png"
