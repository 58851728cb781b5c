# Two commands matter: `make run` builds and starts the program, `make test`
# builds it and runs every test. Both first make sure the Debian packages the
# build needs are there.

BUILD      ?= build
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=
PREFIX     ?= /usr/local
DESTDIR    ?=
PACKAGES   := cmake g++ make pkg-config libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev tmux groff-base xterm xvfb xdotool
FUZZ_PACKAGES := clang libclang-rt-dev
FUZZ_BUILD ?= build-fuzz
FUZZ_TIME  ?= 180

.PHONY: run test build deps clean format tidy bench sanitize install fuzz soak

run: build
	./$(BUILD)/zentavo

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)

# The program in $(PREFIX)/bin and its manual page in $(PREFIX)/share/man/man1,
# under $(DESTDIR) when it is set.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# Same tests with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	$(MAKE) test BUILD=build-asan CMAKE_ARGS="-DZENTAVO_SANITIZE=ON -DZENTAVO_BENCH=OFF $(CMAKE_ARGS)"

# libFuzzer: each target of fuzz/ for FUZZ_TIME seconds from the corpus in fuzz/corpus
# (clang builds it in $(FUZZ_BUILD)); failing inputs land in $(FUZZ_BUILD)/fuzz/artifacts.
fuzz:
	@./cmake/check-packages.sh $(PACKAGES) $(FUZZ_PACKAGES)
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DZENTAVO_FUZZ=ON -DBUILD_TESTING=OFF -DZENTAVO_BENCH=OFF $(CMAKE_ARGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target program_fuzz key_decoder_fuzz
	./fuzz/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_TIME)

bench: build
	./$(BUILD)/bench/terminal_bench ./$(BUILD)/zentavo

# Random keys over every screen for SOAK_TIME seconds; memory, descriptors, children
# and the slowest key-to-screen time.
SOAK_TIME ?= 180
soak: build
	./$(BUILD)/bench/soak_bench ./$(BUILD)/zentavo $(SOAK_TIME)

deps:
	@./cmake/check-packages.sh $(PACKAGES)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

tidy: build
	clang-tidy -p $(BUILD) --quiet $$(git ls-files 'src/*.cpp')

clean:
	rm -rf build build-asan $(FUZZ_BUILD)
