# SPDX-License-Identifier: MIT
# Short names for the scripts, which need no make (see the README).
.PHONY: deps build run test bench package clean

deps:
	@bash scripts/deps.sh play

build:
	@bash scripts/build

run:
	@bash scripts/play

test:
	@bash scripts/test

bench:
	@bash scripts/deps.sh bench
	@bash bench/run

package:
	@bash scripts/package

clean:
	rm -rf build build-asan build-deb
