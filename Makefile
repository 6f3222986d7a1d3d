# Entry points: each installs what is missing, builds, then runs.
JOBS := $(shell nproc)

.PHONY: deps demo test bench clean

deps:
	@scripts/install-deps

demo: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)
	@build/release/bin/example-host $(ARGS)

test: deps
	@cmake --preset test >/dev/null
	@cmake --build --preset test -j $(JOBS)
	@scripts/with-secret-service ctest --test-dir build/test --output-on-failure -j $(JOBS)

bench: deps
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench -j $(JOBS)
	@for b in build/bench/bin/bench-*; do echo "== $$b"; $$b || exit 1; done

clean:
	rm -rf build
