# The commands README gives. Each one installs what is missing first.
EXAMPLE ?= examples/sand-over-clay.kv8d
BIN := build/release/bin

.PHONY: all deps build run test test-asan clean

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

# The engine's tests and the fuzz targets under AddressSanitizer and UBSan.
test-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	@ctest --preset asan -j2

clean:
	rm -rf build
