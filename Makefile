# Thin wrapper over the CMake presets. `make play` plays, `make test` tests.
.PHONY: play test dev release fuzz bench install clean

GAME := build/release/app/vantorels

# Only the game: the tests and benchmarks are left for `make test` and `make bench`.
play:
	@scripts/install-deps
	@echo "== configuring the player build (build/release)"
	@cmake --preset release >/dev/null
	@echo "== building the game: $(GAME) (the first build takes a few minutes)"
	@cmake --build --preset release --target vantorels
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then echo "== starting $(GAME) $(ARGS)"; $(GAME) $(ARGS); \
	else echo "== no display: running $(GAME) headless"; $(GAME) --headless --frames 600 $(ARGS); fi

# check_headers: every header compiles on its own, without the precompiled headers.
test:
	scripts/install-deps
	cmake --preset ci
	cmake --build --preset ci
	cmake --build --preset ci --target check_headers
	ctest --preset ci

release:
	scripts/install-deps
	cmake --preset release
	cmake --build --preset release

dev:
	scripts/install-deps
	cmake --preset dev
	cmake --build --preset dev
	ctest --preset dev

# PREFIX=/usr/local by default; the game finds its assets under $(PREFIX)/share/vantorels.
install:
	scripts/install-deps
	cmake --preset release -DCMAKE_INSTALL_PREFIX=$(or $(PREFIX),/usr/local)
	cmake --build --preset release --target vantorels
	cmake --install build/release

# Each program with interleaved repetitions: min and median, ratios to peers and goals.
bench: release
	@for b in build/release/bench/*_bench; do echo "== $$b"; python3 bench/figures.py $$b --repetitions 10; done

fuzz:
	scripts/install-deps
	cmake --preset fuzz
	cmake --build --preset fuzz

clean:
	rm -rf build
