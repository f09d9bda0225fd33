# The two commands of the README: `make play` and `make test`. Both install what the build needs.
PACKAGES := cmake g++ make libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev \
            libbox2d-dev nlohmann-json3-dev libfmt-dev libcli11-dev libgtest-dev libgmock-dev \
            libbenchmark-dev xvfb xauth xdotool
JOBS := $(shell nproc)
SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)
SCREENSHOT := $(CURDIR)/build/play-screenshot.png

.PHONY: play test bench screens deps

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y $$missing; \
	fi

play: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target glacium
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  ./build/release/glacium; \
	else \
	  echo "No display found: playing headless for a few seconds instead."; \
	  ./build/release/glacium --headless --seconds 8 --screenshot $(SCREENSHOT) && \
	  echo "Screenshot of the last frame: $(SCREENSHOT)"; \
	fi

test: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)

bench: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target benchmarks
	@for b in build/release/bench/*; do if [ -f "$$b" ] && [ -x "$$b" ]; then "$$b" || exit 1; fi; done

# Renews the reference pictures of tests/data/screens from the code as it stands: only on purpose,
# when a scene is meant to look different. Look at the new pictures before committing them.
screens: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS) --target glacium_tests
	GLACIUM_UPDATE_SCREENS=1 ./build/debug/tests/glacium_tests --gtest_filter='Scenes/ReferenceScreens.*'
