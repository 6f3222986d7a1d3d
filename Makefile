# Entry points: each installs what is missing, builds, then runs.
JOBS := $(shell nproc)
# The builds below run make in turn: no "Entering/Leaving directory" pair for each.
MAKEFLAGS += --no-print-directory

.PHONY: deps demo screens test thread-safety test-tsan bench clean

deps:
	@scripts/install-deps

demo: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)
	@build/release/bin/example-host $(ARGS)

# The gallery: each account screen in each state and sheets of the controls, light and dark, as PNG files.
screens: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target gallery
	@build/release/bin/gallery build/screens

test: deps
	@cmake --preset test >/dev/null
	@cmake --build --preset test -j $(JOBS)
	@scripts/with-secret-service ctest --test-dir build/test --output-on-failure -j $(JOBS)

# Everything built by clang with its thread-safety analysis as errors; nothing is run.
thread-safety: deps
	@cmake --preset clang-tsa >/dev/null
	@cmake --build --preset clang-tsa -j $(JOBS)

# The tests built by clang with ThreadSanitizer; a race reported in the project's own code fails the run.
test-tsan: deps
	@cmake --preset tsan >/dev/null
	@cmake --build --preset tsan -j $(JOBS)
	@scripts/with-secret-service ctest --test-dir build/tsan --output-on-failure -j $(JOBS)

bench: deps
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench -j $(JOBS)
	@for b in build/bench/bin/bench-*; do echo "== $$b"; $$b || exit 1; done

clean:
	rm -rf build
