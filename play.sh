#!/usr/bin/env bash
# Builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"

tools/build.sh zorbu-garage
exec build/zorbu-garage
