#!/usr/bin/env bash
# Installs the built tree under a prefix of its own and builds the README's host against it, both ways the
# README shows (its CMake project, its pkg-config command line), with the compiler's default standard.
# Usage: installed-host.sh BUILD_DIR COMPILER [FLAGS...]; FLAGS are the sanitizers the tree was built with.
set -euo pipefail
build=$1 compiler=$2
shift 2
flags="$*"
prefix=$build/installed-tree
out=$build/installed-host
rm -rf "$prefix" "$out"
cmake --install "$build" --prefix "$prefix" >/dev/null
mkdir -p "$out/src"
cp "$build/readme/host/main.cpp" "$out/src/main.cpp"
sed "s|/opt/orvane|$prefix|g" "$build/readme/host/CMakeLists.txt" >"$out/src/CMakeLists.txt"

echo "== the README's CMake project"
cmake -S "$out/src" -B "$out/cmake" -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
cmake --build "$out/cmake"

echo "== the README's pkg-config command line"
cd "$out/src"
sed -e "s|/opt/orvane|$prefix|g" -e "s|^c++ |$compiler $flags |" "$build/readme/host/build-with-pkg-config.sh" |
  tee /dev/stderr | bash -euo pipefail
test -x "$out/cmake/host" && test -x "$out/src/host"
