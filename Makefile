# The two commands of the README: `make play` and `make test`. Both install what the build needs.
PACKAGES := cmake g++ make libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev \
            libbox2d-dev nlohmann-json3-dev libfmt-dev libcli11-dev libgtest-dev libgmock-dev \
            libbenchmark-dev xvfb xauth xdotool desktop-file-utils appstream dpkg-dev \
            libspeechd-dev
JOBS := $(shell nproc)
SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)
SCREENSHOT := $(CURDIR)/build/play-screenshot.png

PREFIX ?= /usr/local

.PHONY: play test bench screens deps install package portable fuzz soak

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

test: PACKAGES += valgrind lintian patchelf debootstrap x11-utils speech-dispatcher espeak-ng
test: deps
	@command -v npm >/dev/null || $(MAKE) --no-print-directory deps PACKAGES="nodejs npm"
	cd tests/records && npm ci --no-audit --no-fund --loglevel=error
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)

bench: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target benchmarks
	@for b in build/release/bench/*; do if [ -f "$$b" ] && [ -x "$$b" ]; then "$$b" || exit 1; fi; done

# The game, its data, desktop entry, icons and metainfo under PREFIX (bin/, share/).
install: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target glacium icons
	cmake --install build/release --prefix $(PREFIX) --strip

# A Debian package of the same files, installed under /usr, left in build/release/.
package: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target glacium icons debian-files
	cd build/release && cpack

# The portable Linux folder: the game, its data and the libraries it links, in one tarball
# left in build/ (see the README for the systems it is for).
PORTABLE := $(CURDIR)/build/glacium-$(shell grep -o 'glacium VERSION [0-9.]*' CMakeLists.txt | cut -d' ' -f3)-linux-x86_64.tar.gz
portable: PACKAGES += patchelf
portable: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target glacium icons
	packaging/portable.sh build/release $(PORTABLE)
	@echo "Portable folder: $(PORTABLE)"

# libFuzzer harnesses of fuzz/ (clang), FUZZ_SECONDS each (default 60); lists new crashes.
fuzz: PACKAGES += clang libclang-rt-14-dev
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	./fuzz/run.sh

# Long random-input runs of the release game; reports memory over time (SOAK_SECONDS, SOAK_SEEDS).
soak: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target glacium
	./bench/soak.sh

# The browser build (see web/): `make web`, `make serve-web`, `make test-web`.
WEB_PACKAGES := emscripten chromium dpkg-dev fonttools zip unzip
WEB_DEPS := $(CURDIR)/build/web-deps
WEB_CMAKE := -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
             -DCMAKE_PREFIX_PATH=$(WEB_DEPS)/prefix -DCMAKE_FIND_ROOT_PATH=$(WEB_DEPS)/prefix

HOST ?= 127.0.0.1

.PHONY: web serve-web test-web web-packages web-bundle

web-packages:
	@$(MAKE) --no-print-directory deps PACKAGES="$(WEB_PACKAGES)"
	@command -v npm >/dev/null || $(MAKE) --no-print-directory deps PACKAGES="nodejs npm"

# Debian's emscripten finds its JavaScript tools among the Debian node modules (NODE_PATH).
web: web-packages
	JOBS=$(JOBS) web/build_deps.sh $(WEB_DEPS)
	emcmake cmake -S . -B build/web-cmake $(WEB_CMAKE)
	NODE_PATH=/usr/share/nodejs cmake --build build/web-cmake -j $(JOBS) --target glacium
	node web/publish.mjs build/web-cmake . build/web

# One zip of the served folder, for any static host or a school's file server.
web-bundle: web
	rm -f build/glacium-web.zip && rm -rf build/glacium-web && cp -r build/web build/glacium-web
	cd build && zip -qr glacium-web.zip glacium-web && rm -rf glacium-web
	@echo "The classroom bundle: build/glacium-web.zip"

# HOST=0.0.0.0 serves the machine's other addresses too, for a classroom.
serve-web: web
	node web/serve.mjs build/web $(HOST)

test-web: web-bundle
	cd web && npm ci --no-audit --no-fund --loglevel=error
	node --test web/build_test.mjs
	node web/browser_test.mjs build/web build/web-test

# Renews the reference pictures of tests/data/screens from the code as it stands: only on purpose,
# when a scene is meant to look different. Look at the new pictures before committing them.
screens: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS) --target glacium_tests
	GLACIUM_UPDATE_SCREENS=1 ./build/debug/tests/glacium_tests --gtest_filter='Scenes/ReferenceScreens.*'
