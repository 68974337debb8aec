# SPDX-License-Identifier: GPL-3.0-or-later
# Rivamo: `make run` builds and runs the program's main job, `make test` builds and runs every
# test. Both install the Debian packages that are missing first (as root, or through sudo).

BUILD ?= build
# qt6-base-dev: the desktop windows and their tests; qt6-svg-dev: drawing the icons from their SVG
# sources at build time; xvfb, xauth and xdotool: the smoke test of the real program on a virtual
# display; fonts-dejavu-core: a font for the windows; qt6-translations-l10n: the toolkit's own
# words (file dialogs) in Dutch; libexpat1-dev: laying out files from other programs anew, and the
# soundness check of the tests.
PACKAGES := cmake ninja-build g++ make libgtest-dev libgmock-dev libexpat1-dev qt6-base-dev \
  qt6-svg-dev qt6-translations-l10n xvfb xauth xdotool fonts-dejavu-core
# bindfs: the tests of a folder reached through a second mount of it; exfat-fuse and exfatprogs:
# those of a navigation device's exFAT volume (as Linux mounts it, through FUSE); strace: those of
# failing system calls and of a run held up at a given call.
PACKAGES += bindfs exfat-fuse exfatprogs strace
SUDO := $(if $(filter 0,$(shell id -u)),,sudo)

SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TMP ?= $(shell test -d /dev/shm && echo /dev/shm || echo /tmp)
FUZZ_PACKAGES := clang libclang-rt-14-dev
PACKAGE_PACKAGES := dpkg-dev desktop-file-utils man-db lintian appstream
PREFIX ?= /usr/local
HARNESSES := RegelsFuzz ConversieFuzz IniFuzz
SANITIZE_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer

.PHONY: all deps install-packages build run test clean test-sanitize fuzz-deps fuzz-build \
  fuzz-corpus fuzz fuzz-replay install package package-check lint build-clang

all: build

deps:
	@$(MAKE) --no-print-directory install-packages WANTED="$(PACKAGES)"

install-packages:
	@missing=""; \
	for p in $(WANTED); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q ' installed$$' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=$(PREFIX)
	cmake --build $(BUILD) -j2

# With a desktop display: the main window, in a folder of its own for the settings and work
# file. Without one: converts the example route in a folder of its own, so the work file and the
# result stay there.
run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ] && [ "$$RIVAMO_UI" != console ]; then \
	  mkdir -p $(BUILD)/desktop && cd $(BUILD)/desktop && ../rivamo; \
	else \
	  rm -rf $(BUILD)/example && mkdir -p $(BUILD)/example && \
	  cp examples/route.gpx $(BUILD)/example/ && \
	  (cd $(BUILD)/example && ../rivamo route.gpx) && \
	  echo "Converted examples/route.gpx into: $(BUILD)/example/route Rivamoged.gpx"; \
	fi

test: build
	cd $(BUILD) && ctest --output-on-failure -j2

# The whole suite once more with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)"
	cmake --build $(SANITIZE_BUILD) -j2
	cd $(SANITIZE_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j2

# The program and its tests once more with CMake's default generator (Unix Makefiles), as
# distributions and most contributors build it: unlike Ninja, make builds a target only after the
# targets it depends on, so a missing dependency on another target's objects shows here.
MAKEFILES_BUILD ?= build-make
.PHONY: test-makefiles
test-makefiles: deps
	cmake -S . -B $(MAKEFILES_BUILD) -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release
	cmake --build $(MAKEFILES_BUILD) -j2
	cd $(MAKEFILES_BUILD) && ctest --output-on-failure -j2

fuzz-deps: deps
	@$(MAKE) --no-print-directory install-packages WANTED="$(FUZZ_PACKAGES)"

fuzz-build: fuzz-deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DRIVAMO_TESTS=OFF -DRIVAMO_WINDOWS=OFF -DRIVAMO_FUZZ=ON \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS) -fsanitize=fuzzer-no-link -O1" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)"
	cmake --build $(FUZZ_BUILD) -j2 --target $(HARNESSES)

