# The commands README gives. Each one installs what is missing first.
EXAMPLE ?= examples/sand-over-clay.kv8d
BIN := build/release/bin

.PHONY: all deps build run test test-asan package install clean

all: build

deps:
	@scripts/install-deps

# The programs: the desktop program, the runner, the engine, the Python module.
build: deps
	@scripts/build release qarvo2017 qarvo Qarvo2017_DLL qarvo_python

# Runs the bundled example through the command-line runner, built alone
# with the engine.
run: deps
	@scripts/build release qarvo Qarvo2017_DLL
	@$(BIN)/qarvo run $(EXAMPLE)

# Everything, the tests among it, then every test.
test: deps
	@scripts/build release
	@ctest --preset release -j2

# The Debian package qarvo_<version>_amd64.deb, in build/release/.
package: deps
	@scripts/build release
	@cmake --build --preset release --target package
	@ls -l build/release/qarvo_*_amd64.deb

# Installs under PREFIX (default /usr/local): bin/, lib/qarvo/, share/.
PREFIX ?= /usr/local
install: deps
	@scripts/build release
	@cmake --install build/release --prefix $(PREFIX)

# The engine's tests and the fuzz targets under AddressSanitizer and UBSan.
test-asan: deps
	@scripts/build asan
	@ctest --preset asan -j2

clean:
	rm -rf build
