# Two commands on a fresh Debian machine: `make run` and `make test`.
BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
JOBS ?= $(shell nproc)

MINUTES ?= 10

.PHONY: run test deps build clean soak fuzz

run: build
	./$(BUILD)/loghouse $(ARGS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

deps:
	bash scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

# The random key soak under ASan and UBSan for MINUTES minutes on JOBS cores;
# failures and their cut-down reproducers go to build-soak/out.
soak: deps
	cmake -S . -B build-soak -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLOGHOUSE_SANITIZE=ON -DLOGHOUSE_BENCH=OFF
	cmake --build build-soak -j $(JOBS) --target loghouse
	python3 soak/run.py --binary build-soak/loghouse --minutes $(MINUTES) --jobs $(JOBS) --out build-soak/out $(SOAK_ARGS)

# Every fuzz target for MINUTES minutes each on JOBS cores (clang).
fuzz: deps
	FUZZ_SECONDS=$$(( $(MINUTES) * 60 )) FUZZ_JOBS=$(JOBS) bash .ci/fuzz

clean:
	rm -rf $(BUILD)
