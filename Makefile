# Two commands on a fresh Debian machine: `make run` and `make test`.
# Each first installs the Debian packages it needs that are missing (see
# scripts/install-deps): `make run` only what building and running the program
# takes, `make test` also GoogleTest and Google Benchmark.
BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
JOBS ?= $(shell nproc)

.PHONY: run test build build-all clean

run: build
	./$(BUILD)/loghouse $(ARGS)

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

clean:
	rm -rf $(BUILD)
