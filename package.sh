#!/usr/bin/env bash
# ./package.sh   builds the Debian package build/heliada_<version>_<arch>.deb
#
# Installs what is missing, builds (Release), installs into build/paket/ with
# prefix /usr (cmake --install) and packs that tree with dpkg-deb. The
# dependencies are Debian's packages of the libraries the programs and the
# plug-in link (dpkg-shlibdeps), Qt Assistant for the help, and the Qt
# translations as a recommendation.
#
#   sudo apt install ./build/heliada_1.02.00_amd64.deb
set -euo pipefail
cd "$(dirname "$0")"
bash tools/setup-deps.sh
bash tools/build.sh build Release

version=1.02.00
arch="$(dpkg --print-architecture)"
paket="build/paket"
rm -rf "$paket"
DESTDIR="$PWD/$paket" cmake --install build --prefix /usr --strip >/dev/null

# dpkg-shlibdeps wants a debian/control beside it; a scratch one will do.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/debian"
printf 'Source: heliada\n\nPackage: heliada\nArchitecture: any\n' >"$scratch/debian/control"
binaries=("$PWD/$paket/usr/lib/heliada/heliada" "$PWD/$paket/usr/lib/heliada/heliada-cli"
          "$PWD/$paket/usr/lib/heliada/Formate/QX230.so")
shlibs="$(cd "$scratch" && dpkg-shlibdeps -O "${binaries[@]}" 2>/dev/null | sed -n 's/^shlibs:Depends=//p')"

mkdir -p "$paket/DEBIAN"
cat >"$paket/DEBIAN/control" <<CONTROL
Package: heliada
Version: $version
Architecture: $arch
Maintainer: Kalorix <heliada@kalorix.invalid>
Installed-Size: $(du -sk "$paket/usr" | cut -f1)
Depends: ${shlibs:+$shlibs, }assistant-qt6
Recommends: qt6-translations-l10n
Section: science
Priority: optional
Description: viewer for the loggings of heating and solar controllers
 heliada shows what a heating or solar controller recorded (*.dlf logging
 files): temperatures and outputs over any time window, day tables, a 3-D
 view, printouts and PDFs, a text export and the kWh yield per day.
 heliada-cli does the export, the yield and chart images without a window.
CONTROL

deb="build/heliada_${version}_${arch}.deb"
dpkg-deb --root-owner-group --build "$paket" "$deb" >/dev/null
echo "$deb"
