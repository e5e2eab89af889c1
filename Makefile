# Thin wrapper over the CMake presets. `make play` plays, `make test` tests.
.PHONY: play test dev release fuzz bench clean

play: release
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then ./build/release/app/vantorels $(ARGS); \
	else echo "no display: running headless"; ./build/release/app/vantorels --headless --frames 600 $(ARGS); fi

test:
	scripts/install-deps
	cmake --preset ci
	cmake --build --preset ci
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

# Each program with interleaved repetitions: min and median, ratios to peers and goals.
bench: release
	@for b in build/release/bench/*_bench; do echo "== $$b"; python3 bench/figures.py $$b --repetitions 10; done

fuzz:
	scripts/install-deps
	cmake --preset fuzz
	cmake --build --preset fuzz

clean:
	rm -rf build
