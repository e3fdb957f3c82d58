#!/usr/bin/env bash
# tidy.sh [PATTERN...]: runs clang-tidy on the sources of src/, or on those whose paths match. JOBS limits the cores.
set -euo pipefail
cd "$(dirname "$0")/.."

# Older versions also search the system's headers, which takes several times as long.
llvm=22
mapfile -t packages <tools/packages.txt
tools/install-packages.sh "${packages[@]}" "clang-$llvm" "clang-tidy-$llvm"

# clang cannot read g++'s precompiled header, so it gets a build folder of its own. Warnings are left to g++.
cmake -S . -B build-tidy -G Ninja -DCMAKE_CXX_COMPILER="clang++-$llvm" -DCMAKE_CXX_FLAGS=-w -DBUILD_TESTING=OFF \
  -DCCACHE= >/dev/null
ninja -C build-tidy --quiet standard_headers
"run-clang-tidy-$llvm" -p build-tidy -j "${JOBS:-$(nproc)}" -quiet -hide-progress "${@:-/src/}"
