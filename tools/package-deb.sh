#!/usr/bin/env bash
# Turns a release build into brindlemark_VERSION_ARCH.deb and checks it as Debian's tools do.
#     tools/package-deb.sh [BUILD-FOLDER [OUTPUT-FOLDER]]    (defaults: build and the current folder)
# It prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
out=$(realpath "${2:-.}")
id=org.brindlemark.Brindlemark

cmake --build "$build" >&2
version=$("$build/brindlemark" --version | awk '{print $2}')
[[ $(dpkg-parsechangelog -l packaging/debian/changelog -S Version) == "$version" ]] ||
    { echo "packaging/debian/changelog has no entry for version $version" >&2 && exit 1; }
arch=$(dpkg --print-architecture)
package=$out/brindlemark_${version}_$arch.deb

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
root=$stage/root
DESTDIR=$root cmake --install "$build" --prefix /usr --strip >/dev/null
chmod -R u=rwX,go=rX "$root"
# Debian keeps games apart from other programs; the game finds its assets under /usr/share from there too.
mkdir "$root/usr/games"
mv "$root/usr/bin/brindlemark" "$root/usr/games/"
rmdir "$root/usr/bin"

doc=$root/usr/share/doc/brindlemark
install -D -m 644 packaging/debian/copyright "$doc/copyright"
gzip -9n <packaging/debian/changelog >"$doc/changelog.gz"
gzip -9n "$root/usr/share/man/man6/brindlemark.6"

# The libraries that the program links are found from the program itself, with the versions that it needs.
mkdir "$stage/debian" "$root/DEBIAN"
printf 'Source: brindlemark\n\nPackage: brindlemark\nArchitecture: any\n' >"$stage/debian/control"
libraries=$(cd "$stage" && dpkg-shlibdeps -O -e root/usr/games/brindlemark 2>/dev/null | sed -n 's/^shlibs:Depends=//p')
[[ -n $libraries ]] || { echo "dpkg-shlibdeps found no libraries" >&2 && exit 1; }
size=$(du -sk --apparent-size "$root/usr" | cut -f1)
sed -e '/^#/d' -e "s/@VERSION@/$version/" -e "s/@ARCH@/$arch/" -e "s/@SIZE@/$size/" -e "s/@DEPENDS@/$libraries/" \
    packaging/debian/control >"$root/DEBIAN/control"
(cd "$root" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum) >"$root/DEBIAN/md5sums"
chmod 644 "$root/DEBIAN/control" "$root/DEBIAN/md5sums"

dpkg-deb --root-owner-group -Zxz --build "$root" "$package" >/dev/null
desktop-file-validate "$root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net --explain "$root/usr/share/metainfo/$id.metainfo.xml" >&2
lintian --fail-on error "$package" >&2
echo "$package"
