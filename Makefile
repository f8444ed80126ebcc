# Quick start: `make run` sets up, builds and starts the app in a window;
# `make test` sets up, builds and runs every test through CTest.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
# WERROR=ON makes every compiler warning an error (CI builds so).
WERROR     ?= OFF
# `make install` puts the app under PREFIX (inside DESTDIR, when given).
PREFIX     ?= /usr/local
DESTDIR    ?=

.PHONY: all setup build run test test-sanitize sim install uninstall deb proof clean

all: build

setup:
	@sh scripts/setup

build: setup
	cmake -S . -B $(BUILD) -DAMUD_WERROR=$(WERROR) > /dev/null
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: no display here (DISPLAY is not set); drive the app headless with $(BUILD)/tools/amud-sim"; \
	else \
	  $(BUILD)/platform/amud; \
	fi

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: setup
	cmake -S . -B $(ASAN_BUILD) -DAMUD_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DAMUD_WERROR=$(WERROR) > /dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)" --strip

# Removes exactly the files the last `make install` put in place.
uninstall:
	DESTDIR="$(DESTDIR)" cmake --build $(BUILD) --target uninstall

# The Debian package, $(BUILD)/amud_VERSION_ARCH.deb.
deb: build
	cd $(BUILD) && cpack -G DEB

# The proof sheet for content owners: every page and state, $(BUILD)/proof.pdf.
proof: build
	$(BUILD)/tools/amud-proof $(BUILD)/proof.pdf
	@echo "proof: $(BUILD)/proof.pdf"

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
