# The two commands: `make run` and `make test`. Both install what is missing first.
BUILD      ?= build
JOBS       ?= $(shell nproc)
# CI builds with warnings as errors.
WERROR     ?= $(if $(CI),ON,OFF)
CMAKE_ARGS ?=

.PHONY: all setup configure build run test check bench fuzz clean

all: build

setup:
	@scripts/setup

configure: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DTALLYVANE_WERROR=$(WERROR) $(CMAKE_ARGS) > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Until the desktop program exists: the command-line check on the built-in samples.
run: build
	@mkdir -p $(BUILD)/samples
	@$(BUILD)/cli/tallyvane samples $(BUILD)/samples
	@$(BUILD)/cli/tallyvane check $(BUILD)/samples/sample-prev.csv $(BUILD)/samples/sample-cur.csv

# Every test: the unit and end-to-end tests.
test: check

check: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench:
	@scripts/setup bench
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTALLYVANE_BENCH=ON -DBUILD_TESTING=OFF -DTALLYVANE_DESKTOP=OFF > /dev/null
	@cmake --build build-bench -j $(JOBS)
	@bench/run

clean:
	@rm -rf build build-*
