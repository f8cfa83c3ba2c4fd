# The two commands: `make run` and `make test`. Both install what is missing first.
# Also: `make demo` (the command-line check of the samples) and `make screenshots`.
BUILD      ?= build
JOBS       ?= $(shell nproc)
# CI builds with warnings as errors.
WERROR     ?= $(if $(CI),ON,OFF)
CMAKE_ARGS ?=

.PHONY: all setup configure build run demo screenshots test check package test-package bench fuzz fuzz-build test-fuzz test-asan windows windows-build windows-desktop windows-desktop-if-built clean
# Prerequisites are made in the order written, one at a time; see `test`.
.NOTPARALLEL:

all: build

setup:
	@scripts/setup

# $(call configure_ninja,<build folder>,<cmake arguments>): configures a build folder for Ninja,
# which finds in a fraction of a second that nothing needs building. CMake cannot change the
# generator of a folder, so a folder configured with another one (the Makefiles of an earlier
# checkout) is started afresh.
define configure_ninja
	@if [ -f $(1)/CMakeCache.txt ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' $(1)/CMakeCache.txt; then \
	    echo "$(1) was configured for another generator: building it afresh with Ninja"; rm -rf $(1); fi
	@cmake -S . -B $(1) -G Ninja $(2) > /dev/null
endef

configure: setup
	$(call configure_ninja,$(BUILD),-DCMAKE_BUILD_TYPE=Release -DTALLYVANE_WERROR=$(WERROR) $(CMAKE_ARGS))

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The desktop program, from the build folder (its data folder lies beside it there).
run: build
	@$(BUILD)/host/quenmoor

# The command-line check on the built-in samples.
demo: build
	@mkdir -p $(BUILD)/samples
	@$(BUILD)/cli/tallyvane samples $(BUILD)/samples
	@$(BUILD)/cli/tallyvane check $(BUILD)/samples/sample-prev.csv $(BUILD)/samples/sample-cur.csv

# Pictures of the real program under a virtual display, in $(BUILD)/screenshots/.
screenshots: build
	@scripts/screenshots $(BUILD)

# Every test: the unit and end-to-end tests, the Debian package, then the core tests under the
# sanitizers, the fuzz targets on their seeds, the Windows build (its tests need Wine and run
# with `make windows`) and, where Qt for Windows is already built, the Windows desktop program
# and its installer. Each step stops `make test` when it fails: the prerequisites are
# made one after another, in this order (.NOTPARALLEL).
test: check test-package test-asan test-fuzz windows-build windows-desktop-if-built

check: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The Debian package of the desktop program and the command, in the build folder.
package: build
	@cd $(BUILD) && rm -f tallyvane_*.deb && cpack -G DEB > cpack.log || { cat cpack.log; exit 1; }
	@ls $(BUILD)/tallyvane_*.deb

# The package unpacked into a scratch root: its layout, its programs run, lintian.
test-package: package
	@scripts/check-package $(BUILD)/tallyvane_*.deb

# The core tests built with AddressSanitizer and UndefinedBehaviorSanitizer (-O1 keeps them quick).
test-asan: setup
	$(call configure_ninja,build-asan,-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
	    -DTALLYVANE_SANITIZE=ON -DTALLYVANE_DESKTOP=OFF)
	@cmake --build build-asan -j $(JOBS)
	@cd build-asan && ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1 \
	    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest -L core --output-on-failure -j $(JOBS)

# libFuzzer targets: clang, the sanitizers and coverage over the whole core library.
FUZZ_SECONDS ?= 300

fuzz-build: setup
	$(call configure_ninja,build-fuzz,-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g" \
	    -DTALLYVANE_FUZZ=ON -DTALLYVANE_DESKTOP=OFF -DBUILD_TESTING=OFF)
	@cmake --build build-fuzz -j $(JOBS) --target fuzz_targets

# Open-ended: each target for FUZZ_SECONDS on a scratch corpus (fuzz/corpus-run/) that keeps
# what it grows. New finds land in fuzz/corpus-run/crashes/.
fuzz: fuzz-build
	@fuzz/run $(FUZZ_SECONDS)

# Each target on its committed corpus and its regression inputs (tests/data/fuzz-regressions/),
# each input once: the same commit always gets the same verdict. Fails on any crash, leak,
# timeout, memory blow-up or broken rule.
test-fuzz: fuzz-build
	@fuzz/run check

bench:
	@scripts/setup bench
	$(call configure_ninja,build-bench,-DCMAKE_BUILD_TYPE=Release -DTALLYVANE_BENCH=ON -DBUILD_TESTING=OFF)
	@cmake --build build-bench -j $(JOBS)
	@bench/run

# The core, the command and the core tests cross-compiled for Windows with MinGW-w64 and run
# under Wine. The libraries are built once from Debian's sources into $(WINDOWS_BUILD)/deps;
# the Wine prefix lives in $(WINDOWS_BUILD)/wine. See docs/windows.md.
WINDOWS_BUILD ?= build-windows
WINDOWS_DIR = $(abspath $(WINDOWS_BUILD))

# The Windows build alone, without running anything: part of `make test`, so that the core
# stays portable.
windows-build:
	@scripts/setup windows
	@JOBS=$(JOBS) scripts/windows-deps $(WINDOWS_DIR)/deps
	$(call configure_ninja,$(WINDOWS_DIR)/build,-DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake \
	    -DTALLYVANE_WINDOWS_PREFIX=$(WINDOWS_DIR)/deps/prefix -DTALLYVANE_WINEPREFIX=$(WINDOWS_DIR)/wine \
	    -DCMAKE_BUILD_TYPE=Release -DTALLYVANE_WERROR=ON -DTALLYVANE_DESKTOP=OFF $(CMAKE_ARGS))
	@cmake --build $(WINDOWS_DIR)/build -j $(JOBS)

windows: windows-build windows-desktop
	@test -f $(WINDOWS_DIR)/wine/system.reg || \
	    WINEPREFIX=$(WINDOWS_DIR)/wine WINEDEBUG=-all wineboot -i > /dev/null 2>&1
	@# A test program that fails only to start under Wine (it happened once in several runs, with
	@# no output at all) gets one more try; a real failure fails twice.
	@cd $(WINDOWS_DIR)/build && ctest --output-on-failure -j $(JOBS) --repeat until-pass:2
	@scripts/windows-desktop-test $(WINDOWS_DIR)/tallyvane-setup.exe $(WINDOWS_DIR)/desktop/installed-test

# The Windows desktop program and its installer, $(WINDOWS_BUILD)/tallyvane-setup.exe: Qt for
# Windows built once from Debian's sources into a cache in the home folder (scripts/windows-qt;
# the first build takes long, see docs/windows.md), quenmoor.exe and app.dll built against it
# with warnings as errors, the installed folder laid out ($(WINDOWS_BUILD)/desktop-folder) and
# packed. `make windows` also installs it under Wine and uses it (scripts/windows-desktop-test).
WINDOWS_QT_JOBS ?= $(JOBS)

windows-desktop:
	@scripts/setup windows
	@JOBS=$(JOBS) scripts/windows-deps $(WINDOWS_DIR)/deps
	@JOBS=$(WINDOWS_QT_JOBS) scripts/windows-qt > /dev/null
	@cmake -S . -B $(WINDOWS_DIR)/desktop -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64-shared.cmake \
	    -DTALLYVANE_WINDOWS_PREFIX=$(WINDOWS_DIR)/deps/prefix -DTALLYVANE_WINDOWS_QT_PREFIX=$$(scripts/windows-qt --prefix) \
	    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake \
	    -DCMAKE_BUILD_TYPE=Release -DTALLYVANE_WERROR=ON -DBUILD_TESTING=OFF $(CMAKE_ARGS) > /dev/null
	@cmake --build $(WINDOWS_DIR)/desktop -j $(JOBS)
	@scripts/windows-deploy $(WINDOWS_DIR)/desktop $$(scripts/windows-qt --prefix) $(WINDOWS_DIR)/desktop-folder
	@scripts/windows-installer $(WINDOWS_DIR)/desktop-folder $(WINDOWS_DIR)/tallyvane-setup.exe
	@ls -l $(WINDOWS_DIR)/tallyvane-setup.exe

# In `make test` only where Qt for Windows is already built: its first build takes too long for
# a fresh machine's test run.
windows-desktop-if-built:
	@if [ -f "$$(scripts/windows-qt --prefix)/.complete" ]; then $(MAKE) --no-print-directory windows-desktop; \
	else echo "Skipping the Windows desktop build: Qt for Windows is not built on this machine (make windows-desktop builds it once)."; fi

clean:
	@rm -rf build build-*
