#!/usr/bin/env bash
# tests/installation/installation.sh BUILD_DIR
# Installs the build into a scratch prefix and checks that the installation
# holds the programs, the plug-in, the translations, the help collections and
# the desktop files, and that the installed heliada-cli, started through its
# link in bin/, finds its plug-in and reads a logging.
set -euo pipefail
build="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/usr"
cmake --install "$build" --prefix "$prefix" >/dev/null

fehler=0
erwartet() {
  if [ ! -e "$prefix/$1" ] && [ ! -L "$prefix/$1" ]; then echo "missing: $1"; fehler=1; fi
}
for f in bin/heliada bin/heliada-cli \
         lib/heliada/heliada lib/heliada/heliada-cli lib/heliada/assistant lib/heliada/Formate/QX230.so \
         lib/heliada/Definitionsdateien \
         lib/heliada/Sprachen/heliada_de.qm lib/heliada/Sprachen/heliada_en.qm lib/heliada/Sprachen/QX230_en.qm \
         lib/heliada/Hilfe/hilfe_de.qhc lib/heliada/Hilfe/hilfe_de.qch \
         lib/heliada/Hilfe/hilfe_en.qhc lib/heliada/Hilfe/hilfe_en.qch \
         share/applications/heliada.desktop share/mime/packages/heliada.xml \
         share/icons/hicolor/48x48/apps/heliada.png share/icons/hicolor/256x256/apps/heliada.png; do
  erwartet "$f"
done
# Nothing of the tests or the build's scratch goes along.
if [ -n "$(find "$prefix" -name 'QX*' -path '*Formate*' ! -name QX230.so)" ]; then
  echo "foreign plug-ins installed"; fehler=1
fi
if [ -n "$(ls -A "$prefix/lib/heliada/Definitionsdateien")" ]; then
  echo "definition files of the build installed"; fehler=1
fi
grep -q '^MimeType=application/x-heliada-logging;$' "$prefix/share/applications/heliada.desktop" || { echo "desktop entry without the MIME type"; fehler=1; }
grep -q 'type="application/x-heliada-logging"' "$prefix/share/mime/packages/heliada.xml" || { echo "MIME type missing"; fehler=1; }

"$build/dlfgen" v300 "$scratch/daten" >/dev/null
# The help is read whole before it is searched: grep -q leaves at the first
# match, and a tool still writing into the closed pipe then fails.
hilfe="$("$prefix/bin/heliada-cli" --help)" || { echo "installed heliada-cli --help failed"; fehler=1; }
grep -q '^Usage: heliada-cli' <<<"$hilfe" || { echo "installed heliada-cli --help"; fehler=1; }
ausgabe="$("$prefix/bin/heliada-cli" info "$scratch"/daten/*.dlf)" || { echo "installed heliada-cli info failed"; fehler=1; }
grep -q '^slots: 1440$' <<<"$ausgabe" || { echo "installed heliada-cli read no logging: $ausgabe"; fehler=1; }
exit $fehler
