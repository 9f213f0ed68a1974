# SPDX-License-Identifier: MIT
# Short names for the scripts, which need no make (see the README).
.PHONY: deps build run test fuzz fuzz-seeds soak bench package clean

deps:
	@bash scripts/deps.sh play

build:
	@bash scripts/build

run:
	@bash scripts/play

test:
	@bash scripts/test

# `make fuzz`: every harness of the sanitizer build for FUZZ_TIME seconds,
# FUZZ_JOBS jobs at once, corpora kept in build-asan/fuzz, then one table.
# `make fuzz-seeds` adds what those corpora reach beyond the committed seeds.
FUZZ_TIME ?= 60
FUZZ_JOBS ?= $(shell nproc)

fuzz:
	@bash scripts/deps.sh test
	cmake --preset asan
	cmake --build build-asan --target fuzzers
	FUZZ_TIME=$(FUZZ_TIME) FUZZ_JOBS=$(FUZZ_JOBS) bash scripts/fuzz.sh build-asan

fuzz-seeds:
	bash scripts/fuzz.sh build-asan --seeds

# `make soak`: SOAK_EVENTS random events over every bundled stage through the
# play session, in a release build; `make test` keeps its short soak.
SOAK_EVENTS ?= 10000000

soak:
	@bash scripts/deps.sh test
	cmake --preset soak
	cmake --build build-soak --target test_game_play sheets chapters
	QZ_SOAK_EVENTS=$(SOAK_EVENTS) build-soak/tests/test_game_play --gtest_filter='SoakTest.*'

bench:
	@bash scripts/deps.sh bench
	@bash bench/run

package:
	@bash scripts/package

clean:
	rm -rf build build-asan build-deb build-soak
