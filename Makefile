# The two commands of the suite. Both do all their set-up on a fresh Debian 12 machine.
BUILD ?= build
JOBS ?= $(shell nproc)
# The sanitized build keeps a folder of its own: its objects never mix with the normal ones.
SANITIZE_BUILD ?= build-sanitize
SANITIZE_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
# A memory fault or undefined behaviour ends the test that reached it, with the stack.
SANITIZE_ENV := ASAN_OPTIONS=halt_on_error=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# The compiler cache serves both builds when the machine has one.
CCACHE := $(shell command -v ccache 2>/dev/null)
LAUNCHER := $(if $(CCACHE),-DCMAKE_C_COMPILER_LAUNCHER=$(CCACHE) -DCMAKE_CXX_COMPILER_LAUNCHER=$(CCACHE))

.PHONY: all deps configure build run run-lintun run-slipcal run-nailer run-bankwall run-pinwall run-grout run-wellpoint run-porflow run-mender run-damweight run-cragwedge run-canalwork run-elasticgirderkit run-girder run-shell test \
  configure-sanitize build-sanitize test-sanitize bench clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja $(LAUNCHER)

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

run-grout: build
	@PROGRAM=Grout scripts/run-main $(BUILD)

run-porflow: build
	@PROGRAM=Porflow scripts/run-main $(BUILD)

run-wellpoint: build
	@PROGRAM=Wellpoint scripts/run-main $(BUILD)

run-mender: build
	@PROGRAM=Mender scripts/run-main $(BUILD)

run-shell: build
	@scripts/run-shell $(BUILD)

run-damweight: build
	@PROGRAM=Damweight scripts/run-main $(BUILD)

run-cragwedge: build
	@PROGRAM=Cragwedge scripts/run-main $(BUILD)

run-canalwork: build
	@PROGRAM=Canalwork scripts/run-main $(BUILD)

run-elasticgirderkit: build
	@PROGRAM=ElasticGirderKit scripts/run-main $(BUILD)

run-girder: run-elasticgirderkit

# Tests run side by side: the sparse solver's BLAS keeps to one thread in each, as
# threads that wait by spinning on a full machine take many times longer.
TEST_ENV := OPENBLAS_NUM_THREADS=1 OMP_NUM_THREADS=1 OMP_WAIT_POLICY=PASSIVE

test: build
	cd $(BUILD) && XDG_RUNTIME_DIR=$$(mktemp -d) QT_QPA_PLATFORM=offscreen $(TEST_ENV) \
	  ctest --output-on-failure -j $(JOBS) --timeout 600

# The same tests built with AddressSanitizer and UndefinedBehaviorSanitizer;
# run it before a stop whose change touches calculation or reader code.
$(SANITIZE_BUILD)/build.ninja: | deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja $(LAUNCHER) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_BUILD_BENCH=OFF \
	  -DCMAKE_C_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_SHARED_LINKER_FLAGS="$(SANITIZE_FLAGS)" \
	  -DCMAKE_MODULE_LINKER_FLAGS="$(SANITIZE_FLAGS)"

configure-sanitize: deps $(SANITIZE_BUILD)/build.ninja

build-sanitize: configure-sanitize
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)

test-sanitize: build-sanitize
	cd $(SANITIZE_BUILD) && XDG_RUNTIME_DIR=$$(mktemp -d) QT_QPA_PLATFORM=offscreen $(SANITIZE_ENV) $(TEST_ENV) \
	  ctest --output-on-failure -j $(JOBS) --timeout 1800

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
