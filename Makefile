# The two commands a newcomer needs are `make run` and `make test`; each installs what it needs first.
JOBS     ?= $(shell nproc)
BUILD    ?= build
SAN      ?= build-sanitize
FUZZB    ?= build-fuzz
# `make run` plays the shipped first day; RUN_ARGS replaces it (e.g. RUN_ARGS="--seconds 600 --seed 7").
RUN_ARGS ?= --replay data/replays/FirstDay.json --save-dir $(BUILD)/first-day-save
FUZZ_SECONDS ?= 10
# The whole days the sanitizer run plays besides the unit tests: the first-day replay and one staffed day.
SANITIZED_DAYS := ^FirstDayReplayTest.MeetsItsMilestonesAndEndsOnTheNextDay$$|^Seeds/StaffedBusyDayTest.ABusyDayWithLastOrdersAt18ClosesAndReloadsToTheMorningCount/Seed3

.PHONY: deps configure build run test bench sanitize fuzz format clean

deps:
	@bash scripts/install-deps

# The tests run on the optimised build the game ships as (g++, Release); the sanitizer run covers Debug
# with clang, so CI builds three configurations, not four. The whole store days (ctest label `day`) take
# minutes each under the sanitizers: of them the sanitizer run plays only the first-day replay and one
# staffed day (SANITIZED_DAYS), the rest run in the Release tests.
configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++ >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@rm -rf $(BUILD)/first-day-save
	./$(BUILD)/app/pizzeria $(RUN_ARGS)

test: build
	@cd $(BUILD) && ctest -j $(JOBS) --output-on-failure --timeout 300

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.05; done

sanitize: deps
	@cmake -S . -B $(SAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DPIZZERIA_SANITIZE=ON -DPIZZERIA_SHARED_LIBS=ON -DPIZZERIA_BENCH=OFF >/dev/null
	@cmake --build $(SAN) -j $(JOBS)
	@cd $(SAN) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest -j $(JOBS) -LE day --output-on-failure --timeout 600
	@cd $(SAN) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest -j 2 -R '$(SANITIZED_DAYS)' --output-on-failure --timeout 2400

fuzz: deps
	@cmake -S . -B $(FUZZB) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DPIZZERIA_FUZZ=ON -DPIZZERIA_TESTS=OFF -DPIZZERIA_BENCH=OFF >/dev/null
	@cmake --build $(FUZZB) -j $(JOBS)
	@bash scripts/run-fuzz $(FUZZB) $(FUZZ_SECONDS)

format:
	@find engine game app tests bench fuzz -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(SAN) $(FUZZB)
