#!/usr/bin/env bash
# A plain configure treats no warning as an error; the sources the compiler's optimiser has warned about
# falsely build clean at RelWithDebInfo with warnings as errors.
# Usage: warnings.sh SOURCE_DIR BUILD_DIR COMPILER [LAUNCHER]
set -euo pipefail
src=$1 build=$2/warnings-check compiler=$3 launcher=${4:-}
rm -rf "$build"
configure() {
  cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$compiler" \
    -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" -DORVANE_TESTS=OFF -DORVANE_EXAMPLES=OFF -DORVANE_PCH=OFF "$@" >/dev/null
}
configure
if grep -q -- "-Werror" "$build/compile_commands.json"; then
  echo "a plain configure builds with -Werror"
  exit 1
fi
configure -DORVANE_WERROR=ON
grep -q -- "-Werror" "$build/compile_commands.json"
cmake --build "$build/Core" --target Sources/Core/Containers/AnyCodingKey.cpp.o
cmake --build "$build/TevoKit" --target Sources/Networking/CompositeAPIBehaviour.cpp.o
