# Two commands on a fresh Debian machine: `make run` and `make test`.
# Each first installs the Debian packages it needs that are missing (see
# scripts/install-deps): `make run` only what building and running the program
# takes, `make test` also GoogleTest and Google Benchmark.
BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
JOBS ?= $(shell nproc)
MINUTES ?= 10

.PHONY: run test build build-all clean soak fuzz

# The program runs in ~/loghouse (made when missing), where its projects go,
# unless a TEK.DAT here or a PROJECT in ARGS names another directory.
run: build
	bash scripts/run-loghouse ./$(BUILD)/loghouse $(ARGS)

test: build-all
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The program alone.
build:
	bash scripts/install-deps run
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DLOGHOUSE_TESTS=OFF -DLOGHOUSE_BENCH=OFF
	cmake --build $(BUILD) -j $(JOBS) --target loghouse

# The program, the tests and the benchmarks.
build-all:
	bash scripts/install-deps run test
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DLOGHOUSE_TESTS=ON -DLOGHOUSE_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS)

# The random key soak under ASan and UBSan for MINUTES minutes on JOBS cores;
# failures and their cut-down reproducers go to build-soak/out.
soak:
	bash scripts/install-deps run soak
	cmake -S . -B build-soak -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLOGHOUSE_SANITIZE=ON -DLOGHOUSE_TESTS=OFF \
	  -DLOGHOUSE_BENCH=OFF
	cmake --build build-soak -j $(JOBS) --target loghouse
	python3 soak/run.py --binary build-soak/loghouse --minutes $(MINUTES) --jobs $(JOBS) --out build-soak/out \
	  $(SOAK_ARGS)

# Every fuzz target (or those named in TARGETS) for MINUTES minutes on JOBS
# cores, then the slowest inputs of each.
fuzz:
	bash scripts/install-deps run fuzz
	FUZZ_SECONDS=$$(( $(MINUTES) * 60 )) FUZZ_JOBS=$(JOBS) FUZZ_SLOWEST=1 FUZZ_TARGETS="$(TARGETS)" bash .ci/fuzz

clean:
	rm -rf $(BUILD)
