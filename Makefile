# The commands README gives. Each one installs what is missing first.
EXAMPLE ?= examples/sand-over-clay.kv8d
BIN := build/release/bin

.PHONY: all deps build run test test-asan package install clean

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release

# Runs the bundled example through the command-line runner.
run: build
	@$(BIN)/qarvo run $(EXAMPLE)

test: build
	@ctest --preset release -j2

# The Debian package qarvo_<version>_amd64.deb, in build/release/.
package: build
	@cmake --build --preset release --target package
	@ls -l build/release/qarvo_*_amd64.deb

# Installs under PREFIX (default /usr/local): bin/, lib/qarvo/, share/.
PREFIX ?= /usr/local
install: build
	@cmake --install build/release --prefix $(PREFIX)

# The engine's tests and the fuzz targets under AddressSanitizer and UBSan.
test-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	@ctest --preset asan -j2

clean:
	rm -rf build
