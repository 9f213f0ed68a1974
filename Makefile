BUILD ?= build
TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

# `make test` builds apart from `make run`: everything under AddressSanitizer
# and UndefinedBehaviorSanitizer with clang, the libFuzzer harnesses included,
# and runs every test there (each fuzzer for a short fixed time).
TEST_BUILD ?= build-asan
TEST_CXX ?= clang++-14
# Leaks of Qt's and the font system's own one-time allocations are listed in
# the suppression file; anything else leaking fails its test.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

.PHONY: deps configure build run test fuzz fuzz-seeds soak bench clean

deps:
	@bash scripts/deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(TYPE)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/install && ./Qz

test: deps
	$(TEST_CONFIGURE)
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && $(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# `make fuzz`: every harness of the sanitizer build for FUZZ_TIME seconds,
# FUZZ_JOBS jobs at once, corpora kept in $(TEST_BUILD)/fuzz, then one table.
# `make fuzz-seeds` adds what those corpora reach beyond the committed seeds.
FUZZ_TIME ?= 60
FUZZ_JOBS ?= $(JOBS)
TEST_CONFIGURE = cmake -S . -B $(TEST_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
		-DCMAKE_CXX_COMPILER=$(TEST_CXX) -DQZ_SANITIZE=ON -DQZ_FUZZ=ON

fuzz: deps
	$(TEST_CONFIGURE)
	cmake --build $(TEST_BUILD) -j $(JOBS) --target fuzzers
	FUZZ_TIME=$(FUZZ_TIME) FUZZ_JOBS=$(FUZZ_JOBS) scripts/fuzz.sh $(TEST_BUILD)

fuzz-seeds:
	scripts/fuzz.sh $(TEST_BUILD) --seeds

# `make soak`: SOAK_EVENTS random events over every bundled stage through the
# play session, in a release build; `make test` keeps its short soak.
SOAK_EVENTS ?= 10000000
SOAK_BUILD ?= build-soak

soak: deps
	cmake -S . -B $(SOAK_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(SOAK_BUILD) -j $(JOBS) --target test_game_play sheets chapters
	QZ_SOAK_EVENTS=$(SOAK_EVENTS) $(SOAK_BUILD)/tests/test_game_play --gtest_filter='SoakTest.*'

bench: deps
	@bash bench/run

clean:
	rm -rf $(BUILD) $(TEST_BUILD)
