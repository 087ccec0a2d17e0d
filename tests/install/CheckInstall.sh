#!/usr/bin/env bash
# Installs the build tree into a scratch DESTDIR, as a packager does, and checks
# that everything is in place and that the desktop entry and metainfo validate.
set -euo pipefail
build=$1
id=io.github.pixolen.Pixolen
dest=$(mktemp -d)
# cmake --install rewrites the manifest that a real install's uninstall relies on.
manifest=$build/install_manifest.txt
[ -f "$manifest" ] && cp "$manifest" "$dest.manifest"
restore() { if [ -f "$dest.manifest" ]; then mv "$dest.manifest" "$manifest"; else rm -f "$manifest"; fi; rm -rf "$dest"; }
trap restore EXIT
DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null
root=$dest/usr
for file in bin/pixolen bin/pixolen-life bin/pixolen-bmp2ppm \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
    share/icons/hicolor/256x256/apps/$id.png \
    share/man/man1/pixolen.1 share/man/man1/pixolen-life.1 share/man/man1/pixolen-bmp2ppm.1 \
    share/pixolen/help/guide.html share/pixolen/help/screenshot.png share/doc/pixolen/LICENSE; do
  [ -s "$root/$file" ] || { echo "missing from the install: $file"; exit 1; }
done
desktop-file-validate "$root/share/applications/$id.desktop"
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml"
grep -qx 'Exec=pixolen %f' "$root/share/applications/$id.desktop" || { echo "desktop entry does not pass the file"; exit 1; }
grep -qx 'MimeType=image/bmp;image/png;' "$root/share/applications/$id.desktop" || { echo "desktop entry lacks the MIME types"; exit 1; }
grep -q '<project_license>MIT</project_license>' "$root/share/metainfo/$id.metainfo.xml" || { echo "metainfo lacks the licence"; exit 1; }
grep -q 'https\?://' "$root/share/metainfo/$id.metainfo.xml" && { echo "metainfo points at the web"; exit 1; }
grep -q 'MIT' "$root/share/man/man1/pixolen-life.1" || { echo "man page lacks the licence"; exit 1; }
grep -q '^\.SH "EXIT STATUS"\|Exit status' "$root/share/man/man1/pixolen.1" || { echo "pixolen(1) lacks the exit status"; exit 1; }
version=$("$root/bin/pixolen-life" --version | head -n 1)
grep -q "${version##* }" "$root/share/metainfo/$id.metainfo.xml" || { echo "metainfo lacks release ${version##* }"; exit 1; }
grep -q '^\.SH "EXIT STATUS"\|Exit status' "$root/share/man/man1/pixolen-life.1" || { echo "man page lacks the exit status"; exit 1; }

# The uninstall target takes everything back, our empty folders too.
DESTDIR="$dest" cmake --build "$build" --target uninstall >/dev/null
left=$(find "$dest" -path '*pixolen*' -print)
[ -z "$left" ] || { echo "left after uninstall:"; echo "$left"; exit 1; }
echo "install tree complete and valid, and uninstalled cleanly"
