# The two commands of the suite. Both do all their set-up on a fresh Debian 12 machine.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run run-lintun run-slipcal run-nailer run-bankwall run-pinwall test bench clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run-main $(BUILD)

run-lintun: build
	@PROGRAM=Lintun scripts/run-main $(BUILD)

run-slipcal: build
	@PROGRAM=Slipcal scripts/run-main $(BUILD)

run-nailer: build
	@PROGRAM=Nailer scripts/run-main $(BUILD)

run-bankwall: build
	@PROGRAM=Bankwall scripts/run-main $(BUILD)

run-pinwall: build
	@PROGRAM=Pinwall scripts/run-main $(BUILD)

test: build
	cd $(BUILD) && XDG_RUNTIME_DIR=$$(mktemp -d) QT_QPA_PLATFORM=offscreen \
	  ctest --output-on-failure -j $(JOBS) --timeout 600

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD)
