#!/bin/sh
# The installed program: installs the build into a staging folder (DESTDIR)
# under /usr, then checks the layout and runs the installed programs from
# there with an empty environment (no LD_LIBRARY_PATH, no build tree): the
# runner on a copy of an example, and the desktop program's Run command under
# a virtual X server.
# With PYTHON (the interpreter the module was built for), also imports the
# installed Python module from there, analyses and runs the example.
# Usage: installed_program_test.sh BUILD_DIR EXAMPLE.kv8d XVFB_RUN [PYTHON]
set -eu
build=$1 example=$2 xvfb_run=$3 python=${4:-}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $1"; exit 1; }

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null || fail "cmake --install failed"
root="$work/root/usr"

for f in bin/qarvo bin/qarvo2017 lib/qarvo/libQarvo2017_DLL.so \
         "share/doc/qarvo/Qarvo 2017 Users Manual.pdf" "share/doc/qarvo/Qarvo Technical Manual.pdf" \
         share/doc/qarvo/copyright share/doc/qarvo/changelog.gz share/qarvo/examples/sand-over-clay.kv8d \
         share/man/man1/qarvo.1.gz share/man/man1/qarvo2017.1.gz \
         share/applications/com.tessik.Qarvo.desktop share/metainfo/com.tessik.Qarvo.metainfo.xml \
         share/mime/packages/qarvo.xml share/icons/hicolor/scalable/apps/com.tessik.Qarvo.svg \
         share/icons/hicolor/48x48/apps/com.tessik.Qarvo.png share/icons/hicolor/256x256/apps/com.tessik.Qarvo.png; do
    [ -f "$root/$f" ] || fail "$f is not installed"
done
# The engine is not on the linker's path: nothing but the programs' own
# lookup may find it, and no program carries a path into the build tree.
[ ! -e "$root/lib/libQarvo2017_DLL.so" ] || fail "the engine is installed on the public library path"
for program in qarvo qarvo2017; do
    if readelf -d "$root/bin/$program" | grep -Eq 'R(UN)?PATH'; then
        fail "installed $program carries a run path: $(readelf -d "$root/bin/$program" | grep -E 'R(UN)?PATH')"
    fi
done
for page in qarvo qarvo2017; do
    man -l "$root/share/man/man1/$page.1.gz" 2>/dev/null | grep -q '^SYNOPSIS' || fail "man page $page(1) has no SYNOPSIS"
done
man -l "$root/share/man/man1/qarvo.1.gz" 2>/dev/null | grep -q '^COMMANDS' || fail "qarvo(1) has no COMMANDS"

mkdir "$work/project" "$work/home"
cp "$example" "$work/project/"
name=$(basename "$example" .kv8d)
cd "$work/project"

# The runner, from the installed tree, in an empty environment.
env -i PATH=/usr/bin:/bin HOME="$work/home" "$root/bin/qarvo" run "$name.kv8d" >"$work/run.txt" 2>&1 || {
    cat "$work/run.txt"; fail "installed qarvo run failed"; }
cat "$work/run.txt"
grep -q "^$name.kv8d: result 0, " "$work/run.txt" || fail "installed qarvo run did not finish normally"
[ -s "$name.kv8o" ] || fail "no report"
rm -f "$name.kv8o" "$name.kv8r" "$name.kv8p" "$name.kv8z"

# The desktop program, likewise, through its Run command.
env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
    "$xvfb_run" -a "$root/bin/qarvo2017" --run-and-exit "$work/project/$name.kv8d" >"$work/gui.txt" 2>&1 || {
    cat "$work/gui.txt"; fail "installed qarvo2017 --run-and-exit failed"; }
cat "$work/gui.txt"
grep -q '^Information: Computations are completed\.$' "$work/gui.txt" || fail "no completion message"
grep -q 'QARVO, Version 2017.8.8' "$name.kv8o" || fail "no report from the desktop program"

# The Python module, from the installed tree, in an empty environment.
if [ -n "$python" ]; then
    rm -f "$name.kv8o"
    env -i PATH=/usr/bin:/bin HOME="$work/home" PYTHONPATH="$root/lib/python3/dist-packages" "$python" -c "
import qarvo
assert qarvo.__file__.startswith('$root/'), qarvo.__file__
results = qarvo.analyse(qarvo.read_project('$name.kv8d'))
assert results.code == 0 and results.cases, results.meaning
outcome = qarvo.run('$name.kv8d')
assert outcome.code == 0 and outcome.results_replaced, outcome.meaning
print('installed module', qarvo.__version__, 'QU', round(float(results.cases[0].capacity['QU'][-1]), 2))
" || fail "the installed Python module"
    [ -s "$name.kv8o" ] || fail "no report from the installed Python module's run"
fi

# --help and --version need no display.
env -i PATH=/usr/bin:/bin "$root/bin/qarvo2017" --help | grep -q '^Usage: qarvo2017' || fail "qarvo2017 --help"
env -i PATH=/usr/bin:/bin "$root/bin/qarvo2017" --version | grep -qx 'qarvo2017 2017.8.8' || fail "qarvo2017 --version"
echo PASS
