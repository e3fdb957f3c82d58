#!/usr/bin/env bash
# Measures the release build at 1280x720 without a graphics card.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-packages.sh xauth xdotool xvfb
tools/build.sh
cmake --install build --prefix build/installed --strip >/dev/null
headless() { SDL_RENDER_DRIVER=software xvfb-run --auto-servernum --server-args='-screen 0 1400x900x24' "$@"; }

build/zorbu-benchmarks
headless build/play-benchmark --gtest_brief=1
headless python3 benchmarks/play/launch.py build/installed/bin/zorbu-garage
echo "Installed: $(du -sm build/installed | cut -f1) MiB"
