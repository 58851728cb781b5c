# Two commands matter: `make run` builds and starts the program, `make test`
# builds it and runs every test. Both first make sure that the tools and
# libraries of the Debian packages the build needs are there.

BUILD      ?= build
SANITIZE_BUILD ?= build-asan
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
# Tests run two to a core: the end-to-end tests mostly wait for tmux and the program.
TEST_JOBS  ?= $(shell echo $$((2 * $(JOBS))))
CMAKE_ARGS ?=
PREFIX     ?= /usr/local
DESTDIR    ?=
# What the build needs, then what the tests and benchmarks need.
PACKAGES   := cmake g++ make pkg-config libncurses-dev nlohmann-json3-dev \
  libgtest-dev libgmock-dev libbenchmark-dev tmux groff-base xterm xvfb xdotool locales \
  python3 bash-completion zsh fish faketime tzdata
# Installed as root for the tests that only run as root (the private print
# server, the package's install test); skipped without root.
ROOT_PACKAGES := cups-daemon cups-client dpkg-dev man-db
# `make fuzz` builds the fuzz targets alone, with clang, so it needs only these.
FUZZ_PACKAGES := cmake make pkg-config libncurses-dev nlohmann-json3-dev clang libclang-rt-dev
# `make package` builds the program alone, so it needs only these.
DEB_PACKAGES  := cmake g++ make pkg-config libncurses-dev nlohmann-json3-dev dpkg-dev lintian
PACKAGE_BUILD ?= build-package
FUZZ_BUILD ?= build-fuzz
FUZZ_TIME  ?= 180

.PHONY: run program test test-dates build configure deps clean format format-check tidy bench sanitize install fuzz soak package

# The program alone, not the tests and benchmarks.
program: configure
	cmake --build $(BUILD) -j $(JOBS) --target zentavo

run: program
	$(BUILD)/zentavo

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(TEST_JOBS)

# The end-to-end tests once more at a few dates and time zones, each test started at
# the date under libfaketime (tests/e2e/run-at-dates.sh holds the table).
test-dates: build
	./tests/e2e/run-at-dates.sh $(BUILD) -L e2e --output-on-failure -j $(TEST_JOBS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Configured on every run (a moment once the build is there), so that the CMAKE_ARGS
# of each run reach the build. A setting given once stays in the build's cache when
# later runs leave it out.
configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)

# The program in $(PREFIX)/bin and its manual page in $(PREFIX)/share/man/man1,
# under $(DESTDIR) when it is set.
install: program
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# Same tests with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	$(MAKE) test BUILD=$(SANITIZE_BUILD) CMAKE_ARGS="-DZENTAVO_SANITIZE=ON -DZENTAVO_BENCH=OFF $(CMAKE_ARGS)"

# libFuzzer: each target of fuzz/ for FUZZ_TIME seconds from the corpus in fuzz/corpus
# (clang builds it in $(FUZZ_BUILD)); failing inputs land in $(FUZZ_BUILD)/fuzz/artifacts.
fuzz:
	@./cmake/check-packages.sh $(FUZZ_PACKAGES)
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DZENTAVO_FUZZ=ON -DBUILD_TESTING=OFF -DZENTAVO_BENCH=OFF $(CMAKE_ARGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target program_fuzz key_decoder_fuzz
	./fuzz/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_TIME)

# zentavo_<version>_<arch>.deb here: the program built with Debian's build flags
# (all hardening on) in $(PACKAGE_BUILD), packaged by pkg/make-deb.sh, checked by
# lintian.
package: export DEB_BUILD_MAINT_OPTIONS = hardening=+all
package:
	@./cmake/check-packages.sh $(DEB_PACKAGES)
	cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF -DZENTAVO_BENCH=OFF \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" $(CMAKE_ARGS)
	cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target zentavo
	rm -f zentavo_*.deb
	deb=$$(./pkg/make-deb.sh $(PACKAGE_BUILD) .) && echo "$$deb" && lintian --fail-on error "$$deb"

bench: build
	$(BUILD)/bench/terminal_bench $(BUILD)/zentavo

# Random keys over every screen for SOAK_TIME seconds; memory, descriptors, children
# and the slowest key-to-screen time.
SOAK_TIME ?= 180
soak: build
	$(BUILD)/bench/soak_bench $(BUILD)/zentavo $(SOAK_TIME)

deps:
	@./cmake/check-packages.sh $(PACKAGES) --root-only $(ROOT_PACKAGES)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

# The format and clang-tidy checks (also run by .ci/run).
CHECK_PACKAGES := clang-format clang-tidy

# Fails when any tracked C++ file is not as `make format` would leave it.
format-check:
	@./cmake/check-packages.sh $(CHECK_PACKAGES)
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

# clang-tidy (.clang-tidy) over src/, $(JOBS) files at a time; any finding fails.
# It reads the compile commands, which configuring writes: nothing is built.
tidy: configure
	@./cmake/check-packages.sh $(CHECK_PACKAGES)
	./cmake/run-tidy.sh $(BUILD) $(JOBS)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(PACKAGE_BUILD) zentavo_*.deb
