# The whole set-up on a fresh Debian machine:
#   make run    install what is missing, build, start the program
#   make test   install what is missing, build, run every test (plain and sanitized builds)
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
export QT_QPA_PLATFORM ?= offscreen

FUZZ_BUILD ?= build-fuzz
# Inputs per fuzz target; FUZZ_TIME (seconds per target) stops a target earlier when set.
FUZZ_RUNS ?= 1000000
FUZZ_TIME ?= 0
FUZZ_TARGETS ?= scene_reader sealed_files lab_analysis house_analysis scene_drawing junction_upkeep

.PHONY: deps build run test test-plain test-asan bench fuzz soak clean

deps:
	@bash scripts/install-deps.sh

# Ninja finds a built tree up to date in a fraction of the time make takes, and `make run` pays
# that check before every start. A tree another generator made is configured afresh for it.
GENERATOR ?= Ninja
CONFIGURE = cmake -S . -B $(BUILD) -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Read without starting a process: the configuration again, afresh, when the tree is another's.
REGENERATE = $(if $(wildcard $(BUILD)/CMakeCache.txt),$(if $(filter CMAKE_GENERATOR:INTERNAL=$(GENERATOR),\
  $(file <$(BUILD)/CMakeCache.txt)),,$(CONFIGURE) --fresh))

$(BUILD)/CMakeCache.txt: | deps
	$(CONFIGURE)

build: deps $(BUILD)/CMakeCache.txt
	$(REGENERATE)
	cmake --build $(BUILD) -j $(JOBS)

# The program and what it carries (its baked pictures and sound module come as its
# dependencies); the tests and benchmarks are built by `make test` and `make bench`.
run: deps $(BUILD)/CMakeCache.txt
	$(REGENERATE)
	cmake --build $(BUILD) -j $(JOBS) --target quorvane
	env -u QT_QPA_PLATFORM $(BUILD)/bin/quorvane $(ARGS)

test-plain: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

