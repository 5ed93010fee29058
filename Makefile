# `make run` and `make test` are the two set-up commands (see README.md).
# The program people use is built in build/ without the test-only settings;
# the tests build their own copy, with them, in build-test/.
BUILD_DIR ?= build
TEST_BUILD_DIR ?= build-test
JOBS ?= $(shell nproc)

.PHONY: setup build build-test run install test voice-reader fuzz clean

setup:
	scripts/setup

build: setup
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOVL_TEST_HOOKS=OFF
	cmake --build $(BUILD_DIR) -j $(JOBS)

build-test: setup
	cmake -S . -B $(TEST_BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOVL_TEST_HOOKS=ON
	cmake --build $(TEST_BUILD_DIR) -j $(JOBS)

run: build
	scripts/run-program

install: build
	cmake --install $(BUILD_DIR)

# The tests' Node.js is checked as soon as Debian's packages are in place,
# before anything is built for tests that could not run.
test:
	scripts/setup --tests
	$(MAKE) build-test
	OVL_BUILD_DIR=$(TEST_BUILD_DIR) scripts/run-tests

# The voice reader's speech-to-text program, built from source into build/ (the
# model is the user's to add: see README.md).
voice-reader: build
	scripts/build-voice-reader $(BUILD_DIR)

# Runs each fuzz target for FUZZ_SECONDS (see scripts/fuzz) from a build of
# its own; leaves the other builds alone.
FUZZ_BUILD_DIR ?= build-fuzz
FUZZ_SECONDS ?= 600
fuzz: setup
	FUZZ_BUILD_DIR=$(FUZZ_BUILD_DIR) FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/fuzz

clean:
	rm -rf $(BUILD_DIR) $(TEST_BUILD_DIR) $(FUZZ_BUILD_DIR)
