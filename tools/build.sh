#!/usr/bin/env bash
# build.sh [TARGET...]: installs what the build needs and builds into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t packages <tools/packages.txt
tools/install-packages.sh "${packages[@]}"
[[ -f build/build.ninja ]] || cmake -S . -B build -G Ninja
ninja -C build "$@"
