# `make run` and `make test` are the two set-up commands (see README.md).
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: setup build run test test-native test-page test-e2e fuzz clean

setup:
	scripts/setup

build: setup
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	scripts/run-program

test: build
	scripts/run-tests

# Runs each fuzz target for FUZZ_SECONDS (see scripts/fuzz); leaves build/ alone.
FUZZ_SECONDS ?= 600
fuzz: setup
	FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/fuzz

clean:
	rm -rf $(BUILD_DIR)
