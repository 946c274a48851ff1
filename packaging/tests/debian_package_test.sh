#!/bin/sh
# The Debian package: builds it with CPack into a folder of its own, lists
# its files, reads its control fields and lets lintian judge it (errors
# fail; warnings are printed).
# With a second argument, the package must hold the Python module.
# Usage: debian_package_test.sh BUILD_DIR [python]
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $1"; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.txt" 2>&1 || {
    cat "$work/cpack.txt"; fail "cpack failed"; }
deb=$(ls "$work"/qarvo_*_amd64.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { cat "$work/cpack.txt"; fail "no qarvo_<version>_amd64.deb"; }
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"

# The path is the rest of the line from "./" on (manual names hold blanks).
dpkg-deb --contents "$deb" | sed -n 's|^.* \(\./.*\)$|\1|p' >"$work/contents.txt"
for f in ./usr/bin/qarvo ./usr/bin/qarvo2017 ./usr/lib/qarvo/libQarvo2017_DLL.so \
         ./usr/share/doc/qarvo/copyright ./usr/share/doc/qarvo/changelog.gz \
         ./usr/share/man/man1/qarvo.1.gz ./usr/share/man/man1/qarvo2017.1.gz \
         ./usr/share/applications/com.tessik.Qarvo.desktop ./usr/share/metainfo/com.tessik.Qarvo.metainfo.xml \
         ./usr/share/mime/packages/qarvo.xml ./usr/share/icons/hicolor/scalable/apps/com.tessik.Qarvo.svg \
         ./usr/share/icons/hicolor/48x48/apps/com.tessik.Qarvo.png; do
    grep -q "^$f" "$work/contents.txt" || fail "the package does not hold $f"
done
grep -qx './usr/share/doc/qarvo/Qarvo 2017 Users Manual.pdf' "$work/contents.txt" || fail "no User's Manual"
if [ -n "${2:-}" ]; then
    grep -q '^\./usr/lib/python3/dist-packages/qarvo\.cpython-.*\.so$' "$work/contents.txt" || fail "no Python module"
fi
grep -qx './usr/share/doc/qarvo/Qarvo Technical Manual.pdf' "$work/contents.txt" || fail "no Technical Manual"
dpkg-deb --contents "$deb" | grep '/usr/lib/qarvo/libQarvo2017_DLL.so' | grep -q '^-rw-r--r--' ||
    fail "the engine library is not mode 644"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for d in libqt6core6 libqt6widgets6 libstdc++6 libc6 qt6-qpa-plugins; do
    echo "$depends" | grep -q "$d" || fail "Depends lacks $d"
done
[ "$(dpkg-deb -f "$deb" Architecture)" = amd64 ] || fail "architecture is not amd64"

# lintian: errors fail the test; its warnings are shown.
lintian --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1 || true
cat "$work/lintian.txt"
if grep -q '^E:' "$work/lintian.txt"; then fail "lintian reports errors"; fi
echo PASS