# Each harness's seeds: the test fixtures and the inputs kept in fuzz/corpus.
FUZZ_SEEDS_RegelsFuzz := tests/e2e/fixtures/in fuzz/corpus/regels
FUZZ_SEEDS_ConversieFuzz := $(FUZZ_SEEDS_RegelsFuzz)
FUZZ_SEEDS_IniFuzz := fuzz/corpus/ini
fuzz-seeds = $(abspath $(wildcard $(addsuffix /*,$(FUZZ_SEEDS_$(1)))))

# The working corpus of each harness starts from its seeds.
fuzz-corpus:
	@$(foreach h,$(HARNESSES),mkdir -p $(FUZZ_BUILD)/corpus/$(h) && \
	  cp $(call fuzz-seeds,$(h)) $(FUZZ_BUILD)/corpus/$(h)/ &&) true

# Runs each harness for FUZZ_SECONDS; what it finds stays in build-fuzz/corpus.
fuzz: fuzz-build fuzz-corpus
	@for h in $(HARNESSES); do \
	  echo "== $$h, $(FUZZ_SECONDS) s"; \
	  TMPDIR=$(FUZZ_TMP) $(FUZZ_BUILD)/fuzz/$$h -max_total_time=$(FUZZ_SECONDS) -max_len=16384 \
	    -print_final_stats=1 -artifact_prefix=$(abspath $(FUZZ_BUILD))/ \
	    $(abspath $(FUZZ_BUILD))/corpus/$$h || exit 1; \
	done

# Replays every seed once: the kept crashes stay fixed.
fuzz-replay: fuzz-build
	@$(foreach h,$(HARNESSES),echo "== $(h): $(words $(call fuzz-seeds,$(h))) inputs" && \
	  { TMPDIR=$(FUZZ_TMP) $(FUZZ_BUILD)/fuzz/$(h) $(call fuzz-seeds,$(h)) \
	    > $(FUZZ_BUILD)/$(h)-replay.log 2>&1 || { cat $(FUZZ_BUILD)/$(h)-replay.log; exit 1; }; } &&) \
	  echo "fuzz replay: every input passed"

# Installs the program, its desktop entry, icon and manual page under PREFIX (DESTDIR honoured).
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# A Debian package in build/package, installable with `apt install ./build/package/rivamo_*.deb`.
package: build
	@$(MAKE) --no-print-directory install-packages WANTED="$(PACKAGE_PACKAGES)"
	rm -rf $(BUILD)/package
	cd $(BUILD) && cpack -G DEB
	@ls $(BUILD)/package/rivamo_*.deb

# Checks the package as Debian would (lintian: no error, no warning; its changelog's version is the
# package's), installs it with apt and checks it as a user would meet it: the program on the PATH,
# and the package's desktop entry, AppStream metadata (with the entry it launches), icon, copyright
# and manual page (read from the package itself, since some machines leave manual pages out when
# installing).
package-check: package
	lintian --fail-on error,warning $(wildcard $(BUILD)/package/rivamo_*.deb)
	test "$$(dpkg-parsechangelog -l packaging/changelog -S Version)" = \
	  "$$(dpkg-deb -f $(wildcard $(BUILD)/package/rivamo_*.deb) Version)"
	DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --reinstall \
	  $(abspath $(wildcard $(BUILD)/package/rivamo_*.deb))
	cd /tmp && RIVAMO_UI=console rivamo /? | head -n 3
	test "$$(command -v rivamo)" = /usr/bin/rivamo
	rm -rf $(BUILD)/package/inhoud && dpkg-deb -x $(wildcard $(BUILD)/package/rivamo_*.deb) \
	  $(BUILD)/package/inhoud
	desktop-file-validate $(BUILD)/package/inhoud/usr/share/applications/rivamo.desktop
	appstreamcli validate-tree --no-net $(BUILD)/package/inhoud
	test -f $(BUILD)/package/inhoud/usr/share/icons/hicolor/scalable/apps/rivamo.svg
	test -f $(BUILD)/package/inhoud/usr/share/doc/rivamo/copyright
	test -f /usr/lib/rivamo/rivamo-bureaublad.so
	@if ldd /usr/lib/rivamo/rivamo-bureaublad.so | grep 'not found'; then exit 1; fi
	@warn=$$(MANWIDTH=80 man --warnings -l $(BUILD)/package/inhoud/usr/share/man/man1/rivamo.1.gz \
	  2>&1 >/dev/null); if [ -n "$$warn" ]; then echo "$$warn"; exit 1; fi
	MANWIDTH=80 man -l $(BUILD)/package/inhoud/usr/share/man/man1/rivamo.1.gz | head -n 4
	@echo "package check: installed and valid"

# Every file as clang-format writes it, and no finding of cppcheck (its taste for algorithms
# over plain loops aside). The harnesses' test drivers are left out: cppcheck cannot parse
# GoogleTest's macros.
LINT_PACKAGES := clang-format cppcheck git
lint:
	@$(MAKE) --no-print-directory install-packages WANTED="$(LINT_PACKAGES)"
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
	cppcheck --quiet --error-exitcode=1 --std=c++17 --language=c++ --inline-suppr \
	  --enable=warning,style,performance,portability --suppress=useStlAlgorithm \
	  engine shell platform app windows tools tests/gezond/Gezond.cpp tests/gezond/Boom.cpp
	@echo "lint: formatted, and nothing found"

# The program built with clang as well, every warning an error.
CLANG_BUILD ?= build-clang
build-clang: deps
	@$(MAKE) --no-print-directory install-packages WANTED="clang"
	CC=clang CXX=clang++ cmake -S . -B $(CLANG_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DRIVAMO_TESTS=OFF -DCMAKE_CXX_FLAGS=-Werror
	cmake --build $(CLANG_BUILD) -j2

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(CLANG_BUILD) $(MAKEFILES_BUILD)

# Benchmarks (bench/README.md): generates planner-style route files of 10 and 100 MiB once into
# BENCH_DATA, times the console conversion against `cat file > copy` and a gpsbabel round trip
# measured in the same run, the desktop form (offscreen progress windows) against the console,
# and the same content on one line against the CR LF file, then runs the micro-benchmarks of the
# hot paths. BENCH_BASELINE=path/to/rivamo times another build in the same turns (`x base`).
# `bench-table` gives the growth table of bench/README.md (1 to 500 MiB).
BENCH_BUILD ?= $(BUILD)/bench-build
BENCH_DATA ?= $(BUILD)/bench-data
BENCH_PACKAGES := gpsbabel libbenchmark-dev
BENCH_MB ?= 10,100
BENCH_RUNS ?= 3
BENCH_BASELINE ?=
BENCH_TARGETS := rivamo rivamo_genereer rivamo_meten rivamo_microbench

.PHONY: bench bench-build bench-table
bench-build: deps
	@$(MAKE) --no-print-directory install-packages WANTED="$(BENCH_PACKAGES)"
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DRIVAMO_TESTS=OFF \
	  -DRIVAMO_BENCH=ON
	cmake --build $(BENCH_BUILD) -j2 --target $(BENCH_TARGETS)

bench: bench-build
	$(BENCH_BUILD)/bench/rivamo_meten --rivamo $(BENCH_BUILD)/rivamo --data $(BENCH_DATA) \
	  --mb $(BENCH_MB) --runs $(BENCH_RUNS) $(if $(BENCH_BASELINE),--baseline $(BENCH_BASELINE))
	$(BENCH_BUILD)/bench/rivamo_microbench --benchmark_min_time=0.5

bench-table: bench-build
	$(BENCH_BUILD)/bench/rivamo_meten --rivamo $(BENCH_BUILD)/rivamo --data $(BENCH_DATA) \
	  --tabel --mb 1,10,100,500 --runs $(BENCH_RUNS) --gpsbabel-tot 100

# Windows: the static 64-bit windows program rivamo.exe, its console program rivamo.com and their
# setup program (NSIS), cross-built with MinGW-w64 in WINDOWS_BUILD; `test-windows` runs the tests
# there under Wine. The libraries come from Debian's sources: Qt (qtbase) is built once into
# RIVAMO_CACHE, outside the checkout, by packaging/windows/qt-windows.sh (about 50 minutes on two
# cores) and reused while the versions it is built from stay the same; expat through `apt-get
# source` (fetched once into WINDOWS_BUILD/deps) and GoogleTest from /usr/src/googletest are
# cross-built static into WINDOWS_BUILD/deps/prefix. The icons and help pictures are the ones the
# Linux build in BUILD draws.
WINDOWS_BUILD ?= build-windows
RIVAMO_CACHE ?= $(if $(filter 0,$(shell id -u)),/var/cache/rivamo,$(HOME)/.cache/rivamo)
WINDOWS_DEPS := $(WINDOWS_BUILD)/deps
WINDOWS_PREFIX = $(abspath $(WINDOWS_DEPS)/prefix)
WINDOWS_TOOLCHAIN := $(abspath cmake/mingw-w64-x86_64.cmake)
WINDOWS_QT_PAD := $(WINDOWS_BUILD)/qt-pad
WINDOWS_CMAKE = -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=$(WINDOWS_TOOLCHAIN) \
  -DRIVAMO_DEPS=$(WINDOWS_PREFIX)
WINDOWS_PACKAGES := cmake ninja-build make dpkg-dev g++-mingw-w64-x86-64-posix wine wine64 nsis \
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
WINDOWS_TEST_PACKAGES := googletest fonts-dejavu-core xvfb xauth xdotool
# The test programs run under Wine, by the prefix of their tests (`engine_stores` builds
# engine_stores_test and runs the tests engine_stores.*).
WINDOWS_TESTS := gezond platform e2e engine_stores engine_stages engine_herindeling shell windows
# A Wine of the build's own, without a display, without Wine's chatter, without asking for Mono or
# Gecko and without menu entries on the build machine. The smoke test of the windows gives its
# own programs a virtual display.
WINDOWS_WINE = WINEPREFIX=$(abspath $(WINDOWS_BUILD)/wineprefix) WINEDEBUG=-all \
  WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" DISPLAY= WAYLAND_DISPLAY=
space := $(subst ,, )
# The archive of debian.sources, for the sources.
DEB_SRC := /etc/apt/sources.list.d/rivamo-src.sources

.PHONY: windows windows-deps windows-deb-src windows-qt windows-beelden test-windows

windows-deps:
	@$(MAKE) --no-print-directory install-packages WANTED="$(WINDOWS_PACKAGES)"

# Qt for Windows, built when the cache has none of these versions; its folder goes into
# WINDOWS_QT_PAD.
windows-qt: windows-deps windows-deb-src
	@mkdir -p $(WINDOWS_BUILD)
	packaging/windows/qt-windows.sh $(RIVAMO_CACHE) > $(WINDOWS_QT_PAD).nieuw
	@mv $(WINDOWS_QT_PAD).nieuw $(WINDOWS_QT_PAD) && echo "Qt for Windows: $$(cat $(WINDOWS_QT_PAD))"

# The icons, the help pictures and the program icon, drawn by the Linux build.
windows-beelden: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j2 --target rivamo_pictogrammen rivamo_afbeeldingen rivamo_windows_icoon

# A deb-src entry for the archive the packages come from, unless apt already has one.
windows-deb-src:
	@if ! grep -rqsE '^(Types:.*[[:space:]]deb-src([[:space:]]|$$)|deb-src[[:space:]])' \
	    /etc/apt/sources.list /etc/apt/sources.list.d/; then \
	  echo "Adding $(DEB_SRC)"; \
	  awk '/^[[:space:]]*$$/ { exit } /^#/ { next } \
	    { sub(/^Types:[[:space:]]*deb$$/, "Types: deb-src"); print }' \
	    /etc/apt/sources.list.d/debian.sources | $(SUDO) tee $(DEB_SRC) >/dev/null && \
	  $(SUDO) apt-get update -qq; \
	fi
	@apt-cache showsrc expat >/dev/null 2>&1 || $(SUDO) apt-get update -qq

$(WINDOWS_DEPS)/prefix/lib/libexpat.a: | windows-deps
	@if ! ls -d $(WINDOWS_DEPS)/expat-*/expat >/dev/null 2>&1; then \
	  $(MAKE) --no-print-directory windows-deb-src && mkdir -p $(WINDOWS_DEPS) && \
	  cd $(WINDOWS_DEPS) && apt-get source -qq expat; \
	fi
	@# Debian's security patches test `XML_DTD == 1`, which its own (autotools) build defines;
	@# expat's CMake defines XML_DTD empty.
	sed -i 's/^#cmakedefine XML_DTD$$/#cmakedefine XML_DTD 1/' \
	  $(WINDOWS_DEPS)/expat-*/expat/expat_config.h.cmake
	cmake -S $$(ls -d $(WINDOWS_DEPS)/expat-*/expat | head -n 1) -B $(WINDOWS_DEPS)/expat-build \
	  $(WINDOWS_CMAKE) -DCMAKE_INSTALL_PREFIX=$(WINDOWS_PREFIX) -DEXPAT_SHARED_LIBS=OFF \
	  -DEXPAT_BUILD_DOCS=OFF -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_TOOLS=OFF \
	  -DEXPAT_BUILD_EXAMPLES=OFF -DEXPAT_BUILD_PKGCONFIG=OFF
	cmake --build $(WINDOWS_DEPS)/expat-build -j2
	cmake --install $(WINDOWS_DEPS)/expat-build

$(WINDOWS_DEPS)/prefix/lib/libgtest.a: | windows-deps
	@$(MAKE) --no-print-directory install-packages WANTED="$(WINDOWS_TEST_PACKAGES)"
	cmake -S /usr/src/googletest -B $(WINDOWS_DEPS)/googletest-build $(WINDOWS_CMAKE) \
	  -DCMAKE_INSTALL_PREFIX=$(WINDOWS_PREFIX) -DBUILD_SHARED_LIBS=OFF -DBUILD_GMOCK=OFF
	cmake --build $(WINDOWS_DEPS)/googletest-build -j2
	cmake --install $(WINDOWS_DEPS)/googletest-build

# The tests are configured as soon as GoogleTest is built for Windows; only `test-windows` builds
# them.
WINDOWS_CONFIGUREER = cmake -S . -B $(WINDOWS_BUILD) $(WINDOWS_CMAKE) \
  -DRIVAMO_QT=$$(cat $(WINDOWS_QT_PAD)) -DRIVAMO_GERENDERD=$(abspath $(BUILD))/resources
windows: $(WINDOWS_DEPS)/prefix/lib/libexpat.a windows-qt windows-beelden
	$(WINDOWS_CONFIGUREER) \
	  -DRIVAMO_TESTS=$(if $(wildcard $(WINDOWS_DEPS)/prefix/lib/libgtest.a),ON,OFF)
	cmake --build $(WINDOWS_BUILD) -j2 --target rivamo rivamo_console rivamo_setup
	@ls -l $(WINDOWS_BUILD)/rivamo.exe $(WINDOWS_BUILD)/rivamo.com $(WINDOWS_BUILD)/rivamo-*-setup.exe

# Wine's prefix is made once. Its server and services are started before the tests and stay up
# through them (a test program then starts in a tenth of a second instead of seconds), and are
# stopped after them.
test-windows: windows $(WINDOWS_DEPS)/prefix/lib/libgtest.a
	@$(MAKE) --no-print-directory install-packages WANTED="$(WINDOWS_TEST_PACKAGES)"
	$(WINDOWS_CONFIGUREER) -DRIVAMO_TESTS=ON
	cmake --build $(WINDOWS_BUILD) -j2 --target $(addsuffix _test,$(WINDOWS_TESTS))
	@# The smoke test compares with the bytes of the Linux program.
	cmake --build $(BUILD) -j2 --target rivamo
	@mkdir -p $(WINDOWS_BUILD)/wineprefix
	@# A server still up from an interrupted run is used as it is.
	-$(WINDOWS_WINE) wineserver -p
	$(WINDOWS_WINE) wineboot $(if $(wildcard $(WINDOWS_BUILD)/wineprefix/system.reg),,-i)
	@# A test once more when it failed: Wine now and then fails to start a program in a prefix
	@# it has just made, before the program prints a word.
	cd $(WINDOWS_BUILD) && $(WINDOWS_WINE) ctest --output-on-failure -j2 --repeat until-pass:2 \
	  -R '^($(subst $(space),|,$(strip $(WINDOWS_TESTS) wine)))\.'; \
	  status=$$?; $(WINDOWS_WINE) wineserver -k; exit $$status
