#!/usr/bin/env bash
# tools/help-screenshots.sh [BUILD_DIR]
#
# Takes the pictures of the help pages, hilfe/de/bilder/*.png and
# hilfe/en/bilder/*.png, of the real program: heliada from BUILD_DIR (default
# build/) runs under its own Xvfb without a window manager, at its default
# window size, once in German and once in English, with a month of demo data
# from dlfgen. Run it after the user interface changed, look at the pictures
# and commit them; the build turns them into the help collections.
#
# Needs Xvfb, xdotool and ImageMagick (tools/setup-deps.sh installs them).
# The clicks go to fixed positions of the default layout (menus, tabs, the
# print text field); a changed layout needs new positions below.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
import=/usr/bin/import   # ImageMagick by full path: another "convert" may come first
convert=/usr/bin/convert
for tool in Xvfb xdotool "$import" "$convert"; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done
[ -x "$build/heliada" ] && [ -x "$build/dlfgen" ] || { echo "build heliada and dlfgen first" >&2; exit 1; }

work="$(mktemp -d)"
xvfb_pid=""
heliada_pid=""
aufraeumen() {
  [ -n "$heliada_pid" ] && kill "$heliada_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap aufraeumen EXIT

# A display of our own.
nummer=90
while [ -e "/tmp/.X$nummer-lock" ] || [ -e "/tmp/.X11-unix/X$nummer" ]; do nummer=$((nummer + 1)); done
Xvfb ":$nummer" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$nummer"
for _ in $(seq 1 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# Settings, data and the runtime directory of this run only.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME/Kalorix" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
"$build/dlfgen" demo "$work/daten" >/dev/null
mapfile -t dateien < <(ls "$work"/daten/*.dlf | sort)

fenster() { # waits for a visible window whose title matches $1 (not the window $2), prints its id
  local id=""
  for _ in $(seq 1 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vx "${2:-none}" | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "no window '$1'" >&2; return 1
}
starten() { # LANGUAGE [FILES...]: heliada in that language, prints the window id
  local sprache="$1"; shift
  printf '[General]\nLANGUAGE=%s\n' "$sprache" >"$XDG_CONFIG_HOME/Kalorix/Heliada.ini"
  "$build/heliada" "$@" >/dev/null 2>&1 &
  heliada_pid=$!
  fenster '^heliada( – .*)?$'
}
beenden() {
  kill "$heliada_pid" 2>/dev/null || true
  wait "$heliada_pid" 2>/dev/null || true
  heliada_pid=""
}
klick() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-0.8}"; }
bild() { # WINDOW FILE [GEOMETRY]: the window, or a part of the screen
  # Always from the screen: a window of its own may come out black.
  local teil="${3:-}"
  if [ -z "$teil" ]; then
    eval "$(xdotool getwindowgeometry --shell "$1")"
    teil="${WIDTH}x${HEIGHT}+${X}+${Y}"
  fi
  "$import" -window root -crop "$teil" +repage "$2"
}

for sprache in de en; do
  out="$here/hilfe/$sprache/bilder"
  mkdir -p "$out"
  # Positions in the default layout: menu titles, their first and second
  # entry, the document's tabs (x, at y 39).
  if [ "$sprache" = de ]; then
    menue_datei=25 menue_optionen=83 menue_hilfe=191
    tab_3d=160 tab_tabelle=256 tab_auswahl=330 tab_regler=447 tab_diagramm=54
  else
    menue_datei=20 menue_optionen=68 menue_hilfe=172
    tab_3d=114 tab_tabelle=183 tab_auswahl=255 tab_regler=376 tab_diagramm=40
  fi

  # Without a logging: the invitation, the File menu, the language and the about dialog.
  id=$(starten "$sprache")
  sleep 1.5
  bild "$id" "$work/start.png"
  "$convert" "$work/start.png" -crop 1100x200+0+0 +repage -resize 80% "$out/start.png"
  klick "$menue_datei" 8
  bild "$id" "$out/menue_datei.png" 260x118+0+0
  xdotool key Escape; sleep 0.3
  klick "$menue_optionen" 8 0.5
  klick $((menue_optionen + 20)) 30 1
  dialog=$(fenster '^heliada$' "$id")
  bild "$dialog" "$out/sprache.png"
  xdotool key Escape; sleep 0.5
  klick "$menue_hilfe" 8 0.5
  klick $((menue_hilfe + 30)) 54 1
  dialog=$(fenster 'heliada$' "$id")
  bild "$dialog" "$out/ueber.png"
  xdotool key Escape; sleep 0.5
  beenden

  # A month of demo data: the chart, its tool bar, the 3-D chart, the table,
  # the selection and the controller information with a text for the printout.
  id=$(starten "$sprache" "${dateien[@]}")
  sleep 4
  # The cross-hair at 16:00 of the first day, with its values in the panel.
  xdotool mousemove 620 260; sleep 1.5
  bild "$id" "$work/diagramm.png"
  "$convert" "$work/diagramm.png" -resize 80% "$out/diagramm.png"
  # The tool bar without the empty middle: its left part and the print buttons.
  bild "$id" "$work/links.png" 500x40+12+58
  bild "$id" "$work/rechts.png" 124x40+958+58
  "$convert" "$work/links.png" -size 24x40 xc:white "$work/rechts.png" +append "$out/werkzeugleiste.png"
  klick "$tab_3d" 39 3
  bild "$id" "$work/diagramm3d.png" 1100x560+0+0
  "$convert" "$work/diagramm3d.png" -resize 80% "$out/diagramm3d.png"
  klick "$tab_tabelle" 39 3
  bild "$id" "$work/tabelle.png" 1100x330+0+0
  "$convert" "$work/tabelle.png" -resize 80% "$out/tabelle.png"
  klick "$tab_auswahl" 39 1.5
  bild "$id" "$out/auswahl.png" 600x360+0+0
  klick "$tab_regler" 39 1.5
  klick 540 625 0.3
  if [ "$sprache" = de ]; then text="Anlage Familie Muster, Sonnenweg 1"; else text="Installation Smith family, 1 Sun Road"; fi
  xdotool type --delay 20 "$text"
  sleep 0.5
  bild "$id" "$work/regler.png"
  "$convert" "$work/regler.png" -resize 80% "$out/regler.png"
  klick "$tab_diagramm" 39 0.5
  beenden
  echo "$sprache: $(ls "$out" | tr '\n' ' ')"
done
