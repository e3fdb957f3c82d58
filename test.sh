#!/usr/bin/env bash
# Builds everything and runs the tests. Arguments go to ctest: ./test.sh -R CarWash
set -euo pipefail
cd "$(dirname "$0")"

tools/build.sh
ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
