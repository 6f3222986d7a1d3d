#!/usr/bin/env bash
# The Makefile's builds print no "Entering/Leaving directory" pair per sub-make: a build it runs, as its
# targets run them, says only what it builds. Usage: quiet-submakes.sh SOURCE_DIR SCRATCH_DIR
set -euo pipefail
src=$1 scratch=$2/quiet-submakes
rm -rf "$scratch"
mkdir -p "$scratch/project"
cat >"$scratch/project/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(probe NONE)
add_custom_target(probe ALL COMMAND true)
CMAKE
cmake -S "$scratch/project" -B "$scratch/build" -G "Unix Makefiles" >/dev/null
# The Makefile with one more target that builds as its own targets do.
printf 'include %s/Makefile\nprobe:\n\t@cmake --build %s/build\n' "$src" "$scratch" >"$scratch/probe.mk"
cd "$src"
output=$(env -u MAKELEVEL -u MAKEFLAGS -u MFLAGS make -f "$scratch/probe.mk" probe 2>&1)
echo "$output"
if grep -q "directory" <<<"$output"; then
  echo "a sub-make printed its directory"
  exit 1
fi