$(ASAN_BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(ASAN_BUILD) -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_SANITIZE=ON -DQUORVANE_BENCH=OFF

test-asan: deps $(ASAN_BUILD)/CMakeCache.txt
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen \
	  QUORVANE_SOAK_SEEDS=3 QUORVANE_SOAK_LIMIT_EVENTS=50 \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

test: test-plain test-asan

bench: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks

# The editors under random use at length, in the sanitized build (not part of `make test`, which
# runs 1,000 events for each of ten seeds per editor and 100 from each start just below a scene
# limit): SOAK_EVENTS per seed, SOAK_SEEDS seeds from SOAK_FIRST_SEED, starting in SOAK_EDITOR's
# window (lab, board, house, limits for the starts just below each limit, or all); from the starts
# just below the limits SOAK_LIMIT_EVENTS per seed and SOAK_LIMIT_SEEDS seeds, every limit's start in
# every editor it is made for (QUORVANE_WHOLE_SWEEPS; `make test`'s sanitized run starts each in
# one). The whole run is made on a screen of each pixel ratio of SOAK_RATIOS in turn (the offscreen
# platform's screen of 800 x 800 at that ratio, the layout of `make test`'s runs).
SOAK_EVENTS ?= 100000
SOAK_SEEDS ?= 10
SOAK_FIRST_SEED ?= 1
SOAK_LIMIT_EVENTS ?= 2000
SOAK_LIMIT_SEEDS ?= 1
SOAK_RATIOS ?= 1 1.25 1.5 1.75 2
SOAK_EDITOR ?= all
SOAK_FILTER_lab = LabSoakTest.RandomUseKeepsTheSceneSound:LabSoakTest.FoundFaultsStayMended
SOAK_FILTER_board = LabSoakTest.RandomUseOfTheBoard*:LabSoakTest.FoundFaultsStayMended
SOAK_FILTER_house = LabSoakTest.RandomUseOfTheHousehold*:LabSoakTest.FoundFaultsStayMended
SOAK_FILTER_limits = LabSoakTest.RandomUseJustBelowEachLimit*
SOAK_FILTER_all = LabSoakTest.*
soak: deps $(ASAN_BUILD)/CMakeCache.txt
	@test -n "$(SOAK_FILTER_$(SOAK_EDITOR))" || { echo "SOAK_EDITOR is lab, board, house, limits or all"; exit 2; }
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target test_shell
	@for ratio in $(SOAK_RATIOS); do \
	  screen=$(abspath $(ASAN_BUILD))/soak-screen-$$ratio.json; \
	  printf '{"screens": [{"name": "soak", "x": 0, "y": 0, "width": 800, "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": %s}]}\n' \
	    $$ratio > $$screen; \
	  echo "== pixel ratio $$ratio"; \
	  QT_QPA_PLATFORM=offscreen:configfile=$$screen QUORVANE_SOAK_RATIO=$$ratio \
	  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  QUORVANE_SOAK_EVENTS=$(SOAK_EVENTS) QUORVANE_SOAK_SEEDS=$(SOAK_SEEDS) QUORVANE_SOAK_FIRST_SEED=$(SOAK_FIRST_SEED) \
	  QUORVANE_SOAK_LIMIT_EVENTS=$(SOAK_LIMIT_EVENTS) QUORVANE_SOAK_LIMIT_SEEDS=$(SOAK_LIMIT_SEEDS) \
	  QUORVANE_WHOLE_SWEEPS=1 $(ASAN_BUILD)/bin/test_shell --gtest_filter='$(SOAK_FILTER_$(SOAK_EDITOR))' || exit 1; \
	done

# The fuzz targets (libFuzzer, clang, AddressSanitizer and UBSan); not part of `make test`, which
# runs each target once over its seeds and the test data in both test builds. Each target runs in
# FUZZ_JOBS processes at once (libFuzzer's -fork; as many as the cores and the memory allow, 2 GiB
# each) until FUZZ_RUNS inputs in all (0: none). The drawing target's million are texts of at most
# FUZZ_DRAWING_MAX_LEN bytes: a scene at a limit takes seconds to draw at three ratios, and a
# million of them would take weeks; their first redraws are timed in the process that draws them,
# after what earlier inputs left in the caches (QUORVANE_DRAWING_COLD=0: a process of its own for
# each first redraw made them fifteen times slower). Then the drawing target searches for costly
# scenes for FUZZ_COSTLY_TIME seconds from the costly scenes at each limit (`benchscenes costly`,
# made again when the tool changed), in FUZZ_COSTLY_JOBS processes of up to 6 GiB, keeping in the
# findings the slowest input over its goal of each editor, ratio and redraw (QUORVANE_DRAWING_GOALS;
# a first redraw timed in a fresh process of its own at each ratio). libFuzzer's -fork would first
# draw every seed in one process, longer than the whole search's time; so each process is a
# libFuzzer of its own, with a corpus of its own, that draws its share of the seeds first and
# searches from them for the time left, and is stopped when the time is up (a minute's grace), in
# its first pass or not. The sanitizers slow every redraw several times over, so what it kept is
# timed again by the plain build's driver of the same target, and a redraw over its goal there (kept
# in $(FUZZ_BUILD)/over-goal/) fails the run once every target has run, as a search process that
# failed does. An input that takes FUZZ_TIMEOUT seconds in all is a hang (wall time: a costly seed
# drawn at three ratios, and cold in a process of its own at each, takes minutes on a loaded
# machine). The drawing target leaves its canvases' caches fuller after most inputs than before, and
# libFuzzer runs every such input a second time and scans the whole heap (rasters of up to 200 MB)
# for a leak, each run counted as an input. It checks for leaks where each of its processes ends
# instead (LSan at exit), which stops the run as a crash does.
FUZZ_TIMEOUT ?= 1800
FUZZ_DRAWING_MAX_LEN ?= 65536
FUZZ_COSTLY_TIME ?= 3600
FUZZ_MEMORY_GIB := $(shell awk '/MemAvailable/ {print int($$2 / 1048576)}' /proc/meminfo)
FUZZ_JOBS ?= $(shell n=$(JOBS); m=$$(( $(FUZZ_MEMORY_GIB) / 2 )); [ $$m -lt $$n ] && n=$$m; echo $$(( n < 1 ? 1 : n )))
FUZZ_COSTLY_JOBS ?= $(shell n=$(JOBS); m=$$(( $(FUZZ_MEMORY_GIB) / 6 )); [ $$m -lt $$n ] && n=$$m; echo $$(( n < 1 ? 1 : n )))
FUZZ_SEEDS = $(FUZZ_BUILD)/seeds
FUZZ_DRAWING = $(filter scene_drawing,$(FUZZ_TARGETS))
$(FUZZ_BUILD)/CMakeCache.txt: | deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DQUORVANE_FUZZ=ON -DQUORVANE_BENCH=OFF

fuzz: deps $(FUZZ_BUILD)/CMakeCache.txt $(if $(FUZZ_DRAWING),$(BUILD)/CMakeCache.txt)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets $(if $(FUZZ_DRAWING),benchscenes)
	$(if $(FUZZ_DRAWING),cmake --build $(BUILD) -j $(JOBS) --target fuzz_scene_drawing)
	@if [ -n "$(FUZZ_DRAWING)" ] && \
	   { [ ! -f $(FUZZ_SEEDS)/.made ] || [ $(FUZZ_BUILD)/bin/benchscenes -nt $(FUZZ_SEEDS)/.made ]; }; then \
	  echo "== the costly scenes, into $(FUZZ_SEEDS)"; \
	  rm -rf $(FUZZ_SEEDS) && mkdir -p $(FUZZ_SEEDS) && \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	  $(FUZZ_BUILD)/bin/benchscenes costly $(FUZZ_SEEDS) && \
	  touch $(FUZZ_SEEDS)/.made || exit 1; \
	fi
	@slow=0; failed=0; findings=$(abspath $(FUZZ_BUILD))/findings; within=; cold=1; \
	fuzz() { t=$$1; shift; \
	  QUORVANE_DRAWING_GOALS=$$findings QUORVANE_DRAWING_COLD=$$cold \
	  ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=16 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  $$within $(FUZZ_BUILD)/bin/fuzz_$$t -timeout=$(FUZZ_TIMEOUT) -dict=fuzz/scene.dict \
	    $$([ $$t = scene_drawing ] && echo -detect_leaks=0) \
	    -artifact_prefix=$$findings/$$t- -print_final_stats=1 "$$@"; }; \
	for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t $$findings; \
	  started=$$findings/.started-$$t; touch $$started; \
	  echo "== fuzz_$$t: $(FUZZ_RUNS) inputs in $(FUZZ_JOBS) processes"; \
	  if [ $(FUZZ_RUNS) != 0 ]; then \
	    cold=0; \
	    fuzz $$t -fork=$(FUZZ_JOBS) -runs=$(FUZZ_RUNS) -max_total_time=$(FUZZ_TIME) \
	      $$([ $$t = scene_drawing ] && echo -max_len=$(FUZZ_DRAWING_MAX_LEN)) \
	      $(FUZZ_BUILD)/corpus/$$t fuzz/seeds tests/labview/data tests/board/data tests/house/data || exit 1; \
	    cold=1; \
	  fi; \
	  if [ $$t = scene_drawing ] && [ $(FUZZ_COSTLY_TIME) -gt 0 ]; then \
	    echo "== fuzz_$$t from the costly scenes: $(FUZZ_COSTLY_TIME) s in $(FUZZ_COSTLY_JOBS) processes," \
	      "each first drawing its share of the seeds (logs: $(FUZZ_BUILD)/costly-N.log)"; \
	    maxlen=$$(find $(FUZZ_SEEDS) -type f -printf '%s\n' | sort -n | tail -1); \
	    within="timeout --kill-after=60 $$(( $(FUZZ_COSTLY_TIME) + 60 ))"; pids=; \
	    for k in $$(seq $(FUZZ_COSTLY_JOBS)); do \
	      share=$(FUZZ_BUILD)/seeds-share/$$k; rm -rf $$share; \
	      mkdir -p $$share $(FUZZ_BUILD)/corpus/$$t-costly/$$k; \
	      ls $(FUZZ_SEEDS) | awk -v k=$$k -v n=$(FUZZ_COSTLY_JOBS) 'NR % n == k % n' | \
	        while read -r f; do ln -f $(FUZZ_SEEDS)/$$f $$share/ 2>/dev/null || cp $(FUZZ_SEEDS)/$$f $$share/; done; \
	      fuzz $$t -max_total_time=$(FUZZ_COSTLY_TIME) -rss_limit_mb=6144 -max_len=$$maxlen \
	        $(FUZZ_BUILD)/corpus/$$t-costly/$$k $$share > $(FUZZ_BUILD)/costly-$$k.log 2>&1 & pids="$$pids $$!"; \
	    done; \
	    within=; k=0; \
	    for p in $$pids; do \
	      k=$$((k + 1)); status=0; wait $$p || status=$$?; log=$(FUZZ_BUILD)/costly-$$k.log; \
	      seeds=$$(ls $(FUZZ_BUILD)/seeds-share/$$k | wc -l); \
	      inited=$$(sed -n 's/^#\([0-9]*\).*INITED.*/\1/p' $$log | head -1); \
	      runs=$$(sed -n 's/^#\([0-9]*\).*/\1/p' $$log | tail -1); \
	      drawn=$$(sed -n 's/^stat::number_of_executed_units: *//p' $$log | tail -1); \
	      case $$status in \
	        0|124|137) if [ -n "$$inited" ]; then \
	            echo "   process $$k: its $$seeds seeds drawn, then $$(( $${drawn:-$${runs:-$$inited}} - inited )) inputs searched"; \
	          else echo "   process $$k: its time ended in its first pass, $${drawn:-some} of its $$seeds seeds drawn"; fi;; \
	        *) echo "   process $$k: failed (status $$status):"; tail -40 $$log; failed=1;; \
	      esac; \
	    done; \
	  fi; \
	  if [ $$t = scene_drawing ]; then \
	    echo "== the slowest redraws of this run in the fuzz build (editor, ratio, redraw, ms)"; \
	    find $$findings -name "$$t-slowest-*" -newer $$started -exec cat {} + | \
	      sort -k1,1 -k2,2 -k3,3 -k4,4nr | awk '!seen[$$1 " " $$2 " " $$3]++'; \
	  fi; \
	  kept=$$(find $$findings -name "$$t-over-goal-*" -newer $$started); \
	  if [ -n "$$kept" ]; then \
	    echo "== the redraws over their goals, timed again in the plain build"; \
	    rm -rf $(FUZZ_BUILD)/over-goal && mkdir -p $(FUZZ_BUILD)/over-goal && \
	    QUORVANE_DRAWING_GOALS=$(abspath $(FUZZ_BUILD))/over-goal $(BUILD)/bin/fuzz_$$t $$kept || exit 1; \
	    if [ -n "$$(ls $(FUZZ_BUILD)/over-goal | grep -v slowest)" ]; then slow=1; fi; \
	  fi; \
	done; \
	if [ $$failed = 1 ]; then echo "make fuzz: a search for costly scenes failed: $$findings/"; fi; \
	if [ $$slow = 1 ]; then echo "make fuzz: redraws over their goals in the plain build: $(FUZZ_BUILD)/over-goal/"; fi; \
	[ $$failed = 0 ] && [ $$slow = 0 ]

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
